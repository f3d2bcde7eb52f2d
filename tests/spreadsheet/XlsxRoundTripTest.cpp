// Grids saved as .xlsx and opened again: counts, fixed lines, sizes, merged
// areas (touching the fixed lines and the grid's edge, with texts kept in
// the cells they cover), texts that look like numbers and ones that only
// nearly do, and cell formats. Also what a save refuses, and a cancelled
// save that leaves no file.

#include "WorkbookWriter.h"

#include "MGrids.h"
#include "Printers.h"

#include "platform/Exceptions.h"
#include "saving/GridFileContents.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using namespace MGrids;

// What a grid shows, gathered into plain vectors so that two grids compare with one equality and a
// mismatch can be reported part by part.
struct TShown {
  // Four numbers in this order: column count, row count, fixed columns, fixed rows.
  std::vector<int> Shape;
  // Column widths first, then row heights, in one vector; the six by nine report gives fifteen
  // entries.
  std::vector<int> Sizes;
  std::vector<TGridRect> Areas;
  std::vector<std::tuple<int, int, QString>> Texts;
  std::vector<TCellFormat> Formats;
  friend bool operator==(const TShown&, const TShown&) = default;
};

// Counts, areas and cell texts come through TGridFileContents::From, while sizes and formats are
// read from the grid itself. Areas and texts are sorted, so the order in which a grid stores them
// never decides equality.
TShown ShownOf(const TMStringGrid& Grid) {
  const TGridFileContents C = TGridFileContents::From(Grid);
  TShown S;
  S.Shape = {C.ColCount, C.RowCount, C.FixedCols, C.FixedRows};
  for (int Col = 0; Col < C.ColCount; ++Col) S.Sizes.push_back(Grid.ColWidths(Col));
  for (int Row = 0; Row < C.RowCount; ++Row) S.Sizes.push_back(Grid.RowHeights(Row));
  for (const TFileArea& Area : C.Areas) S.Areas.push_back(Area.Rect);
  // Areas are ordered by top row, then by left column.
  std::sort(S.Areas.begin(), S.Areas.end(), [](const TGridRect& A, const TGridRect& B) {
    return std::pair(A.Top, A.Left) < std::pair(B.Top, B.Left);
  });
  for (const TFileCell& Cell : C.Cells) S.Texts.emplace_back(Cell.Row, Cell.Col, Cell.Text);
  // The tuples sort by row, then column, then text.
  std::sort(S.Texts.begin(), S.Texts.end());
  // A merged area shows its format's alignment where it has one, else its
  // own; which of the two holds it is the grid's affair.
  for (int Row = 0; Row < C.RowCount; ++Row)
    for (int Col = 0; Col < C.ColCount; ++Col) {
      TCellFormat Format = Grid.EffectiveCellFormat(Col, Row);
      TMrgedCellInfo Info;
      // GetMergedInfo is not const, hence the const_cast. Only cells inside a merged area get
      // their missing alignment filled in.
      if (const_cast<TMStringGrid&>(Grid).GetMergedInfo(Col, Row, Info)) {
        // Place counts from TO_TOPLEFT. Place % 3 picks the column and Place / 3 the row, so a
        // Place of 5 gives AlignRight and AlignVCenter.
        const int Place = Info.MergedTextAlign - TO_TOPLEFT;
        const Qt::Alignment Columns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        const Qt::Alignment Rows[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        // value_or keeps an alignment the format already holds; only an absent one is taken from
        // the area.
        Format.HorizontalAlignment = Format.HorizontalAlignment.value_or(Columns[Place % 3]);
        Format.VerticalAlignment = Format.VerticalAlignment.value_or(Rows[Place / 3]);
      }
      S.Formats.push_back(Format);
    }
  return S;
}

// Six columns by nine rows, one fixed column and one fixed row.
void FillReport(TMStringGrid& Grid) {
  Grid.SetColCount(6);
  Grid.SetRowCount(9);
  Grid.SetFixedCols(1);
  Grid.SetFixedRows(1);
  Grid.SetColWidths(2, 120);
  Grid.SetColWidths(5, 31);
  Grid.SetRowHeights(3, 40);
  Grid.SetRowHeights(8, 13);
  for (int Row = 0; Row < 9; ++Row)
    for (int Col = 0; Col < 6; ++Col) Grid.SetCells(Col, Row, QStringLiteral("%1:%2").arg(Col).arg(Row));
  // These are texts a spreadsheet could take for numbers or values, such as a leading zero, an
  // exponent, a leading space or TRUE, plus a two-line Cyrillic text.
  const QString Texts[] = {"42", "1.5", "-3", "007", "1e5", "Привет\nмир", "TRUE", " 12"};
  for (int I = 0; I < 8; ++I) Grid.SetCells(3 + I % 3, 1 + I / 3, Texts[I]);
  Grid.MergeCells(1, 0, 3, 0);  // in the fixed row
  // The covered cells keep the "col:row" texts from the loop above, so those texts must survive
  // the round trip under the area.
  Grid.MergeCells(1, 4, 2, 6);  // against the fixed column, with a covered text
  Grid.MergeCells(4, 7, 5, 8);  // at the grid's corner
  TCellFormat Heading;
  Heading.Bold = true;
  Heading.FillColor = QColor(200, 220, 255);
  Heading.HorizontalAlignment = Qt::AlignHCenter;
  Grid.SetCellFormat(1, 0, Heading);
  TCellFormat Framed;
  Framed.Italic = true;
  Framed.TextColor = QColor(0, 128, 0);
  Framed.FontFamily = QStringLiteral("DejaVu Serif");
  Framed.PointSize = 14;
  Framed.VerticalAlignment = Qt::AlignBottom;
  Framed.HorizontalAlignment = Qt::AlignRight;
  Framed.Borders = {TCellBorder{blsThin, Qt::red}, TCellBorder{blsThick, Qt::black},
                    TCellBorder{blsDashed, Qt::blue}, TCellBorder{blsDouble, Qt::black}};
  Grid.SetCellFormat(3, 2, Framed);
  // 1,4 is the top-left cell of the area merged just above, so the format rides on a merged area
  // as well as on the plain cell 3,2.
  Grid.SetCellFormat(1, 4, Framed);
  // A fill on a cell without text.
  TCellFormat Filled;
  Filled.FillColor = QColor(255, 255, 0);
  Filled.Borders[ceBottom] = TCellBorder{blsDotted, Qt::black};
  // This clears the "2:8" text written by the loop, so the fill lies on a cell with no text.
  Grid.SetCells(2, 8, QString());
  Grid.SetCellFormat(2, 8, Filled);
}

TEST(XlsxRoundTrip, SavedAndOpenedAgainGivesTheSameGrid) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath(QStringLiteral("report.xlsx"));
  TMStringGrid Grid;
  FillReport(Grid);
  ASSERT_TRUE(Grid.SaveToSpreadsheet(Path));
  TMStringGrid Back;
  // 7,7 lies outside the six by nine report. Equal Shape and Texts afterwards show that the load
  // replaced this old content.
  Back.SetCells(7, 7, QStringLiteral("old"));
  const TSpreadsheetLoadResult Result = Back.LoadFromSpreadsheet(Path);
  ASSERT_TRUE(Result.Loaded);
  EXPECT_EQ(Result.SheetNames, QStringList{QStringLiteral("Sheet1")});
  const TShown Saved = ShownOf(Grid);
  const TShown Opened = ShownOf(Back);
  EXPECT_EQ(Opened.Shape, Saved.Shape);
  EXPECT_EQ(Opened.Sizes, Saved.Sizes);
  EXPECT_EQ(Opened.Areas, Saved.Areas);
  EXPECT_EQ(Opened.Texts, Saved.Texts);
  // Formats are compared one by one so a failure names its cell; I % 6 and I / 6 hold because
  // FillReport makes six columns.
  ASSERT_EQ(Opened.Formats.size(), Saved.Formats.size());
  for (std::size_t I = 0; I < Saved.Formats.size(); ++I)
    EXPECT_EQ(Opened.Formats[I], Saved.Formats[I]) << "cell " << I % 6 << "," << I / 6;
}

TEST(XlsxRoundTrip, EmptyLinesAtTheEndAreKept) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath(QStringLiteral("sparse.xlsx"));
  // Each case leaves the last column and row without text, or reaches them only with an area. The
  // loaded grid must still keep the full counts.
  const struct {
    const char* Name;
    int Cols, Rows;
    std::function<void(TMStringGrid&)> Fill;
  } Cases[] = {
      {"empty", 5, 7, [](TMStringGrid&) {}},
      {"text in the corner", 4, 3, [](TMStringGrid& G) { G.SetCells(3, 2, QStringLiteral("c")); }},
      {"text far from the end", 9, 12, [](TMStringGrid& G) { G.SetCells(1, 1, QStringLiteral("a")); }},
      {"an area at the end", 6, 4, [](TMStringGrid& G) { G.MergeCells(4, 2, 5, 3); }},
  };
  // Every case saves to the same Path, overwriting the file of the case before.
  for (const auto& C : Cases) {
    TMStringGrid Grid;
    Grid.SetColCount(C.Cols);
    Grid.SetRowCount(C.Rows);
    C.Fill(Grid);
    ASSERT_TRUE(Grid.SaveToSpreadsheet(Path)) << C.Name;
    TMStringGrid Back;
    Back.LoadFromSpreadsheet(Path);
    EXPECT_EQ(Back.ColCount(), C.Cols) << C.Name;
    EXPECT_EQ(Back.RowCount(), C.Rows) << C.Name;
    // The bottom-right cell must come back with no format at all.
    EXPECT_TRUE(Back.CellFormat(C.Cols - 1, C.Rows - 1).IsEmpty()) << C.Name;
  }
}

TEST(XlsxRoundTrip, AreaAlignmentTravelsWithoutAFormat) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath(QStringLiteral("aligned.xlsx"));
  TMStringGrid Grid;
  Grid.SetColCount(4);
  Grid.SetRowCount(3);
  Grid.SetFixedCols(0);
  Grid.SetFixedRows(0);
  // The area spans columns 0 to 2 and rows 0 to 1, with no cell format set. Only its
  // MergedTextAlign has to travel.
  Grid.MergeCells(0, 0, 2, 1);
  TMrgedCellInfo Info;
  ASSERT_TRUE(Grid.GetMergedInfo(0, 0, Info));
  Grid.SetCells(0, 0, QStringLiteral("middle"));
  ASSERT_TRUE(Grid.SaveToSpreadsheet(Path));
  TMStringGrid Back;
  Back.LoadFromSpreadsheet(Path);
  TMrgedCellInfo BackInfo;
  // 1,1 is inside the area but not its top-left cell, so the area itself must have been restored.
  ASSERT_TRUE(Back.GetMergedInfo(1, 1, BackInfo));
  EXPECT_EQ(BackInfo.MergedTextAlign, Info.MergedTextAlign);
}

TEST(XlsxRoundTrip, WhatASaveRefusesLeavesNoFile) {
  QTemporaryDir Dir;
  TMStringGrid Grid;
  // Why is a text the error message must contain besides the file path.
  const struct {
    const char* Name;
    QString File;
    TSpreadsheetSaveOptions Options;
    const char* Why;
  } Cases[] = {
      {"unknown extension", Dir.filePath(QStringLiteral("grid.xyz")), {}, "not written"},
      {"ods is read only", Dir.filePath(QStringLiteral("grid.ods")), {}, "not written"},
      {"a folder that is not there", Dir.filePath(QStringLiteral("none/grid.xlsx")), {}, "grid.xlsx"},
  };
  // A save that returns without throwing counts as a failure. Either way, no file may exist
  // afterwards.
  for (const auto& C : Cases) {
    try {
      Grid.SaveToSpreadsheet(C.File, C.Options);
      ADD_FAILURE() << C.Name << ": no error";
    } catch (const Platform::EWriteError& E) {
      EXPECT_TRUE(E.Message().contains(C.File)) << C.Name << ": " << E.Message().toStdString();
      EXPECT_TRUE(E.Message().contains(QString::fromUtf8(C.Why)))
          << C.Name << ": " << E.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(C.File)) << C.Name;
  }
}

TEST(XlsxRoundTrip, ACancelledSaveKeepsTheOldFile) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath(QStringLiteral("kept.xlsx"));
  {
    QFile Old(Path);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("old contents");
  }
  TMStringGrid Grid;
  Grid.SetColCount(20);
  Grid.SetRowCount(1000);
  // Twenty columns by a thousand rows gives 20000 filled cells, the Total the progress callback
  // expects.
  for (int Row = 0; Row < 1000; ++Row)
    for (int Col = 0; Col < 20; ++Col) Grid.SetCells(Col, Row, QStringLiteral("x"));
  int Calls = 0;
  TSpreadsheetSaveOptions Options;
  Options.OnProgress = [&](const TSpreadsheetProgress& P) {
    ++Calls;
    EXPECT_EQ(P.Total, 20000);
    // Returning false cancels the save. It then returns false after exactly one call.
    return false;
  };
  EXPECT_FALSE(Grid.SaveToSpreadsheet(Path, Options));
  EXPECT_EQ(Calls, 1);
  QFile Old(Path);
  ASSERT_TRUE(Old.open(QIODevice::ReadOnly));
  EXPECT_EQ(Old.readAll(), QByteArray("old contents"));
  // Counting hidden files as well checks that only the old file is left, with nothing else beside
  // it.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
