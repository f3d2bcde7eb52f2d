/*
 * Converts lengths between a spreadsheet file's units and the grid's pixels. The constructor
 * measures the widest of the ten digits in a font. Pixels scales a file length either by that
 * digit width or by the resolution of the chosen axis. WriterColumnPixels inverts the column width
 * libxlsxwriter stores by trying pixel counts near a guess through StoredWidthOfWriterPixels.
 * RowPoints turns pixel heights back into points.
 */
#include "spreadsheet/SheetUnits.h"

#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace MGrids {

namespace {

// libxlsxwriter turns pixels into widths for the 7-pixel digit of its
// default font, keeping 1/256 of a digit.
constexpr double WriterDigit = 7.0;

// The width the writer stores for a pixel count. Up to 12 pixels the width grows linearly; above
// that, 5 pixels of padding come off and the rest is counted in 7-pixel digits. The result is then
// kept to whole 1/256 steps by truncation. Example: 75 pixels gives Width 10, Stored 75/7 ≈
// 10.714, and 2742/256 = 10.7109375.
double StoredWidthOfWriterPixels(int Pixels) {
  const double Width = Pixels <= 12 ? Pixels / 12.0 : (Pixels - 5) / WriterDigit;
  const double Stored = Width < 1 ? std::trunc(Width * (WriterDigit + 5) + 0.5) / WriterDigit
                                  : (std::trunc(Width * WriterDigit + 0.5) + 5) / WriterDigit;
  return std::trunc(Stored * 256) / 256;
}

}  // namespace

TSheetUnits::TSheetUnits(const QWidget& Grid)
    : TSheetUnits(Grid.font(), Grid.logicalDpiX(), Grid.logicalDpiY()) {}

TSheetUnits::TSheetUnits(const QFont& Font, double DpiX, double DpiY) : FDpiX(DpiX), FDpiY(DpiY) {
  const QFontMetricsF Metrics(Font);
  FDigitWidth = 0;
  for (char16_t Digit = u'0'; Digit <= u'9'; ++Digit)
    FDigitWidth = std::max(FDigitWidth, Metrics.horizontalAdvance(QChar(Digit)));
  // The width is kept at least 1 so that WriterColumnPixels never divides by zero, even for a font
  // without digit advances.
  FDigitWidth = std::max(1.0, std::round(FDigitWidth));
}

int TSheetUnits::Pixels(double Length, orcus::length_unit_t Unit, bool Vertical) const {
  const double Dpi = Vertical ? FDpiY : FDpiX;
  double Value = -1;
  switch (Unit) {
    case orcus::length_unit_t::xlsx_column_digit:
      Value = Length * FDigitWidth;
      break;
    case orcus::length_unit_t::pixel:
      Value = Length;
      break;
    case orcus::length_unit_t::point:
      Value = Length * Dpi / 72;
      break;
    case orcus::length_unit_t::twip:
      Value = Length * Dpi / 1440;
      break;
    case orcus::length_unit_t::inch:
      Value = Length * Dpi;
      break;
    case orcus::length_unit_t::centimeter:
      Value = Length * Dpi / 2.54;
      break;
    case orcus::length_unit_t::millimeter:
      Value = Length * Dpi / 25.4;
      break;
    default:
      return -1;
  }
  // Negative lengths and lengths of a million pixels or more give -1, as an unknown unit does.
  // Example: 15 points at 96 dpi gives 15*96/72 = 20.
  return Value >= 0 && Value < 1e6 ? int(std::lround(Value)) : -1;
}

int TSheetUnits::WriterColumnPixels(int GridPixels) const {
  // Scales from the grid's digit to the writer's 7-pixel digit. The seven counts from Guess-3 to
  // Guess+3 (none below 0) are each stored and read back at the grid's digit; the nearest wins,
  // the first on a tie. Example: with a digit of 7 and 75 pixels, 74 reads back as 74, 75 reads
  // back as 75, so 75 is chosen.
  const int Guess = int(std::lround(GridPixels * WriterDigit / FDigitWidth));
  int Best = std::max(0, Guess);
  long Miss = -1;
  for (int Pixels = std::max(0, Guess - 3); Pixels <= Guess + 3; ++Pixels) {
    const long Read = std::lround(StoredWidthOfWriterPixels(Pixels) * FDigitWidth);
    const long Off = std::labs(Read - GridPixels);
    if (Miss < 0 || Off < Miss) {
      Miss = Off;
      Best = Pixels;
    }
  }
  return Best;
}

// The inverse of the point case in Pixels, unrounded: 20 pixels at 96 dpi gives 15 points.
double TSheetUnits::RowPoints(int GridPixels) const { return GridPixels * 72.0 / FDpiY; }

}  // namespace MGrids
