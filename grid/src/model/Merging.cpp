// Merging and splitting blocks of cells, and the lookup of the area of a cell.

#include "MGrids.h"

#include <algorithm>

namespace MGrids {

namespace {

// The smallest block holding every area; an inverted one when there is none.
TGridRect BoundsOf(const std::vector<TGridRect>& Areas) {
  if (Areas.empty()) return MakeGridRect(0, 0, -1, -1);
  TGridRect Bounds = Areas.front();
  for (const TGridRect& Area : Areas) {
    Bounds.Left = std::min(Bounds.Left, Area.Left);
    Bounds.Top = std::min(Bounds.Top, Area.Top);
    Bounds.Right = std::max(Bounds.Right, Area.Right);
    Bounds.Bottom = std::max(Bounds.Bottom, Area.Bottom);
  }
  return Bounds;
}

}  // namespace

int TMCustomGrid::MergeCells(int ALeft, int ATop, int ARight, int ABottom) {
  if (ARight < ALeft || ABottom < ATop || ALeft < 0 || ARight > FColCount - 1 || ATop < 0 ||
      ABottom > FRowCount - 1)
    return 1;
  if (ALeft == ARight && ATop == ABottom) return 0;
  // An area that involves fixed cells lies wholly in the fixed columns or
  // wholly in the fixed rows; it never reaches from them into scrolled cells.
  if (IsFixedCell(ALeft, ATop) && !IsFixedCell(ARight, ABottom)) return 2;
  const TGridRect Block = MakeGridRect(ALeft, ATop, ARight, ABottom);
  ChangeAreas(QT_TR_NOOP("Merge Cells"), Block, [&] {
    SplitAreasIn(Block);
    FMergedObjects->AddArea(Block);
    return true;
  });
  return 0;
}

int TMCustomGrid::MergeCells(const TGridRect& ASelection) {
  return MergeCells(ASelection.Left, ASelection.Top, ASelection.Right, ASelection.Bottom);
}

void TMCustomGrid::ChangeAreas(const char* ActionSource, const TGridRect& Block,
                               const std::function<bool()>& Change) {
  const TGridRect CurrentArea = MergedAreaAt(FCurrent.X, FCurrent.Y);
  bool Changed = false;
  RecordAreaChange(ActionSource, Block, [&] {
    Changed = Change();
    Refresh();
  });
  if (Changed) Q_EMIT mergedAreasChanged();
  // The current cell now shows another area's text, or its own: an open
  // editor loads that text and covers the new area. Last, since loading
  // asks the application's handlers, which may raise.
  if (FEditorMode && MergedAreaAt(FCurrent.X, FCurrent.Y) != CurrentArea) ReloadEditor();
}

bool TMCustomGrid::SplitAreasIn(const TGridRect& Block) {
  const int Before = FMergedObjects->Count();
  FMergedObjects->DeleteAreasIn(Block);
  return FMergedObjects->Count() != Before;
}

void TMCustomGrid::SplitCells(int ALeft, int ATop, int ARight, int ABottom) {
  const TGridRect Block = MakeGridRect(ALeft, ATop, ARight, ABottom);
  ChangeAreas(QT_TR_NOOP("Split Cells"), Block, [&] { return SplitAreasIn(Block); });
}

void TMCustomGrid::SplitCells(int ACol, int ARow) { SplitCells(ACol, ARow, ACol, ARow); }

void TMCustomGrid::SplitCells(const TGridRect& ASelection) {
  SplitCells(ASelection.Left, ASelection.Top, ASelection.Right, ASelection.Bottom);
}

void TMCustomGrid::ClearMergedCells() {
  ChangeAreas(QT_TR_NOOP("Clear Merged Cells"), BoundsOf(MergedAreas()), [&] {
    const bool HadAreas = FMergedObjects->Count() > 0;
    FMergedObjects->ClearAreas();
    return HadAreas;
  });
}

bool TMCustomGrid::IsMergedCell(int ACol, int ARow) { return FMergedObjects->FindCell(ACol, ARow); }

TGridRect TMCustomGrid::MergedAreaAt(int ACol, int ARow) const {
  // Asks the registry directly: IsMergedCell would overwrite the cache that
  // painting and the callers of IsMergedCell read next.
  const TMergedCellsItem* Area = FMergedObjects->AreaAt(ACol, ARow);
  return Area ? Area->FMergedGridRect : NoMergedRect;
}

std::vector<TGridRect> TMCustomGrid::MergedAreas() const {
  std::vector<TGridRect> Areas;
  Areas.reserve(static_cast<std::size_t>(FMergedObjects->Count()));
  for (int Index = 0; Index < FMergedObjects->Count(); ++Index)
    Areas.push_back(FMergedObjects->ItemAt(Index)->FMergedGridRect);
  return Areas;
}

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
