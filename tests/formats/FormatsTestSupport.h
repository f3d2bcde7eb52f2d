#pragma once
// A string grid with its format store reachable, and formats built in one
// expression for the tables of cases.

#include "MGrids.h"
#include "formats/FormatStore.h"

#include <QColor>

#include <optional>
#include <ostream>

namespace MGrids {

// The fields a format sets, as a failing assertion shows them.
inline void PrintTo(const TCellFormat& F, std::ostream* Out) {
  const auto Flag = [Out](const char* Name, const std::optional<bool>& Value) {
    if (Value) *Out << Name << "=" << *Value << " ";
  };
  const auto Color = [Out](const char* Name, const std::optional<QColor>& Value) {
    if (Value) *Out << Name << "=" << Value->name(QColor::HexArgb).toStdString() << " ";
  };
  *Out << "{";
  Flag("bold", F.Bold);
  Flag("italic", F.Italic);
  Flag("underline", F.Underline);
  Flag("strike", F.StrikeOut);
  if (F.FontFamily) *Out << "family=" << F.FontFamily->toStdString() << " ";
  if (F.PointSize) *Out << "size=" << *F.PointSize << " ";
  Color("text", F.TextColor);
  Color("fill", F.FillColor);
  for (std::size_t Edge = 0; Edge < F.Borders.size(); ++Edge)
    if (F.Borders[Edge])
      *Out << "border" << Edge << "=" << int{F.Borders[Edge]->Style} << "/"
           << F.Borders[Edge]->Color.name().toStdString() << " ";
  if (F.HorizontalAlignment) *Out << "halign=" << F.HorizontalAlignment->toInt() << " ";
  if (F.VerticalAlignment) *Out << "valign=" << F.VerticalAlignment->toInt() << " ";
  Flag("wrap", F.WrapText);
  *Out << "}";
}

}  // namespace MGrids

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
