// Merging and splitting blocks of cells, and the lookup of the area of a cell.

#include "MGrids.h"

namespace MGrids {

int TMCustomGrid::MergeCells(int ALeft, int ATop, int ARight, int ABottom) {
  if (ARight < ALeft || ABottom < ATop || ALeft < 0 || ARight > FColCount - 1 || ATop < 0 ||
      ABottom > FRowCount - 1)
    return 1;
  if (ALeft == ARight && ATop == ABottom) return 0;
  // An area that involves fixed cells lies wholly in the fixed columns or
  // wholly in the fixed rows; it never reaches from them into scrolled cells.
  if (IsFixedCell(ALeft, ATop) && !IsFixedCell(ARight, ABottom)) return 2;
  SplitCells(ALeft, ATop, ARight, ABottom);
  FMergedObjects->AddArea(MakeGridRect(ALeft, ATop, ARight, ABottom));
  Refresh();
  return 0;
}

int TMCustomGrid::MergeCells(const TGridRect& ASelection) {
  return MergeCells(ASelection.Left, ASelection.Top, ASelection.Right, ASelection.Bottom);
}

void TMCustomGrid::SplitCells(int ALeft, int ATop, int ARight, int ABottom) {
  FMergedObjects->DeleteAreasIn(MakeGridRect(ALeft, ATop, ARight, ABottom));
  Refresh();
}

void TMCustomGrid::SplitCells(int ACol, int ARow) { SplitCells(ACol, ARow, ACol, ARow); }

void TMCustomGrid::SplitCells(const TGridRect& ASelection) {
  SplitCells(ASelection.Left, ASelection.Top, ASelection.Right, ASelection.Bottom);
}

void TMCustomGrid::ClearMergedCells() {
  FMergedObjects->ClearAreas();
  Refresh();
}

bool TMCustomGrid::IsMergedCell(int ACol, int ARow) { return FMergedObjects->FindCell(ACol, ARow); }

bool TMCustomGrid::IsFixedCell(int ACol, int ARow) const {
  if (FFixedCols == 0 && FFixedRows == 0) return false;
  return ACol <= FFixedCols - 1 || ARow <= FFixedRows - 1;
}

void TMCustomGrid::LoadMergedCache(int Index) {
  const TMergedCellsItem* Item = FMergedObjects->ItemAt(Index);
  FMergedSelection = Item->FMergedGridRect;
  FFixedZeroColsMerged = Item->FFixedZeroColsMerged;
  FFixedZeroRowsMerged = Item->FFixedZeroRowsMerged;
  FFixedZeroMerged = Item->FFixedZeroMerged;
  FFixedColsMerged = Item->FFixedColsMerged;
  FFixedRowsMerged = Item->FFixedRowsMerged;
}

}  // namespace MGrids
