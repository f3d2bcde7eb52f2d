#pragma once
// The formats of a part of a string grid taken out as values: the distinct
// formats, the blocks of cells that have each as their own, and the runs of
// rows and columns that have one. An undo step keeps those of its block.

#include "mgrids/CellFormat.h"
#include "mgrids/GridTypes.h"

#include <climits>
#include <cstdint>
#include <vector>

namespace MGrids {

class TMStringGrid;

class TSavedFormats {
 public:
  // Every cell, row and column.
  static constexpr TGridRect Everywhere{0, 0, INT_MAX, INT_MAX};

  // The cells' own formats inside Region, the formats of its rows and of
  // its columns.
  static TSavedFormats Take(const TMStringGrid& Grid, const TGridRect& Region);
  // Gives the cells, rows and columns of the region the formats taken, and
  // nothing else; repaints and signals when that changes what they had.
  // Raises EInvalidGridOperation, changing nothing, when the grid cannot
  // hold that many distinct formats.
  void Restore(TMStringGrid& Grid) const;

  bool Empty() const { return FFormats.empty(); }

  friend bool operator==(const TSavedFormats&, const TSavedFormats&) = default;

 private:
  // A format is named by its place in FFormats, from 1; 0 is no format.
  struct TCells {
    TGridRect Block;
    int Format = 0;
    friend bool operator==(const TCells&, const TCells&) = default;
  };
  struct TLines {
    int First = 0;
    int Last = 0;
    int Format = 0;
    friend bool operator==(const TLines&, const TLines&) = default;
  };

  TGridRect FRegion = Everywhere;
  std::vector<TCellFormat> FFormats;
  // Row by row, rows with the same blocks as one; left to right within.
  std::vector<TCells> FCells;
  std::vector<TLines> FRows;
  std::vector<TLines> FCols;
};

}  // namespace MGrids
