// Scroll bars and moving the view.

#include "MGrids.h"

namespace MGrids {

// Until pixel scrolling lands, a move of the view repaints the whole control.
void TMCustomGrid::ApplyTopLeftMove(TGridCoord OldTopLeft) {
  FOldTopLeft = OldTopLeft;
  InvalidateAllCells();
  TopLeftCellChanged();
}

void TMCustomGrid::TopLeftCellChanged() { UpdateInplaceEditor(); }

void TMCustomDrawGrid::TopLeftCellChanged() {
  TMCustomGrid::TopLeftCellChanged();
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

// The scroll bars follow the view once the scrolling code lands; until then
// there is no range to show.
void TMCustomGrid::UpdateScrollRanges() {}

}  // namespace MGrids
