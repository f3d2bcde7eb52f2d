// Random and mutated markup and text fed to the readers: whatever comes, a
// reader ends, and what it gives is a well-formed block, formats included,
// that a grid can paste; written blocks read back exactly.

#include "ClipboardSupport.h"

#include <gtest/gtest.h>
#include <QMimeData>

#include <random>

namespace ClipboardTest {
namespace {

using MGrids::TCellBlockReading;

// Seeds are fixed so a failure repeats; the failing input is printed.
constexpr unsigned Seed = 20261216;
// Each fuzz test runs this many rounds from its own seed, Seed plus 0 to 3.
constexpr int Rounds = 1500;

// A well-formed block: every cell has a text and an alignment, a place
// among formats the grid can hold (or the block carries none), the areas lie
// inside and share no cell, and the cells an area covers are empty.
testing::AssertionResult WellFormed(const TCellBlockReading& Read, const QString& Input) {
  // Appends the input to every failure, so a failing round can be replayed by hand.
  auto Failure = [&](const char* What) {
    return testing::AssertionFailure() << What << " for input: " << Input.toStdString();
  };
  // A refusal counts as well-formed only when it carries a reason.
  if (!Read.Ok)
    return Read.Error.isEmpty() ? Failure("refused without a reason") : testing::AssertionSuccess();
  const TCellBlock& Block = Read.Block;
  if (Block.ColCount < 1 || Block.RowCount < 1) return Failure("an empty block");
  // Multiplied in size_t so that large counts cannot overflow int.
  const std::size_t Cells = std::size_t(Block.ColCount) * Block.RowCount;
  if (Block.Texts.size() != Cells || Block.Aligns.size() != Cells) return Failure("a cell without text");
  // A block with formats needs one place per cell, each a valid index into Formats, and each
  // format must pass FormatProblem, which returns an empty text when the format is acceptable.
  if (Block.CarriesFormats()) {
    if (Block.FormatPlaces.size() != Cells) return Failure("a cell without a format");
    for (const std::uint16_t Place : Block.FormatPlaces)
      if (Place >= Block.Formats.size()) return Failure("a cell with no such format");
    for (const MGrids::TCellFormat& Format : Block.Formats)
      if (!MGrids::FormatProblem(Format).isEmpty()) return Failure("a format the grid refuses");
  }
  // Marks cells already claimed by an area, indexed row-major as Row * ColCount + Col.
  std::vector<bool> Covered(Cells);
  for (const TGridRect& Area : Block.Areas) {
    // An area must lie inside the block and run forward. A single-cell area, such as {2,1,2,1}, is
    // refused as well.
    if (Area.Left < 0 || Area.Top < 0 || Area.Right >= Block.ColCount || Area.Bottom >= Block.RowCount ||
        Area.Right < Area.Left || Area.Bottom < Area.Top ||
        (Area.Left == Area.Right && Area.Top == Area.Bottom))
      return Failure("an area outside the block");
    for (int Row = Area.Top; Row <= Area.Bottom; ++Row)
      for (int Col = Area.Left; Col <= Area.Right; ++Col) {
        if (Covered[std::size_t(Row) * Block.ColCount + Col]) return Failure("overlapping areas");
        Covered[std::size_t(Row) * Block.ColCount + Col] = true;
        // Only an area's top-left cell may hold text.
        if ((Col != Area.Left || Row != Area.Top) && !Block.Text(Col, Row).isEmpty())
          return Failure("text under an area");
      }
  }
  return testing::AssertionSuccess();
}

class Random {
 public:
  explicit Random(unsigned ASeed) : FEngine(ASeed) {}
  // Returns a value from 0 to N-1, so N must be at least 1; callers guard empty text and keep Left
  // below ColCount to ensure that.
  int Below(int N) { return std::uniform_int_distribution<int>(0, N - 1)(FEngine); }
  template <typename T, std::size_t N>
  const T& Pick(const T (&Items)[N]) {
    return Items[Below(static_cast<int>(N))];
  }

 private:
  std::mt19937 FEngine;
};

QString RandomHtml(Random& R) {
  // Fragments are glued at random, so tags, quotes, entities, comments and CSS are often cut off
  // midway. There are also huge spans, a lone surrogate entity and an invalid colour, all to reach
  // the reader's error paths.
  static const char* const Pieces[] = {"<table>",
                                       "</table>",
                                       "<tr>",
                                       "</tr>",
                                       "<td>",
                                       "</td>",
                                       "<th>",
                                       "</th>",
                                       "<td colspan=3>",
                                       "<td rowspan=4>",
                                       "<td colspan=\"1000\" rowspan=\"65534\">",
                                       "<td rowspan=0 colspan=>",
                                       "<tbody>",
                                       "<br>",
                                       "<p>",
                                       "</p>",
                                       "<script>",
                                       "</script>",
                                       "<!--",
                                       "-->",
                                       "<!DOCTYPE x>",
                                       "&amp;",
                                       "&#x1F600;",
                                       "&#",
                                       "&#xD800;",
                                       "&;",
                                       "&nbsp",
                                       "<",
                                       ">",
                                       "\"",
                                       "'",
                                       "=",
                                       "a",
                                       "text",
                                       " ",
                                       "\n",
                                       "\t",
                                       "<td style=",
                                       "text-align:center;vertical-align:bottom\">",
                                       "<TABLE style=\"white-space:pre\">",
                                       "</",
                                       "<caption>",
                                       "<b>",
                                       "<font color=\"#f00\" face=\"",
                                       "<span style=\"font-size:",
                                       "<td style=\"border:",
                                       "1px solid rgb(1,2,",
                                       " double ",
                                       "-3pt;",
                                       "1e308pt;",
                                       "font-family:'",
                                       "\\",
                                       "color:#12345;",
                                       "background:rgba(1,2,3,",
                                       "<td bgcolor=",
                                       "<style>td.c{font-weight:900} .d{",
                                       "</style>",
                                       "<td class=\"c d\">",
                                       "/*",
                                       "}",
                                       "\xC3\xA4"};
  QString Html;
  // Count can be 0, which gives empty markup, a case the reader must refuse.
  const int Count = R.Below(60);
  for (int I = 0; I < Count; ++I) Html += QString::fromUtf8(R.Pick(Pieces));
  return Html;
}

QString Mutated(Random& R, QString Text) {
  // Makes 1 to 8 edits and stops early once the text is empty, because Below needs a positive
  // bound.
  const int Edits = 1 + R.Below(8);
  for (int I = 0; I < Edits && !Text.isEmpty(); ++I) {
    const int At = R.Below(static_cast<int>(Text.size()));
    switch (R.Below(4)) {
      case 0:
        // Removes up to 20 characters; QString::remove stops at the end, so a count past it is
        // harmless.
        Text.remove(At, 1 + R.Below(20));
        break;
      case 1:
        // Copies a slice of the text into itself, which duplicates tags and attributes rather than
        // adding foreign ones.
        Text.insert(At, Text.mid(R.Below(static_cast<int>(Text.size())), 1 + R.Below(40)));
        break;
      case 2:
        // Overwrites one character with any ASCII code, control characters included.
        Text[At] = QChar(static_cast<char16_t>(R.Below(128)));
        break;
      default:
        Text.truncate(At);
        break;
    }
  }
  return Text;
}

QString RandomTabText(Random& R) {
  // Quotes, doubled quotes, lone CRs and CRLFs exercise the tab-text reader's quoting and line-end
  // handling.
  static const char* const Pieces[] = {"a",    "bc", "\t",   "\n", "\r",
                                       "\r\n", "\"", "\"\"", " ",  "\xE2\x82\xAC"};
  QString Text;
  const int Count = R.Below(40);
  for (int I = 0; I < Count; ++I) Text += QString::fromUtf8(R.Pick(Pieces));
  return Text;
}

// A random block with random disjoint areas over cells left empty under them.
TCellBlock RandomBlock(Random& R) {
  static const char* const Pieces[] = {"a", " ", "  ", "\t",    "\n",  "\"",
                                       "&", "<", ">",  "&amp;", "x y", "\xC3\xA4"};
  // Each side is 1 to 6 cells, so the block is never empty.
  TCellBlock Block = TCellBlock::OfSize(1 + R.Below(6), 1 + R.Below(6));
  for (QString& Text : Block.Texts)
    for (int I = R.Below(4); I > 0; --I) Text += QString::fromUtf8(R.Pick(Pieces));
  // Casts 0 to 9 straight to the enum, covering its first ten values.
  for (MGrids::TTextAlign& Align : Block.Aligns) Align = static_cast<MGrids::TTextAlign>(R.Below(10));
  // Format 0 is the default format; covered cells are pointed back at it below.
  Block.Formats = {MGrids::TCellFormat{}};
  for (int I = R.Below(4); I > 0; --I) {
    MGrids::TCellFormat Format;
    // When chosen, Bold is set to either value, so unset, false and true all occur.
    if (R.Below(2)) Format.Bold = R.Below(2) == 0;
    // The appended "f" keeps the family from being empty or blank, even after a piece such as " "
    // or "\t".
    if (R.Below(2)) Format.FontFamily = QString::fromUtf8(R.Pick(Pieces)) + QStringLiteral("f");
    // Gives sizes from 1 to 50.875 in steps of 1/8; for example, Below returning 399 gives 1 + 399
    // / 8.0 = 50.875.
    if (R.Below(2)) Format.PointSize = 1 + R.Below(400) / 8.0;
    if (R.Below(2)) Format.FillColor = QColor(R.Below(256), R.Below(256), R.Below(256), R.Below(256));
    // One line off beside another unset cannot be written (CellFormatToCss).
    if (R.Below(2)) Format.Underline = true;
    if (R.Below(2))
      Format.Borders[R.Below(4)] =
          MGrids::TCellBorder{static_cast<MGrids::TBorderLineStyle>(R.Below(7)), Qt::red};
    if (R.Below(2)) Format.WrapText = R.Below(2) == 0;
    Block.Formats.push_back(Format);
  }
  for (std::size_t I = 0; I < Block.Texts.size(); ++I)
    Block.FormatPlaces.push_back(static_cast<std::uint16_t>(R.Below(static_cast<int>(Block.Formats.size()))));
  std::vector<bool> Covered(Block.Texts.size());
  for (int I = R.Below(4); I > 0; --I) {
    const int Left = R.Below(Block.ColCount), Top = R.Below(Block.RowCount);
    // Right ranges from Left to ColCount - 1, so every area fits inside the block.
    const TGridRect Area{Left, Top, Left + R.Below(Block.ColCount - Left),
                         Top + R.Below(Block.RowCount - Top)};
    // Single-cell areas and areas that meet an earlier one are skipped, so the block meets
    // WellFormed's rules.
    bool Free = Area.Right > Area.Left || Area.Bottom > Area.Top;
    for (int Row = Area.Top; Row <= Area.Bottom; ++Row)
      for (int Col = Area.Left; Col <= Area.Right; ++Col)
        Free = Free && !Covered[std::size_t(Row) * Block.ColCount + Col];
    if (!Free) continue;
    for (int Row = Area.Top; Row <= Area.Bottom; ++Row)
      for (int Col = Area.Left; Col <= Area.Right; ++Col) {
        Covered[std::size_t(Row) * Block.ColCount + Col] = true;
        // Cells under an area are reset to empty text, TO_EDITCONTROL and format 0. The written
        // HTML leaves them out, so they come back as defaults and the round trip can compare them
        // exactly.
        if (Col != Area.Left || Row != Area.Top) {
          Block.Text(Col, Row).clear();
          Block.Align(Col, Row) = MGrids::TO_EDITCONTROL;
          Block.FormatPlaces[std::size_t(Row) * Block.ColCount + Col] = 0;
        }
      }
    Block.Areas.push_back(Area);
  }
  return Block;
}

// Pastes a read block at a random cell of a small grid, clipped or growing;
// the grid's areas must stay disjoint.
void PasteIntoGrid(Random& R, const TCellBlockReading& Read, const QString& Input) {
  // A refused reading has no block to paste.
  if (!Read.Ok) return;
  ClipGrid Grid;
  Grid.SetColCount(6);
  Grid.SetRowCount(6);
  // A merged area already in the grid forces the paste to deal with areas that meet it.
  Grid.MergeCells(2, 2, 4, 3);
  Grid.SetPasteGrowsGrid(R.Below(2) == 0);
  // The top-left corner is 1 to 5 in a 6x6 grid, so most blocks run past the edge and get clipped
  // or grow the grid.
  ASSERT_TRUE(Grid.PasteCellBlock(Read.Block, {1 + R.Below(5), 1 + R.Below(5)})) << Input.toStdString();
  const std::vector<TGridRect> Areas = Grid.MergedAreas();
  for (std::size_t I = 0; I < Areas.size(); ++I)
    for (std::size_t J = I + 1; J < Areas.size(); ++J)
      ASSERT_FALSE(MGrids::GridRectsMeet(Areas[I], Areas[J])) << Input.toStdString();
}

TEST(ReaderFuzzing, RandomMarkupEndsInAWellFormedBlockOrAReason) {
  Random R(Seed);
  for (int Round = 0; Round < Rounds; ++Round) {
    const QString Html = RandomHtml(R);
    const TCellBlockReading Read = MGrids::CellBlockFromHtml(Html);
    ASSERT_TRUE(WellFormed(Read, Html));
    PasteIntoGrid(R, Read, Html);
  }
}

TEST(ReaderFuzzing, MutatedTablesEndInAWellFormedBlockOrAReason) {
  Random R(Seed + 1);
  for (int Round = 0; Round < Rounds; ++Round) {
    // Mutates the writer's own output, so the inputs stay close to real tables while still
    // breaking them.
    const QString Html = Mutated(R, MGrids::CellBlockToHtml(RandomBlock(R)));
    const TCellBlockReading Read = MGrids::CellBlockFromHtml(Html);
    ASSERT_TRUE(WellFormed(Read, Html));
    PasteIntoGrid(R, Read, Html);
  }
}

TEST(ReaderFuzzing, RandomAndMutatedTabTextEndsInAWellFormedBlockOrAReason) {
  Random R(Seed + 2);
  for (int Round = 0; Round < Rounds; ++Round) {
    const QString Text =
        Round % 2 ? RandomTabText(R) : Mutated(R, MGrids::CellBlockToTabText(RandomBlock(R)));
    const TCellBlockReading Read = MGrids::CellBlockFromTabText(Text);
    ASSERT_TRUE(WellFormed(Read, Text));
    PasteIntoGrid(R, Read, Text);
  }
}

TEST(ReaderFuzzing, HugeSpansAreRefusedNotAllocated) {
  QString Html = "<table>";
  for (int Row = 0; Row < 2000; ++Row) Html += "<tr><td colspan=1000 rowspan=65534>x";
  // Each row's cell covers the rest of the table, so the next row's cell
  // begins right of it: the columns run into the millions.
  const TCellBlockReading Read = MGrids::CellBlockFromHtml(Html);
  EXPECT_FALSE(Read.Ok);
  EXPECT_FALSE(Read.Error.isEmpty());
  QString Wider = "<table><tr>";
  // This gives 30,000 cells of colspan 1000, which is 30 million columns, and the following row
  // must force a block that size.
  for (int Col = 0; Col < 30000; ++Col) Wider += "<td colspan=1000>";
  Wider += "<tr><td>";
  const TCellBlockReading Refused = MGrids::CellBlockFromHtml(Wider);
  EXPECT_FALSE(Refused.Ok);
  EXPECT_FALSE(Refused.Error.isEmpty());
}

TEST(WrittenBlocks, ReadBackExactlyFromBothFormats) {
  Random R(Seed + 3);
  for (int Round = 0; Round < Rounds; ++Round) {
    const TCellBlock Block = RandomBlock(R);
    const QString Html = MGrids::CellBlockToHtml(Block);
    const TCellBlockReading FromHtml = MGrids::CellBlockFromHtml(Html);
    ASSERT_TRUE(FromHtml.Ok) << Html.toStdString();
    ASSERT_EQ(FromHtml.Block.Texts, Block.Texts) << Html.toStdString();
    // Sorted because the reader may give the areas in another order than the block lists them.
    ASSERT_EQ(Sorted(FromHtml.Block.Areas), Sorted(Block.Areas)) << Html.toStdString();
    // The alignments the block writes come back as its cells' formats' or
    // its areas' own; every other field as it was.
    for (int Row = 0; Row < Block.RowCount; ++Row)
      for (int Col = 0; Col < Block.ColCount; ++Col) {
        // The existing comment applies here: the alignments are cleared, and every other field of
        // the read format must match the written one.
        MGrids::TCellFormat Read = FromHtml.Block.Format(Col, Row);
        Read.HorizontalAlignment.reset();
        Read.VerticalAlignment.reset();
        ASSERT_EQ(Read, Block.Format(Col, Row)) << Col << ", " << Row << ": " << Html.toStdString();
      }
    const QString Text = MGrids::CellBlockToTabText(Block);
    const TCellBlockReading FromText = MGrids::CellBlockFromTabText(Text);
    ASSERT_TRUE(FromText.Ok) << Text.toStdString();
    // Only the texts are compared for the tab-text round trip.
    ASSERT_EQ(FromText.Block.Texts, Block.Texts) << Text.toStdString();
  }
}

}  // namespace
}  // namespace ClipboardTest
