// The mouse actions as one state machine on FGridState: a left press starts
// selecting cells, sizing a line or moving one; moves and the timer carry the
// action on; the release completes it and a cancel drops it.

#include "mgrids/CustomGrid.h"
#include "mgrids/InplaceEdit.h"

#include <QMouseEvent>

namespace MGrids {

using Platform::SB_HORZ;
using Platform::SB_VERT;
using Platform::TMouseButton;
using Platform::TShiftState;

namespace {

bool IsTimedAction(TGridState State) {
  return State == gsSelecting || State == gsRowMoving || State == gsColMoving;
}

// The sides beyond the scrolled cells on which P lies, as the set of
// directions that StepSelectionAnchor takes.
int DirectionsBeyondCells(TPoint P, const TGridMetrics& M, int ClientWidth, bool RightToLeft) {
  int Directions = 0;
  if (!RightToLeft) {
    if (P.X < M.Horz.FixedEnd) {
      Directions |= 1;
    } else if (P.X > M.Horz.LastFullEnd) {
      Directions |= 2;
    }
  } else if (P.X < ClientWidth - M.Horz.LastFullEnd) {
    Directions |= 2;
  } else if (P.X > ClientWidth - M.Horz.FixedEnd) {
    Directions |= 1;
  }
  if (P.Y < M.Vert.FixedEnd) {
    Directions |= 4;
  } else if (P.Y > M.Vert.LastFullEnd) {
    Directions |= 8;
  }
  return Directions;
}

}  // namespace

void TMCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  HideInplaceEditor();
  if (!IsDesigning() && (CanFocus() || !parentWidget())) {
    SetFocus();
    // A press whose focus went elsewhere (a handler of the control losing it
    // moved it on) is not the grid's. Whether the window is active yet does
    // not count: the press that activates a window arrives before the
    // window system says so, and without a window manager it never does.
    if (!HoldsWindowFocus()) {
      SetMouseCapture(false);
      return;
    }
  }
  if (Button == Platform::mbLeft && Shift.Contains(Platform::ssDouble)) {
    DoubleClickAt(X, Y);
  } else if (Button == Platform::mbLeft && !PressLeftButton(Shift, X, Y)) {
    return;
  }
  try {
    TCustomControl::MouseDown(Button, Shift, X, Y);
  } catch (...) {
    // A failing OnMouseDown handler does not undo the press: the action it
    // started goes on with its indicator and ends at the release. The
    // application still hears of the failure.
    Platform::HandleCurrentException();
  }
  FMouseButtonLeft = Button == Platform::mbLeft;
}

bool TMCustomGrid::PressLeftButton(TShiftState Shift, int X, int Y) {
  // An action whose release never arrived ends unfinished.
  if (FGridState != gsNormal) AbortMouseAction();
  TGridMetrics M;
  ComputeMetrics(M);
  HitTestSizing(X, Y, FGridState, FSizingIndex, FSizingPos, FSizingOfs, M);
  if (FGridState == gsColSizing || FGridState == gsRowSizing) {
    if (FGridState == gsColSizing && UseRightToLeftAlignment()) FSizingPos = ClientWidth() - FSizingPos;
    ToggleSizingLine(M);
    return false;
  }
  // A press anywhere in a merged area acts on its bottom-right cell.
  TGridCoord Cell = CellAtPoint(X, Y, M);
  if (const TMergedLookup Found = FindMergedArea(Cell.X, Cell.Y); Found.Found())
    Cell = MergedAreaInGrid(Found.Rect()).BottomRight();
  if (Cell.X < FFixedCols || Cell.Y < FFixedRows) {
    PressHeadingCell(Cell, X, Y);
  } else {
    PressScrolledCell(Cell, Shift);
  }
  return true;
}

void TMCustomGrid::DoubleClickAt(int X, int Y) {
  DblClick();
  TGridMetrics Sizing;
  ComputeMetrics(Sizing);
  TGridState Zone = gsNormal;
  int Index = -1;
  int Pos = 0;
  int Ofs = 0;
  HitTestSizing(X, Y, Zone, Index, Pos, Ofs, Sizing);
  // The zone past the last whole line names a line that may not exist.
  if (Zone == gsColSizing && Index < FColCount) return FitLineToContent(true, Index);
  if (Zone == gsRowSizing && Index < FRowCount) return FitLineToContent(false, Index);
  if (!FSpreadsheetBehaviour || !FOptions.Contains(goEditing)) return;
  TGridMetrics M;
  ComputeMetrics(M);
  const TGridCoord Cell = CellAtPoint(X, Y, M);
  const TMergedLookup Found = FindMergedArea(Cell.X, Cell.Y);
  const TGridRect Hit = Found.Found() ? MergedAreaInGrid(Found.Rect()) : CoordsToGridRect(Cell, Cell);
  // The press before made the cell current, unless a handler refused it.
  if (CellInGridRect(FCurrent.X, FCurrent.Y, Hit)) OpenEditor();
}

void TMCustomGrid::FitLineToContent(bool IsCol, int Index) {
  (void)IsCol;
  (void)Index;
}

void TMCustomGrid::PressHeadingCell(TGridCoord Cell, int X, int Y) {
  if (HotCellSet()) {
    FHotTrackCell.Pressed = true;
    FHotTrackCell.Button = Platform::mbLeft;
    InvalidateCellAt(FHotTrackCell.Coord.X, FHotTrackCell.Coord.Y);
  }
  // A heading cell of a scrolled row or column picks that line up.
  if (FOptions.Contains(goRowMoving) && 0 <= Cell.X && Cell.X < FFixedCols && Cell.Y >= FFixedRows) {
    BeginLineMove(gsRowMoving, Cell.Y, {X, Y});
  } else if (FOptions.Contains(goColMoving) && 0 <= Cell.Y && Cell.Y < FFixedRows && Cell.X >= FFixedCols) {
    BeginLineMove(gsColMoving, Cell.X, {X, Y});
  }
}

void TMCustomGrid::MouseMove(TShiftState Shift, int X, int Y) {
  TGridMetrics M;
  ComputeMetrics(M);
  switch (FGridState) {
    case gsRowSizing:
    case gsColSizing:
      MoveSizingLine(X, Y, M);
      break;
    case gsSelecting:
    case gsRowMoving:
    case gsColMoving:
      FollowDrag(X, Y, M);
      break;
    case gsNormal:
      // In the form designer the pointer is the designer's.
      if (IsDesigning()) return;
      TrackHotCell(X, Y, M);
      break;
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TMCustomGrid::FollowDrag(int X, int Y, TGridMetrics& Metrics) {
  // Selections and moves follow the pointer over the scrolled cells, the cut
  // ones at the end included; elsewhere the timer follows it.
  const TGridCoord Cell = CellAtPoint(X, Y, Metrics);
  if (Cell.X < FFixedCols || Cell.Y < FFixedRows || Cell.X > Metrics.Horz.LastFullCell + 1 ||
      Cell.Y > Metrics.Vert.LastFullCell + 1)
    return;
  switch (FGridState) {
    case gsSelecting:
      if (Cell != FAnchor) ExtendSelection(Cell);
      break;
    case gsRowMoving:
      TrackMoveTarget(Y, Cell.Y, Metrics, SB_VERT, {X, Y});
      break;
    case gsColMoving:
      TrackMoveTarget(X, Cell.X, Metrics, SB_HORZ, {X, Y});
      break;
    default:
      break;
  }
}

void TMCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  try {
    CompleteMouseAction(Button, Shift, X, Y);
    TCustomControl::MouseUp(Button, Shift, X, Y);
  } catch (...) {
    EndMouseAction();
    throw;
  }
  EndMouseAction();
}

void TMCustomGrid::CompleteMouseAction(TMouseButton Button, TShiftState Shift, int X, int Y) {
  switch (FGridState) {
    case gsSelecting:
      // The anchor follows the release point.
      MouseMove(Shift, X, Y);
      KillTimer(MouseTimerID);
      UpdateInplaceEditor();
      Click();
      break;
    case gsRowSizing:
    case gsColSizing:
      FinishSizing();
      break;
    case gsRowMoving:
    case gsColMoving:
      FinishLineMove(X, Y);
      break;
    case gsNormal:
      UpdateInplaceEditor();
      ClickFixedCellAt(Button, X, Y);
      break;
  }
}

void TMCustomGrid::EndMouseAction() {
  // After a release that failed half-way this also takes away what the
  // action left: its indicator and its timer.
  AbortMouseAction();
  FHotTrackCell.Pressed = false;
  if (HotCellSet()) InvalidateCellAt(FHotTrackCell.Coord.X, FHotTrackCell.Coord.Y);
}

void TMCustomGrid::WMTimer(int) {
  // Any of the grid's timers counts; only the mouse actions start one.
  if (!IsTimedAction(FGridState)) return;
  const TPoint P = ScreenToClient(Platform::GetCursorPos());
  TGridMetrics M;
  ComputeMetrics(M);
  const TGridCoord Cell = CellAtPoint(P.X, P.Y, M);
  switch (FGridState) {
    case gsSelecting:
      if (const int Directions = DirectionsBeyondCells(P, M, ClientWidth(), UseRightToLeftAlignment()))
        StepSelectionAnchor(Directions);
      break;
    case gsRowMoving:
      TrackMoveTarget(P.Y, Cell.Y, M, SB_VERT, P);
      break;
    case gsColMoving:
      TrackMoveTarget(P.X, Cell.X, M, SB_HORZ, P);
      break;
    default:
      break;
  }
}

void TMCustomGrid::CMCancelMode() {
  // A press held on the editor's button and its dropped list end as well.
  if (FInplaceEdit) FInplaceEdit->CancelMode();
  TCustomControl::CMCancelMode();
  AbortMouseAction();
}

void TMCustomGrid::AbortMouseAction() {
  // No size is applied and no line is moved.
  if (FMouseIndicator) ToggleMouseIndicator(*FMouseIndicator);
  if (TimerRunning(MouseTimerID)) KillTimer(MouseTimerID);
  FGridState = gsNormal;
}

void TMCustomGrid::mousePressEvent(QMouseEvent* Event) {
  TCustomControl::mousePressEvent(Event);
  if (Event->button() == Qt::LeftButton && FInplaceEdit) FInplaceEdit->SetClickTime(Event->timestamp());
}

}  // namespace MGrids
