/*
 * Receives the spreadsheet library's import calls and passes them to the stage. Every sheet's
 * strings go into one shared table, and set_string looks its index up there. Only the sheet whose
 * index matches the one asked for reaches the stage. Every other sheet goes to a target without a
 * stage, which drops its cells and offers no view, properties or formula interface.
 */
#include "spreadsheet/ImportTarget.h"

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace MGrids {

namespace {

using namespace orcus::spreadsheet;

QString FromUtf8(std::string_view Text) { return QString::fromUtf8(Text.data(), qsizetype(Text.size())); }

// Column letters, then row digits, each after an optional "$".
src_address_t ParseAddress(std::string_view Text) {
  // A sheet name before the last "!" is dropped, so "Data!B3" reads as B3.
  if (const auto Bang = Text.rfind('!'); Bang != std::string_view::npos) Text.remove_prefix(Bang + 1);
  std::size_t I = 0;
  // Letters count in base 26 from A = 1, so "AB" is 1 × 26 + 2 = 28, giving column 27. Digits "12"
  // give row 11. Checking each step against INT_MAX keeps the value within long long.
  auto Number = [&](bool Letters) {
    if (I < Text.size() && Text[I] == '$') ++I;
    long long Value = 0;
    const std::size_t Start = I;
    for (; I < Text.size(); ++I) {
      const char C = Text[I];
      if (Letters && C >= 'A' && C <= 'Z')
        Value = Value * 26 + (C - 'A' + 1);
      else if (Letters && C >= 'a' && C <= 'z')
        Value = Value * 26 + (C - 'a' + 1);
      else if (!Letters && C >= '0' && C <= '9')
        Value = Value * 10 + (C - '0');
      else
        break;
      if (Value > INT_MAX) throw std::invalid_argument("a cell reference beyond any sheet");
    }
    // No letters or digits, or a zero row such as "A0", is not a cell reference.
    if (I == Start || Value == 0) throw std::invalid_argument("not a cell reference: " + std::string(Text));
    return int(Value - 1);
  };
  src_address_t Address{};
  Address.column = Number(true);
  Address.row = Number(false);
  if (I != Text.size()) throw std::invalid_argument("not a cell reference: " + std::string(Text));
  return Address;
}

}  // namespace

src_address_t TA1References::resolve_address(std::string_view address) { return ParseAddress(address); }

src_range_t TA1References::resolve_range(std::string_view range) {
  const auto Colon = range.find(':');
  // A single cell is a range that starts and ends at that cell.
  if (Colon == std::string_view::npos) {
    const src_address_t Cell = ParseAddress(range);
    return {Cell, Cell};
  }
  return {ParseAddress(range.substr(0, Colon)), ParseAddress(range.substr(Colon + 1))};
}

const QString& TSharedStrings::At(std::size_t Index) const {
  static const QString None;
  // An index the table never gave yields an empty string rather than failing.
  return Index < FStrings.size() ? FStrings[Index] : None;
}

// Always adds a new entry, even when the text is already in the table. Only add looks for an
// existing copy.
std::size_t TSharedStrings::append(std::string_view s) {
  FStrings.push_back(FromUtf8(s));
  return FStrings.size() - 1;
}

std::size_t TSharedStrings::add(std::string_view s) {
  QString Text = FromUtf8(s);
  const auto Found = FPlaces.constFind(Text);
  if (Found != FPlaces.constEnd()) return *Found;
  FStrings.push_back(Text);
  FPlaces.insert(std::move(Text), FStrings.size() - 1);
  return FStrings.size() - 1;
}

void TSharedStrings::append_segment(std::string_view s) { FSegments += FromUtf8(s); }

// The segments added since the last commit become one string, and the buffer starts empty again.
std::size_t TSharedStrings::commit_segments() {
  FStrings.push_back(std::exchange(FSegments, {}));
  return FStrings.size() - 1;
}

TSheetTarget::TSheetTarget(TSheetStage* Stage, const TSharedStrings& Strings, const TSheetUnits& Units,
                           const TSpreadsheetLoadOptions& Options)
    : FStage(Stage), FStrings(Strings), FUnits(Units), FOptions(Options) {}

// Without a stage these interfaces are withheld, so the library does not send a passed-over
// sheet's view, properties or formulas.
iface::import_sheet_view* TSheetTarget::get_sheet_view() { return FStage ? this : nullptr; }

iface::import_sheet_properties* TSheetTarget::get_sheet_properties() { return FStage ? this : nullptr; }

iface::import_formula* TSheetTarget::get_formula() { return FStage ? this : nullptr; }

void TSheetTarget::set_auto(row_t row, col_t col, std::string_view s) {
  if (FStage) FStage->SetText(row, col, FromUtf8(s));
}

void TSheetTarget::set_string(row_t row, col_t col, string_id_t sindex) {
  if (FStage) FStage->SetText(row, col, FStrings.At(sindex));
}

void TSheetTarget::set_value(row_t row, col_t col, double value) {
  if (FStage) FStage->SetNumber(row, col, value);
}

void TSheetTarget::set_bool(row_t row, col_t col, bool value) {
  if (FStage) FStage->SetBool(row, col, value);
}

void TSheetTarget::set_date_time(row_t row, col_t col, int year, int month, int day, int hour, int minute,
                                 double second) {
  if (!FStage) return;
  const QDate Date(year, month, day);
  // The fraction of a second becomes milliseconds, so 12.5 gives 12 s and 500 ms. A time that is
  // not valid falls back to midnight on the same date.
  const QTime Time(hour, minute, int(second), int(std::fmod(second, 1.0) * 1000));
  FStage->SetDateTime(row, col, QDateTime(Date, Time.isValid() ? Time : QTime(0, 0)));
}

void TSheetTarget::set_format(row_t row, col_t col, std::size_t xf_index) {
  if (FStage) FStage->SetStyle(row, col, xf_index);
}

void TSheetTarget::set_format(row_t row_start, col_t col_start, row_t row_end, col_t col_end,
                              std::size_t xf_index) {
  if (FStage) FStage->SetStyle(row_start, col_start, row_end, col_end, xf_index);
}

void TSheetTarget::fill_down_cells(row_t src_row, col_t src_col, row_t range_size) {
  if (FStage) FStage->FillDown(src_row, src_col, range_size);
}

range_size_t TSheetTarget::get_sheet_size() const {
  // The readers drop what lies beyond this without a word; the stage
  // refuses it with the file's name instead.
  return {std::numeric_limits<row_t>::max(), std::numeric_limits<col_t>::max()};
}

void TSheetTarget::set_column_width(col_t col, double width, orcus::length_unit_t unit) {
  const int Pixels = FUnits.Pixels(width, unit, false);
  // A negative result is not a size and leaves the column as it is.
  if (Pixels >= 0) FStage->SetColWidth(col, Pixels);
}

void TSheetTarget::set_row_height(row_t row, double height, orcus::length_unit_t unit) {
  const int Pixels = FUnits.Pixels(height, unit, true);
  // As for columns, a negative result leaves the row height unset.
  if (Pixels >= 0) FStage->SetRowHeight(row, Pixels);
}

void TSheetTarget::set_merge_cell_range(const range_t& range) {
  FStage->AddArea(range.first.row, range.first.column, range.last.row, range.last.column);
}

void TSheetTarget::set_frozen_pane(col_t visible_columns, row_t visible_rows, const address_t&,
                                   sheet_pane_t) {
  FStage->SetFrozen(visible_columns, visible_rows);
}

void TSheetTarget::set_position(row_t row, col_t col) {
  // Each formula cell starts with no result, so one cell's result never reaches the next.
  FFormulaRow = row;
  FFormulaCol = col;
  FResultText.reset();
  FResultNumber.reset();
  FResultBool.reset();
}

void TSheetTarget::set_result_string(std::string_view value) { FResultText = FromUtf8(value); }

void TSheetTarget::set_result_value(double value) { FResultNumber = value; }

void TSheetTarget::set_result_bool(bool value) { FResultBool = value; }

// Leaves every result unset, so commit writes nothing for an empty result.
void TSheetTarget::set_result_empty() {}

void TSheetTarget::commit() {
  // When several results are set, text wins over a number, and a number over a boolean.
  if (FResultText)
    FStage->SetText(FFormulaRow, FFormulaCol, *FResultText);
  else if (FResultNumber)
    FStage->SetNumber(FFormulaRow, FFormulaCol, *FResultNumber);
  else if (FResultBool)
    FStage->SetBool(FFormulaRow, FFormulaCol, *FResultBool);
}

TImportTarget::TImportTarget(TSheetStage* Stage, int Sheet, const TSheetUnits& Units,
                             const TSpreadsheetLoadOptions& Options)
    : FSheet(Sheet), FOpened(Stage, FStrings, Units, Options), FPassed(nullptr, FStrings, Units, Options) {}

iface::import_sheet* TImportTarget::append_sheet(sheet_t sheet_index, std::string_view name) {
  // A sheet's index is its place in the order the sheets are appended.
  FNames.append(FromUtf8(name));
  return get_sheet(sheet_index);
}

iface::import_sheet* TImportTarget::get_sheet(std::string_view name) {
  // An unknown name gives index -1, which get_sheet turns into no sheet.
  return get_sheet(sheet_t(FNames.indexOf(FromUtf8(name))));
}

iface::import_sheet* TImportTarget::get_sheet(sheet_t sheet_index) {
  if (sheet_index < 0 || sheet_index >= FNames.size()) return nullptr;
  // Only the chosen sheet reaches the stage. Every other valid index gets the stageless target.
  return sheet_index == FSheet ? static_cast<iface::import_sheet*>(&FOpened) : &FPassed;
}

}  // namespace MGrids
