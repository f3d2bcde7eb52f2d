// Formats through the clipboard between grids: a copied block carries what
// its cells show and pastes it exactly, over the target's formats; plain
// text leaves the target's formats; a cut takes the formats along; a paste
// whose formats the grid cannot hold changes nothing.

#include "ClipboardSupport.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ClipboardTest {
namespace {

using MGrids::TCellBorder;
using MGrids::TCellFormat;
using namespace MGrids;

// Set on the area's top-left cell in the source.
TCellFormat Bold() {
  TCellFormat F;
  F.Bold = true;
  return F;
}

// Used as the source's format for all of row 2.
TCellFormat Banded() {
  TCellFormat F;
  F.FillColor = QColor(230, 240, 255);
  F.TextColor = QColor(20, 20, 120);
  F.Italic = true;
  return F;
}

// Used as the source's format for column 4 and as every target cell's format; WrapText is set to
// an explicit false.
TCellFormat Framed() {
  TCellFormat F;
  F.FontFamily = QStringLiteral("Serif");
  F.PointSize = 12.5;
  F.Borders[ceBottom] = TCellBorder{blsDouble, Qt::red};
  F.WrapText = false;
  return F;
}

// What the cells of Block show, row by row.
std::vector<TCellFormat> Shown(const ClipGrid& Grid, const TGridRect& Block) {
  // Collects what each cell shows in row order, the same order for both grids, so two blocks
  // compare position by position.
  std::vector<TCellFormat> Formats;
  for (int Row = Block.Top; Row <= Block.Bottom; ++Row)
    for (int Col = Block.Left; Col <= Block.Right; ++Col)
      Formats.push_back(Grid.EffectiveCellFormat(Col, Row));
  return Formats;
}

// Two grids of other shapes, whose cells start with texts and formats of
// their own: rows and columns swapped would show.
class FormatPaste : public testing::Test {
 protected:
  // QRect takes left, top, width and height, so QRect(1, 1, 4, 3) outlines columns 1-4 and rows
  // 1-3, the same cells as TGridRect{1, 1, 4, 3} copied below.
  void SetUp() override {
    Source.SetColCount(7);
    Source.SetRowCount(9);
    Source.Fill({1, 1}, {"head\t\tx\ty", "a\tb\tc\td", "e\tf\tg\th"});
    Source.MergeCells(1, 1, 2, 1);
    Source.SetCellFormat(1, 1, Bold());
    Source.SetRowFormat(2, Banded());
    Source.SetColFormat(4, Framed());
    Source.SetBlockOutline(QRect(1, 1, 4, 3), TCellBorder{blsMedium, Qt::darkBlue});
    Target.SetColCount(11);
    Target.SetRowCount(6);
    Target.Fill({0, 0}, {"t\tt\tt\tt\tt\tt", "t\tt\tt\tt\tt\tt"});
    // QRect(0, 0, 11, 6) covers the whole 11 by 6 grid, so every target cell starts framed.
    Target.SetCellFormats(QRect(0, 0, 11, 6), Framed());
  }

  ClipGrid Source;
  ClipGrid Target;
};

TEST_F(FormatPaste, ACopiedBlockPastesWithTheFormatsItsCellsShowed) {
  const TGridRect Copied{1, 1, 4, 3};
  const std::unique_ptr<QMimeData> Data = Source.BlockMimeData(Copied);
  // The HTML flavour carries the formats as inline styles.
  ASSERT_TRUE(Data->html().contains(QStringLiteral("font-weight:bold"))) << Data->html().toStdString();
  Target.Select({5, 2, 5, 2});
  ASSERT_TRUE(Target.PasteMimeData(*Data)) << Target.LastPasteError().toStdString();
  // A 4 by 3 block pasted at (5, 2) spans columns 5-8 and rows 2-4; the area (1, 1)-(2, 1) lands
  // as (5, 2)-(6, 2).
  const TGridRect Pasted{5, 2, 8, 4};
  EXPECT_EQ(Shown(Target, Pasted), Shown(Source, Copied));
  EXPECT_EQ(Target.Shown(Pasted), Source.Shown(Copied));
  EXPECT_EQ(SortedAreas(Target), std::vector<TGridRect>({{5, 2, 6, 2}}));
  // Around the block the target keeps its own.
  EXPECT_EQ(Target.CellFormat(4, 2), Framed());
  EXPECT_EQ(Target.CellFormat(9, 4), Framed());
  EXPECT_EQ(Target.CellFormat(5, 5), Framed());
}

TEST_F(FormatPaste, AClippedAreaCarriesTheAreasFormatAndItsCoveredCellsNone) {
  // The block starts at (2, 1), a covered cell of the area (1, 1)-(2, 1), so the clipped area's
  // top-left in the block takes the area's format from (1, 1).
  const TCellBlock Block = Source.CellBlockOf({2, 1, 3, 2});
  ASSERT_TRUE(Block.CarriesFormats());
  EXPECT_EQ(Block.Format(0, 0), Source.EffectiveCellFormat(1, 1));
  EXPECT_EQ(Block.Format(0, 1), Source.EffectiveCellFormat(2, 2));
  EXPECT_EQ(Block.Format(1, 1), Source.EffectiveCellFormat(3, 2));
  const TCellBlock Whole = Source.CellBlockOf({1, 1, 2, 1});
  // Copied whole, the area's covered cell carries an empty format.
  EXPECT_TRUE(Whole.Format(1, 0).IsEmpty());
}

TEST_F(FormatPaste, PlainTextKeepsTheTargetsFormats) {
  QMimeData Data;
  Data.setText(QStringLiteral("p\tq\nr\ts\n"));
  Target.Select({2, 3, 2, 3});
  ASSERT_TRUE(Target.PasteMimeData(Data));
  EXPECT_EQ(Target.Shown({2, 3, 3, 4}), QStringList({"p\tq", "r\ts"}));
  // Texts change but all four cells still show Framed.
  EXPECT_EQ(Shown(Target, {2, 3, 3, 4}), std::vector<TCellFormat>(4, Framed()));
}

TEST_F(FormatPaste, MarkupWithoutStylesLeavesItsCellsUnformatted) {
  QMimeData Data;
  Data.setHtml(QStringLiteral("<table><tr><td>p</td><td><b>q</b></td></tr></table>"));
  Target.Select({2, 3, 2, 3});
  ASSERT_TRUE(Target.PasteMimeData(Data));
  // The unstyled cell's empty format replaces Framed; the bold one gets Bold, and (4, 3) past the
  // two pasted cells keeps Framed.
  EXPECT_TRUE(Target.CellFormat(2, 3).IsEmpty());
  EXPECT_EQ(Target.CellFormat(3, 3), Bold());
  EXPECT_EQ(Target.CellFormat(4, 3), Framed());
}

TEST_F(FormatPaste, AGridWithoutFormatsGetsNoneFromUnstyledMarkup) {
  ClipGrid Plain;
  QMimeData Data;
  Data.setHtml(QStringLiteral("<table><tr><td>p</td><td>q</td></tr></table>"));
  // The q at (2, 1) shows the paste took place, yet the grid holds no formats afterwards.
  ASSERT_TRUE(Plain.PasteMimeData(Data));
  EXPECT_EQ(Plain.Cells(2, 1), QStringLiteral("q"));
  EXPECT_FALSE(Plain.HasFormats());
}

TEST_F(FormatPaste, ACutTakesTheFormatsAlong) {
  Source.Select({1, 2, 2, 2});
  Source.CutToClipboard();
  // Cutting clears the cells' own formats.
  EXPECT_TRUE(Source.CellFormat(1, 2).IsEmpty());
  EXPECT_TRUE(Source.CellFormat(2, 2).IsEmpty());
  // The row's format is the row's, not the cut cells'.
  EXPECT_EQ(Source.RowFormat(2), Banded());
  Target.Select({0, 5, 0, 5});
  ASSERT_TRUE(Target.PasteFromClipboard());
  // The clipboard held what the cut cells showed: source (1, 2) lies on the outline's left edge,
  // so its copy at (0, 5) carries the row's format plus that border; (2, 2) had no outline edge.
  TCellFormat Edge = Banded();
  Edge.Borders[ceLeft] = TCellBorder{blsMedium, Qt::darkBlue};
  EXPECT_EQ(Target.CellFormat(0, 5), Edge);
  EXPECT_EQ(Target.CellFormat(1, 5), Banded());
}

TEST_F(FormatPaste, FormatsTheGridCannotHoldRefuseThePasteAndChangeNothing) {
  // 65535 distinct text colours plus the empty entry 0 give 65536 formats, and 65535 places plus
  // one 0 cover the 256 by 256 cells.
  constexpr int Distinct = 0xFFFF;
  TCellBlock Block = TCellBlock::OfSize(256, 256);
  Block.Formats.emplace_back();
  for (int I = 1; I <= Distinct; ++I) {
    TCellFormat F;
    F.TextColor = QColor::fromRgb(static_cast<QRgb>(I));
    Block.Formats.push_back(F);
    Block.FormatPlaces.push_back(static_cast<std::uint16_t>(I));
  }
  Block.FormatPlaces.push_back(0);
  Block.Text(0, 0) = QStringLiteral("never");
  const std::vector<TCellFormat> Before = Shown(Target, {0, 0, 10, 5});
  // The refused paste sets an error and leaves every format and text as it was.
  EXPECT_FALSE(Target.PasteCellBlock(Block, {0, 0}));
  EXPECT_FALSE(Target.LastPasteError().isEmpty());
  EXPECT_EQ(Shown(Target, {0, 0, 10, 5}), Before);
  EXPECT_EQ(Target.Cells(0, 0), QStringLiteral("t"));
}

TEST_F(FormatPaste, BlocksWithFormatsOutOfPlaceAreRefused) {
  TCellBlock Block = BlockOf({"a\tb"});
  Block.Formats = {TCellFormat{}};
  // The first refusal has a place naming entry 1 of a one-entry list, the second one place for two
  // cells, and the third a format with a negative point size.
  Block.FormatPlaces = {0, 1};
  EXPECT_FALSE(Target.PasteCellBlock(Block, {1, 1}));
  Block.FormatPlaces = {0};
  EXPECT_FALSE(Target.PasteCellBlock(Block, {1, 1}));
  TCellFormat Invalid;
  Invalid.PointSize = -2;
  Block.Formats = {TCellFormat{}, Invalid};
  Block.FormatPlaces = {0, 1};
  EXPECT_FALSE(Target.PasteCellBlock(Block, {1, 1}));
  EXPECT_EQ(Target.Cells(1, 1), QStringLiteral("t"));
}

}  // namespace
}  // namespace ClipboardTest
