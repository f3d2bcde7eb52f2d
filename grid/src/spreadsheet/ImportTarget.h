#pragma once
// What the orcus workbook readers fill: a factory of our own that hands them
// the sheet to open (cells, merged ranges, sizes, frozen panes) straight into
// a TSheetStage, the shared strings and the styles, and lets every other
// sheet's contents pass by while keeping its name.

#include "spreadsheet/SheetStage.h"
#include "spreadsheet/SheetUnits.h"
#include "spreadsheet/WorkbookStyles.h"

#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/spreadsheet/import_interface_view.hpp>

#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace MGrids {

class TSharedStrings : public orcus::spreadsheet::iface::import_shared_strings {
 public:
  const QString& At(std::size_t Index) const;

  std::size_t append(std::string_view s) override;
  std::size_t add(std::string_view s) override;
  // A text is one run of one format in the grid: the runs' own fonts go.
  void set_segment_font(std::size_t) override {}
  void set_segment_bold(bool) override {}
  void set_segment_italic(bool) override {}
  void set_segment_font_name(std::string_view) override {}
  void set_segment_font_size(double) override {}
  void set_segment_font_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                              orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t) override {}
  void append_segment(std::string_view s) override;
  std::size_t commit_segments() override;

 private:
  std::vector<QString> FStrings;
  QHash<QString, std::size_t> FPlaces;
  QString FSegments;
};

// One sheet of the workbook; without a stage it takes everything and keeps
// nothing.
class TSheetTarget : public orcus::spreadsheet::iface::import_sheet,
                     private orcus::spreadsheet::iface::import_sheet_properties,
                     private orcus::spreadsheet::iface::import_sheet_view,
                     private orcus::spreadsheet::iface::import_formula {
 public:
  TSheetTarget(TSheetStage* Stage, const TSharedStrings& Strings, const TSheetUnits& Units,
               const TSpreadsheetLoadOptions& Options);

  orcus::spreadsheet::iface::import_sheet_view* get_sheet_view() override;
  orcus::spreadsheet::iface::import_sheet_properties* get_sheet_properties() override;
  orcus::spreadsheet::iface::import_formula* get_formula() override;

  void set_auto(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, std::string_view s) override;
  void set_string(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col,
                  orcus::spreadsheet::string_id_t sindex) override;
  void set_value(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, double value) override;
  void set_bool(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, bool value) override;
  void set_date_time(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, int year, int month,
                     int day, int hour, int minute, double second) override;
  void set_format(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col,
                  std::size_t xf_index) override;
  void set_format(orcus::spreadsheet::row_t row_start, orcus::spreadsheet::col_t col_start,
                  orcus::spreadsheet::row_t row_end, orcus::spreadsheet::col_t col_end,
                  std::size_t xf_index) override;
  void fill_down_cells(orcus::spreadsheet::row_t src_row, orcus::spreadsheet::col_t src_col,
                       orcus::spreadsheet::row_t range_size) override;
  orcus::spreadsheet::range_size_t get_sheet_size() const override;

 private:
  // Sheet properties.
  void set_column_width(orcus::spreadsheet::col_t col, double width, orcus::length_unit_t unit) override;
  void set_column_hidden(orcus::spreadsheet::col_t, bool) override {}
  void set_row_height(orcus::spreadsheet::row_t row, double height, orcus::length_unit_t unit) override;
  void set_row_hidden(orcus::spreadsheet::row_t, bool) override {}
  void set_merge_cell_range(const orcus::spreadsheet::range_t& range) override;

  // The view: frozen panes only.
  void set_sheet_active() override {}
  void set_split_pane(double, double, const orcus::spreadsheet::address_t&,
                      orcus::spreadsheet::sheet_pane_t) override {}
  void set_frozen_pane(orcus::spreadsheet::col_t visible_columns, orcus::spreadsheet::row_t visible_rows,
                       const orcus::spreadsheet::address_t& top_left_cell,
                       orcus::spreadsheet::sheet_pane_t active_pane) override;
  void set_selected_range(orcus::spreadsheet::sheet_pane_t, orcus::spreadsheet::range_t) override {}

  // Formulas: their cells show the result the file keeps.
  void set_position(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col) override;
  void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
  void set_shared_formula_index(std::size_t) override {}
  void set_result_string(std::string_view value) override;
  void set_result_value(double value) override;
  void set_result_bool(bool value) override;
  void set_result_empty() override;
  void commit() override;

  TSheetStage* FStage;
  const TSharedStrings& FStrings;
  const TSheetUnits& FUnits;
  const TSpreadsheetLoadOptions& FOptions;
  int FFormulaRow = 0;
  int FFormulaCol = 0;
  std::optional<QString> FResultText;
  std::optional<double> FResultNumber;
  std::optional<bool> FResultBool;
};

// Cell references as workbooks write them ("B3", "$B$3", "A1:C4", with a
// sheet name before "!" ignored): the readers ask for merged ranges this way.
// A reference that is not one raises std::invalid_argument.
class TA1References : public orcus::spreadsheet::iface::import_reference_resolver {
 public:
  orcus::spreadsheet::src_address_t resolve_address(std::string_view address) override;
  orcus::spreadsheet::src_range_t resolve_range(std::string_view range) override;
};

class TImportTarget : public orcus::spreadsheet::iface::import_factory {
 public:
  // Stage receives sheet Sheet; with no stage, only the names are kept.
  TImportTarget(TSheetStage* Stage, int Sheet, const TSheetUnits& Units,
                const TSpreadsheetLoadOptions& Options);

  const QStringList& SheetNames() const { return FNames; }
  const TWorkbookStyles& Styles() const { return FStyles; }

  orcus::spreadsheet::iface::import_shared_strings* get_shared_strings() override { return &FStrings; }
  orcus::spreadsheet::iface::import_styles* get_styles() override { return &FStyles; }
  orcus::spreadsheet::iface::import_reference_resolver* get_reference_resolver(
      orcus::spreadsheet::formula_ref_context_t) override {
    return &FReferences;
  }
  orcus::spreadsheet::iface::import_sheet* append_sheet(orcus::spreadsheet::sheet_t sheet_index,
                                                        std::string_view name) override;
  orcus::spreadsheet::iface::import_sheet* get_sheet(std::string_view name) override;
  orcus::spreadsheet::iface::import_sheet* get_sheet(orcus::spreadsheet::sheet_t sheet_index) override;
  void finalize() override {}

 private:
  int FSheet;
  QStringList FNames;
  TSharedStrings FStrings;
  TWorkbookStyles FStyles;
  TA1References FReferences;
  TSheetTarget FOpened;
  TSheetTarget FPassed;
};

}  // namespace MGrids
