// Moving, removing, inserting and deleting columns and rows. Sizes, the
// current cell, the anchor and the editor's cell follow the lines; merged
// areas keep their cell coordinates, so the editor loads what its cell shows
// once the move is done.

#include "mgrids/DrawGrid.h"

#include <algorithm>
#include <cstdint>

namespace MGrids {

namespace {

// A move names existing lines only: any other index would carry the current
// cell or the anchor off the grid.
void CheckLineIndex(int Index, int Count) {
  if (Index < 0 || Index >= Count) RaiseGridError(SIndexOutOfRange);
}

// Where the line Line goes when Amount lines are inserted at Index, or
// -Amount lines deleted there: lines from Index on shift by Amount, and a
// deleted line gives way to the line that takes its place. The result stays
// a scrolled line of the grid.
int LineAfterInsertDelete(int Line, int Index, int Amount, int FixedCount, int NewCount) {
  if (Line >= Index) Line = Amount < 0 && Line < Index - Amount ? Index : Line + Amount;
  return std::clamp(Line, FixedCount, NewCount - 1);
}

}  // namespace

void TMCustomGrid::Move(TMovedCell MovedCell, int FromIndex, int ToIndex) {
  if (MovedCell == MCol) {
    RelocateColumn(FromIndex, ToIndex);
  } else {
    RelocateRow(FromIndex, ToIndex);
  }
}

void TMCustomGrid::AdjustIndexForMove(int& Index, int FromIndex, int ToIndex) {
  if (Index == FromIndex) {
    Index = ToIndex;
  } else if (Index >= std::min(FromIndex, ToIndex) && Index <= std::max(FromIndex, ToIndex)) {
    // The lines in between close the gap the moved line left.
    Index += ToIndex < FromIndex ? 1 : -1;
  }
}

void TMCustomGrid::RelocateColumn(int FromIndex, int ToIndex) {
  if (FromIndex == ToIndex) return;
  CheckLineIndex(FromIndex, FColCount);
  CheckLineIndex(ToIndex, FColCount);
  RecordLineMove(MCol, FromIndex, ToIndex, [&] {
    const TGridCoord OldCurrent = FCurrent;
    const TGridRect OldSelection = Selection();
    if (FColWidths.Present()) {
      MoveExtentEntry(FColWidths, FromIndex + 1, ToIndex + 1);
      MoveExtentEntry(FTabStops, FromIndex + 1, ToIndex + 1);
    }
    AdjustIndexForMove(FCurrent.X, FromIndex, ToIndex);
    AdjustIndexForMove(FAnchor.X, FromIndex, ToIndex);
    AdjustIndexForMove(FInplaceCol, FromIndex, ToIndex);
    // A whole-row selection stays whole.
    if (FOptions.Contains(goRowSelect)) {
      FCurrent.X = FFixedCols;
      FAnchor.X = FColCount - 1;
    }
    // All rows of the columns in between, whichever rows are scrolled into view.
    InvalidateRange(
        MakeGridRect(std::min(FromIndex, ToIndex), 0, std::max(FromIndex, ToIndex), FRowCount - 1));
    DoColumnMoved(FromIndex, ToIndex);
    Q_EMIT columnMoved(FromIndex, ToIndex);
    NotifyCurrentCellChanged(OldCurrent, OldSelection);
    if (FColWidths.Present()) DoColWidthsChanged();
    if (EditorCanShow()) ReloadEditor();
  });
}

void TMCustomGrid::RelocateRow(int FromIndex, int ToIndex) {
  // Unlike a column, a row moved onto itself is still reported.
  CheckLineIndex(FromIndex, FRowCount);
  CheckLineIndex(ToIndex, FRowCount);
  RecordLineMove(MRow, FromIndex, ToIndex, [&] {
    const TGridCoord OldCurrent = FCurrent;
    const TGridRect OldSelection = Selection();
    if (FRowHeights.Present()) MoveExtentEntry(FRowHeights, FromIndex + 1, ToIndex + 1);
    AdjustIndexForMove(FCurrent.Y, FromIndex, ToIndex);
    AdjustIndexForMove(FAnchor.Y, FromIndex, ToIndex);
    AdjustIndexForMove(FInplaceRow, FromIndex, ToIndex);
    if (FromIndex != ToIndex)
      InvalidateRange(
          MakeGridRect(0, std::min(FromIndex, ToIndex), FColCount - 1, std::max(FromIndex, ToIndex)));
    DoRowMoved(FromIndex, ToIndex);
    Q_EMIT rowMoved(FromIndex, ToIndex);
    NotifyCurrentCellChanged(OldCurrent, OldSelection);
    if (FRowHeights.Present()) DoRowHeightsChanged();
    if (EditorCanShow()) ReloadEditor();
  });
}

void TMCustomGrid::RemoveColumn(int ACol) {
  RelocateColumn(ACol, FColCount - 1);
  SetColCount(FColCount - 1);
}

void TMCustomGrid::RemoveRow(int ARow) {
  RelocateRow(ARow, FRowCount - 1);
  SetRowCount(FRowCount - 1);
}

void TMCustomGrid::InsertDeleteLines(int Index, int Amount, bool Rows) {
  if (Amount == 0) return;
  int& Count = Rows ? FRowCount : FColCount;
  const int FixedCount = Rows ? FFixedRows : FFixedCols;
  TExtentArray& Extents = Rows ? FRowHeights : FColWidths;
  const int DefaultSize = Rows ? FDefaultRowHeight : FDefaultColWidth;
  const std::int64_t NewCount = std::int64_t{Count} + Amount;
  // Everything is checked before the first change. At least one scrolled
  // line stays, and a table of sizes or none, the same calls are refused.
  if (Index > NewCount || NewCount <= FixedCount) RaiseGridError(STooManyDeleted);
  if (Index < 0 || Index > Count) RaiseGridError(SIndexOutOfRange);
  if (NewCount >= MaxExtentCount) RaiseGridError(SGridTooLarge);

  const TGridCoord OldCounts{FColCount, FRowCount};
  TGridRect Block{FFixedCols, FFixedRows, FColCount - 1, FRowCount - 1};
  const bool SizesReset = Extents.Present();
  if (SizesReset) ResizeExtents(Extents, Index, Amount, DefaultSize);
  Count = static_cast<int>(NewCount);
  TGridCoord NewCurrent = FCurrent;
  int& CurrentLine = Rows ? NewCurrent.Y : NewCurrent.X;
  int& AnchorLine = Rows ? FAnchor.Y : FAnchor.X;
  CurrentLine = LineAfterInsertDelete(CurrentLine, Index, Amount, FixedCount, Count);
  AnchorLine = LineAfterInsertDelete(AnchorLine, Index, Amount, FixedCount, Count);

  if (Amount > 0 && !SizesReset && HandleAllocated()) {
    // The lines from Index on move towards the end by the inserted lines,
    // their grid lines included, on to the new last line; nothing moves when
    // they all lie before the view.
    const int FirstScrolled = Rows ? FTopLeft.Y : FTopLeft.X;
    (Rows ? Block.Top : Block.Left) = Index;
    (Rows ? Block.Bottom : Block.Right) = FirstScrolled >= Index + Amount ? FirstScrolled - 1 : Count - 1;
    TGridMetrics M;
    ComputeMetrics(M);
    const TAxisMetrics& A = Rows ? M.Vert : M.Horz;
    const int Distance = ClampToInt(std::int64_t{Amount} * (DefaultSize + A.LineWidth));
    TRect R;
    RangeToScreenRect(Block, R, true);
    if (R != TRect{}) {
      const int Towards = !Rows && UseRightToLeftAlignment() ? -1 : 1;
      ScrollWindowEx(Rows ? 0 : Towards * Distance, Rows ? Distance : 0, R);
      Update();
    }
  } else {
    // Deleted lines, or lines whose sizes went back to the default: what
    // follows them is drawn afresh.
    InvalidateAllCells();
  }
  UpdateScrollRanges();
  DoSizeChanged(OldCounts.X, OldCounts.Y);
  if (NewCurrent != FCurrent) SetCurrentCell(NewCurrent.X, NewCurrent.Y, true, true);
}

void TMCustomGrid::DoColumnMoved(int, int) {}

void TMCustomGrid::DoRowMoved(int, int) {}

void TMCustomDrawGrid::DoColumnMoved(int FromIndex, int ToIndex) {
  if (OnColumnMoved) OnColumnMoved(this, FromIndex, ToIndex);
}

void TMCustomDrawGrid::DoRowMoved(int FromIndex, int ToIndex) {
  if (OnRowMoved) OnRowMoved(this, FromIndex, ToIndex);
}

}  // namespace MGrids
