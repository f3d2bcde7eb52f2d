/*
 * Saves a grid as a one-sheet .xlsx workbook through libxlsxwriter, throwing EWriteError through
 * Refuse when the grid is too large or the workbook cannot be made or closed. WriteXlsx sets the
 * sheet's geometry first: column widths, row heights and frozen panes. It then writes each merged
 * area with its top-left text, the remaining cells as numbers or strings, formatted empty cells as
 * blanks, and finally the last cell. TFormatCache turns each distinct TCellFormat into one shared
 * lxw_format. A progress callback can stop the write, and WriteXlsx then returns false.
 */
#include "spreadsheet/XlsxWrite.h"

#include "spreadsheet/NumberFormat.h"
#include "spreadsheet/SheetUnits.h"

#include "mgrids/MergedAreaIndex.h"
#include "platform/Exceptions.h"

#include <xlsxwriter.h>

#include <QHash>

#include <algorithm>
#include <memory>

namespace MGrids {

namespace {

// The largest sheet the format holds.
constexpr int SheetRows = 1048576;
constexpr int SheetCols = 16384;
// OnProgress is called once every this many cells, not for each cell.
constexpr long long ProgressStep = 4096;

[[noreturn]] void Refuse(const QString& FileName, const QString& Why) {
  throw Platform::EWriteError(QStringLiteral("Cannot save %1: %2").arg(FileName, Why));
}

// Keeps only the 0xRRGGBB bits and drops alpha, so an opaque red 0xFFFF0000 becomes 0xFF0000.
lxw_color_t ColorOf(const QColor& Color) { return lxw_color_t(Color.rgb() & 0xFFFFFF); }

// Any style not listed, blsNone included, maps to no line.
std::uint8_t LineOf(TBorderLineStyle Style) {
  switch (Style) {
    case blsThin:
      return LXW_BORDER_THIN;
    case blsMedium:
      return LXW_BORDER_MEDIUM;
    case blsThick:
      return LXW_BORDER_THICK;
    case blsDashed:
      return LXW_BORDER_DASHED;
    case blsDotted:
      return LXW_BORDER_DOTTED;
    case blsDouble:
      return LXW_BORDER_DOUBLE;
    default:
      return LXW_BORDER_NONE;
  }
}

// The format's two alignments, the area's where the format sets none.
TCellFormat WithAreaAlignment(TCellFormat Format, TTextAlign Align) {
  // Alignments past TO_BOTTOMRIGHT leave the format as it is.
  if (Align > TO_BOTTOMRIGHT) return Format;
  // The nine box alignments run in rows of three from TO_TOPLEFT. An offset of 5 gives column 2
  // and row 1, so the defaults become AlignRight and AlignVCenter.
  const int Column = (Align - TO_TOPLEFT) % 3;
  const int Row = (Align - TO_TOPLEFT) / 3;
  if (!Format.HorizontalAlignment)
    Format.HorizontalAlignment = Column == 0   ? Qt::AlignLeft
                                 : Column == 1 ? Qt::AlignHCenter
                                               : Qt::AlignRight;
  if (!Format.VerticalAlignment)
    Format.VerticalAlignment = Row == 0 ? Qt::AlignTop : Row == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
  return Format;
}

// One libxlsxwriter format per distinct cell format, owned by the workbook.
class TFormatCache {
 public:
  explicit TFormatCache(lxw_workbook* Book) : FBook(Book) {}

  // Returns null for the empty format, so unformatted cells are written with no format. Equal
  // formats share the pointer made for the first one, and the workbook frees these pointers when
  // it closes.
  lxw_format* For(const TCellFormat& Format) {
    if (Format.IsEmpty()) return nullptr;
    if (lxw_format* Known = FFormats.value(Format)) return Known;
    lxw_format* F = workbook_add_format(FBook);
    if (Format.Bold.value_or(false)) format_set_bold(F);
    if (Format.Italic.value_or(false)) format_set_italic(F);
    if (Format.Underline.value_or(false)) format_set_underline(F, LXW_UNDERLINE_SINGLE);
    if (Format.StrikeOut.value_or(false)) format_set_font_strikeout(F);
    if (Format.FontFamily) format_set_font_name(F, Format.FontFamily->toUtf8().constData());
    if (Format.PointSize) format_set_font_size(F, *Format.PointSize);
    if (Format.TextColor) format_set_font_color(F, ColorOf(*Format.TextColor));
    if (Format.FillColor) {
      format_set_pattern(F, LXW_PATTERN_SOLID);
      format_set_bg_color(F, ColorOf(*Format.FillColor));
    }
    using TSetLine = void (*)(lxw_format*, std::uint8_t);
    using TSetColor = void (*)(lxw_format*, lxw_color_t);
    // Kept in the same order as Format.Borders: left, top, right, bottom.
    const std::pair<TSetLine, TSetColor> Edges[4] = {{format_set_left, format_set_left_color},
                                                     {format_set_top, format_set_top_color},
                                                     {format_set_right, format_set_right_color},
                                                     {format_set_bottom, format_set_bottom_color}};
    for (int Edge = 0; Edge < 4; ++Edge)
      if (const auto& Border = Format.Borders[std::size_t(Edge)]; Border && Border->Style != blsNone) {
        Edges[Edge].first(F, LineOf(Border->Style));
        Edges[Edge].second(F, ColorOf(Border->Color));
      }
    // The AlignHCenter bit is tested before AlignRight, and anything else is written as left.
    if (const auto H = Format.HorizontalAlignment)
      format_set_align(F, *H & Qt::AlignHCenter ? LXW_ALIGN_CENTER
                          : *H & Qt::AlignRight ? LXW_ALIGN_RIGHT
                                                : LXW_ALIGN_LEFT);
    // AlignVCenter is tested before AlignTop, and anything else is written as bottom.
    if (const auto V = Format.VerticalAlignment)
      format_set_align(F, *V & Qt::AlignVCenter ? LXW_ALIGN_VERTICAL_CENTER
                          : *V & Qt::AlignTop   ? LXW_ALIGN_VERTICAL_TOP
                                                : LXW_ALIGN_VERTICAL_BOTTOM);
    if (Format.WrapText.value_or(false)) format_set_text_wrap(F);
    FFormats.insert(Format, F);
    return F;
  }

 private:
  lxw_workbook* FBook;
  QHash<TCellFormat, lxw_format*> FFormats;
};

// Closes the workbook if an exception or a cancelled save leaves WriteXlsx before the explicit
// close.
struct TBookCloser {
  void operator()(lxw_workbook* Book) const { workbook_close(Book); }
};

}  // namespace

bool WriteXlsx(const QString& Path, const QString& FileName, const TGridFileContents& Grid,
               const TShownFormat& FormatAt, bool HasFormats, const TSheetUnits& Units,
               const TSpreadsheetSaveOptions& Options) {
  // Checked before the workbook is made, and the message gives both the limits and the grid's
  // size.
  if (Grid.RowCount > SheetRows || Grid.ColCount > SheetCols)
    Refuse(FileName,
           QStringLiteral("a sheet holds at most %1 rows and %2 columns, and the grid has %3 rows and "
                          "%4 columns")
               .arg(SheetRows)
               .arg(SheetCols)
               .arg(Grid.RowCount)
               .arg(Grid.ColCount));
  std::unique_ptr<lxw_workbook, TBookCloser> Book(workbook_new(Path.toUtf8().constData()));
  if (!Book) Refuse(FileName, QStringLiteral("the workbook could not be made"));
  // An empty name falls back to "Sheet1". libxlsxwriter returns null for names it refuses, which
  // is reported below.
  const QString SheetName = Options.SheetName.isEmpty() ? QStringLiteral("Sheet1") : Options.SheetName;
  lxw_worksheet* Sheet = workbook_add_worksheet(Book.get(), SheetName.toUtf8().constData());
  if (!Sheet) Refuse(FileName, QStringLiteral("\"%1\" cannot name a sheet").arg(SheetName));
  TFormatCache Formats(Book.get());

  for (int Col = 0; Col < Grid.ColCount; ++Col) {
    // An empty ColWidths means every column takes DefaultColWidth; otherwise the width comes from
    // the column's own entry.
    const int Width = Grid.ColWidths.empty() ? Grid.DefaultColWidth : Grid.ColWidths[std::size_t(Col)];
    worksheet_set_column_pixels(Sheet, lxw_col_t(Col), lxw_col_t(Col),
                                std::uint32_t(Units.WriterColumnPixels(Width)), nullptr);
  }
  // LXW_FALSE keeps rows beyond the data visible.
  worksheet_set_default_row(Sheet, Units.RowPoints(Grid.DefaultRowHeight), LXW_FALSE);
  // Only rows that differ from the default get a row record of their own.
  for (std::size_t Row = 0; Row < Grid.RowHeights.size(); ++Row)
    if (Grid.RowHeights[Row] != Grid.DefaultRowHeight)
      worksheet_set_row(Sheet, lxw_row_t(Row), Units.RowPoints(Grid.RowHeights[Row]), nullptr);
  if (Grid.FixedRows > 0 || Grid.FixedCols > 0)
    worksheet_freeze_panes(Sheet, lxw_row_t(Grid.FixedRows), lxw_col_t(Grid.FixedCols));

  std::vector<TGridRect> Rects;
  for (const TFileArea& Area : Grid.Areas) Rects.push_back(Area.Rect);
  // Find returns the index of the area holding a cell, or a negative value. Because each area is
  // inserted under its position in Rects, that index also selects AreaFormats.
  TMergedAreaIndex<std::vector<TGridRect>> AreaIndex(Rects);
  for (std::uint32_t I = 0; I < Rects.size(); ++I) AreaIndex.Insert(I);

  // Areas first, each with its text, format and alignment; the texts their
  // covered cells keep are written over the blanks the merge leaves.
  QHash<quint64, QString> TopLeftTexts;
  // The key puts the row in the upper 32 bits and the column in the lower ones. Row 3, column 5
  // gives 0x0000000300000005.
  for (const TFileCell& Cell : Grid.Cells)
    if (AreaIndex.Find(Cell.Col, Cell.Row) >= 0)
      TopLeftTexts.insert(quint64(Cell.Row) << 32 | quint32(Cell.Col), Cell.Text);
  std::vector<lxw_format*> AreaFormats;
  for (const TFileArea& Area : Grid.Areas) {
    const TGridRect& R = Area.Rect;
    // AreaFormats follows the order of Grid.Areas. Without formats, the area's alignment alone
    // forms the format, and that format can still be empty and therefore null.
    AreaFormats.push_back(
        Formats.For(WithAreaAlignment(HasFormats ? FormatAt(R.Left, R.Top) : TCellFormat{}, Area.Align)));
    // A top-left cell that has no text yields an empty string.
    const QString Text = TopLeftTexts.value(quint64(R.Top) << 32 | quint32(R.Left));
    worksheet_merge_range(Sheet, lxw_row_t(R.Top), lxw_col_t(R.Left), lxw_row_t(R.Bottom), lxw_col_t(R.Right),
                          Text.toUtf8().constData(), AreaFormats.back());
  }

  long long Done = 0;
  const long long Total = static_cast<long long>(Grid.Cells.size());
  for (const TFileCell& Cell : Grid.Cells) {
    // Done only counts up while OnProgress is set. When the callback returns false, WriteXlsx
    // returns false without the error check, and TBookCloser closes the book.
    if (Options.OnProgress && ++Done % ProgressStep == 0 && !Options.OnProgress({Done, Total})) return false;
    const std::int64_t Area = AreaIndex.Find(Cell.Col, Cell.Row);
    if (Area >= 0 && Rects[std::size_t(Area)].Left == Cell.Col && Rects[std::size_t(Area)].Top == Cell.Row)
      continue;  // written with its area
    // Cells covered by an area take the area's format, so they match the merged range.
    lxw_format* Format = Area >= 0    ? AreaFormats[std::size_t(Area)]
                         : HasFormats ? Formats.For(FormatAt(Cell.Col, Cell.Row))
                                      : nullptr;
    bool IsNumber = false;
    const double Value = Cell.Text.toDouble(&IsNumber);
    // A text becomes a number only when FormatNumber with the empty format gives it back exactly.
    // For "007", which parses as 7, the result must be "007" again; otherwise the cell is written
    // as a string and keeps the text as typed.
    if (IsNumber && FormatNumber(Value, QString()) == Cell.Text)
      worksheet_write_number(Sheet, lxw_row_t(Cell.Row), lxw_col_t(Cell.Col), Value, Format);
    else
      worksheet_write_string(Sheet, lxw_row_t(Cell.Row), lxw_col_t(Cell.Col), Cell.Text.toUtf8().constData(),
                             Format);
  }
  // Formatted cells without text: fills and borders show on empty cells too.
  if (HasFormats) {
    // Sorted (row, column) pairs let each grid position check for text with a binary search.
    std::vector<std::pair<int, int>> Filled;
    Filled.reserve(Grid.Cells.size());
    for (const TFileCell& Cell : Grid.Cells) Filled.emplace_back(Cell.Row, Cell.Col);
    std::sort(Filled.begin(), Filled.end());
    // FormatAt is asked once for every position in the grid outside areas and text cells.
    for (int Row = 0; Row < Grid.RowCount; ++Row)
      for (int Col = 0; Col < Grid.ColCount; ++Col) {
        // Covered area cells are already written by the merge, and cells with text already carry
        // their format.
        if (AreaIndex.Find(Col, Row) >= 0 ||
            std::binary_search(Filled.begin(), Filled.end(), std::pair(Row, Col)))
          continue;
        // Empty formats give null, so plain empty cells are not written.
        if (lxw_format* Format = Formats.For(FormatAt(Col, Row)))
          worksheet_write_blank(Sheet, lxw_row_t(Row), lxw_col_t(Col), Format);
      }
  }
  // The grid's last cell is written even when empty and unformatted: a
  // sheet ends at its last cell, and the empty lines at the grid's end
  // would be lost. Its format must be one of its own for the cell to be
  // written at all, and unlocking a cell shows nothing.
  const int LastRow = Grid.RowCount - 1;
  const int LastCol = Grid.ColCount - 1;
  // Mirrors the earlier passes: an area, a non-empty format or a text cell has already put
  // something at the last position.
  const bool LastWritten =
      AreaIndex.Find(LastCol, LastRow) >= 0 || (HasFormats && !FormatAt(LastCol, LastRow).IsEmpty()) ||
      std::any_of(Grid.Cells.begin(), Grid.Cells.end(),
                  [&](const TFileCell& Cell) { return Cell.Row == LastRow && Cell.Col == LastCol; });
  if (!LastWritten) {
    lxw_format* Unlocked = workbook_add_format(Book.get());
    format_set_unlocked(Unlocked);
    worksheet_write_blank(Sheet, lxw_row_t(LastRow), lxw_col_t(LastCol), Unlocked);
  }
  // release hands the book over, so the deleter does not close it a second time. The close writes
  // the file and returns the error checked next.
  const lxw_error Error = workbook_close(Book.release());
  if (Error != LXW_NO_ERROR) Refuse(FileName, QString::fromUtf8(lxw_strerror(Error)));
  return true;
}

}  // namespace MGrids
