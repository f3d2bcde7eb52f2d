// The mouse wheel moves the current cell a row at a time, or, with the
// spreadsheet behaviour, scrolls the view (zooms it with Ctrl); the pan gesture scrolls the view
// by whole rows or columns.

#include "geometry/ZoomSteps.h"

#include "mgrids/CustomGrid.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace MGrids {

using namespace Platform;

bool TMCustomGrid::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  if (TCustomControl::DoMouseWheelDown(Shift, MousePos)) return true;
  if (FSpreadsheetBehaviour) {
    ScrollViewByWheel(true, Shift);
  } else if (FCurrent.Y < FRowCount - 1) {
    GoToCell(FCurrent.X, FCurrent.Y + 1, true);
  }
  return true;
}

bool TMCustomGrid::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  if (TCustomControl::DoMouseWheelUp(Shift, MousePos)) return true;
  if (FSpreadsheetBehaviour) {
    ScrollViewByWheel(false, Shift);
  } else if (FCurrent.Y > FFixedRows) {
    // The current cell of a merged area is on its bottom row; one step up
    // leaves the area over its top row.
    const TMergedLookup Found = FindMergedArea(FCurrent.X, FCurrent.Y);
    const bool LeavesArea = Found.Found() && Found.Rect().Top > FFixedRows;
    GoToCell(FCurrent.X, LeavesArea ? Found.Rect().Top - 1 : FCurrent.Y - 1, true);
  }
  return true;
}

void TMCustomGrid::ScrollViewByWheel(bool Down, TShiftState Shift) {
  // Ctrl turns the wheel into a zoom: up enlarges, as in every viewer.
  if (Shift.Contains(ssCtrl)) return SetZoom(NextZoomStep(FZoom, Down ? -1 : 1));
  TGridMetrics M;
  ComputeMetrics(M);
  const TGridCoord Max = MaxTopLeft({FColCount - 1, FRowCount - 1}, M);
  const std::int64_t Step = std::int64_t{Down ? 1 : -1} * WheelScrollLines();
  auto Moved = [Step](int From, int Min, int MaxIndex) {
    return static_cast<int>(std::clamp<std::int64_t>(From + Step, Min, std::max(Min, MaxIndex)));
  };
  TGridCoord TopLeft = FTopLeft;
  if (Shift.Contains(ssShift)) {
    TopLeft.X = Moved(FTopLeft.X, FFixedCols, Max.X);
  } else {
    TopLeft.Y = Moved(FTopLeft.Y, FFixedRows, Max.Y);
  }
  SetTopLeftCell(TopLeft.X, TopLeft.Y);
}

void TMCustomGrid::DoGesture(const TGestureEventInfo& EventInfo, bool& Handled) {
  if (EventInfo.GestureID != igiPan) return;
  Handled = true;
  if (EventInfo.Flags.Contains(gfBegin)) {
    FPanPoint = EventInfo.Location;
    return;
  }
  if (EventInfo.Flags.Contains(gfEnd)) return;
  // Scrolls by the whole lines the pan has passed over; the rest of the move
  // stays unconsumed, so small moves add up.
  auto Pan = [&](int Bar, int Delta, int Extent, int TPoint::*Axis) {
    if (Extent <= 0) return;
    const int Lines = std::abs(Delta) / Extent;
    if (Lines == 0) return;
    for (int I = 0; I < Lines; ++I) ApplyScrollCode(Bar, Delta > 0 ? SB_LINEUP : SB_LINEDOWN, 0, true);
    FPanPoint = EventInfo.Location;
    FPanPoint.*Axis -= Delta % Extent;
  };
  const int DY = EventInfo.Location.Y - FPanPoint.Y;
  const int DX = EventInfo.Location.X - FPanPoint.X;
  // A vertical move takes precedence over a horizontal one.
  if (std::abs(DY) > 1) {
    Pan(SB_VERT, DY, Zoomed(RowHeights(FTopLeft.Y)), &TPoint::Y);
  } else if (std::abs(DX) > 1) {
    Pan(SB_HORZ, DX, Zoomed(ColWidths(FTopLeft.X)), &TPoint::X);
  }
}

}  // namespace MGrids
