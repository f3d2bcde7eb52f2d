// Formats on a string grid: merged into or replacing what cells have, the
// cell's own winning over its row's and column's, a merged area formatted
// through any of its cells, one signal per change, refused input changing
// nothing, and formats following their cells when lines move.

#include "FormatsTestSupport.h"
#include "TestGrid.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace FormatsTest;
using MGrids::faMerge;
using MGrids::faReplace;

// Seven columns and four rows, so a swapped axis shows, every cell holding
// text from the start.
class CellFormats : public testing::Test {
 protected:
  // Each cell's text is its column and row joined by a comma, so cell (2, 1) reads "2,1"; the move
  // tests read these texts back to see which cell ended up where.
  CellFormats() {
    Grid.SetColCount(7);
    Grid.SetRowCount(4);
    for (int Row = 0; Row < 4; ++Row)
      for (int Col = 0; Col < 7; ++Col) Grid.SetCells(Col, Row, QStringLiteral("%1,%2").arg(Col).arg(Row));
  }

  // Every cell's own format, row by row, to compare whole grids at once.
  std::vector<TCellFormat> OwnFormats() const {
    // Holds 28 entries in row-major order, so cell (Col, Row) sits at index Row * 7 + Col, and two
    // snapshots compare equal only if every cell's own format matches.
    std::vector<TCellFormat> All;
    for (int Row = 0; Row < 4; ++Row)
      for (int Col = 0; Col < 7; ++Col) All.push_back(Grid.CellFormat(Col, Row));
    return All;
  }

  // Built fresh for each test, so no format or signal carries over between tests.
  FormatsGrid Grid;
};

// Reading, clearing a whole block and clearing everything must all work without a store, and none
// of them may create one.
TEST_F(CellFormats, AGridThatWasNeverFormattedKeepsNoStoreAndReadsEmptyFormats) {
  EXPECT_TRUE(Grid.CellFormat(3, 2).IsEmpty());
  EXPECT_TRUE(Grid.EffectiveCellFormat(3, 2).IsEmpty());
  EXPECT_TRUE(Grid.RowFormat(1).IsEmpty());
  // The clears run on a grid with nothing to clear; the check on FFormats afterwards shows they
  // did not allocate anything either.
  Grid.ClearCellFormats(QRect(0, 0, 7, 4));
  Grid.ClearAllFormats();
  EXPECT_FALSE(Grid.FFormats);
  EXPECT_FALSE(Grid.HasFormats());
}

// Merging into an existing format keeps its Bold and adds the fill; faReplace then drops both,
// leaving only the red text colour.
TEST_F(CellFormats, MergingKeepsTheFieldsTheChangeLeavesUnsetAndReplacingDropsThem) {
  Grid.SetCellFormat(2, 1, BoldFormat());
  Grid.SetCellFormat(2, 1, FillFormat(Qt::yellow));
  TCellFormat Both = BoldFormat();
  Both.FillColor = QColor(Qt::yellow);
  EXPECT_EQ(Grid.CellFormat(2, 1), Both);
  Grid.SetCellFormat(2, 1, TextColorFormat(Qt::red), faReplace);
  EXPECT_EQ(Grid.CellFormat(2, 1), TextColorFormat(Qt::red));
  // The cells beside it and the texts are untouched.
  EXPECT_TRUE(Grid.CellFormat(1, 1).IsEmpty());
  EXPECT_TRUE(Grid.CellFormat(2, 2).IsEmpty());
  EXPECT_EQ(Grid.Cells(2, 1), QStringLiteral("2,1"));
}

TEST_F(CellFormats, ABlockChangeMergesIntoEachCellsOwnFormat) {
  Grid.SetCellFormat(1, 1, BoldFormat());
  Grid.SetCellFormat(4, 2, TextColorFormat(Qt::blue));
  // QRect(1, 1, 4, 2) spans columns 1 to 4 and rows 1 to 2, so (5, 1), (1, 3) and (0, 1) lie just
  // outside it on each side.
  Grid.SetCellFormats(QRect(1, 1, 4, 2), FillFormat(Qt::green));
  TCellFormat BoldGreen = BoldFormat();
  BoldGreen.FillColor = QColor(Qt::green);
  TCellFormat BlueGreen = TextColorFormat(Qt::blue);
  BlueGreen.FillColor = QColor(Qt::green);
  EXPECT_EQ(Grid.CellFormat(1, 1), BoldGreen);
  EXPECT_EQ(Grid.CellFormat(4, 2), BlueGreen);
  EXPECT_EQ(Grid.CellFormat(3, 2), FillFormat(Qt::green));
  EXPECT_TRUE(Grid.CellFormat(5, 1).IsEmpty());
  EXPECT_TRUE(Grid.CellFormat(1, 3).IsEmpty());
  EXPECT_TRUE(Grid.CellFormat(0, 1).IsEmpty());
  // Clearing a block that covers the whole 7 by 4 grid leaves no format anywhere, so HasFormats
  // turns false again.
  Grid.ClearCellFormats(QRect(0, 0, 7, 4));
  EXPECT_FALSE(Grid.HasFormats());
}

// Each case chooses which layers get a fill (column 5 red, row 2 green, cell (5, 2) blue) and
// gives the fill expected at (5, 2). An invalid QColor means no fill is expected.
struct TLayerCase {
  const char* Name;
  bool Col;
  bool Row;
  bool Cell;
  QColor Expected;
};

class FormatLayers : public CellFormats, public testing::WithParamInterface<TLayerCase> {};

TEST_P(FormatLayers, TheCellsOwnFormatWinsOverItsRowsWhichWinsOverItsColumns) {
  const TLayerCase& Case = GetParam();
  if (Case.Col) Grid.SetColFormat(5, FillFormat(Qt::red));
  if (Case.Row) Grid.SetRowFormat(2, FillFormat(Qt::green));
  if (Case.Cell) Grid.SetCellFormat(5, 2, FillFormat(Qt::blue));
  // Fields the winner leaves unset come from below it.
  Grid.SetColFormat(5, BoldFormat());
  TCellFormat Expected = BoldFormat();
  if (Case.Expected.isValid()) Expected.FillColor = Case.Expected;
  EXPECT_EQ(Grid.EffectiveCellFormat(5, 2), Expected);
  // The layers reach only their own line.
  EXPECT_EQ(Grid.EffectiveCellFormat(2, 5).FillColor, std::nullopt);
  // Cell (4, 1) shares neither column 5 nor row 2, so no layer reaches it at all.
  EXPECT_EQ(Grid.EffectiveCellFormat(4, 1), TCellFormat{});
}

// The lambda turns each case's Name into the suffix of the generated test name.
INSTANTIATE_TEST_SUITE_P(, FormatLayers,
                         testing::Values(TLayerCase{"ColumnOnly", true, false, false, Qt::red},
                                         TLayerCase{"RowOverColumn", true, true, false, Qt::green},
                                         TLayerCase{"CellOverRow", false, true, true, Qt::blue},
                                         TLayerCase{"CellOverBoth", true, true, true, Qt::blue},
                                         TLayerCase{"NoFill", false, false, false, QColor()}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A border the cell leaves unset falls through to its row. A border set explicitly to blsNone
// counts as set, so it wins over the row's thick bottom border.
TEST_F(CellFormats, AnExplicitNoBorderHidesALinesBorder) {
  Grid.SetRowFormat(1, BorderFormat(MGrids::ceBottom, MGrids::blsThick));
  Grid.SetCellFormat(3, 1, BorderFormat(MGrids::ceBottom, MGrids::blsNone));
  // Borders is indexed by edge and holds optional entries. The dereference assumes the effective
  // format has a bottom border at all.
  EXPECT_EQ(Grid.EffectiveCellFormat(3, 1).Borders[MGrids::ceBottom]->Style, MGrids::blsNone);
  EXPECT_EQ(Grid.EffectiveCellFormat(2, 1).Borders[MGrids::ceBottom]->Style, MGrids::blsThick);
}

TEST_F(CellFormats, AMergedAreaIsFormattedAndReadThroughAnyOfItsCells) {
  // MergeCells returns 0 on success. The area spans columns 2 to 4 and rows 1 to 2, given as left,
  // top, right, bottom.
  ASSERT_EQ(Grid.MergeCells(2, 1, 4, 2), 0);
  Grid.SetCellFormat(4, 2, BoldFormat());
  EXPECT_EQ(Grid.CellFormat(2, 1), BoldFormat());
  EXPECT_EQ(Grid.EffectiveCellFormat(3, 2), BoldFormat());
  // A block that meets the area only in part reaches it through its
  // top-left cell.
  Grid.SetCellFormats(QRect(4, 2, 3, 2), FillFormat(Qt::cyan));
  EXPECT_EQ(Grid.CellFormat(3, 1).FillColor, QColor(Qt::cyan));
  EXPECT_EQ(Grid.CellFormat(6, 3), FillFormat(Qt::cyan));
  EXPECT_TRUE(Grid.CellFormat(1, 1).IsEmpty());
  // Split, the area's format stays with its top-left cell.
  Grid.SplitCells(2, 1, 4, 2);
  EXPECT_EQ(Grid.CellFormat(2, 1).Bold, true);
  EXPECT_EQ(Grid.CellFormat(3, 1).Bold, std::nullopt);
}

// The expectations fix the order of Borders as left, top, right, bottom. The block spans columns 1
// to 3 and rows 1 to 2, so corner (1, 1) gets left and top, (2, 1) only top, (2, 2) only bottom,
// and (3, 2) right and bottom. Cell (3, 2) also keeps its earlier dotted left border, which the
// outline does not touch.
TEST_F(CellFormats, SetBlockOutlineSetsTheOutlineEdgesOnly) {
  Grid.SetCellFormat(3, 2, BorderFormat(MGrids::ceLeft, MGrids::blsDotted));
  const TCellBorder Red{MGrids::blsMedium, Qt::red};
  Grid.SetBlockOutline(QRect(1, 1, 3, 2), Red);
  const auto Edges = [&](int Col, int Row) {
    std::vector<std::optional<TCellBorder>> Result;
    for (const auto& Border : Grid.CellFormat(Col, Row).Borders) Result.push_back(Border);
    return Result;
  };
  using Edge = std::optional<TCellBorder>;
  EXPECT_EQ(Edges(1, 1), (std::vector<Edge>{Red, Red, std::nullopt, std::nullopt}));
  EXPECT_EQ(Edges(2, 1), (std::vector<Edge>{std::nullopt, Red, std::nullopt, std::nullopt}));
  EXPECT_EQ(Edges(3, 2),
            (std::vector<Edge>{TCellBorder{MGrids::blsDotted, Qt::black}, std::nullopt, Red, Red}));
  EXPECT_EQ(Edges(2, 2), (std::vector<Edge>{std::nullopt, std::nullopt, std::nullopt, Red}));
  EXPECT_TRUE(Grid.CellFormat(4, 1).IsEmpty());
}

// When the outline's rectangle matches a merged area, all four edges land on that area. Any cell
// of the area then reads all four borders.
TEST_F(CellFormats, AnOutlineAroundAMergedAreaIsTheAreasOwnOutline) {
  ASSERT_EQ(Grid.MergeCells(2, 1, 4, 2), 0);
  const TCellBorder Red{MGrids::blsThick, Qt::red};
  Grid.SetBlockOutline(QRect(2, 1, 3, 2), Red);
  for (const auto& Border : Grid.CellFormat(3, 2).Borders) EXPECT_EQ(Border, Red);
  EXPECT_TRUE(Grid.CellFormat(5, 1).IsEmpty());
}

// Each call reports the block it covered. A row format reports its full row, QRect(0, 2, 7, 1),
// and a column format its full column, QRect(6, 0, 1, 4).
TEST_F(CellFormats, EachCallThatChangesSomethingSignalsOnceWithItsBlock) {
  QSignalSpy Spy(&Grid, &MGrids::TMStringGrid::cellFormatsChanged);
  Grid.SetCellFormats(QRect(1, 0, 5, 3), BoldFormat());
  Grid.SetRowFormat(2, FillFormat(Qt::red));
  Grid.SetColFormat(6, FillFormat(Qt::red));
  ASSERT_EQ(Spy.count(), 3);
  EXPECT_EQ(Spy.at(0).at(0).toRect(), QRect(1, 0, 5, 3));
  EXPECT_EQ(Spy.at(1).at(0).toRect(), QRect(0, 2, 7, 1));
  EXPECT_EQ(Spy.at(2).at(0).toRect(), QRect(6, 0, 1, 4));
  // A change that leaves every format as it was says nothing.
  Grid.SetCellFormats(QRect(2, 1, 2, 2), BoldFormat());
  Grid.SetRowFormat(2, FillFormat(Qt::red));
  EXPECT_EQ(Spy.count(), 3);
  // A merged area's change reports the whole area.
  ASSERT_EQ(Grid.MergeCells(1, 1, 2, 3), 0);
  Grid.SetCellFormat(2, 3, FillFormat(Qt::blue));
  ASSERT_EQ(Spy.count(), 4);
  EXPECT_EQ(Spy.at(3).at(0).toRect(), QRect(1, 1, 2, 3));
}

// Each case is a call that must throw, together with the exact message its exception must carry.
struct TRefusal {
  const char* Name;
  std::function<void(FormatsGrid&)> Call;
  std::string Message;
};

class RefusedFormats : public CellFormats, public testing::WithParamInterface<TRefusal> {};

// Formats are set first, so an unchanged snapshot also proves that a refused call dropped nothing.
TEST_P(RefusedFormats, ChangeNothingAndSayWhy) {
  Grid.SetCellFormats(QRect(0, 0, 3, 3), BoldFormat());
  Grid.SetRowFormat(3, FillFormat(Qt::red));
  const std::vector<TCellFormat> Before = OwnFormats();
  QSignalSpy Spy(&Grid, &MGrids::TMStringGrid::cellFormatsChanged);
  std::string Message;
  // If the call does not throw, Message stays empty and the comparison below fails. Exceptions
  // that are not Platform::Exception escape the catch and fail the test.
  try {
    GetParam().Call(Grid);
  } catch (const Platform::Exception& Error) {
    Message = Error.Message().toStdString();
  }
  EXPECT_EQ(Message, GetParam().Message);
  EXPECT_EQ(OwnFormats(), Before);
  EXPECT_EQ(Grid.RowFormat(3), FillFormat(Qt::red));
  EXPECT_EQ(Spy.count(), 0);
}

// Starts from a bold format and changes one field. Each refusal therefore also carries a valid
// field, which must not rescue the call.
TCellFormat With(const std::function<void(TCellFormat&)>& Set) {
  TCellFormat F = BoldFormat();
  Set(F);
  return F;
}

// Zero and NaN point sizes are refused, with the value written into the message. A family of a
// single space counts as empty. Negative indices fail with the list-bounds message naming the
// index.
INSTANTIATE_TEST_SUITE_P(
    , RefusedFormats,
    testing::Values(
        TRefusal{"InvalidFill", [](FormatsGrid& G) { G.SetCellFormat(1, 1, FillFormat(QColor())); },
                 "Invalid cell format: the fill colour is not a valid colour"},
        TRefusal{"InvalidTextColour",
                 [](FormatsGrid& G) { G.SetCellFormats(QRect(0, 0, 7, 4), TextColorFormat(QColor())); },
                 "Invalid cell format: the text colour is not a valid colour"},
        TRefusal{"ZeroPointSize",
                 [](FormatsGrid& G) { G.SetRowFormat(1, With([](TCellFormat& F) { F.PointSize = 0; })); },
                 "Invalid cell format: the point size 0 is not a positive size"},
        TRefusal{"NaNPointSize",
                 [](FormatsGrid& G) {
                   G.SetColFormat(1, With([](TCellFormat& F) { F.PointSize = std::nan(""); }));
                 },
                 "Invalid cell format: the point size nan is not a positive size"},
        TRefusal{
            "EmptyFamily",
            [](FormatsGrid& G) { G.SetCellFormat(0, 0, With([](TCellFormat& F) { F.FontFamily = " "; })); },
            "Invalid cell format: the font family is empty"},
        TRefusal{"TwoHorizontalPositions",
                 [](FormatsGrid& G) {
                   G.SetCellFormat(0, 0, With([](TCellFormat& F) {
                                     // A horizontal alignment must be exactly one position; two
                                     // flags combined are refused like a vertical flag would be.
                                     F.HorizontalAlignment = Qt::AlignLeft | Qt::AlignRight;
                                   }));
                 },
                 "Invalid cell format: the horizontal alignment is not one of left, centre and right"},
        TRefusal{"VerticalAsHorizontal",
                 [](FormatsGrid& G) {
                   G.SetCellFormat(0, 0, With([](TCellFormat& F) { F.HorizontalAlignment = Qt::AlignTop; }));
                 },
                 "Invalid cell format: the horizontal alignment is not one of left, centre and right"},
        TRefusal{"HorizontalAsVertical",
                 [](FormatsGrid& G) {
                   G.SetCellFormat(0, 0,
                                   With([](TCellFormat& F) { F.VerticalAlignment = Qt::AlignHCenter; }));
                 },
                 "Invalid cell format: the vertical alignment is not one of top, centre and bottom"},
        TRefusal{"UnknownBorderLine",
                 [](FormatsGrid& G) {
                   // The value 9 is forced into the style enum to reach the check for an unknown
                   // line style.
                   G.SetCellFormat(0, 0,
                                   BorderFormat(MGrids::ceTop, static_cast<MGrids::TBorderLineStyle>(9)));
                 },
                 "Invalid cell format: a border has an unknown line style"},
        TRefusal{"InvalidOutlineColour",
                 [](FormatsGrid& G) {
                   // A single bad colour refuses the whole outline, so none of the block's cells
                   // change.
                   G.SetBlockOutline(QRect(0, 0, 2, 2), {MGrids::blsThin, QColor()});
                 },
                 "Invalid cell format: a border colour is not a valid colour"},
        TRefusal{"NegativeColumn", [](FormatsGrid& G) { G.SetCellFormat(-1, 0, BoldFormat()); },
                 "List index out of bounds (-1)"},
        TRefusal{"NegativeBlockRow", [](FormatsGrid& G) { G.ClearCellFormats(QRect(0, -2, 3, 3)); },
                 "List index out of bounds (-2)"},
        TRefusal{"NegativeRowFormat", [](FormatsGrid& G) { G.ClearRowFormat(-3); },
                 "List index out of bounds (-3)"},
        TRefusal{"MoveToNegativeColumn", [](FormatsGrid& G) { G.DoColumnMoved(1, -1); },
                 "List index out of bounds (-1)"},
        TRefusal{"MoveFromNegativeRow", [](FormatsGrid& G) { G.DoRowMoved(-1, 2); },
                 "List index out of bounds (-1)"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Negative indices throw EListError when read. Reading past the end, as in the million-cell test,
// gives an empty format instead.
TEST_F(CellFormats, ReadingANegativeCellIsRefused) {
  EXPECT_THROW(Grid.CellFormat(0, -1), Platform::EListError);
  EXPECT_THROW(Grid.EffectiveCellFormat(-1, 0), Platform::EListError);
  EXPECT_THROW(Grid.ColFormat(-1), Platform::EListError);
}

TEST_F(CellFormats, AColumnMoveCarriesCellAndColumnFormatsAsItCarriesTexts) {
  Grid.SetCellFormats(QRect(0, 0, 1, 4), BoldFormat());
  Grid.SetCellFormat(0, 2, FillFormat(Qt::red));
  Grid.SetColFormat(1, TextColorFormat(Qt::blue));
  // Column 0 moves to 5, and columns 1 to 5 each shift left one place. The blue column format of
  // column 1 therefore now belongs to column 0.
  Grid.DoColumnMoved(0, 5);
  EXPECT_EQ(Grid.Cells(5, 2), QStringLiteral("0,2"));
  for (int Row = 0; Row < 4; ++Row) EXPECT_EQ(Grid.CellFormat(5, Row).Bold, true) << Row;
  EXPECT_EQ(Grid.CellFormat(5, 2).FillColor, QColor(Qt::red));
  EXPECT_TRUE(Grid.CellFormat(0, 2).IsEmpty());
  EXPECT_EQ(Grid.ColFormat(0), TextColorFormat(Qt::blue));
  EXPECT_TRUE(Grid.ColFormat(1).IsEmpty());
  // And back, to where everything was.
  Grid.DoColumnMoved(5, 0);
  EXPECT_EQ(Grid.CellFormat(0, 2).FillColor, QColor(Qt::red));
  EXPECT_EQ(Grid.ColFormat(1), TextColorFormat(Qt::blue));
}

TEST_F(CellFormats, ARowMoveCarriesCellAndRowFormatsAsItCarriesTexts) {
  Grid.SetCellFormats(QRect(0, 3, 7, 1), BoldFormat());
  Grid.SetRowFormat(3, FillFormat(Qt::green));
  Grid.SetColFormat(6, TextColorFormat(Qt::blue));
  // Row 3 moves to 0, so its text "4,3" and its bold go to row 0. Rows 0 to 2 shift down one
  // place, leaving row 3 holding the old row 2.
  Grid.DoRowMoved(3, 0);
  EXPECT_EQ(Grid.Cells(4, 0), QStringLiteral("4,3"));
  EXPECT_EQ(Grid.CellFormat(4, 0), BoldFormat());
  EXPECT_EQ(Grid.RowFormat(0), FillFormat(Qt::green));
  EXPECT_TRUE(Grid.CellFormat(4, 3).IsEmpty());
  EXPECT_TRUE(Grid.RowFormat(3).IsEmpty());
  // A column format stays with its column.
  EXPECT_EQ(Grid.EffectiveCellFormat(6, 3).TextColor, QColor(Qt::blue));
}

// The whole grid gets one format in a single call, and the store is expected to stay under a
// kilobyte.
TEST_F(CellFormats, AMillionCellBlockOfOneFormatIsStoredAsOneRun) {
  Grid.SetColCount(1000);
  Grid.SetRowCount(1000);
  Grid.SetCellFormats(QRect(0, 0, 1000, 1000), BoldFormat());
  EXPECT_EQ(Grid.EffectiveCellFormat(999, 999), BoldFormat());
  // Column 1000 lies one past the last column, and reading it gives an empty format.
  EXPECT_TRUE(Grid.CellFormat(1000, 999).IsEmpty());
  EXPECT_LT(Grid.FFormats->Bytes(), 1024u);
  // A cell changed inside it costs a row of its own, not a row per row.
  Grid.SetCellFormat(500, 500, FillFormat(Qt::red));
  EXPECT_LT(Grid.FFormats->Bytes(), 2048u);
  EXPECT_EQ(Grid.CellFormat(500, 501), BoldFormat());
}

TEST_F(CellFormats, FormatsNoLongerUsedAreDroppedSoTheTableNeverFills) {
  // Far more distinct formats than the table holds, each replacing the last.
  constexpr int Steps = 70000;
  for (int Step = 0; Step < Steps; ++Step) {
    TCellFormat F;
    // Dividing by 16 keeps every size exact in a double, so the EXPECT_EQ below can compare
    // doubles directly. Each step gives a new size, for example 4375.9375 at the last step.
    F.PointSize = 1 + Step / 16.0;
    // The steps cycle over cells 0 to 2 of row 1, and each step replaces that cell's format. At
    // most three of the sizes are in use at any time.
    Grid.SetCellFormat(Step % 3, 1, F, faReplace);
  }
  for (int Step = Steps - 3; Step < Steps; ++Step)
    EXPECT_EQ(Grid.CellFormat(Step % 3, 1).PointSize, 1 + Step / 16.0);
  // The final steps 69997, 69998 and 69999 land on cells 1, 2 and 0. Unused formats must have been
  // dropped, so the table stays near half its capacity.
  EXPECT_LE(Grid.FFormats->Table().Count(), MGrids::TFormatTable::Capacity / 2 + 2);
}

}  // namespace
