// The current cell, the anchor and the selection.

#include "MGrids.h"

namespace MGrids {

void TMCustomGrid::SetCurrentCell(int ACol, int ARow, bool MoveAnchor, bool Show) {
  (void)Show;
  FCurrent = {ACol, ARow};
  if (MoveAnchor || !FOptions.Contains(goRangeSelect)) FAnchor = FCurrent;
  if (FOptions.Contains(goRowSelect)) {
    FCurrent.X = FFixedCols;
    FAnchor.X = FColCount - 1;
  }
  InvalidateAllCells();
}

void TMCustomGrid::ExtendSelection(int ACol, int ARow) {
  FCurrent = {ACol, ARow};
  InvalidateAllCells();
}

}  // namespace MGrids
