#pragma once
// The rows of a sort block cut into the groups that move as one: a row of
// its own, or the rows that merged areas hold together.

#include "mgrids/GridTypes.h"
#include "mgrids/SortOptions.h"

#include <vector>

namespace MGrids {

class TMergedObjects;

struct TRowGroup {
  int Top = 0;
  int Bottom = 0;
};

// The groups of Block's rows, top to bottom. Raises ESortRefused, naming
// the first area in reading order, for an area reaching out of Block and,
// with RefuseUneven, for areas of unequal heights or spanning part of
// another area's rows.
std::vector<TRowGroup> RowGroupsOf(const TMergedObjects& Areas, const TGridRect& Block, TMergePolicy Policy);

}  // namespace MGrids
