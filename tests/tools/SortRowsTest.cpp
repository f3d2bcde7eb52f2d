// Sorting rows: the orders of the key kinds; merged areas in every place
// that matters (inside the block, crossing its edges, of equal and unequal
// heights, overlapping one another's rows, in the fixed lines, beside the
// block) under both merge policies; formats, heights and objects moving
// with their rows; one undo step, and each signal once.

#include "ToolsGrid.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QUndoStack>

#include <optional>
#include <vector>

namespace {

using namespace ToolsTest;
using namespace MGrids;

// Keys are compared in list order, and a later key only breaks ties of the earlier ones, as
// SecondKeyBreaksTies shows. The policy defaults to RefuseUneven.
TSortOptions SortBy(std::vector<TSortKey> Keys, TMergePolicy Policy = TMergePolicy::RefuseUneven) {
  TSortOptions O;
  O.Keys = std::move(Keys);
  O.Policy = Policy;
  return O;
}

// Five columns and nine rows, one fixed line each way; the fixed column
// names its rows and the fixed row holds a merged heading, neither of which
// a sort may move.
class SortFixture : public testing::Test {
 protected:
  // Columns 0..4 and rows 0..8. A sort with no block therefore covers columns 1..4 and rows 1..8,
  // which is the rect EachSignalFiresOnce expects.
  void SetUp() override {
    Grid.SetColCount(5);
    Grid.SetRowCount(9);
    FillBackground(Grid);
    // Row numbers in the fixed column let ExpectRowsMoved show that column 0 stays put while the
    // scrolled cells beside it move.
    for (int Row = 1; Row < Grid.RowCount(); ++Row) Grid.SetCells(0, Row, QString::number(Row));
    Grid.SetCells(1, 0, QStringLiteral("heading"));
    ASSERT_EQ(Grid.MergeCells(1, 0, 2, 0), 0);
  }

  void SetKeys(int ACol, const std::vector<QString>& Keys) {
    // Keys[i] goes to row i + 1, the first scrolled row. An empty list, as in the cases without
    // second keys, writes nothing.
    for (std::size_t I = 0; I < Keys.size(); ++I) Grid.SetCells(ACol, static_cast<int>(I) + 1, Keys[I]);
  }

  // Checks that row Block.Top + i of Block's columns holds what row
  // Order[i] held in Before, and every other cell what it held.
  void ExpectRowsMoved(const TToolState& Before, const TGridRect& Block, const std::vector<int>& Order) {
    const auto At = [&](int ACol, int ARow) {
      // Before.Texts is row-major with ColCount entries per row. With five columns, cell (2,3) is
      // entry 3 * 5 + 2 = 17.
      return Before.Texts[static_cast<std::size_t>(ARow * Grid.ColCount() + ACol)];
    };
    for (int Row = 0; Row < Grid.RowCount(); ++Row)
      for (int Col = 0; Col < Grid.ColCount(); ++Col) {
        const bool Moves = Col >= Block.Left && Col <= Block.Right && Row >= Block.Top && Row <= Block.Bottom;
        // Inside the block, row Row takes old row Order[Row - Block.Top]. With Block.Top 1 and
        // Order starting {8, 7}, row 1 must hold old row 8 and row 2 old row 7. Every other cell,
        // fixed ones included, is compared with its own old text.
        const int From = Moves ? Order[static_cast<std::size_t>(Row - Block.Top)] : Row;
        EXPECT_EQ(Grid.StoredText(Col, Row), At(Col, From)) << "cell (" << Col << ", " << Row << ")";
      }
  }

  ToolsGrid Grid;
};

struct TOrderCase {
  const char* Name;
  std::vector<QString> Keys;
  std::vector<QString> SecondKeys;
  TSortOptions Options;
  // The rows, as they were, in their new order.
  std::vector<int> Order;
};

void PrintTo(const TOrderCase& C, std::ostream* Out) { *Out << C.Name; }

class SortOrder : public SortFixture, public testing::WithParamInterface<TOrderCase> {};

TEST_P(SortOrder, PutsTheRowsInKeyOrder) {
  const TOrderCase& Case = GetParam();
  // Seven rows leave six scrolled rows, one per key. The block checked below, {1, 1, 4, 6} as
  // Left, Top, Right, Bottom, is that whole scrolled part.
  Grid.SetRowCount(7);
  SetKeys(1, Case.Keys);
  SetKeys(2, Case.SecondKeys);
  const TToolState Before = StateOf(Grid);
  Grid.SortRows(Case.Options);
  ExpectRowsMoved(Before, {1, 1, 4, 6}, Case.Order);
}

// The defaults make an ascending, case-insensitive text key on column Col.
TSortKey Key(int Col, TSortCompare Compare = TSortCompare::Text, bool Descending = false,
             bool CaseSensitive = false) {
  return {Col, Compare, Descending, CaseSensitive};
}

// Locale comparison follows O.Locale. Under German order, LocaleCollation puts ähnlich first,
// apfel before Äpfel, and Bar before bär.
TSortOptions German(TSortKey K) {
  TSortOptions O = SortBy({K});
  O.Locale = QLocale(QLocale::German, QLocale::Germany);
  return O;
}

// Rows 1..6 hold pear, Apple, fig, banana, apple, Cherry. Ignoring case, Apple and apple tie and
// keep rows 2 then 5, giving {2, 5, 4, 6, 3, 1}. Case-sensitive, capitals come first: Apple,
// Cherry, apple. Descending reverses the keys yet still keeps 2 before 5. Natural order reads
// item9 and item09 as the same number and Item2 ahead of them, and empty keys go last in both
// directions.
INSTANTIATE_TEST_SUITE_P(Cases, SortOrder,
                         testing::Values(TOrderCase{"TextIgnoringCaseIsStable",
                                                    {"pear", "Apple", "fig", "banana", "apple", "Cherry"},
                                                    {},
                                                    SortBy({Key(1)}),
                                                    {2, 5, 4, 6, 3, 1}},
                                         TOrderCase{"TextCaseSensitive",
                                                    {"pear", "Apple", "fig", "banana", "apple", "Cherry"},
                                                    {},
                                                    SortBy({Key(1, TSortCompare::Text, false, true)}),
                                                    {2, 6, 5, 4, 3, 1}},
                                         TOrderCase{"DescendingKeepsEqualRowsInOrder",
                                                    {"pear", "Apple", "fig", "banana", "apple", "Cherry"},
                                                    {},
                                                    SortBy({Key(1, TSortCompare::Text, true)}),
                                                    {1, 3, 6, 4, 2, 5}},
                                         TOrderCase{"NaturalNumbers",
                                                    {"item10", "item9", "item100", "Item2", "item09", "x"},
                                                    {},
                                                    SortBy({Key(1, TSortCompare::Natural)}),
                                                    {4, 2, 5, 1, 3, 6}},
                                         TOrderCase{"LocaleCollation",
                                                    {"zebra", QStringLiteral("Äpfel"), "apfel",
                                                     QStringLiteral("bär"), "Bar", QStringLiteral("ähnlich")},
                                                    {},
                                                    German(Key(1, TSortCompare::Locale)),
                                                    {6, 3, 2, 5, 4, 1}},
                                         TOrderCase{"EmptyKeysLastAscending",
                                                    {"b", "", "a", "", "c", "a"},
                                                    {},
                                                    SortBy({Key(1)}),
                                                    {3, 6, 1, 5, 2, 4}},
                                         TOrderCase{"EmptyKeysLastDescending",
                                                    {"b", "", "a", "", "c", "a"},
                                                    {},
                                                    SortBy({Key(1, TSortCompare::Text, true)}),
                                                    {5, 1, 3, 6, 2, 4}},
                                         TOrderCase{"SecondKeyBreaksTies",
                                                    {"x", "y", "x", "y", "x", "y"},
                                                    {"3", "1", "2", "3", "1", "2"},
                                                    SortBy({Key(1), Key(2, TSortCompare::Natural)}),
                                                    {5, 3, 1, 2, 6, 4}},
                                         TOrderCase{"SecondKeyDescending",
                                                    {"x", "y", "x", "y", "x", "y"},
                                                    {"3", "1", "2", "3", "1", "2"},
                                                    SortBy({Key(1), Key(2, TSortCompare::Natural, true)}),
                                                    {1, 3, 5, 4, 6, 2}}),
                         [](const testing::TestParamInfo<TOrderCase>& Info) {
                           return std::string(Info.param.Name);
                         });

// The keys of rows 1 .. 8 run backwards, so that a sort reverses the rows
// wherever areas let it.
const std::vector<QString> Backwards{"h", "g", "f", "e", "d", "c", "b", "a"};

// The areas are merged before the sort, in list order, and Block is the rectangle passed to
// SortRows. Refused is the expected name of the offending area, and it is empty when the sort must
// succeed.
struct TAreaCase {
  const char* Name;
  std::vector<TGridRect> Areas;
  TGridRect Block;
  TMergePolicy Policy;
  // The rows, as they were, in their new order; or the area refused.
  std::vector<int> Order;
  QString Refused;
};

void PrintTo(const TAreaCase& C, std::ostream* Out) { *Out << C.Name; }

class SortAreas : public SortFixture, public testing::WithParamInterface<TAreaCase> {};

TEST_P(SortAreas, MovesAreasWithTheirRowsOrRefuses) {
  const TAreaCase& Case = GetParam();
  SetKeys(1, Backwards);
  // Every case merges its own areas on top of the fixture's heading area in row 0.
  for (const TGridRect& Area : Case.Areas) ASSERT_EQ(Grid.MergeCells(Area), 0);
  const TToolState Before = StateOf(Grid);
  const TSortOptions Options = SortBy({Key(1)}, Case.Policy);
  // A refusal must throw ESortRefused naming the area and must leave StateOf unchanged.
  if (!Case.Refused.isEmpty()) {
    try {
      Grid.SortRows(Case.Block, Options);
      FAIL() << "not refused";
    } catch (const ESortRefused& Error) {
      EXPECT_EQ(BlockName(Error.Area()), Case.Refused);
      EXPECT_TRUE(Error.Message().contains(Case.Refused)) << Error.Message().toStdString();
    }
    EXPECT_EQ(StateOf(Grid), Before);
    return;
  }
  Grid.SortRows(Case.Block, Options);
  ExpectRowsMoved(Before, Case.Block, Case.Order);
  // An area inside the block goes where its top row went; the others stay.
  std::vector<TGridRect> Expected{{1, 0, 2, 0}};
  // Only areas wholly inside the block are shifted. Those in the fixed column, beside the block or
  // cut by it keep their place, as does the heading {1, 0, 2, 0}.
  for (TGridRect Area : Case.Areas) {
    if (Area.Left >= Case.Block.Left && Area.Right <= Case.Block.Right && Area.Top >= Case.Block.Top &&
        Area.Bottom <= Case.Block.Bottom) {
      const auto To = std::find(Case.Order.begin(), Case.Order.end(), Area.Top) - Case.Order.begin();
      // The new top is Block.Top plus the index of the old top row in Order. In
      // EqualHeightsMoveWithTheirRows, row 2 sits at index 5 of {8, 7, 5, 6, 4, 2, 3, 1}, so {1,
      // 2, 2, 3} becomes {1, 6, 2, 7}, and {2, 5, 3, 6} becomes {2, 3, 3, 4}.
      const int Shift = Case.Block.Top + static_cast<int>(To) - Area.Top;
      Area.Top += Shift;
      Area.Bottom += Shift;
    }
    Expected.push_back(Area);
  }
  std::vector<TGridRect> Areas = Grid.MergedAreas();
  // Sorting both lists by place makes the comparison ignore the order in which MergedAreas lists
  // the areas.
  const auto ByPlace = [](const TGridRect& A, const TGridRect& B) {
    return std::tie(A.Left, A.Top, A.Right, A.Bottom) < std::tie(B.Left, B.Top, B.Right, B.Bottom);
  };
  std::sort(Areas.begin(), Areas.end(), ByPlace);
  std::sort(Expected.begin(), Expected.end(), ByPlace);
  EXPECT_EQ(Areas, Expected);
}

// The whole scrolled block: columns 1..4, rows 1..8.
const TGridRect Scrolled{1, 1, 4, 8};
const auto Refuse = TMergePolicy::RefuseUneven;
// RefuseUneven rejects areas whose rows make groups of unequal height. MoveRowGroups instead moves
// each set of rows tied together by areas as one unit: a two-row and a three-row group, or
// overlapping areas joined into the single group of rows 2..4.
const auto Group = TMergePolicy::MoveRowGroups;

// Names are one-based spreadsheet blocks, so {3, 5, 3, 7} is "D6:D8". Of several offending areas,
// the one met first row by row is named: B3:B4 starts on row 2 at column 1, ahead of C3:C5, though
// it was merged last. An area cut by the block's top, bottom or columns is refused even when
// moving groups. In PartOfTheRows only rows 3..7 move, and the pair from rows 4..5 lands on rows
// 5..6.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortAreas,
    testing::Values(
        TAreaCase{"NoAreasReversesTheRows", {}, Scrolled, Refuse, {8, 7, 6, 5, 4, 3, 2, 1}, {}},
        TAreaCase{"EqualHeightsMoveWithTheirRows",
                  {{1, 2, 2, 3}, {2, 5, 3, 6}},
                  Scrolled,
                  Refuse,
                  {8, 7, 5, 6, 4, 2, 3, 1},
                  {}},
        TAreaCase{"AlignedAreasSideBySide",
                  {{1, 2, 1, 3}, {3, 2, 4, 3}},
                  Scrolled,
                  Refuse,
                  {8, 7, 6, 5, 4, 2, 3, 1},
                  {}},
        TAreaCase{"UnequalHeightsAreRefused", {{1, 2, 2, 3}, {3, 5, 3, 7}}, Scrolled, Refuse, {}, "D6:D8"},
        TAreaCase{"UnequalHeightsMoveAsGroups",
                  {{1, 2, 2, 3}, {3, 5, 3, 7}},
                  Scrolled,
                  Group,
                  {8, 5, 6, 7, 4, 2, 3, 1},
                  {}},
        TAreaCase{"OverlappingRowsAreRefused", {{1, 2, 1, 3}, {2, 3, 2, 4}}, Scrolled, Refuse, {}, "B3:B4"},
        TAreaCase{"OverlappingRowsMoveAsOneGroup",
                  {{1, 2, 1, 3}, {2, 3, 2, 4}},
                  Scrolled,
                  Group,
                  {8, 7, 6, 5, 2, 3, 4, 1},
                  {}},
        TAreaCase{"CrossingTheBlockTop", {{1, 2, 1, 3}}, {1, 3, 4, 8}, Refuse, {}, "B3:B4"},
        TAreaCase{"CrossingTheBlockTopAsGroups", {{1, 2, 1, 3}}, {1, 3, 4, 8}, Group, {}, "B3:B4"},
        TAreaCase{"CrossingTheBlockBottom", {{2, 5, 2, 6}}, {1, 1, 4, 5}, Group, {}, "C6:C7"},
        TAreaCase{"ReachingOutOfTheBlockColumns", {{2, 3, 3, 4}}, {1, 1, 2, 8}, Group, {}, "C4:D5"},
        TAreaCase{"TheFirstAreaInReadingOrderIsNamed",
                  {{3, 6, 3, 7}, {2, 2, 2, 4}, {1, 2, 1, 3}},
                  Scrolled,
                  Refuse,
                  {},
                  "B3:B4"},
        TAreaCase{
            "AreaInTheFixedColumnStays", {{0, 2, 0, 3}}, Scrolled, Refuse, {8, 7, 6, 5, 4, 3, 2, 1}, {}},
        TAreaCase{
            "AreaBesideTheBlockStays", {{3, 2, 4, 3}}, {1, 1, 2, 8}, Refuse, {8, 7, 6, 5, 4, 3, 2, 1}, {}},
        TAreaCase{"PartOfTheRows", {{1, 4, 2, 5}}, {1, 3, 4, 7}, Refuse, {7, 6, 4, 5, 3}, {}}),
    [](const testing::TestParamInfo<TAreaCase>& Info) { return std::string(Info.param.Name); });

// Formats, heights and objects on rows 2 .. 5, with a merged area and its
// format on rows 6 and 7, and an undo stack.
class SortWithEverything : public SortFixture {
 protected:
  void SetUp() override {
    SortFixture::SetUp();
    SetKeys(1, Backwards);
    // The area spans rows 6..7 and includes key column 1, so those rows, with keys c and b, travel
    // as one pair. Every sort below puts the pair second, giving {8, 6, 7, 5, 4, 3, 2, 1}.
    ASSERT_EQ(Grid.MergeCells(1, 6, 3, 7), 0);
    Bold.Bold = true;
    Filled.FillColor = QColor(255, 240, 200);
    Grid.SetCellFormat(2, 2, Bold);
    Grid.SetCellFormat(0, 2, Bold);
    Grid.SetCellFormat(1, 6, Filled);
    Grid.SetRowFormat(3, Filled);
    Grid.SetRowHeights(2, 40);
    Grid.SetRowHeights(6, 30);
    Grid.SetObjects(4, 5, &Object);
    Grid.SetUndoStack(&Stack);
  }

  TCellFormat Bold;
  TCellFormat Filled;
  Platform::TObject Object;
  QUndoStack Stack;
};

TEST_F(SortWithEverything, WholeRowsTakeTheirFormatsHeightsAndObjects) {
  const TToolState Before = StateOf(Grid);
  Grid.SortRows(SortBy({Key(1)}));
  const TToolState After = StateOf(Grid);
  // Rows 8 .. 1 in turn, the area's rows 6 and 7 together.
  ExpectRowsMoved(Before, Scrolled, {8, 6, 7, 5, 4, 3, 2, 1});
  // Row 2 lands at index 6, so at row 7, taking its Bold cell and height 40. Row 3's row format
  // lands on row 6 and row 5's object on row 4. The pair from rows 6..7 lands on rows 2..3 with
  // height 30, its Filled top-left and its area. New row 6 is old row 3, which had no height set.
  EXPECT_EQ(Grid.CellFormat(2, 7), Bold);
  // The fixed column names the place, and its format stays there.
  EXPECT_EQ(Grid.CellFormat(0, 2), Bold);
  EXPECT_EQ(Grid.CellFormat(0, 7), TCellFormat{});
  EXPECT_EQ(Grid.RowFormat(6), Filled);
  EXPECT_EQ(Grid.RowFormat(3), TCellFormat{});
  EXPECT_EQ(Grid.RowHeights(7), 40);
  EXPECT_EQ(Grid.RowHeights(2), 30);
  EXPECT_EQ(Grid.RowHeights(6), Grid.DefaultRowHeight());
  EXPECT_EQ(Grid.Objects(4, 4), &Object);
  EXPECT_EQ(Grid.Objects(4, 5), nullptr);
  EXPECT_EQ(Grid.MergedAreas(), (std::vector<TGridRect>{{1, 0, 2, 0}, {1, 2, 3, 3}}));
  EXPECT_EQ(Grid.CellFormat(1, 2), Filled);

  ASSERT_EQ(Stack.count(), 1);
  Stack.undo();
  EXPECT_EQ(StateOf(Grid), Before);
  Stack.redo();
  EXPECT_EQ(StateOf(Grid), After);
}

// Columns 1..3 are not whole rows, so heights and row formats stay by row number while the block's
// texts and cell formats still move.
TEST_F(SortWithEverything, PartOfTheColumnsLeavesHeightsAndRowFormats) {
  const TGridRect Block{1, 1, 3, 8};
  const TToolState Before = StateOf(Grid);
  Grid.SortRows(Block, SortBy({Key(1)}));
  const TToolState After = StateOf(Grid);
  ExpectRowsMoved(Before, Block, {8, 6, 7, 5, 4, 3, 2, 1});
  EXPECT_EQ(Grid.CellFormat(2, 7), Bold);
  EXPECT_EQ(Grid.CellFormat(1, 2), Filled);
  EXPECT_EQ(Grid.RowFormat(3), Filled);
  EXPECT_EQ(Grid.RowHeights(2), 40);
  EXPECT_EQ(Grid.RowHeights(6), 30);
  // Column 4 is not in the block: its object stays.
  EXPECT_EQ(Grid.Objects(4, 5), &Object);

  ASSERT_EQ(Stack.count(), 1);
  Stack.undo();
  EXPECT_EQ(StateOf(Grid), Before);
  Stack.redo();
  EXPECT_EQ(StateOf(Grid), After);
}

TEST_F(SortWithEverything, ABlockFromTheFirstColumnMovesWholeRows) {
  // Fixed rows are refused in SortRefused, but the fixed column may join the block. Spanning
  // columns 0..4 makes the rows whole, so heights, row formats and objects move as in the first
  // test, and column 0's numbers and Bold go with their rows.
  const TGridRect Block{0, 1, 4, 8};
  const TToolState Before = StateOf(Grid);
  Grid.SortRows(Block, SortBy({Key(1)}));
  const TToolState After = StateOf(Grid);
  ExpectRowsMoved(Before, Block, {8, 6, 7, 5, 4, 3, 2, 1});
  // The heading column is in the block: its texts and formats go along.
  EXPECT_EQ(Grid.CellFormat(0, 7), Bold);
  EXPECT_EQ(Grid.CellFormat(0, 2), TCellFormat{});
  EXPECT_EQ(Grid.CellFormat(2, 7), Bold);
  EXPECT_EQ(Grid.CellFormat(1, 2), Filled);
  EXPECT_EQ(Grid.RowFormat(6), Filled);
  EXPECT_EQ(Grid.RowHeights(7), 40);
  EXPECT_EQ(Grid.RowHeights(2), 30);
  EXPECT_EQ(Grid.Objects(4, 4), &Object);
  EXPECT_EQ(Grid.MergedAreas(), (std::vector<TGridRect>{{1, 0, 2, 0}, {1, 2, 3, 3}}));

  ASSERT_EQ(Stack.count(), 1);
  Stack.undo();
  EXPECT_EQ(StateOf(Grid), Before);
  Stack.redo();
  EXPECT_EQ(StateOf(Grid), After);
}

TEST_F(SortWithEverything, EachSignalFiresOnce) {
  QSignalSpy Sorted(&Grid, &TMStringGrid::rowsSorted);
  QSignalSpy Areas(&Grid, &TMCustomGrid::mergedAreasChanged);
  QSignalSpy Formats(&Grid, &TMStringGrid::cellFormatsChanged);
  QSignalSpy Texts(&Grid, &TMStringGrid::cellTextChanged);
  QSignalSpy ModelData(Grid.model(), &QAbstractItemModel::dataChanged);
  Grid.SortRows(SortBy({Key(1)}));
  ASSERT_EQ(Sorted.count(), 1);
  // The rect is in grid coordinates: columns 1..4, rows 1..8.
  EXPECT_EQ(Sorted.at(0).at(0).toRect(), QRect(QPoint(1, 1), QPoint(4, 8)));
  EXPECT_EQ(Areas.count(), 1);
  EXPECT_EQ(Formats.count(), 1);
  // Every key cell changed, yet the per-cell text signal stays silent during a sort.
  EXPECT_EQ(Texts.count(), 0);
  // The item model tells its views of the sorted block at once, besides
  // the whole grid it announces for the moved areas: never cell by cell.
  ASSERT_EQ(ModelData.count(), 2);
  // QAbstractItemModel::index takes the row first, so index(8, 4) is grid cell (4, 8).
  EXPECT_EQ(ModelData.last().at(0).toModelIndex(), Grid.model()->index(1, 1));
  EXPECT_EQ(ModelData.last().at(1).toModelIndex(), Grid.model()->index(8, 4));
}

TEST_F(SortWithEverything, RowsInOrderChangeAndRecordNothing) {
  // Already ascending, with the pair on rows 6..7 holding f and g in order, so the sort leaves
  // every row in place.
  SetKeys(1, {"a", "b", "c", "d", "e", "f", "g", "h"});
  QSignalSpy Sorted(&Grid, &TMStringGrid::rowsSorted);
  const TToolState Before = StateOf(Grid);
  Grid.SortRows(SortBy({Key(1)}));
  EXPECT_EQ(StateOf(Grid), Before);
  EXPECT_EQ(Stack.count(), 0);
  EXPECT_EQ(Sorted.count(), 0);
}

struct TBadRequest {
  const char* Name;
  TGridRect Block;
  std::vector<TSortKey> Keys;
};

void PrintTo(const TBadRequest& C, std::ostream* Out) { *Out << C.Name; }

class SortRefused : public SortWithEverything, public testing::WithParamInterface<TBadRequest> {};

// Derived from SortWithEverything, so the area on rows 6..7 and the undo stack are present. Each
// bad request must throw before anything is changed or recorded.
TEST_P(SortRefused, ChangesAndRecordsNothing) {
  const TToolState Before = StateOf(Grid);
  EXPECT_THROW(Grid.SortRows(GetParam().Block, SortBy(GetParam().Keys)), EInvalidGridOperation);
  EXPECT_EQ(StateOf(Grid), Before);
  EXPECT_EQ(Stack.count(), 0);
}

// With nine rows and five columns, Bottom 9 and Right 5 run past the grid. {1, 5, 4, 2} has Top
// below Bottom. Key column 1 lies outside columns 2..4. Rows 1..6 cut the fixture's area on rows
// 6..7.
INSTANTIATE_TEST_SUITE_P(Cases, SortRefused,
                         testing::Values(TBadRequest{"BlockInTheFixedRows", {1, 0, 4, 8}, {Key(1)}},
                                         TBadRequest{"BlockPastTheLastRow", {1, 1, 4, 9}, {Key(1)}},
                                         TBadRequest{"BlockPastTheLastColumn", {1, 1, 5, 8}, {Key(1)}},
                                         TBadRequest{"UpsideDownBlock", {1, 5, 4, 2}, {Key(1)}},
                                         TBadRequest{"NoKeys", {1, 1, 4, 8}, {}},
                                         TBadRequest{"KeyOutsideTheBlock", {2, 1, 4, 8}, {Key(1)}},
                                         TBadRequest{"AreaCrossingTheBlock", {1, 1, 4, 6}, {Key(1)}}),
                         [](const testing::TestParamInfo<TBadRequest>& Info) {
                           return std::string(Info.param.Name);
                         });

// Columns get letters in bijective base 26: 25 is Z, 27 AB, 701 ZZ, 702 AAA. Rows count from one,
// and a one-cell block has no colon.
TEST(BlockNames, UseSpreadsheetColumnLetters) {
  EXPECT_EQ(BlockName({0, 0, 0, 0}), QStringLiteral("A1"));
  EXPECT_EQ(BlockName({25, 9, 27, 10}), QStringLiteral("Z10:AB11"));
  EXPECT_EQ(BlockName({701, 0, 702, 0}), QStringLiteral("ZZ1:AAA1"));
}

}  // namespace
