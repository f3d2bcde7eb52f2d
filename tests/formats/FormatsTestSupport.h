#pragma once
// A string grid with its format store reachable, and formats built in one
// expression for the tables of cases.

#include "MGrids.h"
#include "Printers.h"
#include "formats/FormatStore.h"

#include <QColor>

#include <optional>
#include <ostream>

namespace FormatsTest {

using MGrids::TCellBorder;
using MGrids::TCellFormat;

class FormatsGrid : public MGrids::TMStringGrid {
 public:
  using TMStringGrid::CellRect;
  using TMStringGrid::DoColumnMoved;
  using TMStringGrid::DoRowMoved;
  using TMStringGrid::FFormats;
  using TMStringGrid::RangeToScreenRect;
  using TMStringGrid::TMStringGrid;
};

inline TCellFormat BoldFormat() {
  TCellFormat F;
  F.Bold = true;
  return F;
}

inline TCellFormat FillFormat(const QColor& Color) {
  TCellFormat F;
  F.FillColor = Color;
  return F;
}

inline TCellFormat TextColorFormat(const QColor& Color) {
  TCellFormat F;
  F.TextColor = Color;
  return F;
}

inline TCellFormat BorderFormat(MGrids::TCellEdge Edge, MGrids::TBorderLineStyle Style,
                                const QColor& Color = Qt::black) {
  TCellFormat F;
  F.Borders[Edge] = TCellBorder{Style, Color};
  return F;
}

}  // namespace FormatsTest
