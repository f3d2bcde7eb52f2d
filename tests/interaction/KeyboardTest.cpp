// Keys typed into a shown grid: steps into, out of and along merged areas,
// selection by Shift, pages, moves of the view alone, the tab walk, row
// selection and mirrored arrows.

#include "InteractionGrid.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace InteractionTest;
using MGrids::TGridOptions;

// The merged area from (2, 2) to (3, 3), shared by every key case.
const TGridRect Area{2, 2, 3, 3};

struct TKeyCase {
  const char* Name;
  TGridCoord Start;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  // Compared with FCurrent, the grid's internal current cell.
  TGridCoord Expected;
  // What the case is about beyond the current cell.
  std::optional<TGridCoord> Anchor = std::nullopt;
  // Options are added to the grid's own options; RightToLeft mirrors the layout before the key is
  // typed.
  std::optional<TGridCoord> TopLeft = std::nullopt;
  TGridOptions Options = {};
  bool RightToLeft = false;
};

// Makes gtest print a failing case by its name instead of its bytes.
void PrintTo(const TKeyCase& C, std::ostream* Out) { *Out << C.Name; }

// The standard view with the merged area (2, 2) .. (3, 3), focused.
class KeyTest : public StandardView, public testing::WithParamInterface<TKeyCase> {
 protected:
  void SetUp() override {
    StandardView::SetUp();
    // The setup stops unless MergeCells returns 0.
    ASSERT_EQ(Grid.MergeCells(Area), 0);
    Grid.setFocus();
  }
};

TEST_P(KeyTest, MovesTheCurrentCell) {
  const TKeyCase& C = GetParam();
  // Options are added, not assigned, so the defaults stay on.
  Grid.SetOptions(Grid.Options() + C.Options);
  if (C.RightToLeft) Grid.setLayoutDirection(Qt::RightToLeft);
  Grid.SetCol(C.Start.X);
  Grid.SetRow(C.Start.Y);
  // Confirms the start was taken, including starts inside the merged area such as (3, 3).
  ASSERT_EQ(Grid.Current(), C.Start);
  QTest::keyClick(&Grid, C.Key, C.Modifiers);
  EXPECT_EQ(Grid.FCurrent, C.Expected);
  if (C.Anchor) {
    EXPECT_EQ(Grid.FAnchor, *C.Anchor);
  }
  if (C.TopLeft) {
    EXPECT_EQ(Grid.TopLeft(), *C.TopLeft);
  }
}

// E.g. Left from (3, 3) skips column 2, which lies in the area, and lands on (1, 3); Down from (2,
// 1) enters the area at (3, 3); PageDown from (1, 1) moves both the current cell and the top row
// to row 4; Shift+Tab from (1, 5) wraps back to (19, 4) and moves the anchor there too.
INSTANTIATE_TEST_SUITE_P(
    StandardView, KeyTest,
    testing::Values(
        TKeyCase{"LeftLeavesTheAreaOverItsWidth", {3, 3}, Qt::Key_Left, {}, {1, 3}},
        TKeyCase{"UpLeavesTheAreaOverItsHeight", {3, 3}, Qt::Key_Up, {}, {3, 1}},
        TKeyCase{"RightLeavesTheArea", {3, 3}, Qt::Key_Right, {}, {4, 3}},
        TKeyCase{"DownLeavesTheArea", {3, 3}, Qt::Key_Down, {}, {3, 4}},
        TKeyCase{"DownFromAboveEntersAtTheRightColumn", {2, 1}, Qt::Key_Down, {}, {3, 3}},
        TKeyCase{"RightFromTheLeftEntersAtTheBottomRow", {1, 2}, Qt::Key_Right, {}, {3, 3}},
        TKeyCase{"ShiftKeepsTheAnchor", {1, 2}, Qt::Key_Right, Qt::ShiftModifier, {3, 3}, TGridCoord{1, 2}},
        TKeyCase{"PageDownMovesCellAndViewByThePage",
                 {1, 1},
                 Qt::Key_PageDown,
                 {},
                 {1, 4},
                 std::nullopt,
                 TGridCoord{1, 4}},
        TKeyCase{"CtrlDownMovesOnlyTheView",
                 {1, 1},
                 Qt::Key_Down,
                 Qt::ControlModifier,
                 {1, 1},
                 std::nullopt,
                 TGridCoord{1, 2}},
        TKeyCase{"TabAtTheLastColumnGoesToTheNextRow",
                 {19, 1},
                 Qt::Key_Tab,
                 {},
                 {1, 2},
                 std::nullopt,
                 std::nullopt,
                 {MGrids::goTabs}},
        TKeyCase{"TabAtTheLastCellGoesToTheFirst",
                 {19, 19},
                 Qt::Key_Tab,
                 {},
                 {1, 1},
                 std::nullopt,
                 std::nullopt,
                 {MGrids::goTabs}},
        TKeyCase{"ShiftTabGoesBackAndMovesTheAnchor",
                 {1, 5},
                 Qt::Key_Backtab,
                 Qt::ShiftModifier,
                 {19, 4},
                 TGridCoord{19, 4},
                 std::nullopt,
                 {MGrids::goTabs}},
        TKeyCase{"AltTabDoesNothing",
                 {4, 1},
                 Qt::Key_Tab,
                 Qt::AltModifier,
                 {4, 1},
                 std::nullopt,
                 std::nullopt,
                 {MGrids::goTabs}},
        TKeyCase{"TabIsNotTheGridsWithoutTheOption", {4, 1}, Qt::Key_Tab, {}, {4, 1}},
        TKeyCase{"RowSelectLeftGoesUp",
                 {1, 4},
                 Qt::Key_Left,
                 {},
                 {1, 3},
                 std::nullopt,
                 std::nullopt,
                 {MGrids::goRowSelect}},
        TKeyCase{"RowSelectRightGoesDown",
                 {1, 4},
                 Qt::Key_Right,
                 {},
                 {1, 5},
                 std::nullopt,
                 std::nullopt,
                 {MGrids::goRowSelect}},
        TKeyCase{"MirroredLeftGoesToHigherColumns",
                 {4, 1},
                 Qt::Key_Left,
                 {},
                 {5, 1},
                 std::nullopt,
                 std::nullopt,
                 {},
                 true},
        TKeyCase{"MirroredRightGoesToLowerColumns",
                 {4, 1},
                 Qt::Key_Right,
                 {},
                 {3, 1},
                 std::nullopt,
                 std::nullopt,
                 {},
                 true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A grid whose derived class cleared every tab stop.
class NoTabStops : public StandardView {
 protected:
  // goTabs makes Tab the grid's key; SetExtentCount sets the entry for all GridLines columns in
  // FTabStops to 0.
  void SetUp() override {
    StandardView::SetUp();
    Grid.SetOptions(Grid.Options() + MGrids::goTabs);
    MGrids::SetExtentCount(Grid.FTabStops, GridLines, 0);
    Grid.setFocus();
  }
};

// With no column taking a stop, Tab from column 4 walks one lap and stops on the same column one
// row down, at (4, 2).
TEST_F(NoTabStops, TabWalksOnceAroundToTheStartingColumn) {
  Grid.SetCol(4);
  QTest::keyClick(&Grid, Qt::Key_Tab);
  EXPECT_EQ(Grid.Current(), (TGridCoord{4, 2}));
}

// Starting in fixed column 0, the lap ends at the last column, GridLines - 1, still on row 1.
TEST_F(NoTabStops, TabFromAFixedColumnEndsAfterOneLap) {
  Grid.SetCol(0);
  QTest::keyClick(&Grid, Qt::Key_Tab);
  EXPECT_EQ(Grid.Current(), (TGridCoord{GridLines - 1, 1}));
}

}  // namespace
