// Selecting as in a spreadsheet: with editing on, a press or drag from any
// cell selects, Shift with a click or a moving key moves the far end, the
// timer extends beyond the edges, and every selection grows over the merged
// areas it cuts while the current cell stays where the person put it.

#include "SheetGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace SheetTest;

// Two areas in a chain: A reaches down to row 4, where B starts right of it,
// so a block that grows over A may come to cut B.
const TGridRect AreaA = MakeGridRect(3, 2, 4, 4);
const TGridRect AreaB = MakeGridRect(5, 4, 6, 6);

class SheetWithAreas : public Sheet {
 protected:
  SheetWithAreas() {
    EXPECT_EQ(Grid.MergeCells(AreaA), 0);
    EXPECT_EQ(Grid.MergeCells(AreaB), 0);
  }
};

TEST_F(Sheet, ADragFromTheCurrentCellSelectsAndOpensNoEditor) {
  ASSERT_EQ(Grid.FCurrent, (TGridCoord{1, 1}));
  Shown.Press(Shown.CenterOf(1, 1));
  EXPECT_EQ(Grid.FGridState, gsSelecting);
  EXPECT_FALSE(Grid.EditorMode()) << "a press alone opens no editor";
  Shown.DragTo(Shown.CenterOf(3, 2));
  Shown.Release(Shown.CenterOf(3, 2));
  EXPECT_EQ(Grid.Selection(), MakeGridRect(1, 1, 3, 2));
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{1, 1}));
  EXPECT_FALSE(Grid.EditorMode());
  EXPECT_TRUE(Shown.DrawnState(3, 2).Contains(gdSelected));
  EXPECT_FALSE(Shown.DrawnState(4, 2).Contains(gdSelected));
}

TEST_F(Sheet, ADoubleClickOpensTheEditorOnTheCellAndAClickDoesNot) {
  Click(2, 3);
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{2, 3}));
  EXPECT_FALSE(Grid.EditorMode());
  Click(2, 3);
  EXPECT_FALSE(Grid.EditorMode()) << "a second click on the current cell";
  // The second press of a double click arrives as a double click.
  Shown.Press(Shown.CenterOf(2, 3));
  Shown.Release(Shown.CenterOf(2, 3));
  QTest::mouseDClick(Shown.Client(), Qt::LeftButton, {}, Shown.CenterOf(2, 3));
  Shown.Release(Shown.CenterOf(2, 3));
  EXPECT_TRUE(Grid.EditorMode());
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{2, 3}));
}

TEST_F(Sheet, ADoubleClickOnAHeadingOpensNoEditor) {
  QTest::mouseDClick(Shown.Client(), Qt::LeftButton, {}, Shown.CenterOf(1, 0));
  Shown.Release(Shown.CenterOf(1, 0));
  EXPECT_FALSE(Grid.EditorMode());
}

// Off, editing keeps its own press: the cell becomes current and no range
// is selected; a press on the current cell opens the editor.
TEST_F(Sheet, WithTheBehaviourOffAPressStillOnlyMovesTheCurrentCell) {
  Grid.SetSpreadsheetBehaviour(false);
  Drag({1, 1}, {3, 2});
  EXPECT_EQ(Grid.Selection(), MakeGridRect(1, 1, 1, 1));
  EXPECT_TRUE(Grid.EditorMode());
  EXPECT_EQ(Grid.MergeCells(AreaA), 0);
  Grid.SetSelection(MakeGridRect(2, 3, 3, 3));
  EXPECT_EQ(Grid.Selection(), MakeGridRect(2, 3, 3, 3)) << "no growing over areas";
}

struct TDragCase {
  const char* Name;
  TGridCoord From;
  TGridCoord To;
  TGridCoord Current;
  TGridRect Selection;
  // A cell that only the growing brought into the selection.
  TGridCoord Grown;
};

class DragAcrossAreas : public SheetWithAreas, public testing::WithParamInterface<TDragCase> {};

TEST_P(DragAcrossAreas, GrowsTheSelectionOverEveryAreaItCuts) {
  const TDragCase& Case = GetParam();
  Drag(Case.From, Case.To);
  EXPECT_EQ(Grid.FCurrent, Case.Current);
  EXPECT_EQ(Grid.FAnchor, Case.To) << "the moving end stays where the pointer left it";
  EXPECT_EQ(Grid.Selection(), Case.Selection);
  // What shows is the grown selection, with no stale pixel left.
  EXPECT_TRUE(Shown.DrawnState(Case.Grown.X, Case.Grown.Y).Contains(gdSelected));
  EXPECT_FALSE(Shown.DrawnState(Case.Selection.Right + 1, Case.Selection.Top).Contains(gdSelected));
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, DragAcrossAreas,
    testing::Values(TDragCase{"IntoOneArea", {1, 1}, {3, 3}, {1, 1}, MakeGridRect(1, 1, 4, 4), {1, 4}},
                    TDragCase{
                        "ThroughAChainOfAreas", {2, 3}, {5, 3}, {2, 3}, MakeGridRect(2, 2, 6, 6), {2, 6}},
                    TDragCase{"UpLeftIntoAnArea", {7, 7}, {6, 6}, {7, 7}, MakeGridRect(5, 4, 7, 7), {7, 4}},
                    // A press in an area makes its bottom-right cell current.
                    TDragCase{"OutOfAnArea", {3, 2}, {4, 6}, {4, 4}, MakeGridRect(3, 2, 4, 6), {3, 5}},
                    TDragCase{"PastBothAreas", {1, 8}, {7, 1}, {1, 8}, MakeGridRect(1, 1, 7, 8), {7, 8}}),
    [](const testing::TestParamInfo<TDragCase>& Info) { return std::string(Info.param.Name); });

TEST_F(SheetWithAreas, AMergeAfterwardsGrowsTheSelectionAndASplitShrinksItBack) {
  Drag({1, 6}, {2, 7});
  EXPECT_EQ(Grid.Selection(), MakeGridRect(1, 6, 2, 7));
  ASSERT_EQ(Grid.MergeCells(2, 7, 3, 9), 0);
  EXPECT_EQ(Grid.Selection(), MakeGridRect(1, 6, 3, 9));
  EXPECT_TRUE(Shown.ShowsFreshPaint());
  Grid.SplitCells(2, 7);
  EXPECT_EQ(Grid.Selection(), MakeGridRect(1, 6, 2, 7));
}

struct TShiftClickCase {
  const char* Name;
  TGridCoord Clicked;
  TGridRect Selection;
};

class ShiftClick : public SheetWithAreas, public testing::WithParamInterface<TShiftClickCase> {};

TEST_P(ShiftClick, ExtendsFromTheCurrentCell) {
  Click(2, 8);
  const TShiftClickCase& Case = GetParam();
  Click(Case.Clicked.X, Case.Clicked.Y, Qt::ShiftModifier);
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{2, 8}));
  EXPECT_EQ(Grid.Selection(), Case.Selection);
  EXPECT_FALSE(Grid.EditorMode());
}

INSTANTIATE_TEST_SUITE_P(Sheet, ShiftClick,
                         testing::Values(TShiftClickCase{"NoArea", {1, 9}, MakeGridRect(1, 8, 2, 9)},
                                         TShiftClickCase{"IntoAChain", {5, 5}, MakeGridRect(2, 2, 6, 8)},
                                         TShiftClickCase{"PastAChain", {7, 1}, MakeGridRect(2, 1, 7, 8)}),
                         [](const testing::TestParamInfo<TShiftClickCase>& Info) {
                           return std::string(Info.param.Name);
                         });

// The pointer held beyond an edge: each tick moves the far end one cell and
// the view with it, over a whole area at once; the current cell stays.
struct TAutoScrollCase {
  const char* Name;
  // The drag goes over this cell at the edge to a point beyond it.
  TGridCoord Via;
  QPoint Beyond;
  std::vector<TGridCoord> Ends;
  TGridCoord TopLeft;
};

class AutoScroll : public Sheet, public testing::WithParamInterface<TAutoScrollCase> {};

TEST_P(AutoScroll, EachTickExtendsAndScrollsWithEditingOn) {
  ASSERT_EQ(Grid.MergeCells(2, 11, 2, 13), 0);
  ASSERT_EQ(Grid.MergeCells(9, 2, 10, 2), 0);
  const TAutoScrollCase& Case = GetParam();
  Shown.Press(Shown.CenterOf(2, 2));
  Shown.DragTo(Shown.CenterOf(Case.Via.X, Case.Via.Y));
  Shown.DragTo(Case.Beyond);
  ASSERT_EQ(Grid.FAnchor, Case.Via);
  ASSERT_TRUE(Grid.TimerOn());
  Grid.StartRecording();
  std::vector<TGridCoord> Ends;
  for (std::size_t Tick = 0; Tick < Case.Ends.size(); ++Tick) {
    Grid.Tick();
    Ends.push_back(Grid.FAnchor);
  }
  int Scrolls = 0;
  for (const TWindowOperation& Op : Grid.RecordedOperations())
    if (Op.Kind == TWindowOperation::TKind::ScrollWindow) ++Scrolls;
  Grid.StopRecording();
  EXPECT_EQ(Ends, Case.Ends);
  EXPECT_EQ(TopLeft(), Case.TopLeft);
  EXPECT_GT(Scrolls, 0) << "the view moved its pixels";
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{2, 2}));
  Shown.Release(Case.Beyond);
  EXPECT_FALSE(Grid.TimerOn());
  EXPECT_FALSE(Grid.EditorMode());
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, AutoScroll,
    testing::Values(
        // Below the cells, in column 2: the area of rows 11 .. 13 is passed
        // in one tick.
        TAutoScrollCase{
            "BelowTheBottomEdge", {2, 9}, {162, 300}, {{2, 10}, {2, 11}, {2, 14}, {2, 15}}, {1, 7}},
        // Right of the cells (past column 8, which, cut at the edge, would
        // count as a cell under the pointer), in row 2: the area of columns
        // 9 .. 10, then
        // the last column, where the far end stays.
        TAutoScrollCase{"BeyondTheRightEdge", {7, 2}, {700, 62}, {{8, 2}, {9, 2}, {11, 2}, {11, 2}}, {5, 1}}),
    [](const testing::TestParamInfo<TAutoScrollCase>& Info) { return std::string(Info.param.Name); });

struct TKeysCase {
  const char* Name;
  TGridCoord Start;
  std::vector<Qt::Key> Keys;
  // The moving end and the selection after each key.
  std::vector<TGridCoord> Ends;
  std::vector<TGridRect> Selections;
};

class ShiftKeys : public SheetWithAreas, public testing::WithParamInterface<TKeysCase> {};

TEST_P(ShiftKeys, MoveTheFarEndOverWholeAreas) {
  const TKeysCase& Case = GetParam();
  Click(Case.Start.X, Case.Start.Y);
  ASSERT_EQ(Grid.FCurrent, Case.Start);
  std::vector<TGridCoord> Ends;
  std::vector<TGridRect> Selections;
  for (const Qt::Key K : Case.Keys) {
    Key(K, Qt::ShiftModifier);
    Ends.push_back(Grid.FAnchor);
    Selections.push_back(Grid.Selection());
    EXPECT_EQ(Grid.FCurrent, Case.Start) << "the current cell stays";
  }
  EXPECT_EQ(Ends, Case.Ends);
  EXPECT_EQ(Selections, Case.Selections);
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, ShiftKeys,
    testing::Values(TKeysCase{"Rightward",
                              {2, 3},
                              {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left},
                              {{3, 3}, {5, 3}, {4, 3}, {2, 3}, {1, 3}},
                              {MakeGridRect(2, 2, 4, 4), MakeGridRect(2, 2, 6, 6), MakeGridRect(2, 2, 4, 4),
                               MakeGridRect(2, 3, 2, 3), MakeGridRect(1, 3, 2, 3)}},
                    TKeysCase{"Downward",
                              {3, 1},
                              {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up},
                              {{3, 2}, {3, 5}, {3, 4}, {3, 1}},
                              {MakeGridRect(3, 1, 4, 4), MakeGridRect(3, 1, 4, 5), MakeGridRect(3, 1, 4, 4),
                               MakeGridRect(3, 1, 3, 1)}},
                    // From the bottom-right cell of an area the current cell is; the far
                    // end starts there too and steps out of the area upward in one go.
                    TKeysCase{"FromInsideAnArea",
                              {6, 6},
                              {Qt::Key_Up, Qt::Key_Left, Qt::Key_Left},
                              {{6, 3}, {5, 3}, {4, 3}},
                              {MakeGridRect(5, 3, 6, 6), MakeGridRect(5, 3, 6, 6), MakeGridRect(3, 2, 6, 6)}},
                    TKeysCase{"AtTheEdgesOfTheGrid",
                              {1, 1},
                              {Qt::Key_Left, Qt::Key_Up, Qt::Key_End, Qt::Key_Home},
                              {{1, 1}, {1, 1}, {11, 1}, {1, 1}},
                              {MakeGridRect(1, 1, 1, 1), MakeGridRect(1, 1, 1, 1), MakeGridRect(1, 1, 11, 1),
                               MakeGridRect(1, 1, 1, 1)}}),
    [](const testing::TestParamInfo<TKeysCase>& Info) { return std::string(Info.param.Name); });

TEST_F(Sheet, CtrlShiftEndAndHomeExtendToTheCornersAndBringThemIntoView) {
  Click(2, 3);
  Key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Grid.Selection(), MakeGridRect(2, 3, 11, 19));
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{2, 3}));
  EXPECT_EQ(Grid.LeftCol(), 5) << "column 11 shows whole at the right edge";
  EXPECT_EQ(Grid.TopRow(), 11) << "row 19 shows whole at the bottom";
  Key(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Grid.Selection(), MakeGridRect(1, 1, 2, 3));
  EXPECT_EQ(TopLeft(), (TGridCoord{1, 1}));
  EXPECT_FALSE(Grid.EditorMode());
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

TEST_F(Sheet, ShiftPageKeysMoveTheFarEndAndTheViewByAPage) {
  Click(2, 3);
  Key(Qt::Key_PageDown, Qt::ShiftModifier);
  // Rows 1 .. 9 show whole: a page is 8 rows.
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{2, 11}));
  EXPECT_EQ(Grid.TopRow(), 9);
  EXPECT_EQ(Grid.Selection(), MakeGridRect(2, 3, 2, 11));
  Key(Qt::Key_PageUp, Qt::ShiftModifier);
  EXPECT_EQ(Grid.Selection(), MakeGridRect(2, 3, 2, 3));
  EXPECT_EQ(Grid.TopRow(), 1);
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{2, 3}));
}

TEST_F(Sheet, AnArrowWithoutShiftDropsTheRange) {
  Drag({2, 2}, {4, 4});
  Key(Qt::Key_Right);
  EXPECT_EQ(Grid.Selection(), MakeGridRect(3, 2, 3, 2));
}

// Off, Shift with an arrow moves the current cell and keeps the anchor, as
// it always did; nothing grows over areas.
TEST_F(SheetWithAreas, WithTheBehaviourOffShiftArrowsMoveTheCurrentCell) {
  Grid.SetSpreadsheetBehaviour(false);
  Grid.SetOptions(DefaultGridOptions);
  Click(1, 3);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{2, 4}));
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{1, 3}));
}

}  // namespace
