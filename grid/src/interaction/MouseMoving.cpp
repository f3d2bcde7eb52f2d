// Moving a column or row by dragging its heading cell: picking it up,
// following the pointer with the drop indicator, scrolling when the pointer
// is held beyond the scrolled cells, and dropping it.

#include "mgrids/CustomGrid.h"

namespace MGrids {

using Platform::SB_HORZ;

void TMCustomGrid::BeginLineMove(TGridState State, int Index, TPoint Pt) {
  FMoveIndex = Index;
  FMovePos = Index;
  const bool Allowed = State == gsRowMoving ? StartRowMove(FMoveIndex, FMovePos, Pt)
                                            : StartColumnMove(FMoveIndex, FMovePos, Pt);
  if (!Allowed) return;
  FGridState = State;
  // What is pending is painted first, so the indicator lies on the picture
  // it belongs to.
  Update();
  ToggleMoveIndicator();
  SetTimer(MouseTimerID, MouseTimerInterval);
}

void TMCustomGrid::TrackMoveTarget(int P, int CellHit, TGridMetrics& Metrics, int Bar, TPoint Pt) {
  TAxisMetrics& A = Bar == SB_HORZ ? Metrics.Horz : Metrics.Vert;
  if (Bar == SB_HORZ && UseRightToLeftAlignment()) P = ClientWidth() - P;
  const bool AtFirstBeforeCells = FMovePos == A.FixedCount && P < A.FixedEnd;
  const bool AtLastBeyondCells = FMovePos == A.CellCount - 1 && P > A.CellsEnd;
  if (CellHit == FMovePos || AtFirstBeforeCells || AtLastBeyondCells) return;
  ToggleMoveIndicator();
  auto ScrollOneLine = [&](int ScrollCode) {
    ApplyScrollCode(Bar, ScrollCode, 0, false);
    Update();
    ComputeMetrics(Metrics);
  };
  if (P < A.FixedEnd) {
    // Held over the headings, the pointer brings the lines before the view
    // in, one per step.
    if (FMovePos > A.FixedCount) ScrollOneLine(Platform::SB_LINEUP);
    CellHit = A.FirstScrollCell;
  } else if (P >= A.LastFullEnd) {
    if (FMovePos == A.LastFullCell && FMovePos < A.CellCount - 1) ScrollOneLine(Platform::SB_LINEDOWN);
    CellHit = A.LastFullCell;
  } else if (CellHit < 0) {
    CellHit = FMovePos;
  }
  const bool Allowed = FGridState == gsColMoving ? CheckColumnMove(FMoveIndex, CellHit, Pt)
                                                 : CheckRowMove(FMoveIndex, CellHit, Pt);
  if (Allowed) FMovePos = CellHit;
  ToggleMoveIndicator();
}

void TMCustomGrid::FinishLineMove(int X, int Y) {
  ToggleMoveIndicator();
  KillTimer(MouseTimerID);
  const TPoint Pt{X, Y};
  if (FGridState == gsRowMoving) {
    if (FinishRowMove(FMoveIndex, FMovePos, Pt) && FMoveIndex != FMovePos) {
      RelocateRow(FMoveIndex, FMovePos);
      NotifyDesigner();
    }
  } else if (FinishColumnMove(FMoveIndex, FMovePos, Pt) && FMoveIndex != FMovePos) {
    RelocateColumn(FMoveIndex, FMovePos);
    NotifyDesigner();
  }
  UpdateInplaceEditor();
}

bool TMCustomGrid::StartColumnMove(int&, int&, TPoint) { return true; }

bool TMCustomGrid::StartRowMove(int&, int&, TPoint) { return true; }

bool TMCustomGrid::CheckColumnMove(int&, int&, TPoint) { return true; }

bool TMCustomGrid::CheckRowMove(int&, int&, TPoint) { return true; }

bool TMCustomGrid::FinishColumnMove(int&, int&, TPoint) { return true; }

bool TMCustomGrid::FinishRowMove(int&, int&, TPoint) { return true; }

}  // namespace MGrids
