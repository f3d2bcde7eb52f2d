// Child numbers of the accessible table. A reader turns a child number into
// a position by dividing by the column count, so the numbering keeps every
// position, covered ones included; a grid too large for an int numbers its
// first positions only.

#include "AccessibleCellIndex.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace MGrids {

TAccessibleCellIndex::TAccessibleCellIndex(const TMCustomGrid& Grid)
    : FColCount(Grid.ColCount()), FRowCount(Grid.RowCount()) {}

int TAccessibleCellIndex::CellCount() const {
  // One number stays free for the child after the cells.
  const std::int64_t Cells = std::int64_t{FColCount} * FRowCount;
  return static_cast<int>(std::min<std::int64_t>(Cells, INT_MAX - 1));
}

int TAccessibleCellIndex::IndexOf(TGridCoord Cell) const {
  if (Cell.X < 0 || Cell.Y < 0 || Cell.X >= FColCount || Cell.Y >= FRowCount) return -1;
  const std::int64_t Index = std::int64_t{Cell.Y} * FColCount + Cell.X;
  return Index < CellCount() ? static_cast<int>(Index) : -1;
}

TGridCoord TAccessibleCellIndex::CellOf(int Index) const {
  if (Index < 0 || Index >= CellCount()) return {-1, -1};
  return {Index % FColCount, Index / FColCount};
}

}  // namespace MGrids
