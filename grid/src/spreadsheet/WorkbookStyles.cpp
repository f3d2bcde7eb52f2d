/*
 * Collects the style records an orcus reader reports one field at a time. Each set_ call fills a
 * pending font, fill, border, number format or xf. The matching commit_ stores it, resets the
 * pending record, and returns its position, so the index a record gets is its commit order. Cell
 * xfs are turned into TCellStyle at commit time by StyleOf, so an xf picks up only the fonts,
 * fills, borders and number formats committed before it. Named-style xfs and differential xfs are
 * only counted.
 */
#include "spreadsheet/WorkbookStyles.h"

#include "spreadsheet/NumberFormat.h"

namespace MGrids {

namespace {

using namespace orcus::spreadsheet;

QString FromUtf8(std::string_view Text) { return QString::fromUtf8(Text.data(), qsizetype(Text.size())); }

std::optional<TCellEdge> EdgeOf(border_direction_t Direction) {
  switch (Direction) {
    case border_direction_t::left:
      return ceLeft;
    case border_direction_t::top:
      return ceTop;
    case border_direction_t::right:
      return ceRight;
    case border_direction_t::bottom:
      return ceBottom;
    default:
      return std::nullopt;  // diagonals: the grid draws none
  }
}

// The grid's nearest line; none for a style the file leaves unset.
std::optional<TBorderLineStyle> LineOf(border_style_t Style) {
  // Hair and solid lines become thin; every dash variant becomes dashed. None returns blsNone,
  // which clears the edge; an unlisted style returns nothing and is ignored.
  switch (Style) {
    case border_style_t::thin:
    case border_style_t::hair:
    case border_style_t::solid:
      return blsThin;
    case border_style_t::medium:
      return blsMedium;
    case border_style_t::thick:
      return blsThick;
    case border_style_t::dashed:
    case border_style_t::dash_dot:
    case border_style_t::dash_dot_dot:
    case border_style_t::fine_dashed:
    case border_style_t::slant_dash_dot:
    case border_style_t::medium_dashed:
    case border_style_t::medium_dash_dot:
    case border_style_t::medium_dash_dot_dot:
      return blsDashed;
    case border_style_t::dotted:
      return blsDotted;
    case border_style_t::double_border:
    case border_style_t::double_thin:
      return blsDouble;
    case border_style_t::none:
      return blsNone;
    default:
      return std::nullopt;
  }
}

}  // namespace

// An index past the committed xfs yields a default-built style, with no format fields and no
// number format code set.
const TCellStyle& TWorkbookStyles::CellStyle(std::size_t Index) const {
  static const TCellStyle Default;
  return Index < FCellStyles.size() ? FCellStyles[Index] : Default;
}

void TWorkbookStyles::set_font_name(std::string_view s) {
  // An empty name or a size of zero or less leaves the pending font's earlier value unchanged.
  if (!s.empty()) FFont.FontFamily = FromUtf8(s);
}

void TWorkbookStyles::set_font_size(double point) {
  if (point > 0) FFont.PointSize = point;
}

// This sets the underline either way, while set_font_underline_type only turns it on. A later type
// of none therefore keeps an underline already set.
void TWorkbookStyles::set_font_underline(underline_t e) { FFont.Underline = e != underline_t::none; }

void TWorkbookStyles::set_font_underline_type(underline_type_t e) {
  if (e != underline_type_t::none) FFont.Underline = true;
}

// Alpha is ignored; the colour is stored opaque.
void TWorkbookStyles::set_font_color(color_elem_t, color_elem_t red, color_elem_t green, color_elem_t blue) {
  FFont.TextColor = QColor(red, green, blue);
}

void TWorkbookStyles::set_strikethrough_style(strikethrough_style_t s) {
  FFont.StrikeOut = s != strikethrough_style_t::none;
}

void TWorkbookStyles::set_strikethrough_type(strikethrough_type_t s) {
  if (s == strikethrough_type_t::single || s == strikethrough_type_t::double_type) FFont.StrikeOut = true;
}

std::size_t TWorkbookStyles::commit_font() {
  // Moving the pending font out resets it, so no field carries over into the next font. The third
  // commit returns 2.
  FFonts.push_back(std::exchange(FFont, {}));
  return FFonts.size() - 1;
}

void TWorkbookStyles::set_fill_fg_color(color_elem_t, color_elem_t red, color_elem_t green,
                                        color_elem_t blue) {
  FFillColor = QColor(red, green, blue);
}

std::size_t TWorkbookStyles::commit_fill() {
  // Patterns other than a solid fill are shown as their foreground colour.
  const bool Filled = FFillPattern != fill_pattern_t::none && FFillColor;
  FFills.push_back(Filled ? FFillColor : std::nullopt);
  FFillPattern = fill_pattern_t::none;
  FFillColor.reset();
  return FFills.size() - 1;
}

void TWorkbookStyles::set_border_style(border_direction_t dir, border_style_t style) {
  const auto Edge = EdgeOf(dir);
  const auto Line = LineOf(style);
  if (!Edge || !Line) return;
  if (*Line == blsNone) {
    FBorder[*Edge].reset();
    return;
  }
  // Starting from the edge's current border keeps a colour given after an earlier style for the
  // same edge. A colour sent before any style is dropped by set_border_color.
  TCellBorder Border = FBorder[*Edge].value_or(TCellBorder{});
  Border.Style = *Line;
  FBorder[*Edge] = Border;
}

void TWorkbookStyles::set_border_color(border_direction_t dir, color_elem_t, color_elem_t red,
                                       color_elem_t green, color_elem_t blue) {
  const auto Edge = EdgeOf(dir);
  // A colour alone draws no line; it waits for the line's style.
  if (Edge && FBorder[*Edge]) FBorder[*Edge]->Color = QColor(red, green, blue);
}

std::size_t TWorkbookStyles::commit_border() {
  FBorders.push_back(std::exchange(FBorder, {}));
  return FBorders.size() - 1;
}

void TWorkbookStyles::set_number_format_code(std::string_view s) { FNumberFormatCode = FromUtf8(s); }

std::size_t TWorkbookStyles::commit_number_format() {
  // The code is stored under the identifier set last; QHash::insert replaces an earlier code with
  // the same id. The id is then advanced, so a format committed without its own identifier takes
  // the next number.
  FNumberFormats.insert(FNumberFormatId, std::exchange(FNumberFormatCode, {}));
  return FNumberFormatId++;
}

void TWorkbookStyles::set_xf_horizontal_alignment(hor_alignment_t align) {
  // Justified, distributed and filled are shown as left. Any other value leaves the alignment
  // unset.
  switch (align) {
    case hor_alignment_t::left:
    case hor_alignment_t::justified:
    case hor_alignment_t::distributed:
    case hor_alignment_t::filled:
      FXf.Horizontal = Qt::AlignLeft;
      break;
    case hor_alignment_t::center:
      FXf.Horizontal = Qt::AlignHCenter;
      break;
    case hor_alignment_t::right:
      FXf.Horizontal = Qt::AlignRight;
      break;
    default:
      break;
  }
}

void TWorkbookStyles::set_xf_vertical_alignment(ver_alignment_t align) {
  // Justified and distributed are shown as centred. Any other value leaves the alignment unset.
  switch (align) {
    case ver_alignment_t::top:
      FXf.Vertical = Qt::AlignTop;
      break;
    case ver_alignment_t::middle:
    case ver_alignment_t::justified:
    case ver_alignment_t::distributed:
      FXf.Vertical = Qt::AlignVCenter;
      break;
    case ver_alignment_t::bottom:
      FXf.Vertical = Qt::AlignBottom;
      break;
    default:
      break;
  }
}

TCellStyle TWorkbookStyles::StyleOf(const TXf& Xf) const {
  TCellStyle Style;
  TCellFormat& F = Style.Format;
  // Font fields are set only where they differ from the first committed font, with an unset flag
  // counting as false. Example: with a default of family A at size 11, a bold family A font at 14
  // gives Bold and PointSize 14, but no family. Indexes past the committed lists are ignored.
  if (Xf.Font && *Xf.Font < FFonts.size()) {
    // The first font is the workbook's default: what equals it is left to
    // the grid's own font.
    const TCellFormat& Default = FFonts.front();
    const TCellFormat& Font = FFonts[*Xf.Font];
    if (Font.Bold.value_or(false) != Default.Bold.value_or(false)) F.Bold = Font.Bold.value_or(false);
    if (Font.Italic.value_or(false) != Default.Italic.value_or(false)) F.Italic = Font.Italic.value_or(false);
    if (Font.Underline.value_or(false) != Default.Underline.value_or(false))
      F.Underline = Font.Underline.value_or(false);
    if (Font.StrikeOut.value_or(false) != Default.StrikeOut.value_or(false))
      F.StrikeOut = Font.StrikeOut.value_or(false);
    if (Font.FontFamily != Default.FontFamily) F.FontFamily = Font.FontFamily;
    if (Font.PointSize != Default.PointSize) F.PointSize = Font.PointSize;
    if (Font.TextColor != Default.TextColor) F.TextColor = Font.TextColor;
  }
  if (Xf.Fill && *Xf.Fill < FFills.size()) F.FillColor = FFills[*Xf.Fill];
  if (Xf.Border && *Xf.Border < FBorders.size()) F.Borders = FBorders[*Xf.Border];
  F.HorizontalAlignment = Xf.Horizontal;
  F.VerticalAlignment = Xf.Vertical;
  // Unset parts fall back to left and bottom here, while the format fields stay unset.
  Style.ShownAlignment = Xf.Horizontal.value_or(Qt::AlignLeft) | Xf.Vertical.value_or(Qt::AlignBottom);
  if (Xf.NumberFormat) {
    const auto Custom = FNumberFormats.constFind(*Xf.NumberFormat);
    // A code committed under the xf's number format id wins; otherwise BuiltInNumberFormat
    // supplies the code for that id.
    Style.NumberFormat =
        Custom != FNumberFormats.constEnd() ? *Custom : BuiltInNumberFormat(int(*Xf.NumberFormat));
  }
  return Style;
}

std::size_t TWorkbookStyles::commit_cell_xf() {
  FCellStyles.push_back(StyleOf(std::exchange(FXf, {})));
  return FCellStyles.size() - 1;
}

std::size_t TWorkbookStyles::commit_cell_style_xf() {
  // Named-style xfs are not kept. The pending xf is still cleared so that its fields do not reach
  // the next cell xf, and a running count serves as the index.
  FXf = {};
  return FStyleXfCount++;
}

std::size_t TWorkbookStyles::commit_dxf() {
  // Differential xfs are counted and cleared in the same way, and never become cell styles.
  FXf = {};
  return FDxfCount++;
}

}  // namespace MGrids
