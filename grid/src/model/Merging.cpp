// Merging and splitting blocks of cells, and the lookup of the area of a cell.

#include "mgrids/AreaRules.h"
#include "mgrids/CustomGrid.h"
#include "mgrids/MergedRegistry.h"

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
  const TGridRect Block = MakeGridRect(ALeft, ATop, ARight, ABottom);
  if (CrossesFixedLines(Block, FFixedCols, FFixedRows)) return 2;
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

bool TMCustomGrid::IsMergedCell(int ACol, int ARow) { return FindMergedArea(ACol, ARow).Found(); }

TMergedLookup TMCustomGrid::FindMergedArea(int ACol, int ARow) {
  const TMergedLookup Found = FMergedObjects->Find(ACol, ARow);
  LoadMergedCache(Found);
  return Found;
}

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
  return IsFixedCellOf(ACol, ARow, FFixedCols, FFixedRows);
}

void TMCustomGrid::LoadMergedCache(int Index) {
  // Walks over all areas load them by index; the index of the last lookup
  // stays, as its readers expect.
  TMergedLookup Loaded = FMergedObjects->LookupAt(Index);
  Loaded.Item = FMergedItem;
  LoadMergedCache(Loaded);
}

void TMCustomGrid::LoadMergedCache(const TMergedLookup& Found) {
  FMergedItem = Found.Item;
  FMergedSelection = Found.Rect();
  FFixedZeroColsMerged = Found.Area.FFixedZeroColsMerged;
  FFixedZeroRowsMerged = Found.Area.FFixedZeroRowsMerged;
  FFixedZeroMerged = Found.Area.FFixedZeroMerged;
  FFixedColsMerged = Found.Area.FFixedColsMerged;
  FFixedRowsMerged = Found.Area.FFixedRowsMerged;
}

TMergedLookup TMCustomGrid::CachedMergedLookup() const {
  TMergedLookup Cached;
  Cached.Item = FMergedSelection == NoMergedRect ? -1 : FMergedItem;
  Cached.Area.FMergedGridRect = FMergedSelection;
  Cached.Area.FFixedZeroColsMerged = FFixedZeroColsMerged;
  Cached.Area.FFixedZeroRowsMerged = FFixedZeroRowsMerged;
  Cached.Area.FFixedZeroMerged = FFixedZeroMerged;
  Cached.Area.FFixedColsMerged = FFixedColsMerged;
  Cached.Area.FFixedRowsMerged = FFixedRowsMerged;
  return Cached;
}

}  // namespace MGrids
