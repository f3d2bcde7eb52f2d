// Construction, destruction, the window parameters and the setters that shape
// the grid as a whole.

#include "mgrids/CustomGrid.h"
#include "mgrids/InplaceEdit.h"
#include "mgrids/MergedRegistry.h"

#include "accessibility/GridAccessible.h"

#include <algorithm>

namespace MGrids {

namespace {
// The gradient's end colour and its stream-storage test must agree, so both
// come from here.
TColor InitialGradientEndColor() { return Platform::GetShadowColor(0xF0F0F0, -25); }

// A grid pans with one finger in both directions; these are its touch
// defaults, not the control's.
const Platform::TInteractiveGestures GridGestures{Platform::igPan, Platform::igPressAndTap};
const Platform::TInteractiveGestureOptions GridGestureOptions{
    Platform::igoPanSingleFingerHorizontal, Platform::igoPanSingleFingerVertical, Platform::igoPanInertia,
    Platform::igoPanGutter, Platform::igoParentPassthrough};
}  // namespace

TMCustomGrid::TMCustomGrid(QWidget* AOwner) : TCustomControl(AOwner) {
  TGridAccessible::Attach(*this);
  FGradientEndColor = InitialGradientEndColor();
  FColor = Platform::clWindow;
  SetTabStop(true);
  resize(FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
  FHotTrackCell.Coord = {-1, -1};
  FHotTrackCell.Pressed = false;
  SetInteractiveGestures(GridGestures);
  SetInteractiveGestureOptions(GridGestureOptions);
  ResetCellPositions();
  FMergedObjects = std::make_unique<TMergedObjects>(this);
  FMergedSelection = NoMergedRect;
  FHasFixZeroColMerg = false;
  FHasFixZeroRowMerg = false;
  FFirstTopLeftCoord = {FColCount, FRowCount};
  CreateParams();
}

TMCustomGrid::~TMCustomGrid() {
  // The editor goes first, and is no longer the grid's while it goes: the
  // focus and cancel notifications its going sends find no editor.
  FInplaceEdit.reset();
}

void TMCustomGrid::CreateParams() {
  setFocusPolicy(FTabStop ? Qt::StrongFocus : Qt::ClickFocus);
  const bool Vertical = FScrollBars == Platform::ssVertical || FScrollBars == Platform::ssBoth;
  const bool Horizontal = FScrollBars == Platform::ssHorizontal || FScrollBars == Platform::ssBoth;
  // A bar may show only where the scroll style allows it, and then exactly
  // when its range is not empty.
  setVerticalScrollBarPolicy(Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  if (FBorderStyle == Platform::bsSingle) {
    // A 3D look gives a sunken client edge; otherwise a plain one-pixel border.
    setFrameStyle(FCtl3D ? (QFrame::StyledPanel | QFrame::Sunken) : (QFrame::Box | QFrame::Plain));
    setLineWidth(1);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
}

bool TMCustomGrid::IsTouchPropertyStored(Platform::TTouchProperty Property) const {
  switch (Property) {
    case Platform::tpInteractiveGestures:
      return InteractiveGestures() != GridGestures;
    case Platform::tpInteractiveGestureOptions:
      return InteractiveGestureOptions() != GridGestureOptions;
  }
  return TCustomControl::IsTouchPropertyStored(Property);
}

TGridDrawingStyle TMCustomGrid::ResolvedDrawingStyle() const {
  if (FDrawingStyle == gdsThemed && !Platform::ThemeControl(this)) return gdsClassic;
  return FDrawingStyle;
}

void TMCustomGrid::CreateWnd() {
  TCustomControl::CreateWnd();
  FInternalDrawingStyle = ResolvedDrawingStyle();
  EraseScrollCorner();
}

void TMCustomGrid::ResetCellPositions() {
  FTopLeft = {FFixedCols, FFixedRows};
  FCurrent = FTopLeft;
  FAnchor = FCurrent;
  if (FOptions.Contains(goRowSelect)) FAnchor.X = FColCount - 1;
}

void TMCustomGrid::SetColCount(int Value) {
  if (Value == FColCount) return;
  if (Value < 1) Value = 1;
  if (FFixedCols >= Value) SetFixedCols(Value - 1);
  ChangeCounts(Value, FRowCount);
  if (FOptions.Contains(goRowSelect)) {
    FAnchor.X = FColCount - 1;
    Invalidate();
  }
  FMergedObjects->UpdateFirstTopLeft();
}

void TMCustomGrid::SetRowCount(int Value) {
  if (Value == FRowCount) return;
  if (Value < 1) Value = 1;
  if (FFixedRows >= Value) SetFixedRows(Value - 1);
  ChangeCounts(FColCount, Value);
  FMergedObjects->UpdateFirstTopLeft();
}

void TMCustomGrid::ChangeCounts(int NewColCount, int NewRowCount) {
  // A drag over lines that may be gone ends here, with nothing applied.
  AbortMouseAction();
  TGridMetrics OldMetrics;
  if (HandleAllocated()) ComputeMetrics(OldMetrics);
  const TGridCoord OldCounts{FColCount, FRowCount};
  const TGridCoord OldCurrent = FCurrent;
  const TGridCoord OldAnchor = FAnchor;
  FColCount = NewColCount;
  FRowCount = NewRowCount;
  if (FColCount < FFixedCols) FFixedCols = FColCount - 1;
  if (FRowCount < FFixedRows) FFixedRows = FRowCount - 1;
  // A failed change restores the tables as they were, entries cut by it
  // included.
  const TExtentArray SavedColWidths = FColWidths;
  const TExtentArray SavedRowHeights = FRowHeights;
  const TExtentArray SavedTabStops = FTabStops;
  try {
    ApplyCounts(OldMetrics, OldCounts);
  } catch (...) {
    FColCount = OldCounts.X;
    FRowCount = OldCounts.Y;
    FColWidths = SavedColWidths;
    FRowHeights = SavedRowHeights;
    FTabStops = SavedTabStops;
    ApplyCounts(OldMetrics, OldCounts);
    // Clamping to the refused counts may have moved the current cell and
    // the selection; they go back to where they were, which is inside the
    // restored counts.
    if (FCurrent != OldCurrent || FAnchor != OldAnchor) {
      const TGridRect ClampedSelection = Selection();
      const TGridCoord ClampedCurrent = FCurrent;
      FCurrent = OldCurrent;
      FAnchor = OldAnchor;
      NotifyCurrentCellChanged(ClampedCurrent, ClampedSelection);
    }
    InvalidateAllCells();
    throw;
  }
  TGridAccessible::CountsChanged(*this, OldCounts);
}

void TMCustomGrid::ApplyCounts(const TGridMetrics& OldMetrics, TGridCoord OldCounts) {
  auto Resize = [](TExtentArray& Extents, int Count, int Default) {
    if (Extents.Present()) SetExtentCount(Extents, Count, Default);
  };
  Resize(FColWidths, FColCount, FDefaultColWidth);
  Resize(FTabStops, FColCount, 1);
  Resize(FRowHeights, FRowCount, FDefaultRowHeight);
  // A single column's pixel offset means nothing once there are more.
  if (FColCount != 1 && FColOffset != 0) {
    FColOffset = 0;
    InvalidateAllCells();
  }
  ClampCellsToCounts();
  RedrawAfterCountChange(OldMetrics);
  UpdateScrollRanges();
  ClampTopLeftToCounts();
  DoSizeChanged(OldCounts.X, OldCounts.Y);
}

void TMCustomGrid::ClampCellsToCounts() {
  TGridCoord NewCurrent = FCurrent;
  if (NewCurrent.Y >= FRowCount) NewCurrent.Y = FRowCount - 1;
  if (NewCurrent.X >= FColCount) NewCurrent.X = FColCount - 1;
  if (NewCurrent != FCurrent) SetCurrentCell(NewCurrent.X, NewCurrent.Y, true, true);
  // OnSelectCell may refuse the clamped cell, but not keep one that no
  // longer exists: the grid takes the clamped cell anyway.
  if (FCurrent.X >= FColCount || FCurrent.Y >= FRowCount) {
    const TGridRect OldSelection = Selection();
    const TGridCoord OldCurrent = FCurrent;
    CloseEditor();
    FCurrent = NewCurrent;
    FAnchor = NewCurrent;
    if (FOptions.Contains(goRowSelect)) FAnchor.X = FColCount - 1;
    InvalidateAllCells();
    NotifyCurrentCellChanged(OldCurrent, OldSelection);
  }
  if (FAnchor != NewCurrent) ExtendSelection(NewCurrent);
  // Nor may the other end of the selection stay outside, which it would
  // when collapsing it asks OnSelectCell and the handler refuses.
  if (FAnchor.X >= FColCount || FAnchor.Y >= FRowCount) {
    const TGridRect OldSelection = Selection();
    FAnchor = FCurrent;
    if (FOptions.Contains(goRowSelect)) FAnchor.X = FColCount - 1;
    InvalidateAllCells();
    NotifyCurrentCellChanged(FCurrent, OldSelection);
  }
}

void TMCustomGrid::ClampTopLeftToCounts() {
  // The scroll bars pull the view back when they exist; without them the
  // view must not start past the last useful top-left cell either.
  TGridMetrics M;
  ComputeMetrics(M);
  const TGridCoord Max = MaxTopLeft({FColCount - 1, FRowCount - 1}, M);
  const TGridCoord Old = FTopLeft;
  FTopLeft.X = std::max(FFixedCols, std::min(FTopLeft.X, Max.X));
  FTopLeft.Y = std::max(FFixedRows, std::min(FTopLeft.Y, Max.Y));
  if (FTopLeft != Old) ApplyTopLeftMove(Old);
}

void TMCustomGrid::RedrawAfterCountChange(const TGridMetrics& OldMetrics) {
  if (VirtualView || !HandleAllocated() || FTopLeft.X != OldMetrics.Horz.FirstScrollCell ||
      FTopLeft.Y != OldMetrics.Vert.FirstScrollCell) {
    InvalidateAllCells();
    return;
  }
  // Only what lies from the first cell that may have changed onwards is
  // repainted, on each axis.
  TGridMetrics NewMetrics;
  ComputeMetrics(NewMetrics);
  const int FirstCol = std::min(OldMetrics.Horz.LastFullCell, NewMetrics.Horz.LastFullCell);
  const int FirstRow = std::min(OldMetrics.Vert.LastFullCell, NewMetrics.Vert.LastFullCell);
  auto InvalidateFrom = [this](int ACol, int ARow) {
    const TRect Corner = CellRect(ACol, ARow);
    const TRect Rest = UseRightToLeftAlignment() ? TRect{0, Corner.Top, Corner.Right, Height()}
                                                 : TRect{Corner.Left, Corner.Top, Width(), Height()};
    InvalidateRect(Rest, false);
  };
  InvalidateFrom(FirstCol, 0);
  InvalidateFrom(0, FirstRow);
}

void TMCustomGrid::DoSizeChanged(int OldColCount, int OldRowCount) {
  (void)OldColCount;
  (void)OldRowCount;
}

void TMCustomGrid::MoveToFirstScrolledCell() {
  const TGridCoord OldCurrent = FCurrent;
  const TGridRect OldSelection = Selection();
  ResetCellPositions();
  InvalidateAllCells();
  NotifyCurrentCellChanged(OldCurrent, OldSelection);
  // The editor goes with the current cell as on any other move; left on
  // the old cell, it would write that cell again when it hides.
  if (FCurrent != OldCurrent && !FOptions.Contains(goAlwaysShowEditor)) CloseEditor();
  UpdateInplaceEditor();
}

void TMCustomGrid::SetFixedCols(int Value) {
  if (Value == FFixedCols) return;
  if (Value < 0) RaiseGridError(SIndexOutOfRange);
  if (Value >= FColCount) RaiseGridError(SFixedColTooBig);
  if (Value > FFirstTopLeftCoord.X) RaiseGridError(SFixedInMergedCell);
  // A drag that began under the old fixed lines would end in the new ones.
  AbortMouseAction();
  FFixedCols = Value;
  TGridAccessible::FixedLinesChanged(*this);
  MoveToFirstScrolledCell();
}

void TMCustomGrid::SetFixedRows(int Value) {
  if (Value == FFixedRows) return;
  if (Value < 0) RaiseGridError(SIndexOutOfRange);
  if (Value >= FRowCount) RaiseGridError(SFixedRowTooBig);
  if (Value > FFirstTopLeftCoord.Y) RaiseGridError(SFixedInMergedCell);
  AbortMouseAction();
  FFixedRows = Value;
  TGridAccessible::FixedLinesChanged(*this);
  MoveToFirstScrolledCell();
}

void TMCustomGrid::SetOptions(TGridOptions Value) {
  if (Value == FOptions) return;
  if (Value.Contains(goRowSelect)) Value -= goAlwaysShowEditor;
  FOptions = Value;
  if (!FEditorMode) {
    if (FOptions.Contains(goAlwaysShowEditor)) {
      OpenEditor();
    } else {
      CloseEditor();
    }
  }
  if (FOptions.Contains(goRowSelect)) SetCurrentCell(FCurrent.X, FCurrent.Y, true, false);
  InvalidateAllCells();
}

void TMCustomGrid::SetDrawingStyle(TGridDrawingStyle Value) {
  if (Value == FDrawingStyle) return;
  FDrawingStyle = Value;
  FInternalDrawingStyle = ResolvedDrawingStyle();
  Repaint();
}

void TMCustomGrid::SetFixedColor(TColor Value) {
  if (Value == FFixedColor) return;
  FFixedColor = Value;
  InvalidateAllCells();
}

void TMCustomGrid::SetGridLineWidth(int Value) {
  if (Value == FGridLineWidth) return;
  FGridLineWidth = Value;
  InvalidateAllCells();
}

void TMCustomGrid::SetGradientStartColor(TColor Value) {
  if (Value == FGradientStartColor) return;
  FGradientStartColor = Value;
  if (HandleAllocated()) Repaint();
}

void TMCustomGrid::SetGradientEndColor(TColor Value) {
  if (Value == FGradientEndColor) return;
  FGradientEndColor = Value;
  if (HandleAllocated()) Repaint();
}

bool TMCustomGrid::GradientEndColorStored() const { return FGradientEndColor != InitialGradientEndColor(); }

void TMCustomGrid::SetBorderStyle(TBorderStyle Value) {
  if (Value == FBorderStyle) return;
  FBorderStyle = Value;
  RecreateWnd();
}

void TMCustomGrid::SetScrollBars(TScrollStyle Value) {
  if (Value == FScrollBars) return;
  FScrollBars = Value;
  RecreateWnd();
}

void TMCustomGrid::SetCtl3D(bool Value) {
  if (Value == FCtl3D) return;
  FCtl3D = Value;
  RecreateWnd();
}

void TMCustomGrid::SetTabStop(bool Value) {
  FTabStop = Value;
  setFocusPolicy(FTabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TMCustomGrid::SetDefaultDrawing(bool Value) {
  if (Value == FDefaultDrawing) return;
  FDefaultDrawing = Value;
  InvalidateAllCells();
}

void TMCustomGrid::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  EraseScrollCorner();
  InvalidateAllCells();
}

}  // namespace MGrids
