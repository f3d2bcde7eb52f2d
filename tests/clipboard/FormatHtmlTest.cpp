// Cell formats in HTML tables: each kind written as inline styles and read
// back exactly, an area's alignment kept as the area's, and the forms other
// programs write (attributes, phrase tags, style sheets, other units and
// colour notations) read into formats.

#include "ClipboardSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace ClipboardTest {
namespace {

using MGrids::CellBlockFromHtml;
using MGrids::CellBlockToHtml;
using MGrids::TCellBlockReading;
using MGrids::TCellBorder;
using MGrids::TCellFormat;

// A block of one row whose cells carry Formats, one each.
TCellBlock RowOfFormats(const std::vector<TCellFormat>& Formats) {
  // Formats holds an entry per distinct format and FormatPlaces one index into it per cell, in row
  // order, so a one-row block needs exactly Formats.size() places.
  TCellBlock Block = TCellBlock::OfSize(static_cast<int>(Formats.size()), 1);
  // Entry 0 stays an empty format, so each cell's place below is shifted one past it: column 0
  // points at entry 1, column 1 at entry 2.
  Block.Formats.emplace_back();
  for (std::size_t I = 0; I < Formats.size(); ++I) {
    // Distinct texts t0, t1, ... make a column shifted on reading show in the text check as well
    // as in the format check.
    Block.Texts[I] = QStringLiteral("t%1").arg(I);
    Block.Formats.push_back(Formats[I]);
    // The place is a 16-bit index, so a block can name no more formats than that type can count.
    Block.FormatPlaces.push_back(static_cast<std::uint16_t>(I + 1));
  }
  return Block;
}

// With fills a default format through a callable, so each column below sets one field or a related
// pair and leaves every other field unset.
template <typename TSet>
TCellFormat With(TSet Set) {
  TCellFormat Format;
  Set(Format);
  return Format;
}

// Each column carries one kind of field, so a failure names the kind by its column; the false
// values check that an explicit false is written and read back as false rather than dropped as
// unset.
TEST(FormatHtml, EveryKindOfFieldComesBackExactly) {
  using namespace MGrids;
  std::vector<TCellFormat> Formats{
      With([](TCellFormat& F) { F.Bold = true; }),
      With([](TCellFormat& F) { F.Bold = false; }),
      With([](TCellFormat& F) { F.Italic = true; }),
      With([](TCellFormat& F) {
        F.Underline = true;
        F.StrikeOut = true;
      }),
      With([](TCellFormat& F) {
        // Both decorations set to false must come back as false, not as absent.
        F.Underline = false;
        F.StrikeOut = false;
      }),
      With([](TCellFormat& F) { F.StrikeOut = true; }),
      With([](TCellFormat& F) { F.FontFamily = QString::fromUtf8("It's \"Serif\" & <Co>\\"); }),
      With([](TCellFormat& F) { F.PointSize = 10.5; }),
      With([](TCellFormat& F) { F.PointSize = 0.1; }),
      With([](TCellFormat& F) { F.TextColor = QColor(18, 52, 86); }),
      With([](TCellFormat& F) { F.FillColor = QColor(255, 0, 0, 51); }),
      With([](TCellFormat& F) { F.HorizontalAlignment = Qt::AlignHCenter; }),
      With([](TCellFormat& F) { F.VerticalAlignment = Qt::AlignBottom; }),
      With([](TCellFormat& F) {
        F.HorizontalAlignment = Qt::AlignRight;
        F.VerticalAlignment = Qt::AlignVCenter;
      }),
      With([](TCellFormat& F) { F.WrapText = true; }),
      With([](TCellFormat& F) { F.WrapText = false; }),
  };
  // Loops over every border style; Style % 4 spreads them over the four edges in turn, and Style *
  // 30 gives each its own red: a style whose value is 5 lands on edge 1 with red 150.
  for (int Style = blsNone; Style <= blsDouble; ++Style)
    Formats.push_back(With([&](TCellFormat& F) {
      F.Borders[Style % 4] = TCellBorder{static_cast<TBorderLineStyle>(Style), QColor(Style * 30, 0, 99)};
    }));
  // The block is written to HTML and read back, and the two are compared column by column.
  const TCellBlock Block = RowOfFormats(Formats);
  const QString Html = CellBlockToHtml(Block);
  const TCellBlockReading Read = CellBlockFromHtml(Html);
  ASSERT_TRUE(Read.Ok) << Read.Error.toStdString();
  // The column count is checked first, so indexing Read.Block by the written block's columns stays
  // in range.
  ASSERT_EQ(Read.Block.ColCount, Block.ColCount);
  for (int Col = 0; Col < Block.ColCount; ++Col) {
    // The written markup is printed with the failing column, so the style that did not round-trip
    // can be found in it.
    EXPECT_EQ(Read.Block.Format(Col, 0), Block.Format(Col, 0)) << Col << ": " << Html.toStdString();
    EXPECT_EQ(Read.Block.Text(Col, 0), Block.Text(Col, 0));
  }
}

TEST(FormatHtml, AnUnformattedBlockWritesNoStyles) {
  TCellBlock Block = BlockOf({"a\tb"});
  // The block carries a single empty format that both cells point at.
  Block.Formats = {TCellFormat{}};
  // One place per cell of the one-row, two-column block, both naming the empty entry 0.
  Block.FormatPlaces = {0, 0};
  // An empty format must write no style attribute at all.
  EXPECT_FALSE(CellBlockToHtml(Block).contains(QStringLiteral("<td style")));
  // A block that carries no formats writes the same.
  EXPECT_EQ(CellBlockToHtml(Block), CellBlockToHtml(BlockOf({"a\tb"})));
}

TEST(FormatHtml, AnAreaKeepsItsAlignmentAsTheAreasOwn) {
  // A 3 by 2 block: the area covers columns 0-1 of both rows, and column 2 holds single cells.
  TCellBlock Block = BlockOf({"area\t\tsingle", "\t\t"}, {{0, 0, 1, 1}});
  TCellFormat Right;
  Right.HorizontalAlignment = Qt::AlignRight;
  Right.Bold = true;
  Block.Formats = {TCellFormat{}, Right};
  // Places run row by row: row 0 is 1, 0, 1, giving the area's top-left cell and the single cell
  // at column 2 the Right format; row 1 is all empty.
  Block.FormatPlaces = {1, 0, 1, 0, 0, 0};
  // The area's own alignment is set on its top-left cell, the cell whose alignment the area uses.
  Block.Align(0, 0) = MGrids::TO_CENTERLEFT;
  const TCellBlockReading Read = CellBlockFromHtml(CellBlockToHtml(Block));
  ASSERT_TRUE(Read.Ok);
  // The area shows its text centred on the right, as it did: the format's
  // axis over the area's.
  EXPECT_EQ(Read.Block.Align(0, 0), MGrids::TO_CENTERRIGHT);
  TCellFormat Bold;
  Bold.Bold = true;
  // The horizontal alignment moves out of the top-left cell's format into the area's alignment, so
  // only Bold stays there.
  EXPECT_EQ(Read.Block.Format(0, 0), Bold);
  EXPECT_EQ(Read.Block.Format(2, 0), Right) << "a single cell keeps its format's alignment";
}

// Name labels the case for printing and for the instance name; Expected fills a default format
// with exactly the fields the reading must give, leaving the rest unset.
struct TReadCase {
  const char* Name;
  QString Html;
  std::function<void(TCellFormat&)> Expected;
};

// gtest calls this to print a case, so a failing instance shows its name instead of the bytes of
// its members.
void PrintTo(const TReadCase& C, std::ostream* Out) { *Out << C.Name; }

class FormatReading : public testing::TestWithParam<TReadCase> {};

// The first cell must read as exactly the expected format, with no extra fields set, and
// FormatProblem must find nothing in it, so a reading never yields a format the grid would refuse.
TEST_P(FormatReading, GivesTheFirstCellItsFormat) {
  const TCellBlockReading Read = CellBlockFromHtml(GetParam().Html);
  ASSERT_TRUE(Read.Ok) << Read.Error.toStdString();
  TCellFormat Expected;
  GetParam().Expected(Expected);
  EXPECT_EQ(Read.Block.Format(0, 0), Expected) << GetParam().Html.toStdString();
  EXPECT_EQ(MGrids::FormatProblem(Read.Block.Format(0, 0)), QString());
}

// Wraps one cell's markup in a one-row table with no styles of its own, so only the cell decides
// its format.
QString Table(const QString& Cell) {
  return QStringLiteral("<table><tr>") + Cell + QStringLiteral("</tr></table>");
}

using namespace MGrids;

// The last argument names each instance by its case's Name; gtest instance names may hold only
// letters, digits and underscores, as every Name here does.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormatReading,
    testing::Values(
        TReadCase{"NumericWeightAndStyle", Table("<td style=\"font-weight:700;font-style:oblique\">x</td>"),
                  [](TCellFormat& F) {
                    // Weight 700 reads as bold, and oblique counts as italic.
                    F.Bold = true;
                    F.Italic = true;
                  }},
        TReadCase{"LightWeight", Table("<td style='font-weight: 400 !important'>x</td>"),
                  [](TCellFormat& F) { F.Bold = false; }},
        TReadCase{"BgcolorAttribute", Table("<td bgcolor=\"#FFCC00\">x</td>"),
                  [](TCellFormat& F) { F.FillColor = QColor(255, 204, 0); }},
        TReadCase{"BgcolorWithoutHash", Table("<td BGCOLOR=ffcc00>x</td>"),
                  [](TCellFormat& F) { F.FillColor = QColor(255, 204, 0); }},
        TReadCase{"PhraseTags", Table("<td>a <b>b</b> <i>c</i> <u>d</u> <s>e</s></td>"),
                  [](TCellFormat& F) {
                    // Each phrase tag sets its field even though it wraps only part of the cell's
                    // text.
                    F.Bold = true;
                    F.Italic = true;
                    F.Underline = true;
                    F.StrikeOut = true;
                  }},
        TReadCase{"OtherPhraseTags", Table("<td><strong><em><strike>x</strike></em></strong></td>"),
                  [](TCellFormat& F) {
                    // strong, em and strike read like b, i and s, here nested inside each other.
                    F.Bold = true;
                    F.Italic = true;
                    F.StrikeOut = true;
                  }},
        TReadCase{"FontTag", Table("<td><FONT COLOR=\"#FF0000\" FACE=\"Liberation Serif\">x</FONT></td>"),
                  [](TCellFormat& F) {
                    // Tag and attribute names are read case-insensitively.
                    F.TextColor = QColor(255, 0, 0);
                    F.FontFamily = QStringLiteral("Liberation Serif");
                  }},
        TReadCase{"SpanStyle", Table("<td><span style=\"text-decoration:underline\">x</span></td>"),
                  [](TCellFormat& F) { F.Underline = true; }},
        TReadCase{"PointBordersOfAnotherProgram",
                  Table("<td style=\"border-top:.5pt solid windowtext;border-bottom:1.0pt solid windowtext;"
                        "border-left:2.0pt double windowtext;border-right:thin dashed red\">x</td>"),
                  [](TCellFormat& F) {
                    // Point widths pick the line: .5pt is thin, 1.0pt medium, and double at 2.0pt
                    // stays double; windowtext reads as black, and the keyword thin gives a thin
                    // dashed line.
                    F.Borders[ceTop] = TCellBorder{blsThin, Qt::black};
                    F.Borders[ceBottom] = TCellBorder{blsMedium, Qt::black};
                    F.Borders[ceLeft] = TCellBorder{blsDouble, Qt::black};
                    F.Borders[ceRight] = TCellBorder{blsDashed, Qt::red};
                  }},
        TReadCase{"BorderShorthandAndNone",
                  Table("<td style=\"border:3px dotted #00f;border-left:none\">x</td>"),
                  [](TCellFormat& F) {
                    // The shorthand sets all four edges, then the later border-left:none overrides
                    // only the left edge, with black as its colour.
                    for (auto& Edge : F.Borders) Edge = TCellBorder{blsDotted, QColor(0, 0, 255)};
                    F.Borders[ceLeft] = TCellBorder{blsNone, Qt::black};
                  }},
        TReadCase{
            "LinesByWidth",
            Table("<td style=\"border-top:solid 1px;border-bottom:2px ridge;border-right:5px solid\">x</td>"),
            [](TCellFormat& F) {
              // Solid lines are chosen by width: 1px thin, 2px medium, 5px thick; ridge at 2px
              // reads like solid, and a line with no colour reads black.
              F.Borders[ceTop] = TCellBorder{blsThin, Qt::black};
              F.Borders[ceBottom] = TCellBorder{blsMedium, Qt::black};
              F.Borders[ceRight] = TCellBorder{blsThick, Qt::black};
            }},
        TReadCase{"FamilyListAndPoints",
                  Table("<td style=\"font-size:11.0pt;font-family:Calibri, sans-serif\">x</td>"),
                  [](TCellFormat& F) {
                    // Only the first family of the list is kept, and the point size is taken as
                    // written.
                    F.PointSize = 11.0;
                    F.FontFamily = QStringLiteral("Calibri");
                  }},
        TReadCase{"QuotedFamilyInEntities",
                  Table("<td style=\"font-family:&quot;Times New Roman&quot;,serif\">x</td>"),
                  [](TCellFormat& F) { F.FontFamily = QStringLiteral("Times New Roman"); }},
        TReadCase{"Pixels", Table("<td style=\"font-size:16px\">x</td>"),
                  [](TCellFormat& F) { F.PointSize = 12.0; }},
        TReadCase{"RgbNotations",
                  Table("<td style=\"color:rgb(255, 0, 0);background-color:rgba(0,0,255,0.5)\">x</td>"),
                  [](TCellFormat& F) {
                    // The rgba alpha of 0.5 becomes 128 out of 255.
                    F.TextColor = QColor(255, 0, 0);
                    F.FillColor = QColor(0, 0, 255, 128);
                  }},
        TReadCase{"NamedColourAndShortHex", Table("<td style=\"color:Navy;background:#abc\">x</td>"),
                  [](TCellFormat& F) {
                    // Named colours are matched without regard to case, and #abc expands each
                    // digit by doubling it into AA, BB, CC; the background shorthand sets the
                    // fill.
                    F.TextColor = QColor(0, 0, 128);
                    F.FillColor = QColor(0xAA, 0xBB, 0xCC);
                  }},
        TReadCase{"NoWrap", Table("<td style=\"white-space:nowrap\">x</td>"),
                  [](TCellFormat& F) { F.WrapText = false; }},
        TReadCase{"AlignAttributes", Table("<td align=right valign=middle>x</td>"),
                  [](TCellFormat& F) {
                    // The middle keyword reads as vertical centring.
                    F.HorizontalAlignment = Qt::AlignRight;
                    F.VerticalAlignment = Qt::AlignVCenter;
                  }},
        TReadCase{"RowUnderCell",
                  "<table><tr style=\"background-color:#eeeeee;font-weight:bold\" align=center>"
                  "<td style=\"font-weight:normal\">x</td></tr></table>",
                  [](TCellFormat& F) {
                    // The row's styles reach its cells, but the cell's own font-weight:normal
                    // beats the row's bold, leaving an explicit false; the row's align attribute
                    // centres horizontally.
                    F.FillColor = QColor(0xEE, 0xEE, 0xEE);
                    F.Bold = false;
                    F.HorizontalAlignment = Qt::AlignHCenter;
                  }},
        TReadCase{"StyleSheetClasses",
                  "<html><head><style><!--\ntd {color:green; font-size:10pt}\n.xl65\n\t{font-weight:700;\n"
                  "\tcolor:#0000FF;} /* a comment {color:red} */ td.plain {font-style:italic}\n-->"
                  "</style></head><body><table><tr><td class=\"other xl65\">x</td></tr></table>",
                  [](TCellFormat& F) {
                    // The td rule gives 10pt and green, and the .xl65 rule, matched from a class
                    // list of two names, overrides the colour with blue and adds bold; the
                    // commented rule is skipped, and td.plain does not match this cell.
                    F.Bold = true;
                    F.TextColor = QColor(0, 0, 255);
                    F.PointSize = 10.0;
                  }},
        TReadCase{"InlineOverClassOverAttribute",
                  "<style>.a{background-color:red}</style><table><tr>"
                  "<td class=a bgcolor=yellow style=\"background-color:blue\">x</td></tr></table>",
                  [](TCellFormat& F) { F.FillColor = QColor(0, 0, 255); }},
        TReadCase{"WhatCannotBeReadIsPassedOver",
                  Table("<td style=\"color:notacolor;font-size:-3pt;font-size:x-small;border-top:5px wavy;"
                        "font-family:'';background:url(x.png);text-align:left right;:;;foo\" "
                        "bgcolor=\"#12345\"><font color=\"#ff\">x</font></td>"),
                  [](TCellFormat&) {}}),
    [](const testing::TestParamInfo<TReadCase>& Info) { return std::string(Info.param.Name); });

// Every cell of an HTML table gets a format place, even an empty one, while tab text carries none;
// this is why unstyled markup clears a target's formats where plain text leaves them.
TEST(FormatHtml, EveryCellOfATableCarriesAFormatPlaceEvenWithoutStyles) {
  const TCellBlockReading Read = CellBlockFromHtml("<table><tr><td>a</td><td><b>b</b></td></tr></table>");
  ASSERT_TRUE(Read.Ok);
  EXPECT_TRUE(Read.Block.CarriesFormats());
  EXPECT_TRUE(Read.Block.Format(0, 0).IsEmpty());
  EXPECT_EQ(Read.Block.Format(1, 0).Bold, std::optional<bool>(true));
  EXPECT_FALSE(MGrids::CellBlockFromTabText("a\tb").Block.CarriesFormats());
}

}  // namespace
}  // namespace ClipboardTest
