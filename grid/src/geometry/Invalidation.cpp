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
  if (const TMergedLookup Found = FindMergedArea(R.Left, R.Top); IsMergedPaintCell(Found, R.Left, R.Top))
    S = PlaceMergedArea(Found, TGridMetrics{}, false, FTopLeft.X, FTopLeft.Y).Rect;
  InvalidateRect(S, false);
}

void TMCustomGrid::InvalidateAllCells() { Invalidate(); }

}  // namespace MGrids
