#pragma once
// The rules every merged area obeys, in one place: merging, the component
// stream, the whole-grid file, pasting and undo all ask here.
//
// - A block is empty when its right edge lies left of its left edge or its
//   bottom above its top.
// - An area lies wholly in the fixed lines or wholly in the scrolled cells
//   of its rows and columns: it never reaches from a fixed cell into a
//   scrolled one, since the two scroll apart.
// - No two areas share a cell.
// - A block taken whole (for a copy, a cut, an undo step) grows until no
//   area reaches out of it.

#include "mgrids/GridTypes.h"

#include <vector>

namespace MGrids {

class TMergedObjects;

bool IsEmptyBlock(const TGridRect& Block);
// The cells A and B share; an empty block when they share none.
TGridRect Intersection(const TGridRect& A, const TGridRect& B);
// Whether the cell lies in the fixed columns or rows of these counts.
bool IsFixedCellOf(int ACol, int ARow, int FixedCols, int FixedRows);
// Whether Area starts in fixed cells and ends in scrolled ones.
bool CrossesFixedLines(const TGridRect& Area, int FixedCols, int FixedRows);
// Whether no two of the areas share a cell; in O(n log n), for the
// thousands of areas a file or a clipboard may bring.
bool AreasDisjoint(std::vector<TGridRect> Areas);
// Block grown over every area it meets, again and again, until no area
// reaches out of it.
TGridRect WithWholeAreas(const TMergedObjects& Areas, TGridRect Block);

}  // namespace MGrids
