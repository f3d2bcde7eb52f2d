#include "mgrids/MergedRegistry.h"

#include "MGrids.h"

#include <algorithm>

namespace MGrids {

TMergedObjects::TMergedObjects(TMCustomGrid* Grid)
    : TCollection([](TCollection& Owner) { return std::make_unique<TMergedCellsItem>(&Owner); }),
      FGrid(Grid) {}

TMergedCellsItem* TMergedObjects::ItemAt(int Index) const {
  return static_cast<TMergedCellsItem*>(Items(Index));
}

const TMergedCellsItem* TMergedObjects::AreaAt(int ACol, int ARow) const {
  auto Found = FIndex.Find(ACol, ARow);
  return Found ? *Found : nullptr;
}

bool TMergedObjects::FindCell(int ACol, int ARow) {
  TMCustomGrid& G = *FGrid;
  G.FMergedItem = -1;
  G.FMergedSelection = NoMergedRect;
  G.FFixedZeroColsMerged = G.FFixedZeroRowsMerged = G.FFixedZeroMerged = false;
  G.FFixedColsMerged = G.FFixedRowsMerged = false;
  const TMergedCellsItem* Item = AreaAt(ACol, ARow);
  if (!Item) return false;
  G.FMergedSelection = Item->FMergedGridRect;
  G.FMergedItem = Item->Index();
  G.FFixedZeroColsMerged = Item->FFixedZeroColsMerged;
  G.FFixedZeroRowsMerged = Item->FFixedZeroRowsMerged;
  G.FFixedZeroMerged = Item->FFixedZeroMerged;
  G.FFixedColsMerged = Item->FFixedColsMerged;
  G.FFixedRowsMerged = Item->FFixedRowsMerged;
  return true;
}

bool TMergedObjects::StartsInScrolledCells(const TGridRect& Rect) const {
  return !FGrid->IsFixedCell(Rect.Left, Rect.Top);
}

TMergedCellsItem* TMergedObjects::AddArea(const TGridRect& Rect) {
  auto* Item = static_cast<TMergedCellsItem*>(Add());
  Item->FMergedGridRect = Rect;
  const int LastFixedCol = FGrid->FFixedCols - 1;
  const int LastFixedRow = FGrid->FFixedRows - 1;
  Item->FFixedZeroColsMerged = Rect.Left <= LastFixedCol && LastFixedCol < Rect.Right;
  Item->FFixedZeroRowsMerged = Rect.Top <= LastFixedRow && LastFixedRow < Rect.Bottom;
  Item->FFixedZeroMerged = Rect.Left <= LastFixedCol && Rect.Right <= LastFixedCol &&
                           Rect.Top <= LastFixedRow && Rect.Bottom <= LastFixedRow;
  Item->FFixedColsMerged = Rect.Left > LastFixedCol && Rect.Right > LastFixedCol;
  Item->FFixedRowsMerged = Rect.Top > LastFixedRow && Rect.Bottom > LastFixedRow;
  if (Item->FFixedZeroRowsMerged) FGrid->FHasFixZeroColMerg = true;
  if (Item->FFixedZeroColsMerged) FGrid->FHasFixZeroRowMerg = true;
  Item->FTextAlign = TO_TOPLEFT;
  FIndex.Insert(Rect, Item);
  TrackFirstTopLeft(*Item, true);
  UpdateFirstTopLeft();
  return Item;
}

void TMergedObjects::Unregister(TMergedCellsItem& Item) {
  if (Item.FFixedZeroRowsMerged) FGrid->FHasFixZeroColMerg = false;
  if (Item.FFixedZeroColsMerged) FGrid->FHasFixZeroRowMerg = false;
  FIndex.Remove(Item.FMergedGridRect, &Item);
  TrackFirstTopLeft(Item, false);
}

void TMergedObjects::DeleteArea(int Index) {
  Unregister(*ItemAt(Index));
  Delete(Index);
  UpdateFirstTopLeft();
}

std::vector<TMergedCellsItem*> TMergedObjects::AreasIntersecting(const TGridRect& Block) const {
  std::vector<TMergedCellsItem*> Found;
  if (FIndex.ProbeCost(Block) > Count()) {
    // A block larger than the registry: a plain scan is the cheaper walk.
    for (int I = 0; I < Count(); ++I) {
      TMergedCellsItem* Item = ItemAt(I);
      const TGridRect& R = Item->FMergedGridRect;
      if (R.Left <= Block.Right && Block.Left <= R.Right && R.Top <= Block.Bottom && Block.Top <= R.Bottom)
        Found.push_back(Item);
    }
  } else {
    FIndex.ForEachIntersecting(Block, [&](TMergedCellsItem* const& Item) { Found.push_back(Item); });
  }
  return Found;
}

void TMergedObjects::DeleteAreasIn(const TGridRect& Block) {
  if (Block.Right < Block.Left || Block.Bottom < Block.Top) return;
  // Walking the block cell by cell, column after column, the last cell looked
  // up is the bottom-right one. It still finds its area only when no earlier
  // cell of the block lay in that area: then the cache keeps that area, at the
  // index it has once the areas met before it are gone.
  const TMergedCellsItem* Corner = AreaAt(Block.Right, Block.Bottom);
  const bool CornerFoundLast = Corner && std::max(Corner->FMergedGridRect.Left, Block.Left) == Block.Right &&
                               std::max(Corner->FMergedGridRect.Top, Block.Top) == Block.Bottom;
  std::vector<TMergedCellsItem*> Doomed = AreasIntersecting(Block);
  if (Doomed.empty()) {
    // A split that removes nothing leaves the cache of a vain lookup and
    // changes nothing else: not the collection, whose pass over every item
    // would make each merge cost as much as the registry is long, and not the
    // first scrolled corner, which only a deletion recomputes (it decides
    // which fixed counts are refused).
    FindCell(Block.Right, Block.Bottom);
    return;
  }
  int CornerIndex = -1;
  if (CornerFoundLast) {
    CornerIndex = Corner->Index();
    for (const TMergedCellsItem* Item : Doomed)
      if (Item != Corner && Item->Index() < Corner->Index()) --CornerIndex;
    FindCell(Block.Right, Block.Bottom);
  }
  for (TMergedCellsItem* Item : Doomed) Unregister(*Item);
  std::sort(Doomed.begin(), Doomed.end());
  DeleteIf([&](const Platform::TCollectionItem& Item) {
    return std::binary_search(Doomed.begin(), Doomed.end(), &static_cast<const TMergedCellsItem&>(Item));
  });
  if (CornerFoundLast) {
    FGrid->FMergedItem = CornerIndex;
  } else {
    FindCell(Block.Right, Block.Bottom);
  }
  UpdateFirstTopLeft();
}

void TMergedObjects::ClearAreas() {
  Clear();
  FIndex.Clear();
  FScrolledLefts.clear();
  FScrolledTops.clear();
  UpdateFirstTopLeft();
}

void TMergedObjects::TrackFirstTopLeft(const TMergedCellsItem& Item, bool Add) {
  const TGridCoord Fixed{FGrid->FFixedCols, FGrid->FFixedRows};
  if (Fixed != FTrackedFixedCounts) return;  // the sets are rebuilt before they are read
  const TGridRect& R = Item.FMergedGridRect;
  if (!StartsInScrolledCells(R)) return;
  if (Add) {
    FScrolledLefts.insert(R.Left);
    FScrolledTops.insert(R.Top);
  } else {
    FScrolledLefts.erase(FScrolledLefts.find(R.Left));
    FScrolledTops.erase(FScrolledTops.find(R.Top));
  }
}

void TMergedObjects::UpdateFirstTopLeft() {
  const TGridCoord Fixed{FGrid->FFixedCols, FGrid->FFixedRows};
  if (Fixed != FTrackedFixedCounts) {
    // Fixedness is judged with the fixed counts of the moment; after they
    // changed, the sets are made anew once.
    FTrackedFixedCounts = Fixed;
    FScrolledLefts.clear();
    FScrolledTops.clear();
    for (int I = 0; I < Count(); ++I) TrackFirstTopLeft(*ItemAt(I), true);
  }
  TGridCoord& First = FGrid->FFirstTopLeftCoord;
  First = {FGrid->FColCount, FGrid->FRowCount};
  if (!FScrolledLefts.empty()) First.X = std::min(First.X, *FScrolledLefts.begin());
  if (!FScrolledTops.empty()) First.Y = std::min(First.Y, *FScrolledTops.begin());
}

}  // namespace MGrids
