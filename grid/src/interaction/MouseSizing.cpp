// Resizing a column or row by dragging its grid line inside the heading
// cells, and the cursor that shows where such a drag can start.

#include "mgrids/CustomGrid.h"

namespace MGrids {

void TMCustomGrid::MoveSizingLine(int X, int Y, const TGridMetrics& Metrics) {
  ToggleSizingLine(Metrics);
  if (FGridState == gsRowSizing) {
    FSizingPos = Y + FSizingOfs;
  } else if (UseRightToLeftAlignment()) {
    // The grab offset was measured in left-to-right terms; on the mirrored
    // screen it points the other way.
    FSizingPos = X - FSizingOfs;
  } else {
    FSizingPos = X + FSizingOfs;
  }
  ToggleSizingLine(Metrics);
}

void TMCustomGrid::FinishSizing() {
  TGridMetrics M;
  ComputeMetrics(M);
  ToggleSizingLine(M);
  const bool Cols = FGridState == gsColSizing;
  if (Cols && UseRightToLeftAlignment()) FSizingPos = ClientWidth() - FSizingPos;
  const TAxisMetrics& A = Cols ? M.Horz : M.Vert;
  // Where the line starts on screen now; before the scrolled cells when the
  // grid scrolled it out of view during the drag.
  const std::int64_t LineStart = A.FixedEnd + A.SpanOf(A.FirstScrollCell, FSizingIndex - 1) -
                                 A.SpanOf(FSizingIndex, A.FirstScrollCell - 1);
  const std::int64_t NewSize = FSizingPos - LineStart;
  // A line dragged onto its start, or past it, keeps its size.
  if (NewSize <= 1) return;
  // The size dragged out on screen is stored as it is at 100 %.
  if (Cols) {
    SetColWidths(FSizingIndex, Unzoomed(ClampToInt(NewSize)));
  } else {
    SetRowHeights(FSizingIndex, Unzoomed(ClampToInt(NewSize)));
  }
  NotifyDesigner();
}

void TMCustomGrid::WMNCHitTest(TPoint ClientPos) { FHitTest = ClientPos; }

void TMCustomGrid::WMSetCursor() {
  TGridState State = FGridState;
  if (State == gsNormal) {
    TGridMetrics M;
    ComputeMetrics(M);
    int Index = 0, SizingPos = 0, SizingOfs = 0;
    HitTestSizing(FHitTest.X, FHitTest.Y, State, Index, SizingPos, SizingOfs, M);
  }
  if (State == gsRowSizing) {
    SetCursor(Platform::crVSplit);
  } else if (State == gsColSizing) {
    SetCursor(Platform::crHSplit);
  } else {
    TCustomControl::WMSetCursor();
  }
}

}  // namespace MGrids
