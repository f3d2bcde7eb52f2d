// The current cell, the anchor, the selection and the first scrolled cell.

#include "accessibility/GridAccessible.h"
#include "interaction/RectDifference.h"
#include "mgrids/AreaRules.h"
#include "mgrids/DrawGrid.h"

#include <algorithm>
#include <array>

namespace MGrids {

std::array<TRect, 4> RectDifferenceBands(const TRect& R1, const TRect& R2) {
  std::array<TRect, 4> Bands{};
  const TRect I = Platform::IntersectRect(R1, R2);
  if (I.IsEmpty()) {
    Bands[0] = R1;
    Bands[1] = R2;
    return Bands;
  }
  const TRect U{std::min(R1.Left, R2.Left), std::min(R1.Top, R2.Top), std::max(R1.Right, R2.Right),
                std::max(R1.Bottom, R2.Bottom)};
  auto Inside = [&](TPoint P) {
    return PointInRectInclusive(P.X, P.Y, R1) || PointInRectInclusive(P.X, P.Y, R2);
  };
  auto Band = [&](TPoint P1, TPoint P2, TPoint P3, TRect& Out) {
    if (Inside(P1)) {
      const TPoint BottomRight = Inside(P3) ? P3 : P2;
      Out = {P1.X, P1.Y, BottomRight.X, BottomRight.Y};
    } else if (Inside(P2)) {
      Out = {P2.X, P2.Y, P3.X, P3.Y};
    } else {
      return false;
    }
    return true;
  };
  if (Band({U.Left, U.Top}, {U.Left, I.Top}, {U.Left, I.Bottom}, Bands[0])) Bands[0].Right = I.Left;
  if (Band({I.Left, U.Top}, {I.Right, U.Top}, {U.Right, U.Top}, Bands[1])) Bands[1].Bottom = I.Top;
  if (Band({U.Right, I.Top}, {U.Right, I.Bottom}, {U.Right, U.Bottom}, Bands[2])) Bands[2].Left = I.Right;
  if (Band({U.Left, U.Bottom}, {I.Left, U.Bottom}, {I.Right, U.Bottom}, Bands[3])) Bands[3].Top = I.Bottom;
  return Bands;
}

TGridRect TMCustomGrid::Selection() const {
  const TGridRect Made = CoordsToGridRect(FCurrent, FAnchor);
  // A spreadsheet selects merged areas whole; the corners stay where the
  // person put them, so growing again after a change of areas starts afresh.
  return FSpreadsheetBehaviour ? WithWholeAreasInGrid(Made) : Made;
}

TGridRect TMCustomGrid::WithWholeAreasInGrid(const TGridRect& Block) const {
  TGridRect Grown = WithWholeAreas(*FMergedObjects, Block);
  Grown.Right = std::min(Grown.Right, FColCount - 1);
  Grown.Bottom = std::min(Grown.Bottom, FRowCount - 1);
  if (Block.Left >= FFixedCols) Grown.Left = std::max(Grown.Left, FFixedCols);
  if (Block.Top >= FFixedRows) Grown.Top = std::max(Grown.Top, FFixedRows);
  return Grown;
}

bool TMCustomGrid::RangeSelectionOn() const {
  return FOptions.Contains(goRangeSelect) && (!FOptions.Contains(goEditing) || FSpreadsheetBehaviour);
}

TGridCoord TMCustomGrid::StepOverArea(TGridCoord ACell, int DX, int DY) {
  TGridCoord From = ACell;
  if (const TMergedLookup Found = FindMergedArea(ACell.X, ACell.Y); Found.Found()) {
    const TGridRect Area = MergedAreaInGrid(Found.Rect());
    if (DX != 0) From.X = DX > 0 ? Area.Right : Area.Left;
    if (DY != 0) From.Y = DY > 0 ? Area.Bottom : Area.Top;
  }
  return {From.X + DX, From.Y + DY};
}

void TMCustomGrid::SetSelection(const TGridRect& Value) {
  const TGridRect OldSelection = Selection();
  FAnchor = Value.TopLeft();
  const TGridCoord OldCurrent = FCurrent;
  FCurrent = Value.BottomRight();
  RedrawSelectionChange(OldSelection);
  NotifyCurrentCellChanged(OldCurrent, OldSelection);
}

void TMCustomGrid::SetCurrentCell(int ACol, int ARow, bool WithAnchor, bool MakeVisible) {
  if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount) RaiseGridError(SIndexOutOfRange);
  if (!CanSelectCell(ACol, ARow)) return;
  const TGridRect OldSelection = Selection();
  const TGridCoord OldCurrent = FCurrent;
  FCurrent = {ACol, ARow};
  if (!FOptions.Contains(goAlwaysShowEditor)) CloseEditor();
  if (WithAnchor || !FOptions.Contains(goRangeSelect)) {
    FAnchor = FCurrent;
    if (FOptions.Contains(goRowSelect)) FAnchor.X = FColCount - 1;
  }
  if (MakeVisible) {
    // A merged area comes into view from its top-left cell.
    if (const TMergedLookup Found = FindMergedArea(ACol, ARow); Found.Found()) {
      ScrollCellIntoView(MergedAreaInGrid(Found.Rect()).TopLeft());
    } else {
      ScrollCellIntoView({ACol, ARow});
    }
  }
  if (FOptions.Contains(goRowSelect)) FCurrent.X = FFixedCols;
  RedrawSelectionChange(OldSelection);
  InvalidateCellAt(OldCurrent.X, OldCurrent.Y);
  InvalidateCellAt(ACol, ARow);
  NotifyCurrentCellChanged(OldCurrent, OldSelection);
}

void TMCustomGrid::GoToCell(int ACol, int ARow, bool WithAnchor) {
  // Every way into a merged area lands on its bottom-right cell, which the
  // keyboard's steps out of the area rely on.
  TGridCoord Target{ACol, ARow};
  if (const TMergedLookup Found = FindMergedArea(ACol, ARow); Found.Found())
    Target = MergedAreaInGrid(Found.Rect()).BottomRight();
  SetCurrentCell(Target.X, Target.Y, WithAnchor, true);
  UpdateInplaceEditor();
  Click();
}

void TMCustomGrid::ExtendSelection(TGridCoord ACell) {
  if (RangeSelectionOn()) {
    const TGridRect OldSelection = Selection();
    FAnchor = ACell;
    if (FOptions.Contains(goRowSelect)) FAnchor.X = FColCount - 1;
    ScrollCellIntoView(ACell);
    RedrawSelectionChange(OldSelection);
    NotifyCurrentCellChanged(FCurrent, OldSelection);
  } else {
    SetCurrentCell(ACell.X, ACell.Y, true, true);
  }
}

void TMCustomGrid::SnapSelectionToMergedArea() {
  // The grown selection covers its areas already, and the current cell and
  // the anchor stay as the person made them.
  if (FSpreadsheetBehaviour) return;
  const TGridRect Current = Selection();
  if (const TMergedLookup Found = FindMergedArea(Current.Left, Current.Top); Found.Found())
    SetSelection(MergedAreaInGrid(Found.Rect()));
}

TGridRect TMCustomGrid::MergedAreaInGrid(const TGridRect& Found) const {
  TGridRect Area = Found;
  Area.Right = std::min(Area.Right, FColCount - 1);
  Area.Bottom = std::min(Area.Bottom, FRowCount - 1);
  // An area that fixed counts changed under can reach from fixed lines into
  // scrolled ones; the current cell and the selection stay in its scrolled
  // part. A heading area, all fixed, stays whole.
  if (Area.Right >= FFixedCols) Area.Left = std::max(Area.Left, FFixedCols);
  if (Area.Bottom >= FFixedRows) Area.Top = std::max(Area.Top, FFixedRows);
  return Area;
}

void TMCustomGrid::ScrollCellIntoView(TGridCoord ACell) {
  if (!HandleAllocated()) return;
  TGridMetrics M;
  ComputeMetrics(M);
  if (ACell.X <= M.Horz.LastFullCell && ACell.Y <= M.Vert.LastFullCell && ACell.X >= FTopLeft.X &&
      ACell.Y >= FTopLeft.Y)
    return;
  const TGridCoord OldTopLeft = FTopLeft;
  const TGridCoord MaxCell = MaxTopLeft(ACell, M);
  Update();
  if (ACell.X < FTopLeft.X) {
    FTopLeft.X = ACell.X;
  } else if (ACell.X > M.Horz.LastFullCell) {
    FTopLeft.X = MaxCell.X;
  }
  if (ACell.Y < FTopLeft.Y) {
    FTopLeft.Y = ACell.Y;
  } else if (ACell.Y > M.Vert.LastFullCell) {
    FTopLeft.Y = MaxCell.Y;
  }
  // An area that reaches from fixed lines into scrolled ones comes into view
  // from a fixed line, which shows anyway: the view never starts in one.
  FTopLeft.X = std::max(FTopLeft.X, FFixedCols);
  FTopLeft.Y = std::max(FTopLeft.Y, FFixedRows);
  ApplyTopLeftMove(OldTopLeft);
}

void TMCustomGrid::SetTopLeftCell(int ALeft, int ATop) {
  if (TGridCoord{ALeft, ATop} == FTopLeft) return;
  Update();
  const TGridCoord OldTopLeft = FTopLeft;
  FTopLeft = {ALeft, ATop};
  ApplyTopLeftMove(OldTopLeft);
}

void TMCustomGrid::RedrawSelectionChange(const TGridRect& OldSelection) {
  if (!HandleAllocated()) return;
  TRect OldRect, NewRect;
  RangeToScreenRect(OldSelection, OldRect, true);
  RangeToScreenRect(Selection(), NewRect, true);
  for (const TRect& Band : RectDifferenceBands(OldRect, NewRect))
    if (Band != TRect{}) InvalidateRect(Band, false);
}

bool TMCustomGrid::CanSelectCell(int ACol, int ARow) {
  (void)ACol;
  (void)ARow;
  return true;
}

void TMCustomGrid::Click() {
  if (OnClick) OnClick(this);
}

bool TMCustomDrawGrid::CanSelectCell(int ACol, int ARow) {
  bool CanSelect = true;
  if (OnSelectCell) OnSelectCell(this, ACol, ARow, CanSelect);
  return CanSelect;
}

void TMCustomDrawGrid::SetCol(int Value) {
  if (Value != FCurrent.X) GoToCell(Value, FCurrent.Y, true);
}

void TMCustomDrawGrid::SetRow(int Value) {
  if (Value != FCurrent.Y) GoToCell(FCurrent.X, Value, true);
}

void TMCustomDrawGrid::SetLeftCol(int Value) {
  if (Value != FTopLeft.X) SetTopLeftCell(Value, FTopLeft.Y);
}

void TMCustomDrawGrid::SetTopRow(int Value) {
  if (Value != FTopLeft.Y) SetTopLeftCell(FTopLeft.X, Value);
}

void TMCustomDrawGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) {
  const TGridCoord Cell = MouseCoord(X, Y);
  ACol = Cell.X;
  ARow = Cell.Y;
}

// One place hears of every move of the current cell and the selection, and
// tells Qt listeners and assistive technology, each only of what changed.
void TMCustomGrid::NotifyCurrentCellChanged(TGridCoord OldCurrent, const TGridRect& OldSelection) {
  const bool CurrentMoved = FCurrent != OldCurrent;
  const bool SelectionMoved = Selection() != OldSelection;
  if (CurrentMoved) Q_EMIT currentCellChanged(FCurrent.X, FCurrent.Y);
  if (SelectionMoved) Q_EMIT selectionChanged();
  TGridAccessible::CurrentCellMoved(*this, OldCurrent, OldSelection);
}

}  // namespace MGrids
