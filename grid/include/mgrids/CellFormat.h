#pragma once
// The format of a cell: font style, colours, borders and text placement.
// Every field may be unset; a format laid over another takes only the fields
// it sets, which is how a cell's own format wins over its row's and its
// column's, and how a change merges into what a cell already has.

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

#include <array>
#include <cstddef>
#include <optional>

namespace MGrids {

// The line of one border, thinnest first; blsNone is an explicit "no border",
// which hides a border that a row or column format would draw.
enum TBorderLineStyle : unsigned char {
  blsNone,
  blsThin,
  blsMedium,
  blsThick,
  blsDashed,
  blsDotted,
  blsDouble
};

// The four edges of a cell, in the order TCellFormat::Borders holds them.
enum TCellEdge : unsigned char { ceLeft, ceTop, ceRight, ceBottom };

struct TCellBorder {
  TBorderLineStyle Style = blsNone;
  QColor Color = Qt::black;
  friend bool operator==(const TCellBorder&, const TCellBorder&) = default;
};

// How a change is laid onto the formats cells already have.
enum TFormatApply : unsigned char {
  faMerge,    // the fields the change sets replace those fields; the others stay
  faReplace,  // the change becomes the whole format of the cells
};

struct TCellFormat {
  std::optional<bool> Bold;
  std::optional<bool> Italic;
  std::optional<bool> Underline;
  std::optional<bool> StrikeOut;
  std::optional<QString> FontFamily;
  std::optional<double> PointSize;
  std::optional<QColor> TextColor;
  std::optional<QColor> FillColor;
  std::array<std::optional<TCellBorder>, 4> Borders;
  // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
  std::optional<Qt::Alignment> HorizontalAlignment;
  // Qt::AlignTop, Qt::AlignVCenter or Qt::AlignBottom.
  std::optional<Qt::Alignment> VerticalAlignment;
  // Whether a text wider than its cell continues on further lines.
  std::optional<bool> WrapText;

  bool IsEmpty() const { return *this == TCellFormat{}; }
  // Base with the font fields this format sets.
  QFont FontOver(const QFont& Base) const;
  // Weight and style taken from Font as Bold and Italic, with its
  // underline, strike-out, family and point size.
  static TCellFormat FromFont(const QFont& Font);

  friend bool operator==(const TCellFormat&, const TCellFormat&) = default;
};

// Under with every field that Over sets taken from Over.
TCellFormat OverlayFormat(const TCellFormat& Under, const TCellFormat& Over);

// Why Format cannot be stored, or an empty string when it can: an invalid
// colour, a point size that is not positive, an empty font family, an
// alignment that is not one position of its axis, an unknown border line.
QString FormatProblem(const TCellFormat& Format);

std::size_t qHash(const TCellBorder& Border, std::size_t Seed = 0) noexcept;
std::size_t qHash(const TCellFormat& Format, std::size_t Seed = 0) noexcept;

}  // namespace MGrids
