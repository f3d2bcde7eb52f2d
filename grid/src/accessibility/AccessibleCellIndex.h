#pragma once
// The child numbers of a grid's accessible table, as a reader's bridge
// reckons them: the child at row * columns + column is the cell at that
// position, fixed lines included.

#include "mgrids/CustomGrid.h"

namespace MGrids {

class TAccessibleCellIndex {
 public:
  explicit TAccessibleCellIndex(const TMCustomGrid& Grid);

  // How many positions have a number; the child numbered CellCount() comes
  // after the cells.
  int CellCount() const;
  // The number of the position Cell; -1 outside the grid or beyond what a
  // child number can count.
  int IndexOf(TGridCoord Cell) const;
  // The position numbered Index; (-1, -1) for a number of no position.
  TGridCoord CellOf(int Index) const;

 private:
  int FColCount;
  int FRowCount;
};

}  // namespace MGrids
