#pragma once
// A grid whose protected state tests may read and drive, and value snapshots
// of the merged-area lookup cache so that tests compare it in one assertion.

#include "MGrids.h"
#include "Printers.h"

#include <ostream>
#include <string>
#include <vector>

namespace MGridsTest {

using MGrids::NoMergedRect;
using MGrids::TGridCoord;
using MGrids::TGridRect;

// The five flags that classify an area against the fixed lines, in the order
// of their fields.
struct TAreaFlags {
  bool FixedZeroCols = false;
  bool FixedZeroRows = false;
  bool FixedZero = false;
  bool FixedCols = false;
  bool FixedRows = false;
  friend bool operator==(const TAreaFlags&, const TAreaFlags&) = default;
};

// What a lookup leaves behind on the grid; the default value is what a lookup
// that finds no area leaves.
struct TMergedCache {
  TGridRect Selection = NoMergedRect;
  int Item = -1;
  TAreaFlags Flags;
  friend bool operator==(const TMergedCache&, const TMergedCache&) = default;
};

// One registered area as the registry holds it.
struct TArea {
  TGridRect Rect;
  TAreaFlags Flags;
  friend bool operator==(const TArea&, const TArea&) = default;
};

inline void PrintTo(const TAreaFlags& F, std::ostream* Out) {
  *Out << "{ZeroCols " << F.FixedZeroCols << ", ZeroRows " << F.FixedZeroRows << ", Zero " << F.FixedZero
       << ", Cols " << F.FixedCols << ", Rows " << F.FixedRows << "}";
}

inline void PrintTo(const TMergedCache& C, std::ostream* Out) {
  *Out << "{Selection ";
  MGrids::PrintTo(C.Selection, Out);
  *Out << ", Item " << C.Item << ", ";
  PrintTo(C.Flags, Out);
  *Out << "}";
}

inline void PrintTo(const TArea& A, std::ostream* Out) {
  MGrids::PrintTo(A.Rect, Out);
  *Out << " ";
  PrintTo(A.Flags, Out);
}

class TestGrid : public MGrids::TMCustomGrid {
 public:
  using TMCustomGrid::TMCustomGrid;

  using TMCustomGrid::IsFixedCell;
  using TMCustomGrid::IsMergedCell;
  using TMCustomGrid::IsTabStop;
  using TMCustomGrid::LoadMergedCache;

  using TMCustomGrid::FAnchor;
  using TMCustomGrid::FColWidths;
  using TMCustomGrid::FCurrent;
  using TMCustomGrid::FFirstTopLeftCoord;
  using TMCustomGrid::FHasFixZeroColMerg;
  using TMCustomGrid::FHasFixZeroRowMerg;
  using TMCustomGrid::FMergedItem;
  using TMCustomGrid::FMergedObjects;
  using TMCustomGrid::FMergedSelection;
  using TMCustomGrid::FRowHeights;
  using TMCustomGrid::FSaveCellExtents;
  using TMCustomGrid::FTabStops;

  TMergedCache Cache() const {
    return {
        FMergedSelection,
        FMergedItem,
        {FFixedZeroColsMerged, FFixedZeroRowsMerged, FFixedZeroMerged, FFixedColsMerged, FFixedRowsMerged}};
  }

  void SetCache(const TMergedCache& C) {
    FMergedSelection = C.Selection;
    FMergedItem = C.Item;
    FFixedZeroColsMerged = C.Flags.FixedZeroCols;
    FFixedZeroRowsMerged = C.Flags.FixedZeroRows;
    FFixedZeroMerged = C.Flags.FixedZero;
    FFixedColsMerged = C.Flags.FixedCols;
    FFixedRowsMerged = C.Flags.FixedRows;
  }

  std::vector<TArea> Areas() const {
    std::vector<TArea> Result;
    for (int I = 0; I < FMergedObjects->Count(); ++I) {
      const MGrids::TMergedCellsItem& Item = *FMergedObjects->ItemAt(I);
      Result.push_back({Item.FMergedGridRect,
                        {Item.FFixedZeroColsMerged, Item.FFixedZeroRowsMerged, Item.FFixedZeroMerged,
                         Item.FFixedColsMerged, Item.FFixedRowsMerged}});
    }
    return Result;
  }

  std::vector<TGridRect> AreaRects() const {
    std::vector<TGridRect> Result;
    for (const TArea& A : Areas()) Result.push_back(A.Rect);
    return Result;
  }
};

// The message of the grid error that Action raises, or an empty string when
// it raises none; a std::string so that a failing comparison prints text.
template <typename F>
std::string GridErrorOf(F&& Action) {
  try {
    Action();
  } catch (const MGrids::EInvalidGridOperation& E) {
    return E.Message().toStdString();
  }
  return {};
}

}  // namespace MGridsTest
