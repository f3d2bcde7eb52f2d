#pragma once
// The cell styles of a workbook as its reader hands them over, turned into
// the grid's cell formats and number format codes. Only what a style sets
// apart from the workbook's default font becomes a format field, so that a
// plain cell stays unformatted and shows in the grid's own font.

#include "mgrids/CellFormat.h"

#include <orcus/spreadsheet/import_interface.hpp>

#include <QHash>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace MGrids {

struct TCellStyle {
  TCellFormat Format;
  // The number format code; empty for the general format.
  QString NumberFormat;
  // The file's own alignment, with the spreadsheet defaults (left, bottom)
  // where it sets none: a merged area is drawn where the file shows it.
  Qt::Alignment ShownAlignment = Qt::AlignLeft | Qt::AlignBottom;
};

class TWorkbookStyles : public orcus::spreadsheet::iface::import_styles {
 public:
  // The style a cell has by its index; the default style for an index that
  // names none.
  const TCellStyle& CellStyle(std::size_t Index) const;

  // Fonts.
  void set_font_count(std::size_t) override {}
  void set_font_bold(bool b) override { FFont.Bold = b; }
  void set_font_italic(bool b) override { FFont.Italic = b; }
  void set_font_name(std::string_view s) override;
  void set_font_size(double point) override;
  void set_font_underline(orcus::spreadsheet::underline_t e) override;
  void set_font_underline_width(orcus::spreadsheet::underline_width_t) override {}
  void set_font_underline_mode(orcus::spreadsheet::underline_mode_t) override {}
  void set_font_underline_type(orcus::spreadsheet::underline_type_t e) override;
  void set_font_underline_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                                orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t) override {
  }
  void set_font_color(orcus::spreadsheet::color_elem_t alpha, orcus::spreadsheet::color_elem_t red,
                      orcus::spreadsheet::color_elem_t green, orcus::spreadsheet::color_elem_t blue) override;
  void set_strikethrough_style(orcus::spreadsheet::strikethrough_style_t s) override;
  void set_strikethrough_type(orcus::spreadsheet::strikethrough_type_t s) override;
  void set_strikethrough_width(orcus::spreadsheet::strikethrough_width_t) override {}
  void set_strikethrough_text(orcus::spreadsheet::strikethrough_text_t) override {}
  std::size_t commit_font() override;

  // Fills.
  void set_fill_count(std::size_t) override {}
  void set_fill_pattern_type(orcus::spreadsheet::fill_pattern_t fp) override { FFillPattern = fp; }
  void set_fill_fg_color(orcus::spreadsheet::color_elem_t alpha, orcus::spreadsheet::color_elem_t red,
                         orcus::spreadsheet::color_elem_t green,
                         orcus::spreadsheet::color_elem_t blue) override;
  void set_fill_bg_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                         orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t) override {}
  std::size_t commit_fill() override;

  // Borders.
  void set_border_count(std::size_t) override {}
  void set_border_style(orcus::spreadsheet::border_direction_t dir,
                        orcus::spreadsheet::border_style_t style) override;
  void set_border_color(orcus::spreadsheet::border_direction_t dir, orcus::spreadsheet::color_elem_t alpha,
                        orcus::spreadsheet::color_elem_t red, orcus::spreadsheet::color_elem_t green,
                        orcus::spreadsheet::color_elem_t blue) override;
  void set_border_width(orcus::spreadsheet::border_direction_t, double, orcus::length_unit_t) override {}
  std::size_t commit_border() override;

  // Protection means nothing to a grid.
  void set_cell_hidden(bool) override {}
  void set_cell_locked(bool) override {}
  void set_cell_print_content(bool) override {}
  void set_cell_formula_hidden(bool) override {}
  std::size_t commit_cell_protection() override { return 0; }

  // Number formats.
  void set_number_format_count(std::size_t) override {}
  void set_number_format_identifier(std::size_t id) override { FNumberFormatId = id; }
  void set_number_format_code(std::string_view s) override;
  std::size_t commit_number_format() override;

  // Cell styles: the xf records that cells name, the named styles' own, and
  // the differential ones of conditional formats (read and set aside).
  void set_cell_xf_count(std::size_t) override {}
  void set_cell_style_xf_count(std::size_t) override {}
  void set_dxf_count(std::size_t) override {}
  void set_xf_font(std::size_t index) override { FXf.Font = index; }
  void set_xf_fill(std::size_t index) override { FXf.Fill = index; }
  void set_xf_border(std::size_t index) override { FXf.Border = index; }
  void set_xf_protection(std::size_t) override {}
  void set_xf_number_format(std::size_t index) override { FXf.NumberFormat = index; }
  void set_xf_style_xf(std::size_t) override {}
  void set_xf_apply_alignment(bool) override {}
  void set_xf_horizontal_alignment(orcus::spreadsheet::hor_alignment_t align) override;
  void set_xf_vertical_alignment(orcus::spreadsheet::ver_alignment_t align) override;
  std::size_t commit_cell_xf() override;
  std::size_t commit_cell_style_xf() override;
  std::size_t commit_dxf() override;

  void set_cell_style_count(std::size_t) override {}
  void set_cell_style_name(std::string_view) override {}
  void set_cell_style_xf(std::size_t) override {}
  void set_cell_style_builtin(std::size_t) override {}
  void set_cell_style_parent_name(std::string_view) override {}
  std::size_t commit_cell_style() override { return 0; }

 private:
  struct TXf {
    std::optional<std::size_t> Font;
    std::optional<std::size_t> Fill;
    std::optional<std::size_t> Border;
    std::optional<std::size_t> NumberFormat;
    std::optional<Qt::Alignment> Horizontal;
    std::optional<Qt::Alignment> Vertical;
  };
  TCellStyle StyleOf(const TXf& Xf) const;

  TCellFormat FFont;
  std::vector<TCellFormat> FFonts;
  orcus::spreadsheet::fill_pattern_t FFillPattern = orcus::spreadsheet::fill_pattern_t::none;
  std::optional<QColor> FFillColor;
  std::vector<std::optional<QColor>> FFills;
  std::array<std::optional<TCellBorder>, 4> FBorder;
  std::vector<std::array<std::optional<TCellBorder>, 4>> FBorders;
  std::size_t FNumberFormatId = 0;
  QString FNumberFormatCode;
  QHash<std::size_t, QString> FNumberFormats;
  TXf FXf;
  std::vector<TCellStyle> FCellStyles;
  std::size_t FStyleXfCount = 0;
  std::size_t FDxfCount = 0;
};

}  // namespace MGrids
