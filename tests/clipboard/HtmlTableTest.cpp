// HTML tables as spreadsheets and browsers put them on the clipboard, and as
// the grid writes them.

#include "ClipboardSupport.h"
#include "HtmlFixtures.h"

#include <gtest/gtest.h>
#include <QMimeData>

namespace ClipboardTest {
namespace {

using MGrids::CellBlockFromHtml;
using MGrids::CellBlockToHtml;
using MGrids::TCellBlockReading;

// The 2x2 span becomes the area {0,0,1,1}, and its covered cells come out empty. The second row's
// only cell lands in column 2 because columns 0 and 1 are covered from above. A cell holding only
// a BR is empty rather than "\n", and the entities are decoded.
TEST(HtmlFromSpreadsheet, SpansBecomeAreasWithTheirAlignment) {
  const TCellBlockReading Read = CellBlockFromHtml(SpreadsheetHtml);
  ASSERT_TRUE(Read.Ok) << Read.Error.toStdString();
  EXPECT_EQ(RowsOf(Read.Block),
            QStringList({"Merged & centred\t\tQ1", "\t\t42", "line one\nline two\t\t<tag> \"q\""}));
  EXPECT_EQ(Read.Block.Areas, std::vector<TGridRect>({{0, 0, 1, 1}}));
  EXPECT_EQ(Read.Block.Align(0, 0), MGrids::TO_CENTERCENTER);
  // ALIGN=LEFT with no VALIGN reads as top-left, so the vertical default is top.
  EXPECT_EQ(Read.Block.Align(2, 0), MGrids::TO_TOPLEFT);
  EXPECT_EQ(Read.Block.Align(2, 1), MGrids::TO_BOTTOMRIGHT);
}

// A th counts as an ordinary cell. The indenting inside "Ann&nbsp;Lee" is trimmed, and the
// non-breaking space becomes a plain space. The two paragraphs join with "\n", and &#x21; becomes
// "!".
TEST(HtmlFromBrowser, HeadingCellsCountAndWhitespaceFolds) {
  const TCellBlockReading Read = CellBlockFromHtml(BrowserHtml);
  ASSERT_TRUE(Read.Ok) << Read.Error.toStdString();
  EXPECT_EQ(RowsOf(Read.Block), QStringList({"Name\tScores\t", "Ann Lee\t1\t2", "\t3\tfour\nlines!"}));
  EXPECT_EQ(Read.Block.Areas, std::vector<TGridRect>({{1, 0, 2, 0}, {0, 1, 0, 2}}));
  EXPECT_EQ(Read.Block.Align(1, 1), MGrids::TO_TOPRIGHT);
  // A cell with no alignment of its own gets TO_EDITCONTROL, unlike the spreadsheet's explicit
  // ALIGN=LEFT.
  EXPECT_EQ(Read.Block.Align(2, 1), MGrids::TO_EDITCONTROL);
}

struct THtmlCase {
  const char* Name;
  QString Html;
  QStringList Rows;
  // Expected merged rectangles as {Left, Top, Right, Bottom}, listed in the order the reader gives
  // them; the list is empty when no cell spans.
  std::vector<TGridRect> Areas;
};

class HtmlReading : public testing::TestWithParam<THtmlCase> {};

TEST_P(HtmlReading, GivesTheCells) {
  const TCellBlockReading Read = CellBlockFromHtml(GetParam().Html);
  ASSERT_TRUE(Read.Ok) << Read.Error.toStdString();
  EXPECT_EQ(RowsOf(Read.Block), GetParam().Rows);
  // The span cases fix how clashes are resolved. A colspan that runs into a column covered from
  // above is cut to one cell, and so leaves no area. A cell skips columns covered from above,
  // widening the table to 3. A rowspan past the last row is cut to the rows that exist. A span of
  // 0, of a non-number or of a negative value counts as 1.
  EXPECT_EQ(Read.Block.Areas, GetParam().Areas);
}

// The lambda names each test after Name, so names must stay unique and use only letters, digits
// and underscores, as gtest requires. An unknown entity and a bare "&" stay as written, while &#0;
// becomes U+FFFD. Text outside cells, comments, scripts, captions and every table after the first
// are dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlReading,
    testing::Values(
        THtmlCase{
            "Entities",
            "<table><tr><td>&amp;&lt;&gt;&quot;&#39;&#x41;&#65;&euro;&unknown; & &#0;</td></tr></table>",
            {QString::fromUtf8("&<>\"'AA\u20AC&unknown; & \uFFFD")},
            {}},
        THtmlCase{
            "LineBreaks", "<table><tr><td>a<br/>b<br></td><td>c<BR>\n</td></tr></table>", {"a\nb\tc"}, {}},
        THtmlCase{"WhitespaceFolds", "<table><tr><td>  a \n\t b  </td></tr></table>", {"a b"}, {}},
        THtmlCase{"KeptWhitespace",
                  "<table style=\"white-space:pre-wrap\"><tr><td>  a  b\tc\n</td></tr></table>",
                  {"  a  b\tc\n"},
                  {}},
        THtmlCase{"UnclosedCellsAndRows", "<table><tr><td>a<td>b<tr><td>c</table>", {"a\tb", "c\t"}, {}},
        THtmlCase{"CellsWithoutRow", "<table><td>a</td><td>b</td></table>", {"a\tb"}, {}},
        THtmlCase{"NestedTableGivesItsTexts",
                  "<table><tr><td>x<table><tr><td>in1</td><td>in2</td></tr><tr><td>in3</td></tr></table>"
                  "</td><td>y</td></tr></table>",
                  {"x\nin1 in2\nin3\ty"},
                  {}},
        THtmlCase{"SpanRunningIntoACellAboveIsCut",
                  "<table><tr><td>a</td><td rowspan=2>b</td></tr><tr><td colspan=3>c</td></tr></table>",
                  {"a\tb", "c\t"},
                  {{1, 0, 1, 1}}},
        THtmlCase{"CellsSkipColumnsCoveredFromAbove",
                  "<table><tr><td rowspan=2>a</td><td>b</td></tr><tr><td colspan=2>c</td></tr></table>",
                  {"a\tb\t", "\tc\t"},
                  {{0, 0, 0, 1}, {1, 1, 2, 1}}},
        THtmlCase{"RowSpanBeyondTheTableIsCut",
                  "<table><tr><td rowspan=5>a</td></tr><tr><td>b</td></tr></table>",
                  {"a\t", "\tb"},
                  {{0, 0, 0, 1}}},
        THtmlCase{"OddSpansCountAsOne",
                  "<table><tr><td colspan=0>a</td><td colspan=x rowspan=-3>b</td></tr></table>",
                  {"a\tb"},
                  {}},
        THtmlCase{"QuotedAttributeHoldingAnAngle",
                  "<table><tr><td title=\"a>b\" colspan='2'>t</td></tr></table>",
                  {"t\t"},
                  {{0, 0, 1, 0}}},
        THtmlCase{"TextOutsideCellsCommentsAndScriptsAreDropped",
                  "before<!-- <table><tr><td>no</td></tr></table> --><table>stray<tr>row "
                  "text<td>a<script>x()</script>"
                  "</td></tr><caption>cap</caption></table>after<table><tr><td>second</td></tr></table>",
                  {"a"},
                  {}},
        THtmlCase{"EmptyRowsKeepTheirPlace",
                  "<table><tr><td rowspan=2>a</td></tr><tr></tr><tr><td>b</td></tr></table>",
                  {"a", "", "b"},
                  {{0, 0, 0, 1}}}),
    [](const testing::TestParamInfo<THtmlCase>& Info) { return std::string(Info.param.Name); });

TEST(HtmlReadingErrors, NoTableOrNoCellIsRefusedWithAReason) {
  // Covers empty input, markup without a table, a table with no row, a row with no cell, and a
  // lone "<" in plain text.
  for (const char* Html :
       {"", "<p>just <b>text</b></p>", "<table></table>", "<table><tr></tr>", "plain < text"}) {
    const TCellBlockReading Read = CellBlockFromHtml(Html);
    EXPECT_FALSE(Read.Ok) << Html;
    EXPECT_FALSE(Read.Error.isEmpty()) << Html;
  }
}

TEST(HtmlWriting, AreasSpanAndCoveredCellsAreLeftOut) {
  // The area {0,0,1,1} covers "x" at (1,0) as well as the two empty cells of row 1, so these must
  // not be written.
  TCellBlock Block = BlockOf({"A&B\tx\t<y>", "\t\tz"}, {{0, 0, 1, 1}});
  Block.Align(0, 0) = MGrids::TO_BOTTOMRIGHT;
  const QString Html = CellBlockToHtml(Block);
  // Text is escaped, and the bottom-right alignment is written as two CSS properties on the
  // spanning cell.
  EXPECT_TRUE(Html.contains(
      "<tr><td colspan=\"2\" rowspan=\"2\" style=\"text-align:right;vertical-align:bottom\">A&amp;B</td>"
      "<td>&lt;y&gt;</td></tr>"))
      << Html.toStdString();
  // Row 1 keeps only "z", because its first two cells lie under the area.
  EXPECT_TRUE(Html.contains("<tr><td>z</td></tr>")) << Html.toStdString();
}

TEST(HtmlRoundTrip, TextsAreasAndAlignmentsComeBackExactly) {
  TCellBlock Block = TCellBlock::OfSize(3, 3);
  // Leading double spaces, a trailing newline and a tab would be changed by whitespace folding, so
  // exact equality shows the written HTML keeps them.
  Block.Text(0, 0) = QStringLiteral("  two  spaces");
  Block.Text(2, 0) = QStringLiteral("\"q\" & <t>");
  Block.Text(2, 1) = QStringLiteral("c");
  Block.Text(0, 2) = QStringLiteral("line\nbreak\n");
  Block.Text(1, 2) = QStringLiteral("tab\there");
  Block.Areas = {{0, 0, 1, 1}, {2, 1, 2, 2}};
  Block.Align(0, 0) = MGrids::TO_CENTERCENTER;
  Block.Align(1, 2) = MGrids::TO_TOPRIGHT;
  const TCellBlockReading Read = CellBlockFromHtml(CellBlockToHtml(Block));
  ASSERT_TRUE(Read.Ok) << Read.Error.toStdString();
  EXPECT_EQ(Read.Block.Texts, Block.Texts);
  EXPECT_EQ(Read.Block.Aligns, Block.Aligns);
  EXPECT_EQ(Read.Block.Areas, Block.Areas);
}

TEST(MimeData, HtmlFirstThenPlainTextWhenTheMarkupHoldsNoTable) {
  QMimeData Both;
  Both.setHtml("<table><tr><td>from html</td></tr></table>");
  Both.setText("from text");
  // When both formats are present, the table from the HTML wins over the plain text.
  EXPECT_EQ(RowsOf(MGrids::CellBlockFromMimeData(Both).Block), QStringList{"from html"});

  QMimeData Paragraph;
  Paragraph.setHtml("<p>a <b>word</b></p>");
  Paragraph.setText("a word");
  // HTML without a table gives way to the plain text rather than failing.
  EXPECT_EQ(RowsOf(MGrids::CellBlockFromMimeData(Paragraph).Block), QStringList{"a word"});

  QMimeData MarkupOnly;
  MarkupOnly.setHtml("<p>a <b>word</b></p>");
  const TCellBlockReading Read = MGrids::CellBlockFromMimeData(MarkupOnly);
  EXPECT_FALSE(Read.Ok);
  // With no plain text to fall back on, the HTML's own refusal and its exact message are returned.
  EXPECT_EQ(Read.Error, QStringLiteral("The HTML holds no table"));

  const TCellBlockReading Nothing = MGrids::CellBlockFromMimeData(QMimeData());
  EXPECT_FALSE(Nothing.Ok);
  EXPECT_FALSE(Nothing.Error.isEmpty());
}

}  // namespace
}  // namespace ClipboardTest
