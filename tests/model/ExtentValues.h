#pragma once
// Size tables as plain lists of entries, so that tests state them literally.
// An empty list stands for an absent table: a present table always holds at
// least one entry.

#include "mgrids/ExtentArray.h"

#include <vector>

namespace MGridsTest {

inline MGrids::TExtentArray MakeExtents(const std::vector<int>& Entries) {
  MGrids::TExtentArray Extents;
  MGrids::SetExtentCount(Extents, static_cast<int>(Entries.size()), 0);
  for (int I = 0; I < Extents.Count(); ++I) Extents.Set(I, Entries[static_cast<std::size_t>(I)]);
  return Extents;
}

inline std::vector<int> EntriesOf(const MGrids::TExtentArray& Extents) {
  std::vector<int> Result;
  for (int I = 0; I < Extents.Count(); ++I) Result.push_back(Extents[I]);
  return Result;
}

}  // namespace MGridsTest
