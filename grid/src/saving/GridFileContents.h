#pragma once
// Everything a grid file holds, as values checked whole before any of it
// reaches a grid. A spreadsheet file is read into one too, so that both kinds
// of file reach the grid in the same single step.

#include "saving/SavedFormats.h"

#include "mgrids/GridTypes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace MGrids {

class TMStringGrid;

struct TFileArea {
  TGridRect Rect;
  TTextAlign Align = TO_TOPLEFT;
};

struct TFileCell {
  int Col = 0;
  int Row = 0;
  QString Text;
};

class TGridFileContents {
 public:
  static TGridFileContents From(const TMStringGrid& Grid);
  static TGridFileContents Parse(const QByteArray& Payload, std::uint32_t Version);
  // The version the serialized payload has.
  std::uint32_t Version() const;
  QByteArray Serialize() const;
  // Replaces the grid's counts, sizes, areas, texts and formats; objects
  // stay. The caller has checked the areas against the counts and against
  // one another.
  void ApplyTo(TMStringGrid& Grid) const;

  int ColCount = 0;
  int RowCount = 0;
  int FixedCols = 0;
  int FixedRows = 0;
  int DefaultColWidth = 0;
  int DefaultRowHeight = 0;
  // Empty when every line has the default size, else one size per line.
  std::vector<int> ColWidths;
  std::vector<int> RowHeights;
  std::vector<TFileArea> Areas;
  std::vector<TFileCell> Cells;
  TSavedFormats Formats;
};

}  // namespace MGrids
