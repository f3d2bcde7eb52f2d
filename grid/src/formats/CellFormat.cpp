// The format value: laying one format over another, checking one before it
// is stored, and hashing it for the table of distinct formats.

#include "mgrids/CellFormat.h"

#include <QHashFunctions>

#include <cmath>

namespace MGrids {

// Qt's hashes of plain values, beside the format's own overloads below.
using ::qHash;

namespace {

// Only a set value in Over replaces Field, so a field the upper format leaves unset keeps the
// lower format's value, even an unset one.
template <typename T>
void TakeSet(std::optional<T>& Field, const std::optional<T>& Over) {
  if (Over) Field = Over;
}

// True only when every bit of Value lies in Axis and those bits are exactly one single position.
// For example, AlignLeft | AlignRight fails because it matches none, and AlignLeft | AlignTop
// checked on the horizontal mask fails because Bits loses AlignTop. A Value of 0 also fails.
bool OnePosition(Qt::Alignment Value, Qt::Alignment Axis) {
  const Qt::Alignment Bits = Value & Axis;
  return Bits == Value && (Bits == Qt::AlignLeft || Bits == Qt::AlignHCenter || Bits == Qt::AlignRight ||
                           Bits == Qt::AlignTop || Bits == Qt::AlignVCenter || Bits == Qt::AlignBottom);
}

// An unset colour is never a problem; only a set one that QColor reports as invalid is.
bool BadColor(const std::optional<QColor>& Color) { return Color && !Color->isValid(); }

// The spec and the 32-bit ARGB are mixed together, so equal colours always hash equal.
std::size_t HashColor(const QColor& Color, std::size_t Seed) {
  return qHashMulti(Seed, static_cast<int>(Color.spec()), Color.rgba64().toArgb32());
}

// A presence flag goes into the seed first, so an unset field chains differently from a set one.
template <typename T, typename Hasher>
std::size_t HashOptional(const std::optional<T>& Value, std::size_t Seed, Hasher&& Hash) {
  return Value ? Hash(*Value, qHash(1, Seed)) : qHash(0, Seed);
}

}  // namespace

// Only the properties the format sets are changed. An explicit false for Bold sets normal weight,
// which clears a bold base.
QFont TCellFormat::FontOver(const QFont& Base) const {
  QFont Font = Base;
  if (Bold) Font.setWeight(*Bold ? QFont::Bold : QFont::Normal);
  if (Italic) Font.setItalic(*Italic);
  if (Underline) Font.setUnderline(*Underline);
  if (StrikeOut) Font.setStrikeOut(*StrikeOut);
  if (FontFamily) Font.setFamilies({*FontFamily});
  if (PointSize) Font.setPointSizeF(*PointSize);
  return Font;
}

// The four style flags are always set, false included, so overlaying the result overrides all
// four. Oblique counts as italic. Family and size are set only when the font reports a non-empty
// family and a positive point size; a font sized in pixels reports -1 and leaves PointSize unset.
TCellFormat TCellFormat::FromFont(const QFont& Font) {
  TCellFormat Format;
  Format.Bold = Font.weight() >= QFont::Bold;
  Format.Italic = Font.style() != QFont::StyleNormal;
  Format.Underline = Font.underline();
  Format.StrikeOut = Font.strikeOut();
  if (!Font.family().isEmpty()) Format.FontFamily = Font.family();
  if (Font.pointSizeF() > 0) Format.PointSize = Font.pointSizeF();
  return Format;
}

// Goes field by field, and each border edge separately. For example, Under bold with red text plus
// Over italic with a blue fill gives bold italic red text on blue.
TCellFormat OverlayFormat(const TCellFormat& Under, const TCellFormat& Over) {
  TCellFormat Result = Under;
  TakeSet(Result.Bold, Over.Bold);
  TakeSet(Result.Italic, Over.Italic);
  TakeSet(Result.Underline, Over.Underline);
  TakeSet(Result.StrikeOut, Over.StrikeOut);
  TakeSet(Result.FontFamily, Over.FontFamily);
  TakeSet(Result.PointSize, Over.PointSize);
  TakeSet(Result.TextColor, Over.TextColor);
  TakeSet(Result.FillColor, Over.FillColor);
  for (std::size_t Edge = 0; Edge < Result.Borders.size(); ++Edge)
    TakeSet(Result.Borders[Edge], Over.Borders[Edge]);
  TakeSet(Result.HorizontalAlignment, Over.HorizontalAlignment);
  TakeSet(Result.VerticalAlignment, Over.VerticalAlignment);
  TakeSet(Result.WrapText, Over.WrapText);
  return Result;
}

// Returns a description of the first problem found in this order, or an empty string when there is
// none. Unset fields are never a problem.
QString FormatProblem(const TCellFormat& Format) {
  if (BadColor(Format.TextColor)) return QStringLiteral("the text colour is not a valid colour");
  if (BadColor(Format.FillColor)) return QStringLiteral("the fill colour is not a valid colour");
  // Written so that NaN fails too.
  if (Format.PointSize && !(*Format.PointSize > 0 && std::isfinite(*Format.PointSize)))
    return QStringLiteral("the point size %1 is not a positive size").arg(*Format.PointSize);
  // A family of only spaces fails as well.
  if (Format.FontFamily && Format.FontFamily->trimmed().isEmpty())
    return QStringLiteral("the font family is empty");
  if (Format.HorizontalAlignment && !OnePosition(*Format.HorizontalAlignment, Qt::AlignHorizontal_Mask))
    return QStringLiteral("the horizontal alignment is not one of left, centre and right");
  if (Format.VerticalAlignment && !OnePosition(*Format.VerticalAlignment, Qt::AlignVertical_Mask))
    return QStringLiteral("the vertical alignment is not one of top, centre and bottom");
  for (const std::optional<TCellBorder>& Border : Format.Borders) {
    if (!Border) continue;
    // Any style beyond blsDouble is rejected.
    if (Border->Style > blsDouble) return QStringLiteral("a border has an unknown line style");
    if (!Border->Color.isValid()) return QStringLiteral("a border colour is not a valid colour");
  }
  return {};
}

// The style's hash seeds the colour's.
std::size_t qHash(const TCellBorder& Border, std::size_t Seed) noexcept {
  return HashColor(Border.Color, qHash(static_cast<int>(Border.Style), Seed));
}

// Chains every field through HashOptional in a fixed order, so formats with equal fields give
// equal hashes. Alignments hash as their integer value.
std::size_t qHash(const TCellFormat& Format, std::size_t Seed) noexcept {
  const auto Plain = [](const auto& Value, std::size_t S) { return qHash(Value, S); };
  const auto Color = [](const QColor& Value, std::size_t S) { return HashColor(Value, S); };
  const auto Align = [](Qt::Alignment Value, std::size_t S) { return qHash(Value.toInt(), S); };
  std::size_t H = Seed;
  H = HashOptional(Format.Bold, H, Plain);
  H = HashOptional(Format.Italic, H, Plain);
  H = HashOptional(Format.Underline, H, Plain);
  H = HashOptional(Format.StrikeOut, H, Plain);
  H = HashOptional(Format.FontFamily, H, Plain);
  H = HashOptional(Format.PointSize, H, Plain);
  H = HashOptional(Format.TextColor, H, Color);
  H = HashOptional(Format.FillColor, H, Color);
  for (const std::optional<TCellBorder>& Border : Format.Borders) H = HashOptional(Border, H, Plain);
  H = HashOptional(Format.HorizontalAlignment, H, Align);
  H = HashOptional(Format.VerticalAlignment, H, Align);
  return HashOptional(Format.WrapText, H, Plain);
}

}  // namespace MGrids
