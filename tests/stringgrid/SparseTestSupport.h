#pragma once
// Shared by the sparse container tests: access to the protected inside (the
// directory of a pointer array, the array behind a list) and the quantum as a
// test-name suffix.

#include "mgrids/SparseStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace SparseTest {

class TProbeArray : public MGrids::TSparsePointerArray {
 public:
  using TSparsePointerArray::TSparsePointerArray;
  std::size_t DirectorySize() const { return slotsInDir; }
  bool SectionAllocated(std::size_t Section) const { return SectionAt(Section) != nullptr; }
  std::size_t DirectoryChunksMade() const {
    return static_cast<std::size_t>(
        std::count_if(secDir.begin(), secDir.end(), [](const auto& C) { return C != nullptr; }));
  }
};

class TListProbe : public MGrids::TSparseList {
 public:
  // A member pointer taken through the descendant may be applied to any list.
  static const MGrids::TSparsePointerArray& ArrayOf(const MGrids::TSparseList& List) {
    return *(List.*&TListProbe::FList);
  }
};

inline std::string QuantumName(const testing::TestParamInfo<MGrids::TSPAQuantum>& Info) {
  return Info.param == MGrids::SPASmall ? "Small" : "Large";
}

}  // namespace SparseTest
