/*
 * Collects one sheet as the workbook reader reports it, in file order: cells, styles, line sizes,
 * merged ranges and frozen panes. Finish turns all of it into the grid's contents, formats and
 * notes. Each setter checks its place against the row and column limits of the load options and
 * throws a read error naming the file when a cell, style corner, merged range or frozen count lies
 * outside; widths and heights out of range are dropped instead. Duplicates are staged as they come
 * and settled in Finish, where the later value for a place wins. Finish sorts what StyleAt
 * searches and empties the staged cells, so staging comes before it.
 */
#include "spreadsheet/SheetStage.h"

#include "spreadsheet/NumberFormat.h"

#include "mgrids/AreaRules.h"
#include "mgrids/MergedAreaIndex.h"
#include "mgrids/StringGrid.h"
#include "platform/Exceptions.h"

#include <algorithm>

namespace MGrids {

namespace {

// How often the progress handler hears of the cells read.
constexpr long long ProgressStep = 4096;

// Reads TTextAlign as nine values from TO_TOPLEFT, row by row from the top, each row left, centre,
// right; no horizontal flag means left and no vertical flag bottom. AlignRight with AlignVCenter
// gives TO_TOPLEFT + 5.
TTextAlign TextAlignOf(Qt::Alignment Align) {
  const int Column = Align & Qt::AlignHCenter ? 1 : Align & Qt::AlignRight ? 2 : 0;
  const int Row = Align & Qt::AlignTop ? 0 : Align & Qt::AlignVCenter ? 1 : 2;
  return static_cast<TTextAlign>(TO_TOPLEFT + Row * 3 + Column);
}

template <typename T>
void SortByPlaceKeepingLast(std::vector<T>& Items) {
  std::stable_sort(Items.begin(), Items.end(),
                   [](const T& A, const T& B) { return std::pair(A.Row, A.Col) < std::pair(B.Row, B.Col); });
  // Of two values for one cell the file's later one holds.
  auto Last = std::unique(Items.rbegin(), Items.rend(),
                          [](const T& A, const T& B) { return A.Row == B.Row && A.Col == B.Col; });
  // unique over the reversed vector keeps the file's last entry for each place, packed at the end,
  // and erase drops the front, so A then B at one cell leaves B. This needs the sort above to be
  // stable.
  Items.erase(Items.begin(), Last.base());
}

}  // namespace

TSheetStage::TSheetStage(const QString& FileName, const TSpreadsheetLoadOptions& Options)
    : FFileName(FileName), FOptions(Options) {}

void TSheetStage::Refuse(const QString& Why) const {
  throw Platform::EReadError(QStringLiteral("Cannot open %1: %2").arg(FFileName, Why));
}

// Places are reported 1-based; the qint64 casts keep Row + 1 from overflowing when Row is the
// largest int.
void TSheetStage::CheckCell(int Row, int Col) {
  if (Row < 0 || Col < 0 || Row >= FOptions.MaxRowCount || Col >= FOptions.MaxColCount)
    Refuse(QStringLiteral("the sheet reaches row %1, column %2, beyond the %3 rows and %4 columns a grid "
                          "opens")
               .arg(qint64(Row) + 1)
               .arg(qint64(Col) + 1)
               .arg(FOptions.MaxRowCount)
               .arg(FOptions.MaxColCount));
}

void TSheetStage::Add(TCell Cell) {
  CheckCell(Cell.Row, Cell.Col);
  FCells.push_back(std::move(Cell));
  // The handler hears the count once 4096 more cells have been staged since its last report; a
  // false answer throws TLoadCancelled out through the reader.
  if (FOptions.OnProgress && qint64(FCells.size()) - FReported >= ProgressStep) {
    FReported = qint64(FCells.size());
    if (!FOptions.OnProgress({FReported, 0})) throw TLoadCancelled{};
  }
}

void TSheetStage::SetText(int Row, int Col, QString Text) {
  Add({Row, Col, TKind::Text, 0, std::move(Text)});
}

void TSheetStage::SetNumber(int Row, int Col, double Value) { Add({Row, Col, TKind::Number, Value, {}}); }

void TSheetStage::SetBool(int Row, int Col, bool Value) {
  Add({Row, Col, TKind::Bool, Value ? 1.0 : 0.0, {}});
}

// Dates are staged as text, so no number format touches them; the clock part is left out when it
// is exactly midnight.
void TSheetStage::SetDateTime(int Row, int Col, const QDateTime& Value) {
  const bool DateOnly = Value.time() == QTime(0, 0);
  SetText(Row, Col,
          Value.toString(DateOnly ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

// Copies the newest value staged at the source, found by searching backward to agree with Finish's
// later-wins rule, into the Count rows below; no source, or a Count under one, does nothing.
void TSheetStage::FillDown(int Row, int Col, int Count) {
  const auto Source = std::find_if(FCells.rbegin(), FCells.rend(),
                                   [&](const TCell& C) { return C.Row == Row && C.Col == Col; });
  if (Source == FCells.rend() || Count <= 0) return;
  CheckCell(Row + Count, Col);
  const TCell Copy = *Source;
  for (int I = 1; I <= Count; ++I) {
    TCell Cell = Copy;
    Cell.Row = Row + I;
    // A copied number is formatted in Finish by the style at its own place, not the source's.
    Add(std::move(Cell));
  }
}

void TSheetStage::SetStyle(int Row, int Col, std::size_t Style) {
  CheckCell(Row, Col);
  FStyles.push_back({Row, Col, Style});
}

void TSheetStage::SetStyle(int Top, int Left, int Bottom, int Right, std::size_t Style) {
  // A style over whole lines reaches as far as the limits; the grid's
  // counts clip it later.
  Bottom = std::min(Bottom, FOptions.MaxRowCount - 1);
  Right = std::min(Right, FOptions.MaxColCount - 1);
  CheckCell(Top, Left);
  if (Bottom < Top || Right < Left) return;
  FStyledBlocks.push_back({QRect(QPoint(Left, Top), QPoint(Right, Bottom)), Style});
}

void TSheetStage::SetColWidth(int Col, int Pixels) {
  // Several sizes for one line are all kept; Finish applies them in order, so the last wins.
  if (Col >= 0 && Col < FOptions.MaxColCount && Pixels >= 0) FColWidths.emplace_back(Col, Pixels);
}

void TSheetStage::SetRowHeight(int Row, int Pixels) {
  if (Row >= 0 && Row < FOptions.MaxRowCount && Pixels >= 0) FRowHeights.emplace_back(Row, Pixels);
}

void TSheetStage::AddArea(int Top, int Left, int Bottom, int Right) {
  if (Bottom < Top || Right < Left) Refuse(QStringLiteral("a merged range ends before it starts"));
  CheckCell(Top, Left);
  CheckCell(Bottom, Right);
  // A range of one cell merges nothing.
  if (Top != Bottom || Left != Right) FAreas.push_back({Left, Top, Right, Bottom});
}

// Negative counts mean none. The check falls on the first line after the frozen ones, so with 100
// rows allowed, 100 frozen rows are refused.
void TSheetStage::SetFrozen(int Cols, int Rows) {
  CheckCell(std::max(Rows, 0), std::max(Cols, 0));
  FFrozenCols = std::max(Cols, 0);
  FFrozenRows = std::max(Rows, 0);
}

// The binary search needs FStyles sorted by place with one entry each, as Finish leaves it. A
// cell's own style beats any block, and with neither the style is 0.
std::size_t TSheetStage::StyleAt(int Row, int Col) const {
  const auto At =
      std::lower_bound(FStyles.begin(), FStyles.end(), std::pair(Row, Col),
                       [](const TStyled& S, std::pair<int, int> P) { return std::pair(S.Row, S.Col) < P; });
  if (At != FStyles.end() && At->Row == Row && At->Col == Col) return At->Style;
  // Blocks later in the file lie over earlier ones.
  for (auto Block = FStyledBlocks.rbegin(); Block != FStyledBlocks.rend(); ++Block)
    if (Block->Block.contains(Col, Row)) return Block->Style;
  return 0;
}

TStagedSheet TSheetStage::Finish(const TWorkbookStyles& Styles, const TMStringGrid& Grid) {
  if (!AreasDisjoint(FAreas)) Refuse(QStringLiteral("merged ranges overlap"));
  SortByPlaceKeepingLast(FCells);
  SortByPlaceKeepingLast(FStyles);

  TStagedSheet Out;
  TGridFileContents& C = Out.Contents;
  // Counts are at least one past the frozen lines, so two frozen rows and no cells still give
  // three rows. Cells, areas and single-cell styles widen them; styled blocks do not, as they are
  // clipped to these counts.
  int Cols = std::max(1, FFrozenCols + 1);
  int Rows = std::max(1, FFrozenRows + 1);
  for (const TCell& Cell : FCells) {
    Cols = std::max(Cols, Cell.Col + 1);
    Rows = std::max(Rows, Cell.Row + 1);
  }
  for (const TGridRect& Area : FAreas) {
    Cols = std::max(Cols, Area.Right + 1);
    Rows = std::max(Rows, Area.Bottom + 1);
  }
  // A styled cell shows even without text, and it is how a saved grid
  // keeps empty lines at its end.
  for (const TStyled& Styled : FStyles) {
    Cols = std::max(Cols, Styled.Col + 1);
    Rows = std::max(Rows, Styled.Row + 1);
  }
  C.ColCount = Cols;
  C.RowCount = Rows;
  C.DefaultColWidth = Grid.DefaultColWidth();
  C.DefaultRowHeight = Grid.DefaultRowHeight();

  C.FixedCols = FFrozenCols;
  C.FixedRows = FFrozenRows;
  for (const TGridRect& Area : FAreas) {
    // A merged area across a frozen edge unfreezes that direction; once the count is zero it is
    // not tested again, so each direction gets at most one note.
    if (C.FixedCols > 0 && CrossesFixedLines(Area, C.FixedCols, 0)) {
      Out.Notes.append(
          QStringLiteral("The %1 frozen columns are plain columns: a merged area crosses their edge.")
              .arg(C.FixedCols));
      C.FixedCols = 0;
    }
    if (C.FixedRows > 0 && CrossesFixedLines(Area, 0, C.FixedRows)) {
      Out.Notes.append(QStringLiteral("The %1 frozen rows are plain rows: a merged area crosses their edge.")
                           .arg(C.FixedRows));
      C.FixedRows = 0;
    }
  }

  for (auto [Sizes, Staged, Count, Default] :
       {std::tuple{&C.ColWidths, &FColWidths, Cols, C.DefaultColWidth},
        std::tuple{&C.RowHeights, &FRowHeights, Rows, C.DefaultRowHeight}}) {
    // With no staged sizes the list stays empty; otherwise every line starts at the default.
    // Example: 4 columns and a width for column 2 give default, default, width, default.
    if (Staged->empty()) continue;
    Sizes->assign(std::size_t(Count), Default);
    for (const auto& [Line, Pixels] : *Staged)
      if (Line < Count) (*Sizes)[std::size_t(Line)] = Pixels;
  }

  std::vector<TGridRect> Areas = FAreas;
  TMergedAreaIndex<std::vector<TGridRect>> AreaIndex(Areas);
  for (std::uint32_t I = 0; I < Areas.size(); ++I) AreaIndex.Insert(I);
  for (const TGridRect& Area : Areas)
    C.Areas.push_back({Area, TextAlignOf(Styles.CellStyle(StyleAt(Area.Top, Area.Left)).ShownAlignment)});

  C.Cells.reserve(FCells.size());
  // Numbers are formatted here with the number format of their place's style, booleans read TRUE
  // or FALSE, and cells whose text comes out empty are not kept.
  for (TCell& Cell : FCells) {
    QString Text;
    switch (Cell.Kind) {
      case TKind::Text:
        Text = std::move(Cell.Text);
        break;
      case TKind::Number:
        Text = FormatNumber(Cell.Number, Styles.CellStyle(StyleAt(Cell.Row, Cell.Col)).NumberFormat);
        break;
      case TKind::Bool:
        Text = Cell.Number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        break;
    }
    if (!Text.isEmpty()) C.Cells.push_back({Cell.Col, Cell.Row, std::move(Text)});
  }
  FCells = {};

  // Formats: blocks over lines first, then each cell's own in runs along its
  // row. A merged area shows the format of its top-left cell with the
  // outline's right and bottom edges of the cells that carry them; the
  // cells it covers add nothing.
  bool FormatRefused = false;
  // Formats are clipped to the counts. Empty ones are dropped unless EvenEmpty, and one that
  // FormatProblem rejects is left out and noted once below.
  auto AddFormat = [&](QRect Block, TCellFormat Format, bool EvenEmpty) {
    Block &= QRect(0, 0, Cols, Rows);
    if (Block.isEmpty() || (Format.IsEmpty() && !EvenEmpty)) return;
    if (!FormatProblem(Format).isEmpty()) {
      FormatRefused = true;
      return;
    }
    Out.Formats.emplace_back(Block, std::move(Format));
  };
  for (const TStyledBlock& Block : FStyledBlocks)
    AddFormat(Block.Block, Styles.CellStyle(Block.Style).Format, false);
  // Over styled blocks an unformatted cell's own style clears what they set.
  const bool ClearsBlocks = !FStyledBlocks.empty();
  for (std::size_t I = 0; I < FStyles.size();) {
    const TStyled& First = FStyles[I];
    const std::int64_t Area = AreaIndex.Find(First.Col, First.Row);
    // Of the styled cells inside a merged area, only its top-left adds a format; the rest are
    // skipped one by one.
    if (Area >= 0) {
      const TGridRect& A = Areas[std::size_t(Area)];
      if (A.Left == First.Col && A.Top == First.Row) {
        // The area keeps the alignment as its own, as a pasted area does.
        TCellFormat Format = Styles.CellStyle(First.Style).Format;
        Format.HorizontalAlignment.reset();
        Format.VerticalAlignment.reset();
        // Edges come through StyleAt, so a block's style counts where the corner cell has no style
        // of its own.
        Format.Borders[ceRight] = Styles.CellStyle(StyleAt(A.Top, A.Right)).Format.Borders[ceRight];
        Format.Borders[ceBottom] = Styles.CellStyle(StyleAt(A.Bottom, A.Left)).Format.Borders[ceBottom];
        AddFormat(QRect(First.Col, First.Row, 1, 1), std::move(Format), ClearsBlocks);
      }
      ++I;
      continue;
    }
    // A run grows while the next style sits in the same row, one column on, with the same style
    // and outside every area, so style 7 at columns 1 to 3 of row 3 gives one rect three wide.
    std::size_t End = I + 1;
    while (End < FStyles.size() && FStyles[End].Row == First.Row &&
           FStyles[End].Col == FStyles[End - 1].Col + 1 && FStyles[End].Style == First.Style &&
           AreaIndex.Find(FStyles[End].Col, First.Row) < 0)
      ++End;
    AddFormat(QRect(First.Col, First.Row, int(End - I), 1), Styles.CellStyle(First.Style).Format,
              ClearsBlocks);
    I = End;
  }
  if (FormatRefused)
    Out.Notes.append(QStringLiteral("Some cell formats the grid cannot show were left out."));
  Out.Notes += FNotes;
  return Out;
}

}  // namespace MGrids
