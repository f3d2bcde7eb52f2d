// Marking cells, ranges or the whole control for repainting.

#include "mgrids/CustomGrid.h"

namespace MGrids {

void TMCustomGrid::InvalidateCellAt(int ACol, int ARow) {
  InvalidateRange(MakeGridRect(ACol, ARow, ACol, ARow));
}

void TMCustomGrid::InvalidateRange(TGridRect R) {
  // Before the window exists the first paint draws everything anyway.
  if (!HandleAllocated()) return;
  TRect S;
  RangeToScreenRect(R, S, true);
  // A range that starts where a merged area is painted repaints the whole
  // area, so it is drawn as one piece.
  if (IsMergedPaintCell(R.Left, R.Top)) {
    TGridMetrics Unused;
    MergedAreaRect(Unused, false, FTopLeft.X, FTopLeft.Y, S);
  }
  InvalidateRect(S, false);
}

void TMCustomGrid::InvalidateAllCells() { Invalidate(); }

}  // namespace MGrids
