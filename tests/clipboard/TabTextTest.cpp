// Tab-separated text as spreadsheets put it on the clipboard.

#include "ClipboardSupport.h"

#include <gtest/gtest.h>

namespace ClipboardTest {
namespace {

using MGrids::CellBlockFromTabText;
using MGrids::CellBlockToTabText;

// In a 3 by 2 block, "plain" and the empty cell (1,1) are written bare. A tab, line break or quote
// makes the text quoted, with any inner quotes doubled, and every row ends with "\n".
TEST(TabTextWriting, QuotesOnlyTextsHoldingTabsLineBreaksOrQuotes) {
  TCellBlock Block = TCellBlock::OfSize(3, 2);
  Block.Text(0, 0) = QStringLiteral("plain");
  Block.Text(1, 0) = QStringLiteral("a\tb");
  Block.Text(2, 0) = QStringLiteral("say \"hi\"");
  Block.Text(0, 1) = QStringLiteral("two\nlines");
  Block.Text(2, 1) = QStringLiteral("end");
  EXPECT_EQ(CellBlockToTabText(Block),
            QStringLiteral("plain\t\"a\tb\"\t\"say \"\"hi\"\"\"\n\"two\nlines\"\t\tend\n"));
}

// The area {0,0,1,1} covers the top-left 2 by 2 cells. Its text "A" is written once, in the
// top-left cell, and the three covered cells are written empty.
TEST(TabTextWriting, AMergedAreaIsItsTextOnceWithTheCoveredCellsEmpty) {
  const TCellBlock Block = BlockOf({"A\t\tc", "\t\td"}, {{0, 0, 1, 1}});
  EXPECT_EQ(CellBlockToTabText(Block), QStringLiteral("A\t\tc\n\t\td\n"));
}

// One reading case holds the test name, the clipboard text and the expected rows, each row's cells
// joined by tabs as RowsOf gives them.
struct TReadCase {
  const char* Name;
  QString Text;
  QStringList Rows;
};

class TabTextReading : public testing::TestWithParam<TReadCase> {};

// Tab text carries no merged areas, so every successful reading must come back with an empty Areas
// list.
TEST_P(TabTextReading, GivesTheCells) {
  const MGrids::TCellBlockReading Read = CellBlockFromTabText(GetParam().Text);
  ASSERT_TRUE(Read.Ok) << Read.Error.toStdString();
  EXPECT_EQ(RowsOf(Read.Block), GetParam().Rows);
  EXPECT_TRUE(Read.Block.Areas.empty());
}

// Name becomes the suffix of each test's name. The cases show three rules. A final line break ends
// the last row instead of starting a new one. Short rows are padded to the widest row. A quote
// opens a quoted text only at the start of a cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabTextReading,
    testing::Values(
        TReadCase{"OneCell", "x", {"x"}},
        TReadCase{"TrailingBreakMakesNoRow", "a\tb\nc\td\n", {"a\tb", "c\td"}},
        TReadCase{"TrailingCrLfMakesNoRow", "a\r\nb\r\n", {"a", "b"}},
        TReadCase{"EmptyLineInsideIsARow", "a\n\nb", {"a", "", "b"}},
        TReadCase{"EmptyLastRowBeforeTheBreak", "a\n\n", {"a", ""}},
        TReadCase{"OnlyABreakIsOneEmptyCell", "\n", {""}},
        TReadCase{"TrailingTabIsAnEmptyCell", "a\t", {"a\t"}},
        TReadCase{"ShortRowsAreFilled", "a\tb\tc\nd", {"a\tb\tc", "d\t\t"}},
        TReadCase{"QuotedTab", "\"x\ty\"\tz", {"x\ty\tz"}},
        TReadCase{"DoubledQuotes", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
        TReadCase{"QuotedLineBreakStaysInTheCell", "\"two\nlines\"\tb\nc", {"two\nlines\tb", "c\t"}},
        TReadCase{"QuotedCrLfBecomesOneBreak", "\"a\r\nb\"", {"a\nb"}},
        TReadCase{"QuoteInsideAPlainText", "5\" screen", {"5\" screen"}},
        TReadCase{"TextAfterAClosingQuoteIsTakenAsWritten", "\"Hello\" world\tx", {"\"Hello\" world\tx"}},
        TReadCase{"QuotedEmptyText", "\"\"\tb", {"\tb"}}),
    [](const testing::TestParamInfo<TReadCase>& Info) { return std::string(Info.param.Name); });

// Both an empty string and a quote left open to the end give Ok false with a non-empty Error.
TEST(TabTextReadingErrors, EmptyTextAndUnclosedQuoteAreRefusedWithAReason) {
  for (const QString& Text : {QString(), QStringLiteral("a\t\"open\nb")}) {
    const MGrids::TCellBlockReading Read = CellBlockFromTabText(Text);
    EXPECT_FALSE(Read.Ok) << Text.toStdString();
    EXPECT_FALSE(Read.Error.isEmpty());
  }
}

// The nine awkward texts are placed with I % 3 as the column and I / 3 as the row, so index 5,
// "trail\t", goes to (2,1). Writing and then reading must give back the same texts.
TEST(TabTextRoundTrip, WritingThenReadingGivesTheSameTexts) {
  TCellBlock Block = TCellBlock::OfSize(3, 3);
  const QString Texts[] = {"", "\"", "\t", "\n", "a\"\"b", " lead", "trail\t", "x\ny\tz", "\"q\""};
  for (int I = 0; I < 9; ++I) Block.Text(I % 3, I / 3) = Texts[I];
  const MGrids::TCellBlockReading Read = CellBlockFromTabText(CellBlockToTabText(Block));
  ASSERT_TRUE(Read.Ok);
  EXPECT_EQ(Read.Block.Texts, Block.Texts);
}

}  // namespace
}  // namespace ClipboardTest
