#pragma once
// The formats of a part of a string grid taken out as values: the distinct
// formats, the blocks of cells that have each as their own, and the runs of
// rows and columns that have one. An undo step keeps those of its block;
// the grid file and the component stream keep those of the whole grid, in
// the one encoding that Write and Read share.

#include "mgrids/CellFormat.h"
#include "mgrids/GridTypes.h"

#include <QString>

#include <climits>
#include <cstdint>
#include <vector>

namespace MGrids {

class TMStringGrid;

// Where the encoding goes: integers and texts, in the container's own form.
class TFormatWriter {
 public:
  virtual ~TFormatWriter() = default;
  virtual void Int(std::int32_t Value) = 0;
  virtual void Text(const QString& Value) = 0;
};

class TFormatReader {
 public:
  virtual ~TFormatReader() = default;
  virtual std::int32_t Int() = 0;
  virtual QString Text() = 0;
  // Raises the container's read error, saying what was wrong.
  [[noreturn]] virtual void Damaged(const QString& Why) = 0;
};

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

  // The formats of the whole grid: the distinct formats, then the blocks of
  // cells, the runs of rows and the runs of columns, each naming its format
  // by its place in the first list.
  void Write(TFormatWriter& Out) const;
  // What Write wrote, checked whole: a format that could not be set, a
  // reference to no format, blocks or runs out of order or overlapping
  // raise the reader's error.
  static TSavedFormats Read(TFormatReader& In);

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
