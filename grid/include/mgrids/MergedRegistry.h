#pragma once
// The merged areas of one grid, in the order they were registered, with an
// index that finds the area of a cell in time independent of the number of
// areas.

#include "mgrids/GridTypes.h"
#include "mgrids/MergedAreaIndex.h"

#include "platform/Collections.h"

#include <set>
#include <vector>

namespace MGrids {

class TMCustomGrid;

class TMergedCellsItem : public Platform::TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;

  TGridRect FMergedGridRect;
  // Where the area lay against the fixed lines when it was registered.
  bool FFixedZeroColsMerged = false;
  bool FFixedZeroRowsMerged = false;
  bool FFixedZeroMerged = false;
  bool FFixedColsMerged = false;
  bool FFixedRowsMerged = false;
  TTextAlign FTextAlign = TO_TOPLEFT;
};

class TMergedObjects : public Platform::TCollection {
 public:
  explicit TMergedObjects(TMCustomGrid* Grid);

  TMergedCellsItem* ItemAt(int Index) const;

  // Looks the cell up and leaves the answer in the grid's cache.
  bool FindCell(int ACol, int ARow);
  // The area holding the cell, or nullptr; the grid's cache is not touched.
  const TMergedCellsItem* AreaAt(int ACol, int ARow) const;

  TMergedCellsItem* AddArea(const TGridRect& Rect);
  void DeleteArea(int Index);
  // Deletes every area that shares a cell with Block in one pass, and leaves
  // the grid's cache as a cell-by-cell split of Block would.
  void DeleteAreasIn(const TGridRect& Block);
  void ClearAreas();
  void UpdateFirstTopLeft();

 protected:
  TMCustomGrid* FGrid;

 private:
  std::vector<TMergedCellsItem*> AreasIntersecting(const TGridRect& Block) const;
  void Unregister(TMergedCellsItem& Item);
  bool StartsInScrolledCells(const TGridRect& Rect) const;
  void TrackFirstTopLeft(const TMergedCellsItem& Item, bool Add);

  TMergedAreaIndex<TMergedCellsItem*> FIndex;
  // Left and top edges of the areas whose top-left cell is not fixed, judged
  // with the fixed counts recorded here; rebuilt when those counts changed.
  std::multiset<int> FScrolledLefts;
  std::multiset<int> FScrolledTops;
  TGridCoord FTrackedFixedCounts;
};

}  // namespace MGrids
