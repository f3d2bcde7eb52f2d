// Find: the order and direction of the walk, wrap-around, whole cells,
// case and regular expressions; a merged area found once by its text, the
// texts its covered cells hide and the fixed lines never found; the match
// made current and scrolled into view.

#include "ShownWindow.h"
#include "ToolsGrid.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace ToolsTest;
using namespace MGrids;

using TFound = std::optional<TGridCoord>;

// Six columns, nine rows, one fixed line each way. The texts sought:
//   (2,1) "apple"   (4,3) "crab apple"   (1,5) "apple"   (5,8) "APPLE"
//   the area (2,3)-(3,4) "Apple pie", its covered cell (3,4) hiding "apple"
//   in the fixed lines: (0,3) "apple", the area (1,0)-(2,0) "apple"
class FindFixture : public testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(6);
    Grid.SetRowCount(9);
    FillBackground(Grid);
    Grid.SetCells(2, 1, QStringLiteral("apple"));
    Grid.SetCells(4, 3, QStringLiteral("crab apple"));
    Grid.SetCells(1, 5, QStringLiteral("apple"));
    Grid.SetCells(5, 8, QStringLiteral("APPLE"));
    Grid.SetCells(2, 3, QStringLiteral("Apple pie"));
    // Set before the merge below, this text stays stored in (3,4) once the area covers it. The
    // cases expect Find to pass over it, because a covered cell is judged by the area's text.
    Grid.SetCells(3, 4, QStringLiteral("apple"));
    ASSERT_EQ(Grid.MergeCells(2, 3, 3, 4), 0);
    Grid.SetCells(0, 3, QStringLiteral("apple"));
    Grid.SetCells(1, 0, QStringLiteral("apple"));
    // This area lies in fixed row 0, and (0,3) lies in the fixed column. Both hold "apple", yet no
    // case ever returns either of them.
    ASSERT_EQ(Grid.MergeCells(1, 0, 2, 0), 0);
  }

  ToolsGrid Grid;
};

// Starts from a default TFindOptions and applies each change in list order, so Options({}) is just
// the defaults. The cases expect those defaults to walk by rows, forward, ignoring case and
// wrapping around.
TFindOptions Options(std::initializer_list<void (*)(TFindOptions&)> Changes) {
  TFindOptions O;
  for (auto Change : Changes) Change(O);
  return O;
}
void ByColumns(TFindOptions& O) { O.Order = TFindOrder::ByColumns; }
void Backward(TFindOptions& O) { O.Backward = true; }
void WholeCell(TFindOptions& O) { O.WholeCell = true; }
void CaseSensitive(TFindOptions& O) { O.CaseSensitive = true; }
void Regex(TFindOptions& O) { O.RegularExpression = true; }
void NoWrap(TFindOptions& O) { O.WrapAround = false; }

struct TFindCase {
  const char* Name;
  QString Text;
  TFindOptions Options;
  // The walk starts past this cell and reaches it last. That is why TheOnlyMatchIsFoundAgain gets
  // (4,3) back when it starts from (4,3).
  TGridCoord Start;
  // What Find returns call after call.
  std::vector<TFound> Found;
};

void PrintTo(const TFindCase& C, std::ostream* Out) { *Out << C.Name; }

class FindOrder : public FindFixture, public testing::WithParamInterface<TFindCase> {};

TEST_P(FindOrder, VisitsTheMatchesInTurn) {
  const TFindCase& Case = GetParam();
  Grid.SetCurrentCell(Case.Start.X, Case.Start.Y, true, false);
  for (std::size_t Call = 0; Call < Case.Found.size(); ++Call) {
    // Taken before each call because each match moves the current cell, and the next call searches
    // on from there.
    const TGridCoord Before = Grid.FCurrent;
    const TFound Found = Grid.Find(Case.Text, Case.Options);
    ASSERT_EQ(Found, Case.Found[Call]) << "call " << Call;
    // A match becomes current; a failed search moves nothing.
    EXPECT_EQ(Grid.FCurrent, Found ? *Found : Before) << "call " << Call;
  }
}

// An area is reported at its top-left cell (2,3), even when the walk first meets it through
// another of its cells, as AreaFoundFromAnyOfItsCells does from (3,4).
const TGridCoord A21{2, 1}, Area23{2, 3}, A43{4, 3}, A15{1, 5}, A58{5, 8};

// PartByRows from (1,1): row 1 gives (2,1). Row 3 gives the area at (2,3), passes its covered
// (3,3) and gives (4,3). Row 4 holds only the covered (3,4). Then come (1,5) and (5,8), whose
// "APPLE" matches when case is ignored, and wrapping returns (2,1). Case sensitivity drops "Apple
// pie" and "APPLE". Whole-cell matching drops "crab apple" and "Apple pie". Without wrap, a walk
// that passes the last match returns nullopt.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindOrder,
    testing::Values(
        TFindCase{"PartByRows", "apple", Options({}), {1, 1}, {A21, Area23, A43, A15, A58, A21}},
        TFindCase{"PartByColumns", "apple", Options({ByColumns}), {1, 1}, {A15, A21, Area23, A43, A58, A15}},
        TFindCase{
            "BackwardWrapsFromTheStart", "apple", Options({Backward}), {1, 1}, {A58, A15, A43, Area23, A21}},
        TFindCase{
            "BackwardByColumns", "apple", Options({Backward, ByColumns}), {4, 3}, {Area23, A21, A15, A58}},
        TFindCase{"CaseSensitive", "apple", Options({CaseSensitive}), {1, 1}, {A21, A43, A15, A21}},
        TFindCase{"WholeCell", "apple", Options({WholeCell}), {1, 1}, {A21, A15, A58, A21}},
        TFindCase{
            "WholeCellCaseSensitive", "apple", Options({WholeCell, CaseSensitive}), {1, 1}, {A21, A15, A21}},
        TFindCase{"WholeCellByColumnsSkipsTheHiddenText",
                  "apple",
                  Options({WholeCell, ByColumns}),
                  {1, 1},
                  {A15, A21, A58, A15}},
        TFindCase{"RegexPart", "p{2}le$", Options({Regex, CaseSensitive}), {1, 1}, {A21, A43, A15, A21}},
        TFindCase{"RegexWholeCell", "a\\w+", Options({Regex, WholeCell}), {1, 1}, {A21, A15, A58}},
        TFindCase{"RegexIgnoringCase", "^apple p", Options({Regex}), {1, 1}, {Area23, Area23}},
        TFindCase{"AreaFoundFromAnyOfItsCells", "pie", Options({}), {3, 4}, {Area23}},
        TFindCase{"WithoutWrapStopsAtTheEnd", "apple", Options({NoWrap}), {4, 3}, {A15, A58, std::nullopt}},
        TFindCase{"WithoutWrapBackward",
                  "apple",
                  Options({NoWrap, Backward}),
                  {1, 5},
                  {A43, Area23, A21, std::nullopt}},
        TFindCase{"TheOnlyMatchIsFoundAgain", "crab", Options({}), {4, 3}, {A43, A43}},
        TFindCase{"NoMatch", "pear", Options({}), {1, 1}, {std::nullopt}},
        TFindCase{"EmptyTextMatchesNothing", "", Options({}), {1, 1}, {std::nullopt}}),
    [](const testing::TestParamInfo<TFindCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FindFixture, AnInvalidRegularExpressionIsRefusedAndMovesNothing) {
  Grid.SetCurrentCell(4, 3, true, false);
  try {
    // The unbalanced parenthesis cannot compile. The error must quote the pattern, and the current
    // cell must still be (4,3) afterwards.
    Grid.Find(QStringLiteral("(apple"), Options({Regex}));
    FAIL() << "no error";
  } catch (const EInvalidGridOperation& Error) {
    EXPECT_TRUE(Error.Message().contains(QStringLiteral("(apple"))) << Error.Message().toStdString();
  }
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{4, 3}));
}

TEST_F(FindFixture, ACellMatchesByTheTextItShows) {
  const TTextMatcher Pie(QStringLiteral("pie"), Options({}));
  const TTextMatcher Apple(QStringLiteral("apple"), Options({WholeCell}));
  EXPECT_TRUE(Grid.CellMatches(2, 3, Pie));
  // The covered cell shows the area's text, not the one it hides.
  EXPECT_TRUE(Grid.CellMatches(3, 4, Pie));
  // A whole-cell "apple" would match the text (3,4) hides. False here shows that only the shown
  // area text is consulted.
  EXPECT_FALSE(Grid.CellMatches(3, 4, Apple));
  EXPECT_TRUE(Grid.CellMatches(1, 5, Apple));
  EXPECT_FALSE(Grid.CellMatches(1, 4, Apple));
}

TEST(FindScrolling, TheMatchIsScrolledIntoView) {
  // In a 300 x 200 window only a few of the 400 rows and 12 columns fit, so row 350 starts far
  // below the view.
  MGridsTest::TShownWindow<ToolsGrid> Window({300, 200});
  ToolsGrid& Grid = *Window.Grid;
  Grid.SetColCount(12);
  Grid.SetRowCount(400);
  FillBackground(Grid);
  Grid.SetCells(9, 350, QStringLiteral("needle"));
  // Showing comes before Find so that TopRow and the visible counts come from the real window
  // size.
  ASSERT_TRUE(Window.Show());
  ASSERT_EQ(Grid.TopRow(), 1);

  // Empty options walk from the current cell. The checks then require TopRow <= 350 < TopRow +
  // VisibleRowCount, and the same for column 9, however far the grid scrolled.
  ASSERT_EQ(Grid.Find(QStringLiteral("needle"), {}), (TGridCoord{9, 350}));
  EXPECT_LE(Grid.TopRow(), 350);
  EXPECT_GT(Grid.TopRow() + Grid.VisibleRowCount(), 350);
  EXPECT_LE(Grid.LeftCol(), 9);
  EXPECT_GT(Grid.LeftCol() + Grid.VisibleColCount(), 9);
}

}  // namespace
