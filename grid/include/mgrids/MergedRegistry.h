#pragma once
// The merged areas of one grid, in the order they were registered, with an
// index that finds the area of a cell in time independent of the number of
// areas. Areas are kept by value, a few dozen bytes each, in a sequence that
// grows without moving what it holds or keeping room in reserve.

#include "mgrids/GridTypes.h"
#include "mgrids/MergedAreaIndex.h"
#include "mgrids/MergedLookup.h"

#include <climits>
#include <cstdint>
#include <deque>
#include <vector>

namespace MGrids {

class TMCustomGrid;

inline const TGridRect& BlockOf(const TMergedCellsItem& Item) { return Item.FMergedGridRect; }

class TMergedObjects {
 public:
  explicit TMergedObjects(TMCustomGrid* Grid);
  TMergedObjects(const TMergedObjects&) = delete;
  TMergedObjects& operator=(const TMergedObjects&) = delete;

  int Count() const { return static_cast<int>(FAreas.size()); }
  // The area at Index in registry order; raises EListError outside
  // 0 .. Count - 1. Valid until the registry changes.
  TMergedCellsItem* ItemAt(int Index);
  const TMergedCellsItem* ItemAt(int Index) const;

  // The area holding the cell, as a lookup and as a pointer (nullptr for
  // none); neither touches the grid's cache.
  TMergedLookup Find(int ACol, int ARow) const;
  const TMergedCellsItem* AreaAt(int ACol, int ARow) const;
  // The area at Position as a lookup; an empty one for -1.
  TMergedLookup LookupAt(std::int64_t Position) const;

  void AddArea(const TGridRect& Rect);
  void DeleteArea(int Index);
  // Deletes every area that shares a cell with Block in one pass, and loads
  // the grid's cache as a cell-by-cell split of Block would leave it.
  void DeleteAreasIn(const TGridRect& Block);
  void ClearAreas();
  void UpdateFirstTopLeft();

  // The most rows any area spans, less one: how far above a row the area
  // holding it can begin.
  int TallestArea();

  // Positions, ascending, of the areas that share a cell with Block.
  std::vector<std::uint32_t> AreasIntersecting(const TGridRect& Block) const;
  // The smallest column and the smallest row of Block that any area holds a
  // cell in, each taken on its own; {Right + 1, Bottom + 1} when no area
  // shares a cell with Block.
  TGridCoord FirstHeldIn(const TGridRect& Block) const;

  // Indexes, in registry order, of the areas that reach from the fixed lines
  // into the scrolled ones; they move apart from the cells when scrolled.
  const std::vector<std::uint32_t>& HeadingAreas() const { return FHeadingAreas; }

 private:
  // Deletes the areas at the ascending Positions; later areas move up.
  void RemoveAreas(const std::vector<std::uint32_t>& Positions);
  bool StartsInScrolledCells(const TGridRect& Rect) const;
  void TrackFirstTopLeft(const TMergedCellsItem& Item, bool Add);

  TMCustomGrid* FGrid;
  using TAreas = std::deque<TMergedCellsItem>;
  TAreas FAreas;
  TMergedAreaIndex<TAreas> FIndex{FAreas};
  std::vector<std::uint32_t> FHeadingAreas;
  // The smallest left and top edges of the areas whose top-left cell is not
  // fixed, judged with the fixed counts recorded here. Found again by a walk
  // over all areas when those counts changed, or when an area on one of the
  // edges went: deleting areas walks them all anyway.
  TGridCoord FScrolledCorner = NoScrolledCorner;
  bool FScrolledCornerStale = false;
  TGridCoord FTrackedFixedCounts;
  // TallestArea, found again by a walk over all areas when an area that
  // tall went.
  int FTallest = 0;
  bool FTallestStale = false;
  static constexpr TGridCoord NoScrolledCorner{INT_MAX, INT_MAX};
};

}  // namespace MGrids
