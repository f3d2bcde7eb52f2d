#pragma once
// Shared by the sparse container tests: access to the protected inside (the
// directory of a pointer array, the array behind a list) and the quantum as a
// test-name suffix.

#include "mgrids/SparseStorage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace SparseTest {

class TProbeArray : public MGrids::TSparsePointerArray {
 public:
  using TSparsePointerArray::TSparsePointerArray;
  std::size_t DirectorySize() const { return secDir.size(); }
  bool SectionAllocated(std::size_t Section) const { return Section < secDir.size() && secDir[Section]; }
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
