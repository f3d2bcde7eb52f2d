// Fitting columns and rows to their texts: single cells, line breaks,
// larger fonts, wrapped cells, merged areas spanning the fitted lines and
// others (in the fixed lines too), hidden lines, texts scrolled far away;
// one undo step; bad ranges; the double click on a sizing zone.

#include "FitGrid.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <map>
#include <string>

namespace {

using namespace FitZoomTest;
using MGrids::MakeGridRect;

// The same face as GridFont at 20 points: the metrics the expectations measure a cell in BigFont
// with.
QFont Bigger() {
  QFont Font = GridFont();
  Font.setPointSizeF(20);
  return Font;
}

// A cell format with a point size of 20, which matches Bigger(), so a cell in it can be measured
// outside the grid.
MGrids::TCellFormat BigFont() {
  MGrids::TCellFormat Format;
  Format.PointSize = 20;
  return Format;
}

// A cell format that wraps its text; the cases expect a wrapped text never to widen its column.
MGrids::TCellFormat Wrapped() {
  MGrids::TCellFormat Format;
  Format.WrapText = true;
  return Format;
}

// The cases that merge columns 1 and 2 rely on this text needing more than their 50 + 1 + 50 = 101
// pixels, so the area asks for extra room.
const QString AreaText = QStringLiteral("merged text far wider than two columns");

// The default grid for the cases: 4 columns, 8 rows of 50 x 20, one fixed
// row and column, one-pixel lines, and texts in cells the cases leave alone.
struct FitCase {
  // Names the generated test and, when it holds "HiddenRow", lets the cross-axis check skip a
  // hidden row.
  std::string Name;
  // True fits columns with AutoFitColumns, false fits rows with AutoFitRows.
  bool Cols;
  // First and Last form the inclusive range handed to the fit.
  int First;
  int Last;
  std::function<void(FitGrid&)> Build;
  // The sizes of the lines that the case checks, after the fit.
  std::function<std::map<int, int>()> Expected;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const FitCase& Case, std::ostream* Out) { *Out << Case.Name; }

class FitCases : public testing::TestWithParam<FitCase> {};

TEST_P(FitCases, LinesTakeTheSizesTheirTextsNeed) {
  const FitCase& Case = GetParam();
  ShownFitGrid Shown(4, 8);
  FitGrid& Grid = *Shown.Grid;
  // Texts in lines no case fits start the grid non-empty.
  Grid.SetCells(0, 7, QStringLiteral("elsewhere, never fitted"));
  // Build runs after the shared text, so a case can still put cells, formats and areas on top of
  // it.
  Case.Build(Grid);
  if (Case.Cols) {
    Grid.AutoFitColumns(Case.First, Case.Last);
  } else {
    Grid.AutoFitRows(Case.First, Case.Last);
  }
  // Expected is called only after the fit; it measures with GridFont and Bigger, so it reads
  // nothing from the grid.
  for (const auto& [Index, Size] : Case.Expected())
    EXPECT_EQ(Case.Cols ? Grid.ColWidths(Index) : Grid.RowHeights(Index), Size)
        << (Case.Cols ? "column " : "row ") << Index;
  // The other axis never changes.
  const bool HidesCrossLine = Case.Name.find("HiddenRow") != std::string::npos && Case.Cols;
  // The cross check loops over every line of the other axis. Only a column fit in a "HiddenRow"
  // case has a cross line of 0 (the row the case hid), and only that size is skipped.
  for (int I = 0; I < (Case.Cols ? Grid.RowCount() : Grid.ColCount()); ++I) {
    const int Size = Case.Cols ? Grid.RowHeights(I) : Grid.ColWidths(I);
    if (!(HidesCrossLine && Size == 0)) {
      EXPECT_EQ(Size, Case.Cols ? 20 : 50) << "cross line " << I;
    }
  }
}

// The name generator uses Name as it stands, so each Name must be a unique, valid test identifier.
INSTANTIATE_TEST_SUITE_P(
    FitToContent, FitCases,
    testing::Values(
        FitCase{"WidestTextOfTheColumnWins", true, 1, 1,
                [](FitGrid& G) {
                  G.SetCells(1, 1, QStringLiteral("ab"));
                  // Column 1 holds "ab" and this text, so the wider one sets its width.
                  G.SetCells(1, 3, QStringLiteral("a much wider text"));
                  // This text is the widest of all but lies in column 2, outside the range 1..1,
                  // so column 2 stays 50.
                  G.SetCells(2, 2, QStringLiteral("a text of another column, wider still"));
                },
                [] {
                  // The width is the widest line plus an inset on each side: a text 100 pixels
                  // wide gives 104.
                  return std::map<int, int>{{1, FitWidth(QStringLiteral("a much wider text"))}, {2, 50}};
                }},
        FitCase{"TheWidestLineOfAMultiLineText", true, 1, 2,
                [](FitGrid& G) { G.SetCells(1, 2, QStringLiteral("short\nthe longest line\nmid")); },
                [] {
                  // Column 2 holds no text and keeps its width.
                  return std::map<int, int>{{1, FitWidth(QStringLiteral("the longest line"))}, {2, 50}};
                }},
        FitCase{"AFormatsLargerFontIsMeasured", true, 2, 2,
                [](FitGrid& G) {
                  G.SetCells(2, 1, QStringLiteral("Big"));
                  // Only this cell in column 2 is in the 20-point font; the same word at row 4 is
                  // in the grid font, and the larger measure wins.
                  G.SetCellFormat(2, 1, BigFont());
                  G.SetCells(2, 4, QStringLiteral("Big"));
                },
                [] {
                  return std::map<int, int>{{2, FitWidth(QStringLiteral("Big"), Bigger())}};
                }},
        FitCase{"AWrappedCellLeavesTheWidthToTheOthers", true, 1, 2,
                [](FitGrid& G) {
                  G.SetCells(1, 1, QStringLiteral("a long text that wraps in its cell"));
                  // Column 1's wrapped text is left out of the fit, so the plain "abc" below it
                  // sets the width alone.
                  G.SetCellFormat(1, 1, Wrapped());
                  G.SetCells(1, 2, QStringLiteral("abc"));
                  G.SetCells(2, 2, QStringLiteral("wrapped alone"));
                  // Column 2 holds only a wrapped text, so there is nothing to fit and it keeps
                  // 50.
                  G.SetCellFormat(2, 2, Wrapped());
                },
                [] {
                  return std::map<int, int>{{1, FitWidth(QStringLiteral("abc"))}, {2, 50}};
                }},
        FitCase{"AnAreasExtraRoomGoesToTheOneFittedColumn", true, 1, 1,
                [](FitGrid& G) {
                  // The area covers columns 1 and 2 of row 2; its text goes in the area's top-left
                  // cell.
                  G.MergeCells(1, 2, 2, 2);
                  G.SetCells(1, 2, AreaText);
                },
                // Column 2 and the line between give 51 of the room.
                [] {
                  // Worked number: if the area needs 240, column 2 and its line already give 51,
                  // so column 1 becomes 189.
                  return std::map<int, int>{{1, FitWidth(AreaText) - 51}, {2, 50}};
                }},
        FitCase{"AnAreasExtraRoomIsSharedByItsFittedColumns", true, 1, 3,
                [](FitGrid& G) {
                  G.MergeCells(1, 2, 2, 2);
                  G.SetCells(1, 2, AreaText);
                },
                [] {
                  // Subtracting 1 drops the one line inside the area, and adding 1 rounds the
                  // halving up. A need of 241 gives shares of 120 (120 + 1 + 120 = 241). A need of
                  // 240 also gives 120 each. Column 3 lies in the range but holds no text.
                  const int Share = (FitWidth(AreaText) - 1 + 1) / 2;
                  return std::map<int, int>{{1, Share}, {2, Share}, {3, 50}};
                }},
        FitCase{"AnAreaInTheFixedRowCounts", true, 1, 2,
                [](FitGrid& G) {
                  // The same area placed in the fixed row 0 must be fitted like one in a scrolling
                  // row.
                  G.MergeCells(1, 0, 2, 0);
                  G.SetCells(1, 0, AreaText);
                },
                [] {
                  const int Share = (FitWidth(AreaText) - 1 + 1) / 2;
                  return std::map<int, int>{{1, Share}, {2, Share}};
                }},
        FitCase{"AColumnBesideAnAreaIsNotWidenedByIt", true, 3, 3,
                [](FitGrid& G) {
                  // Only column 3 is fitted, and it lies beside the area, so neither of the area's
                  // columns is touched.
                  G.MergeCells(1, 2, 2, 2);
                  G.SetCells(1, 2, AreaText);
                },
                [] {
                  return std::map<int, int>{{1, 50}, {2, 50}, {3, 50}};
                }},
        FitCase{"AnAreaThatFitsAlreadyAsksNothing", true, 1, 1,
                [](FitGrid& G) {
                  // Column 2 is widened before the merge, so the test expects the area to need no
                  // room from column 1, which fits its own "x" alone.
                  G.SetColWidths(2, 400);
                  G.MergeCells(1, 2, 2, 2);
                  G.SetCells(1, 2, AreaText);
                  G.SetCells(1, 4, QStringLiteral("x"));
                },
                [] {
                  return std::map<int, int>{{1, FitWidth(QStringLiteral("x"))}, {2, 400}};
                }},
        FitCase{"AHiddenColumnStaysHiddenAndItsAreaPartnerTakesTheRoom", true, 1, 3,
                [](FitGrid& G) {
                  // Column 1 is hidden at 0 and holds a text, yet the fit must keep it at 0.
                  G.SetColWidths(1, 0);
                  G.SetCells(1, 1, QStringLiteral("hidden text"));
                  G.MergeCells(1, 2, 2, 2);
                  G.SetCells(1, 2, AreaText);
                },
                // The hidden column's line still lies across the area.
                [] {
                  // With column 1 at 0, column 2 takes all the room except the one line that lies
                  // between them.
                  return std::map<int, int>{{1, 0}, {2, FitWidth(AreaText) - 1}};
                }},
        FitCase{"TextInAHiddenRowDoesNotWidenItsColumn", true, 1, 1,
                [](FitGrid& G) {
                  // Row 5 is hidden; its long text must not count, and this case's name makes the
                  // cross check skip row 5's height of 0.
                  G.SetRowHeights(5, 0);
                  G.SetCells(1, 5, QStringLiteral("a hidden row's long text"));
                  G.SetCells(1, 1, QStringLiteral("ab"));
                },
                [] {
                  return std::map<int, int>{{1, FitWidth(QStringLiteral("ab"))}};
                }},
        FitCase{"LineBreaksSetTheRowHeight", false, 3, 3,
                [](FitGrid& G) { G.SetCells(1, 3, QStringLiteral("a\nb\nc")); },
                [] {
                  // Three lines make three font heights plus both insets: a height of 15 gives 49.
                  // Row 2 holds no text and keeps 20.
                  return std::map<int, int>{{3, FitHeight(3)}, {2, 20}};
                }},
        FitCase{"AFormatsLargerFontSetsTheRowHeight", false, 1, 6,
                [](FitGrid& G) {
                  G.SetCells(2, 4, QStringLiteral("X"));
                  // Row 4 holds this 20-point text and a plain "x" in column 1, so the big font
                  // sets its height.
                  G.SetCellFormat(2, 4, BigFont());
                  G.SetCells(1, 4, QStringLiteral("x"));
                  G.SetCells(1, 5, QStringLiteral("x"));
                },
                [] {
                  // Row 5 holds only plain text; row 6 lies in the range but is empty and keeps
                  // its 20.
                  return std::map<int, int>{{4, FitHeight(1, Bigger())}, {5, FitHeight(1)}, {6, 20}};
                }},
        FitCase{"AnAreasExtraHeightGoesToTheOneFittedRow", false, 1, 1,
                [](FitGrid& G) {
                  // The area covers column 1 across rows 1 and 2, and only row 1 is fitted.
                  G.MergeCells(1, 1, 1, 2);
                  G.SetCells(1, 1, QStringLiteral("a\nb\nc\nd"));
                },
                [] {
                  // Row 2 and the line between give 21 of the four lines' height; row 1 takes the
                  // rest.
                  return std::map<int, int>{{1, FitHeight(4) - 21}, {2, 20}};
                }},
        FitCase{"AnAreasExtraHeightIsSharedByItsFittedRows", false, 0, 7,
                [](FitGrid& G) {
                  // The range 0..7 covers every row, the fixed row and row 7's own text included;
                  // only rows 1 to 3 are checked.
                  G.MergeCells(1, 1, 2, 2);
                  G.SetCells(1, 1, QStringLiteral("a\nb\nc\nd"));
                },
                [] {
                  // Same rounding as the column case: drop the one line inside the area, then
                  // halve with the rounding up.
                  const int Share = (FitHeight(4) - 1 + 1) / 2;
                  return std::map<int, int>{{1, Share}, {2, Share}, {3, 20}};
                }},
        FitCase{"AHiddenRowStaysHidden", false, 1, 3,
                [](FitGrid& G) {
                  // Row 2 is hidden and holds two lines; it stays 0, while row 3 with the same
                  // text grows to two lines.
                  G.SetRowHeights(2, 0);
                  G.SetCells(1, 2, QStringLiteral("a\nb"));
                  G.SetCells(1, 3, QStringLiteral("a\nb"));
                },
                [] {
                  return std::map<int, int>{{2, 0}, {3, FitHeight(2)}};
                }}),
    [](const testing::TestParamInfo<FitCase>& Info) { return Info.param.Name; });

TEST(FitToContent, TextsScrolledFarOutOfViewCount) {
  // A 100000-row grid whose text at row 99000 lies far below any drawn row, so the fit must read
  // rows that are never painted.
  ShownFitGrid Shown(4, 100000);
  Shown.Grid->SetCells(2, 99000, QStringLiteral("far down below the view"));
  Shown.Grid->SetCells(2, 3, QStringLiteral("near"));
  // The fit runs over columns 0..3; only column 2 has texts, and the far text is its wider one.
  Shown.Grid->AutoFitColumns(0, 3);
  EXPECT_EQ(Shown.Grid->ColWidths(2), FitWidth(QStringLiteral("far down below the view")));
  // Columns without a text keep their widths.
  EXPECT_EQ(Shown.Grid->ColWidths(1), 50);
}

TEST(FitToContent, AFittedColumnDrawsItsCentredTextOnOneLine) {
  // Centred text wraps in a cell narrower than it: a fit one pixel short
  // would show as a second line.
  ShownFitGrid Shown(4, 4);
  FitGrid& Grid = *Shown.Grid;
  MGrids::TCellFormat Centred;
  Centred.HorizontalAlignment = Qt::AlignHCenter;
  // The format centres the text horizontally in cell (2, 2).
  Grid.SetCellFormat(2, 2, Centred);
  Grid.SetCells(2, 2, QStringLiteral("centred words in a row"));
  // An 80-pixel row leaves room for several lines, so a wrap to a second line would leave ink
  // below the first.
  Grid.SetRowHeights(2, 80);
  Grid.AutoFitColumns(2, 2);
  ASSERT_TRUE(Shown.Show());
  const QImage Image = Shown.Shot();
  const MGrids::TRect Cell = Grid.CellRect(2, 2);
  // Top starts at the cell's bottom and Bottom at its top, so any dark pixel found swaps their
  // order; the assert after the scan checks for that.
  int Top = Cell.Bottom, Bottom = Cell.Top;
  for (int Y = Cell.Top; Y < Cell.Bottom; ++Y)
    for (int X = Cell.Left; X < Cell.Right; ++X)
      if (qGray(Image.pixel(X, Y)) < 128) {
        Top = std::min(Top, Y);
        Bottom = std::max(Bottom, Y);
      }
  ASSERT_LE(Top, Bottom) << "no text drawn";
  // The ink must span no more than one line of the grid font.
  EXPECT_LE(Bottom - Top + 1, QFontMetrics(GridFont()).height());
}

TEST(FitToContent, AWrappedTextsRowShowsAllItsLinesAndNoMore) {
  // The row fits the text wrapped at its column's width: every line shows
  // (as in a row taller than any text) and the row ends one inset below it.
  ShownFitGrid Shown(4, 4, {300, 400});
  FitGrid& Grid = *Shown.Grid;
  Grid.SetCells(2, 2, QStringLiteral("one two three four five six seven"));
  Grid.SetCellFormat(2, 2, Wrapped());
  ASSERT_TRUE(Shown.Show());
  // Returns the lowest row with dark pixels, counted from the cell's top, or -1 if the cell holds
  // no ink.
  const auto InkRows = [&] {
    const QImage Image = Shown.Shot();
    const MGrids::TRect Cell = Grid.CellRect(2, 2);
    int Bottom = -1;
    for (int Y = Cell.Top; Y < Cell.Bottom; ++Y)
      for (int X = Cell.Left; X < Cell.Right; ++X)
        if (qGray(Image.pixel(X, Y)) < 128) Bottom = std::max(Bottom, Y - Cell.Top);
    return Bottom;
  };
  // A 300-pixel row is taller than the wrapped text, so AllLines is where the ink of every line
  // ends.
  Grid.SetRowHeights(2, 300);
  const int AllLines = InkRows();
  Grid.AutoFitRows(2, 2);
  const int Height = Grid.RowHeights(2);
  // After the fit the ink must end at the same row: no line is cut off.
  EXPECT_EQ(InkRows(), AllLines);
  // The fitted height is whole lines plus two insets: with a height of 15, three lines give 49.
  EXPECT_EQ((Height - 2 * Inset) % QFontMetrics(GridFont()).height(), 0);
  EXPECT_GT(Height, AllLines);
  // The row must end less than one line below the last ink, so no empty line is added.
  EXPECT_LT(Height - AllLines, QFontMetrics(GridFont()).height());
  EXPECT_EQ(Grid.ColWidths(2), 50) << "a wrapped text never widens its column";
}

TEST(FitToContent, OneUndoStepPutsEverySizeBackExactly) {
  ShownFitGrid Shown(5, 6);
  FitGrid& Grid = *Shown.Grid;
  QUndoStack Stack;
  Grid.SetUndoStack(&Stack);
  // Column 1 gets an odd width and column 3 is hidden, so the undo must bring back values that
  // differ from the default.
  Grid.SetColWidths(1, 37);
  Grid.SetColWidths(3, 0);
  Grid.SetCells(1, 1, QStringLiteral("one text"));
  Grid.SetCells(2, 2, QStringLiteral("another, longer text"));
  Grid.SetCells(3, 2, QStringLiteral("hidden"));
  // An area without text covers columns 1 to 4 of row 4; it must not disturb the restore.
  Grid.MergeCells(1, 4, 4, 4);
  // The set-up steps are dropped from the stack, so the count below holds only the fit.
  Stack.clear();
  // Column 0 is read from the grid because the test never sets it.
  const std::vector<int> Before{Grid.ColWidths(0), 37, 50, 0, 50};
  Grid.AutoFitColumns(0, 4);
  // The whole fit over five columns must be recorded as a single command.
  ASSERT_EQ(Stack.count(), 1);
  const std::vector<int> After{Grid.ColWidths(0), Grid.ColWidths(1), Grid.ColWidths(2), Grid.ColWidths(3),
                               Grid.ColWidths(4)};
  // At least one width must change, or the undo and redo checks below would prove nothing.
  EXPECT_NE(After, Before);
  Stack.undo();
  EXPECT_EQ((std::vector<int>{Grid.ColWidths(0), Grid.ColWidths(1), Grid.ColWidths(2), Grid.ColWidths(3),
                              Grid.ColWidths(4)}),
            Before);
  Stack.redo();
  EXPECT_EQ((std::vector<int>{Grid.ColWidths(0), Grid.ColWidths(1), Grid.ColWidths(2), Grid.ColWidths(3),
                              Grid.ColWidths(4)}),
            After);
  // A fit that changes nothing records nothing.
  Grid.AutoFitColumns(0, 4);
  // The second fit runs over the same texts and widths, so it changes nothing and must add no
  // command.
  EXPECT_EQ(Stack.count(), 1);
}

TEST(FitToContent, RangesOutsideTheGridAreErrorsThatChangeNothing) {
  ShownFitGrid Shown(4, 6);
  FitGrid& Grid = *Shown.Grid;
  QUndoStack Stack;
  Grid.SetUndoStack(&Stack);
  Grid.SetCells(1, 1, QStringLiteral("a text wider than fifty pixels"));
  // Each of these ranges goes one line past the grid (columns 0..3, rows 0..5) or starts below 0.
  const std::vector<std::function<void()>> Bad{
      [&] { Grid.AutoFitColumns(-1, 1); }, [&] { Grid.AutoFitColumns(1, 4); },
      [&] { Grid.AutoFitRows(-2, 0); }, [&] { Grid.AutoFitRows(0, 6); }};
  // Each bad range must throw EInvalidGridOperation.
  for (const auto& Fit : Bad) EXPECT_THROW(Fit(), MGrids::EInvalidGridOperation);
  // A range with First past Last that stays inside the grid is no error; it fits nothing.
  Grid.AutoFitColumns(3, 1);
  Grid.AutoFitRows(5, 0);
  EXPECT_EQ(Grid.ColWidths(1), 50);
  EXPECT_EQ(Grid.RowHeights(1), 20);
  // Neither the throwing fits nor the reversed ones may leave an undo step.
  EXPECT_EQ(Stack.count(), 0);
}

// A double click where a person would start sizing a line: the zone
// around a column's line in the heading row, a row's in the heading column.
struct DoubleClickCase {
  std::string Name;
  // The point in viewport pixels where the double click lands.
  QPoint At;
  // The width column 1 must have afterwards, or -1 for its fitted width; Row1Height works the same
  // for row 1.
  int Col1Width;
  int Row1Height;
};

void PrintTo(const DoubleClickCase& Case, std::ostream* Out) { *Out << Case.Name; }

class DoubleClicks : public testing::TestWithParam<DoubleClickCase> {};

// The cases click on column 1's line, 3 pixels beside it, and on row 1's line; each of these fits
// its line. Clicks in the middle of a heading cell, or where both lines cross inside the scrolling
// cells, fit nothing.
TEST_P(DoubleClicks, OnASizingZoneFitThatLine) {
  const DoubleClickCase& Case = GetParam();
  ShownFitGrid Shown(4, 6);
  FitGrid& Grid = *Shown.Grid;
  // Both sizing options are turned on; without them a double click fits nothing, as the next test
  // shows.
  Grid.SetOptions(Grid.Options() + MGrids::TGridOptions{MGrids::goColSizing, MGrids::goRowSizing});
  // Cell (1, 1) has two lines, so the column fit is set by its longer line and the row fit by the
  // two-line height.
  Grid.SetCells(1, 1, QStringLiteral("first\nsecond line, long"));
  // Column 2 holds a text too, so any spill of the fit into the next column would show as a width
  // other than 50.
  Grid.SetCells(2, 1, QStringLiteral("x"));
  ASSERT_TRUE(Shown.ShowActive());
  QTest::mouseDClick(Grid.viewport(), Qt::LeftButton, {}, Case.At);
  // A -1 in a case stands for the fitted size, which is measured here.
  const int Width = Case.Col1Width < 0 ? FitWidth(QStringLiteral("second line, long")) : Case.Col1Width;
  const int Height = Case.Row1Height < 0 ? FitHeight(2) : Case.Row1Height;
  EXPECT_EQ(Grid.ColWidths(1), Width);
  EXPECT_EQ(Grid.RowHeights(1), Height);
  EXPECT_EQ(Grid.ColWidths(2), 50);
}

// Column 1 spans x = 51 .. 100 with its line at 101; row 1 spans
// y = 21 .. 40 with its line at 41.
INSTANTIATE_TEST_SUITE_P(FitToContent, DoubleClicks,
                         testing::Values(DoubleClickCase{"OnAColumnsLine", {101, 10}, -1, 20},
                                         DoubleClickCase{"BesideAColumnsLine", {98, 10}, -1, 20},
                                         DoubleClickCase{"OnARowsLine", {10, 41}, 50, -1},
                                         DoubleClickCase{"InsideAHeadingCell", {75, 10}, 50, 20},
                                         DoubleClickCase{"OnAScrolledCell", {101, 41}, 50, 20}),
                         [](const testing::TestParamInfo<DoubleClickCase>& Info) { return Info.param.Name; });

TEST(FitToContent, ADoubleClickWithoutSizingOptionsFitsNothing) {
  ShownFitGrid Shown(4, 6);
  FitGrid& Grid = *Shown.Grid;
  // Both sizing options are removed; the click lands on column 1's line, which fits the column
  // when the options are on.
  Grid.SetOptions(Grid.Options() - MGrids::TGridOptions{MGrids::goColSizing, MGrids::goRowSizing});
  Grid.SetCells(1, 1, QStringLiteral("a text wider than fifty pixels"));
  ASSERT_TRUE(Shown.ShowActive());
  QTest::mouseDClick(Grid.viewport(), Qt::LeftButton, {}, {101, 10});
  EXPECT_EQ(Grid.ColWidths(1), 50);
}

}  // namespace
