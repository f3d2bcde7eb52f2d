#include "mgrids/MergedRegistry.h"

#include "mgrids/CustomGrid.h"

#include <algorithm>

namespace MGrids {

namespace {

bool IsHeadingArea(const TMergedCellsItem& Item) {
  return Item.FFixedZeroColsMerged || Item.FFixedZeroRowsMerged;
}

}  // namespace

TMergedObjects::TMergedObjects(TMCustomGrid* Grid) : FGrid(Grid) {}

TMergedCellsItem* TMergedObjects::ItemAt(int Index) {
  if (Index < 0 || Index >= Count()) Platform::ListIndexError(Index);
  return &FAreas[static_cast<std::size_t>(Index)];
}

const TMergedCellsItem* TMergedObjects::ItemAt(int Index) const {
  return const_cast<TMergedObjects*>(this)->ItemAt(Index);
}

const TMergedCellsItem* TMergedObjects::AreaAt(int ACol, int ARow) const {
  const std::int64_t Found = FIndex.Find(ACol, ARow);
  return Found >= 0 ? &FAreas[static_cast<std::size_t>(Found)] : nullptr;
}

TMergedLookup TMergedObjects::LookupAt(std::int64_t Position) const {
  if (Position < 0) return {};
  return {static_cast<int>(Position), FAreas[static_cast<std::size_t>(Position)]};
}

TMergedLookup TMergedObjects::Find(int ACol, int ARow) const { return LookupAt(FIndex.Find(ACol, ARow)); }

bool TMergedObjects::StartsInScrolledCells(const TGridRect& Rect) const {
  return !FGrid->IsFixedCell(Rect.Left, Rect.Top);
}

void TMergedObjects::AddArea(const TGridRect& Rect) {
  const int LastFixedCol = FGrid->FFixedCols - 1;
  const int LastFixedRow = FGrid->FFixedRows - 1;
  TMergedCellsItem Item;
  Item.FMergedGridRect = Rect;
  Item.FFixedZeroColsMerged = Rect.Left <= LastFixedCol && LastFixedCol < Rect.Right;
  Item.FFixedZeroRowsMerged = Rect.Top <= LastFixedRow && LastFixedRow < Rect.Bottom;
  Item.FFixedZeroMerged = Rect.Left <= LastFixedCol && Rect.Right <= LastFixedCol &&
                          Rect.Top <= LastFixedRow && Rect.Bottom <= LastFixedRow;
  Item.FFixedColsMerged = Rect.Left > LastFixedCol && Rect.Right > LastFixedCol;
  Item.FFixedRowsMerged = Rect.Top > LastFixedRow && Rect.Bottom > LastFixedRow;
  if (Item.FFixedZeroRowsMerged) FGrid->FHasFixZeroColMerg = true;
  if (Item.FFixedZeroColsMerged) FGrid->FHasFixZeroRowMerg = true;
  FAreas.push_back(Item);
  const auto Position = static_cast<std::uint32_t>(FAreas.size() - 1);
  FIndex.Insert(Position);
  if (IsHeadingArea(Item)) FHeadingAreas.push_back(Position);
  FTallest = std::max(FTallest, Rect.Bottom - Rect.Top);
  TrackFirstTopLeft(Item, true);
  UpdateFirstTopLeft();
}

void TMergedObjects::RemoveAreas(const std::vector<std::uint32_t>& Positions) {
  std::vector<std::uint32_t> NewPositionOf(FAreas.size());
  for (const std::uint32_t Position : Positions) {
    const TMergedCellsItem& Item = FAreas[Position];
    if (Item.FFixedZeroRowsMerged) FGrid->FHasFixZeroColMerg = false;
    if (Item.FFixedZeroColsMerged) FGrid->FHasFixZeroRowMerg = false;
    FIndex.Remove(Position);
    TrackFirstTopLeft(Item, false);
    if (Item.FMergedGridRect.Bottom - Item.FMergedGridRect.Top == FTallest) FTallestStale = true;
    NewPositionOf[Position] = TMergedAreaIndex<TAreas>::Gone;
  }
  // The survivors close up in order.
  std::uint32_t Kept = 0;
  for (std::uint32_t Position = 0; Position < FAreas.size(); ++Position) {
    if (NewPositionOf[Position] == TMergedAreaIndex<TAreas>::Gone) continue;
    NewPositionOf[Position] = Kept;
    FAreas[Kept++] = FAreas[Position];
  }
  FAreas.resize(Kept);
  FIndex.Renumber(NewPositionOf);
  std::erase_if(FHeadingAreas,
                [&](std::uint32_t& P) { return (P = NewPositionOf[P]) == TMergedAreaIndex<TAreas>::Gone; });
}

void TMergedObjects::DeleteArea(int Index) {
  ItemAt(Index);  // raises for an index out of range
  RemoveAreas({static_cast<std::uint32_t>(Index)});
  UpdateFirstTopLeft();
}

std::vector<std::uint32_t> TMergedObjects::AreasIntersecting(const TGridRect& Block) const {
  std::vector<std::uint32_t> Found;
  if (FIndex.ProbeCost(Block) > Count()) {
    // A block larger than the registry: a plain scan is the cheaper walk.
    for (std::uint32_t Position = 0; Position < FAreas.size(); ++Position)
      if (GridRectsMeet(FAreas[Position].FMergedGridRect, Block)) Found.push_back(Position);
  } else {
    Found = FIndex.Intersecting(Block);
  }
  return Found;
}

TGridCoord TMergedObjects::FirstHeldIn(const TGridRect& Block) const {
  TGridCoord First{Block.Right + 1, Block.Bottom + 1};
  if (Block.Right < Block.Left || Block.Bottom < Block.Top) return First;
  for (const std::uint32_t Position : AreasIntersecting(Block)) {
    const TGridRect& Area = FAreas[Position].FMergedGridRect;
    First.X = std::min(First.X, std::max(Block.Left, Area.Left));
    First.Y = std::min(First.Y, std::max(Block.Top, Area.Top));
  }
  return First;
}

void TMergedObjects::DeleteAreasIn(const TGridRect& Block) {
  if (Block.Right < Block.Left || Block.Bottom < Block.Top) return;
  const std::vector<std::uint32_t> Doomed = AreasIntersecting(Block);
  if (Doomed.empty()) {
    // A split that removes nothing leaves the cache of a vain lookup and
    // changes nothing else: not the first scrolled corner, which only a
    // deletion recomputes (it decides which fixed counts are refused).
    FGrid->LoadMergedCache(TMergedLookup{});
    return;
  }
  // Walking the block cell by cell, column after column, the last cell looked
  // up is the bottom-right one. It still finds its area only when no earlier
  // cell of the block lay in that area: then the cache keeps that area, at the
  // index it has once the areas met before it are gone. That area, if any,
  // is one of the doomed.
  const auto CornerArea = std::find_if(Doomed.begin(), Doomed.end(), [&](std::uint32_t Position) {
    return CellInGridRect(Block.Right, Block.Bottom, FAreas[Position].FMergedGridRect);
  });
  const std::int64_t Corner = CornerArea == Doomed.end() ? std::int64_t{-1} : std::int64_t{*CornerArea};
  const bool CornerFoundLast =
      Corner >= 0 &&
      std::max(FAreas[static_cast<std::size_t>(Corner)].FMergedGridRect.Left, Block.Left) == Block.Right &&
      std::max(FAreas[static_cast<std::size_t>(Corner)].FMergedGridRect.Top, Block.Top) == Block.Bottom;
  TMergedLookup Left;
  if (CornerFoundLast) {
    Left = LookupAt(Corner);
    // The areas before it that go leave it that many places further up.
    Left.Item = static_cast<int>(
        Corner - (std::lower_bound(Doomed.begin(), Doomed.end(), static_cast<std::uint32_t>(Corner)) -
                  Doomed.begin()));
  }
  // Any area holding the corner cell otherwise went with the others.
  RemoveAreas(Doomed);
  FGrid->LoadMergedCache(Left);
  UpdateFirstTopLeft();
}

void TMergedObjects::ClearAreas() {
  // Swapped out rather than cleared, so the memory goes too.
  TAreas().swap(FAreas);
  FIndex.Clear();
  std::vector<std::uint32_t>().swap(FHeadingAreas);
  FScrolledCorner = NoScrolledCorner;
  FScrolledCornerStale = false;
  FTallest = 0;
  FTallestStale = false;
  UpdateFirstTopLeft();
}

int TMergedObjects::TallestArea() {
  if (FTallestStale) {
    FTallestStale = false;
    FTallest = 0;
    for (const TMergedCellsItem& Item : FAreas)
      FTallest = std::max(FTallest, Item.FMergedGridRect.Bottom - Item.FMergedGridRect.Top);
  }
  return FTallest;
}

void TMergedObjects::TrackFirstTopLeft(const TMergedCellsItem& Item, bool Add) {
  const TGridCoord Fixed{FGrid->FFixedCols, FGrid->FFixedRows};
  if (Fixed != FTrackedFixedCounts) return;  // the corner is found again before it is read
  const TGridRect& R = Item.FMergedGridRect;
  if (!StartsInScrolledCells(R)) return;
  if (Add) {
    FScrolledCorner = {std::min(FScrolledCorner.X, R.Left), std::min(FScrolledCorner.Y, R.Top)};
  } else if (R.Left == FScrolledCorner.X || R.Top == FScrolledCorner.Y) {
    FScrolledCornerStale = true;
  }
}

void TMergedObjects::UpdateFirstTopLeft() {
  const TGridCoord Fixed{FGrid->FFixedCols, FGrid->FFixedRows};
  if (Fixed != FTrackedFixedCounts || FScrolledCornerStale) {
    // Fixedness is judged with the fixed counts of the moment.
    FTrackedFixedCounts = Fixed;
    FScrolledCornerStale = false;
    FScrolledCorner = NoScrolledCorner;
    for (const TMergedCellsItem& Item : FAreas) TrackFirstTopLeft(Item, true);
  }
  FGrid->FFirstTopLeftCoord = {std::min(FGrid->FColCount, FScrolledCorner.X),
                               std::min(FGrid->FRowCount, FScrolledCorner.Y)};
}

}  // namespace MGrids
