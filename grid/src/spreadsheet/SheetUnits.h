#pragma once
// Lengths between a spreadsheet file's units and the grid's pixels. Column
// widths in workbooks count the widest digit of the default font; the grid
// measures its own font's digits, so a column holds as many digits in the
// grid as in the file. Row heights are points, at the grid's resolution.

#include <orcus/types.hpp>

class QFont;
class QWidget;

namespace MGrids {

class TSheetUnits {
 public:
  explicit TSheetUnits(const QWidget& Grid);
  TSheetUnits(const QFont& Font, double DpiX, double DpiY);

  // Pixels of a length in the file's unit; -1 for a unit not known.
  int Pixels(double Length, orcus::length_unit_t Unit, bool Vertical) const;
  // The pixel width libxlsxwriter is given for a column GridPixels wide, so
  // that the file read back gives GridPixels (as near as the file's
  // precision allows).
  int WriterColumnPixels(int GridPixels) const;
  double RowPoints(int GridPixels) const;

 private:
  double FDigitWidth;
  double FDpiX;
  double FDpiY;
};

}  // namespace MGrids
