// Copying blocks of a string grid to the clipboard and pasting them back:
// texts and merged areas land relative to the target, clipped at the edges
// or growing the grid, over areas that are split first.

#include "ClipboardSupport.h"
#include "Counters.h"
#include "HtmlFixtures.h"
#include "ShownWindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>

namespace ClipboardTest {
namespace {

using MGrids::NoMergedRect;

class GridClipboard : public testing::Test {
 protected:
  // A 10 by 10 grid, so edge cases meet at column and row 10.
  void SetUp() override {
    Grid.SetColCount(10);
    Grid.SetRowCount(10);
  }

  // A null string leaves its flavour out, so a case can offer HTML only, text only or both; {}
  // gives a null string, and the clipboard takes ownership of Data.
  static void PutOnClipboard(const QString& Html, const QString& Text) {
    auto* Data = new QMimeData;
    if (!Html.isNull()) Data->setHtml(Html);
    if (!Text.isNull()) Data->setText(Text);
    QGuiApplication::clipboard()->setMimeData(Data);
  }

  // A block with a merged area and a text hidden under it:
  //   A  (A) c
  //  (A) (A) d
  //   e   f  g
  void FillSample(TGridCoord At) {
    // The text hidden sits at At.X + 1 and is covered once the 2 by 2 area is merged.
    Grid.Fill(At, {"A\thidden\tc", "\t\td", "e\tf\tg"});
    Grid.MergeCells(At.X, At.Y, At.X + 1, At.Y + 1);
  }

  ClipGrid Grid;
};

TEST_F(GridClipboard, CopiedBlockPastesElsewhereWithItsAreasAndTexts) {
  FillSample({1, 1});
  Grid.Select({1, 1, 3, 3});
  Grid.CopyToClipboard();
  // Covered cells copy as empty texts, and each row, the last included, ends with a line break.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A\t\tc\n\t\td\ne\tf\tg\n"));

  Grid.Select({5, 6, 5, 6});
  ASSERT_TRUE(Grid.PasteFromClipboard()) << Grid.LastPasteError().toStdString();
  // Pasted at (5, 6), everything moves by (4, 5): the area (1, 1)-(2, 2) lands as (5, 6)-(6, 7).
  EXPECT_EQ(Grid.Shown({5, 6, 7, 8}), QStringList({"A\t\tc", "\t\td", "e\tf\tg"}));
  EXPECT_EQ(SortedAreas(Grid), std::vector<TGridRect>({{1, 1, 2, 2}, {5, 6, 6, 7}}));
  // The text hidden under the copied area is not copied.
  Grid.SplitCells(5, 6);
  EXPECT_EQ(Grid.Cells(6, 6), QString());
}

TEST_F(GridClipboard, SelectionIsWidenedToTheAreasItMeets) {
  // FillSample at (2, 2) merges (2, 2)-(3, 3), so the current cell (3, 3) lies inside it and the
  // copied block is the area's 2 by 2.
  FillSample({2, 2});
  // The current cell inside an area selects the whole area.
  Grid.Select({3, 3, 3, 3});
  Grid.CopyToClipboard();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A\t\n\t\n"));
  // And a paste lands at the area's top-left cell.
  PutOnClipboard({}, QStringLiteral("x\ty"));
  // The selection is still the area, so the paste starts at (2, 2) and splits the area it covers.
  ASSERT_TRUE(Grid.PasteFromClipboard());
  EXPECT_EQ(Grid.Shown({2, 2, 3, 2}), QStringList({"x\ty"}));
  EXPECT_EQ(Grid.MergedAreaAt(2, 2), NoMergedRect);
}

TEST_F(GridClipboard, AnAreaReachingOutOfTheCopiedBlockIsCopiedClippedWithItsText) {
  Grid.SetCells(2, 2, QStringLiteral("M"));
  // The block (3, 3)-(5, 5) meets the area (2, 2)-(4, 4) at (3, 3)-(4, 4), which becomes (0,
  // 0)-(1, 1) in block terms, with the area's text M moved to its clipped top-left.
  Grid.MergeCells(2, 2, 4, 4);
  const TCellBlock Block = Grid.CellBlockOf({3, 3, 5, 5});
  EXPECT_EQ(RowsOf(Block), QStringList({"M\t\t", "\t\t", "\t\t"}));
  EXPECT_EQ(Block.Areas, std::vector<TGridRect>({{0, 0, 1, 1}}));
}

TEST_F(GridClipboard, SpreadsheetTablePastesAsAreasWithTheirAlignment) {
  // The text flavour is passed over because the HTML is read when both are offered.
  PutOnClipboard(SpreadsheetHtml, QStringLiteral("ignored"));
  Grid.Select({4, 2, 4, 2});
  ASSERT_TRUE(Grid.PasteFromClipboard()) << Grid.LastPasteError().toStdString();
  EXPECT_EQ(Grid.Shown({4, 2, 6, 4}),
            QStringList({"Merged & centred\t\tQ1", "\t\t42", "line one\nline two\t\t<tag> \"q\""}));
  EXPECT_EQ(SortedAreas(Grid), std::vector<TGridRect>({{4, 2, 5, 3}}));
  MGrids::TMrgedCellInfo Info;
  // Asking at the covered cell (5, 3) still gives the area's information.
  ASSERT_TRUE(Grid.GetMergedInfo(5, 3, Info));
  EXPECT_EQ(Info.MergedTextAlign, MGrids::TO_CENTERCENTER);
}

TEST_F(GridClipboard, BrowserTablePastesAsAreas) {
  PutOnClipboard(BrowserHtml, {});
  Grid.Select({1, 1, 1, 1});
  ASSERT_TRUE(Grid.PasteFromClipboard()) << Grid.LastPasteError().toStdString();
  EXPECT_EQ(Grid.Shown({1, 1, 3, 3}), QStringList({"Name\tScores\t", "Ann Lee\t1\t2", "\t3\tfour\nlines!"}));
  EXPECT_EQ(SortedAreas(Grid), std::vector<TGridRect>({{2, 1, 3, 1}, {1, 2, 1, 3}}));
}

TEST_F(GridClipboard, TabTextWithQuotedTabsAndLineBreaksPastes) {
  // A quoted field may hold tabs and line breaks, and a doubled quote inside it reads as one
  // quote; rows end with CR LF.
  PutOnClipboard({}, QStringLiteral("\"a\tb\"\t\"two\nlines\"\r\n\"say \"\"hi\"\"\"\tplain\r\n"));
  Grid.Select({1, 1, 1, 1});
  ASSERT_TRUE(Grid.PasteFromClipboard());
  EXPECT_EQ(Grid.Cells(1, 1), QStringLiteral("a\tb"));
  EXPECT_EQ(Grid.Cells(2, 1), QStringLiteral("two\nlines"));
  EXPECT_EQ(Grid.Cells(1, 2), QStringLiteral("say \"hi\""));
  EXPECT_EQ(Grid.Cells(2, 2), QStringLiteral("plain"));
  // The final line break makes no third row.
  EXPECT_EQ(Grid.Cells(1, 3), QString());
}

TEST_F(GridClipboard, PasteIsClippedAtTheGridsEdges) {
  // A 4 by 3 block at (8, 8) in a 10 by 10 grid fits only columns 8-9 and rows 8-9; its second
  // area would land at (10, 10)-(11, 10).
  const TCellBlock Block = BlockOf({"a\t\tb\tc", "\t\td\te", "f\tg\th\ti"}, {{0, 0, 1, 1}, {2, 2, 3, 2}});
  ASSERT_TRUE(Grid.PasteCellBlock(Block, {8, 8}));
  EXPECT_EQ(Grid.ColCount(), 10);
  EXPECT_EQ(Grid.RowCount(), 10);
  EXPECT_EQ(Grid.Shown({8, 8, 9, 9}), QStringList({"a\t", "\t"}));
  // The area cut to the grid; the other lay wholly outside.
  EXPECT_EQ(SortedAreas(Grid), std::vector<TGridRect>({{8, 8, 9, 9}}));
  EXPECT_EQ(Grid.Cells(10, 8), QString());
}

TEST_F(GridClipboard, PasteGrowsTheGridWhenAsked) {
  Grid.SetPasteGrowsGrid(true);
  const TCellBlock Block = BlockOf({"a\t\tb\tc", "\t\td\te", "f\tg\th\ti"}, {{0, 0, 1, 1}, {2, 2, 3, 2}});
  ASSERT_TRUE(Grid.PasteCellBlock(Block, {8, 8}));
  // With growth the grid needs 8 + 4 = 12 columns and 8 + 3 = 11 rows.
  EXPECT_EQ(Grid.ColCount(), 12);
  EXPECT_EQ(Grid.RowCount(), 11);
  // The i lands at (11, 10), a covered cell of the area (10, 10)-(11, 10), so it reads empty.
  EXPECT_EQ(Grid.Shown({8, 8, 11, 10}), QStringList({"a\t\tb\tc", "\t\td\te", "f\tg\th\t"}));
  EXPECT_EQ(SortedAreas(Grid), std::vector<TGridRect>({{8, 8, 9, 9}, {10, 10, 11, 10}}));
}

TEST_F(GridClipboard, AreasMeetingTheTargetAreSplitFirstAndTheirOutsideTextsStay) {
  Grid.SetCells(3, 3, QStringLiteral("partly"));
  Grid.MergeCells(3, 3, 5, 5);
  Grid.SetCells(6, 6, QStringLiteral("inside"));
  Grid.MergeCells(6, 6, 7, 6);
  Grid.SetCells(8, 1, QStringLiteral("apart"));
  Grid.MergeCells(8, 1, 9, 2);
  // The target (5, 5)-(7, 6) meets the corner (5, 5) of the first area and all of the second, so
  // both are split; the area at (8, 1) lies apart and stays, as does the text partly at (3, 3).
  ASSERT_TRUE(Grid.PasteCellBlock(BlockOf({"p\tq\tr", "s\tt\tu"}), {5, 5}));
  EXPECT_EQ(SortedAreas(Grid), std::vector<TGridRect>({{8, 1, 9, 2}}));
  EXPECT_EQ(Grid.Cells(3, 3), QStringLiteral("partly"));
  EXPECT_EQ(Grid.Cells(4, 4), QString());
  EXPECT_EQ(Grid.Shown({5, 5, 7, 6}), QStringList({"p\tq\tr", "s\tt\tu"}));
}

TEST_F(GridClipboard, AnAreaMayNotReachFromFixedIntoScrolledCells) {
  // As MergeCells refuses such an area, a paste at a fixed cell leaves it out.
  const TCellBlock Block = BlockOf({"a\t\tb", "\t\t"}, {{0, 0, 1, 1}});
  ASSERT_TRUE(Grid.PasteCellBlock(Block, {0, 0}));
  EXPECT_TRUE(Grid.MergedAreas().empty());
  EXPECT_EQ(Grid.Shown({0, 0, 2, 0}), QStringList({"a\t\tb"}));
}

TEST_F(GridClipboard, CutEmptiesTheTextsItCopiedAndKeepsTheAreas) {
  FillSample({1, 1});
  // The selection (2, 1)-(3, 3) meets the area (1, 1)-(2, 2), so it widens to (1, 1)-(3, 3).
  Grid.Select({2, 1, 3, 3});
  Grid.CutToClipboard();
  // The selection met the area, so it took the area whole.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A\t\tc\n\t\td\ne\tf\tg\n"));
  EXPECT_EQ(Grid.Shown({1, 1, 3, 3}), QStringList({"\t\t", "\t\t", "\t\t"}));
  EXPECT_EQ(SortedAreas(Grid), std::vector<TGridRect>({{1, 1, 2, 2}}));
}

TEST_F(GridClipboard, WhatReadsAsNoCellsPastesNothingAndSaysWhy) {
  FillSample({1, 1});
  const QStringList Before = Grid.Shown({0, 0, 9, 9});
  struct TCase {
    QString Html, Text, Error;
  } Cases[] = {
      {"<p>a paragraph</p>", {}, "The HTML holds no table"},
      {{}, "a\t\"never closed", "A quoted text is not closed"},
      {"<table><tr></tr></table>", {}, "The table has no cells"},
  };
  // Each case is refused with its own message, and the grid is left as it was.
  for (const TCase& Case : Cases) {
    PutOnClipboard(Case.Html, Case.Text);
    EXPECT_FALSE(Grid.PasteFromClipboard());
    EXPECT_EQ(Grid.LastPasteError(), Case.Error);
    EXPECT_EQ(Grid.Shown({0, 0, 9, 9}), Before);
  }
  // With nothing on the clipboard the paste is refused with some message.
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(Grid.PasteFromClipboard());
  EXPECT_FALSE(Grid.LastPasteError().isEmpty());
}

TEST_F(GridClipboard, BlocksThatCannotBePlacedAreRefused) {
  // Column 10 lies past the last column, row -1 before the first, the two areas share column 1,
  // the area reaches column 2 of a two-wide block, and the last block is empty.
  EXPECT_FALSE(Grid.PasteCellBlock(BlockOf({"a"}), {10, 1}));
  EXPECT_FALSE(Grid.PasteCellBlock(BlockOf({"a"}), {1, -1}));
  EXPECT_FALSE(Grid.PasteCellBlock(BlockOf({"a\tb\tc"}, {{0, 0, 1, 0}, {1, 0, 2, 0}}), {1, 1}));
  EXPECT_FALSE(Grid.PasteCellBlock(BlockOf({"a\tb"}, {{0, 0, 2, 0}}), {1, 1}));
  EXPECT_FALSE(Grid.PasteCellBlock(TCellBlock(), {1, 1}));
  EXPECT_TRUE(Grid.MergedAreas().empty());
  EXPECT_EQ(Grid.Cells(1, 1), QString());
}

TEST_F(GridClipboard, AlignmentsTravelInTheMarkup) {
  // The hook gives only cell (2, 1) an alignment, so only b's cell gets a style attribute in the
  // markup.
  Grid.OnTextAlignChange = [](Platform::TObject*, int ACol, int ARow, MGrids::TTextAlign& Align) {
    if (ACol == 2 && ARow == 1) Align = MGrids::TO_BOTTOMRIGHT;
  };
  Grid.Fill({1, 1}, {"a\tb"});
  const std::unique_ptr<QMimeData> Data = Grid.BlockMimeData({1, 1, 2, 1});
  EXPECT_TRUE(Data->html().contains("<td>a</td><td style=\"text-align:right;vertical-align:bottom\">b</td>"))
      << Data->html().toStdString();
}

TEST_F(GridClipboard, APasteAndACutAreEachOneUndoStep) {
  QUndoStack Stack;
  Grid.SetUndoStack(&Stack);
  FillSample({1, 1});
  Grid.SetCells(4, 4, QStringLiteral("z"));
  Grid.MergeCells(4, 4, 6, 6);
  const QStringList Before = Grid.Shown({0, 0, 9, 9});
  const std::vector<TGridRect> AreasBefore = SortedAreas(Grid);
  // Steps is taken after FillSample and the merge, so the counts below measure only the paste and
  // the cut.
  const int Steps = Stack.count();

  Grid.Select({1, 1, 3, 3});
  Grid.CopyToClipboard();
  // Over the area at (4, 4), which is split first.
  Grid.Select({3, 3, 3, 3});
  // The 3 by 3 block pasted at (3, 3) covers (3, 3)-(5, 5), which meets the area (4, 4)-(6, 6), so
  // that area is split within the same step.
  ASSERT_TRUE(Grid.PasteFromClipboard());
  const QStringList Pasted = Grid.Shown({0, 0, 9, 9});
  const std::vector<TGridRect> AreasPasted{{1, 1, 2, 2}, {3, 3, 4, 4}};
  EXPECT_EQ(SortedAreas(Grid), AreasPasted);
  EXPECT_EQ(Stack.count(), Steps + 1);
  Stack.undo();
  EXPECT_EQ(Grid.Shown({0, 0, 9, 9}), Before);
  EXPECT_EQ(SortedAreas(Grid), AreasBefore);
  Stack.redo();
  EXPECT_EQ(Grid.Shown({0, 0, 9, 9}), Pasted);
  EXPECT_EQ(SortedAreas(Grid), AreasPasted);

  Grid.Select({3, 3, 5, 5});
  Grid.CutToClipboard();
  EXPECT_EQ(Stack.count(), Steps + 2);
  Stack.undo();
  EXPECT_EQ(Grid.Shown({0, 0, 9, 9}), Pasted);

  // A paste that grew the grid takes the growth back too.
  Grid.SetPasteGrowsGrid(true);
  Grid.Select({8, 8, 8, 8});
  // The 3 by 3 block at (8, 8) needs 11 columns and 11 rows, so the grid grows.
  ASSERT_TRUE(Grid.PasteFromClipboard());
  EXPECT_EQ(Grid.ColCount(), 11);
  Stack.undo();
  EXPECT_EQ(Grid.ColCount(), 10);
  EXPECT_EQ(Grid.RowCount(), 10);
  // Detached before Stack, a local, goes out of scope while the fixture's grid outlives it.
  Grid.SetUndoStack(nullptr);
}

TEST(GridClipboardPainting, APasteRepaintsOnceAfterwardsNotCellByCell) {
  MGridsTest::TShownWindow<ClipGrid> Shown({400, 300});
  ASSERT_TRUE(Shown.Show());
  // Earlier paints are processed before counting starts, so the counter sees only the paste's.
  QApplication::processEvents();
  MGridsTest::PaintCounter Counter;
  Counter.Watch(Shown.Grid->viewport());
  ASSERT_TRUE(Shown.Grid->PasteCellBlock(BlockOf({"a\tb\tc", "d\te\tf"}, {{0, 0, 1, 1}}), {1, 1}));
  // No paint happens during the paste itself, and exactly one follows once events are processed.
  EXPECT_EQ(Counter.Paints, 0);
  QApplication::processEvents();
  EXPECT_EQ(Counter.Paints, 1);
}

}  // namespace
}  // namespace ClipboardTest
