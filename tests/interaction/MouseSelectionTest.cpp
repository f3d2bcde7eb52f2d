// Selecting with the mouse: a press makes a cell current (a merged area's
// bottom-right cell for any press inside the area), Shift moves the anchor,
// a drag extends the selection, the timer grows it while the pointer is held
// beyond the cells; double and right clicks select nothing.

#include "MouseGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace MouseTest;
using namespace MGrids;

// 20 x 20 default lines in a 300 x 130 view: columns 1 .. 3 and rows 1 .. 4
// are whole, column 4 and row 5 are cut.
class MouseSelection : public testing::Test {
 protected:
  MouseSelection() : Shown(300, 130) {
    Grid.SetColCount(20);
    Grid.SetRowCount(20);
  }

  ShownMouseGrid Shown;
  MouseGrid& Grid = *Shown.Grid;
};

TEST_F(MouseSelection, APressMakesTheCellCurrentBeforeOnMouseDownHearsOfIt) {
  TGridCoord SeenByHandler{-1, -1};
  Grid.OnMouseDown = [&](Platform::TObject*, Platform::TMouseButton, Platform::TShiftState, int, int) {
    SeenByHandler = Grid.FCurrent;
  };
  int Clicks = 0;
  Grid.OnClick = [&](Platform::TObject*) { ++Clicks; };
  Grid.StartRecording();
  Shown.Press(Shown.CenterOf(2, 3));
  EXPECT_EQ(Grid.FGridState, gsSelecting);
  EXPECT_TRUE(Grid.TimerOn());
  EXPECT_EQ(SeenByHandler, (TGridCoord{2, 3}));
  EXPECT_TRUE(Grid.FMouseButtonLeft);
  EXPECT_TRUE(Grid.hasFocus());
  Shown.Release(Shown.CenterOf(2, 3));
  EXPECT_EQ(Grid.Selection(), MakeGridRect(2, 3, 2, 3));
  EXPECT_EQ(Grid.FGridState, gsNormal);
  EXPECT_FALSE(Grid.TimerOn());
  EXPECT_EQ(Clicks, 1);
  std::vector<TWindowOperation> Timers;
  for (const TWindowOperation& Op : Grid.RecordedOperations())
    if (Op.Kind == TWindowOperation::TKind::SetTimer || Op.Kind == TWindowOperation::TKind::KillTimer)
      Timers.push_back(Op);
  EXPECT_EQ(Timers, (std::vector{TimerStart(), TimerKill()}));
}

TEST_F(MouseSelection, ADragExtendsTheSelectionFromThePressedCell) {
  Shown.Press(Shown.CenterOf(1, 1));
  Shown.DragTo(Shown.CenterOf(3, 2));
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{3, 2}));
  // The cut cells at the end count; the pointer over the headings does not.
  Shown.DragTo(Shown.CenterOf(4, 5));
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{4, 5}));
  Shown.DragTo({30, 10});
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{4, 5}));
  Shown.Release({30, 10});
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{1, 1}));
  EXPECT_EQ(Grid.Selection(), MakeGridRect(1, 1, 4, 5));
}

// Every cell of the area (4, 4) .. (5, 6), with the view scrolled so that the
// area's top-left cell is off screen and it is cut at the bottom.
class MergedPress : public MouseSelection, public testing::WithParamInterface<TGridCoord> {};

TEST_P(MergedPress, MakesTheAreasBottomRightCellCurrentAndTheAreaTheSelection) {
  ASSERT_EQ(Grid.MergeCells(4, 4, 5, 6), 0);
  Grid.SetLeftCol(5);
  Grid.SetTopRow(3);
  const TGridCoord Cell = GetParam();
  Shown.Press(Shown.CenterOf(Cell.X, Cell.Y));
  Shown.Release(Shown.CenterOf(Cell.X, Cell.Y));
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{5, 6}));
  // A paint snaps the selection to the area.
  MGridsTest::FreshPaint(Grid);
  EXPECT_EQ(Grid.Selection(), MakeGridRect(4, 4, 5, 6));
}

INSTANTIATE_TEST_SUITE_P(Cells, MergedPress,
                         testing::Values(TGridCoord{5, 4}, TGridCoord{5, 5}, TGridCoord{5, 6}));

TEST_F(MouseSelection, ShiftPressMovesTheAnchorAndKeepsTheCurrentCell) {
  ASSERT_EQ(Grid.MergeCells(2, 3, 3, 4), 0);
  Shown.Press(Shown.CenterOf(1, 1));
  Shown.Release(Shown.CenterOf(1, 1));
  Shown.Press(Shown.CenterOf(3, 2), Qt::ShiftModifier);
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{3, 2}));
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{1, 1}));
  Shown.Release(Shown.CenterOf(3, 2));
  // Into a merged area the press takes the anchor to its bottom-right cell;
  // the release, like any move of a selection, to the cell under it.
  Shown.Press(Shown.CenterOf(2, 3), Qt::ShiftModifier);
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{3, 4}));
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{1, 1}));
  Shown.Release(Shown.CenterOf(2, 3));
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{2, 3}));
}

TEST_F(MouseSelection, ShiftPressWithoutRangeSelectMovesTheCurrentCell) {
  Grid.SetOptions(Grid.Options() - goRangeSelect);
  Shown.Press(Shown.CenterOf(3, 2), Qt::ShiftModifier);
  Shown.Release(Shown.CenterOf(3, 2));
  EXPECT_EQ(Grid.Selection(), MakeGridRect(3, 2, 3, 2));
}

TEST_F(MouseSelection, HoldingThePointerBelowTheCellsGrowsTheSelectionOneRowPerTick) {
  Shown.Press(Shown.CenterOf(2, 2));
  Shown.DragTo({150, 400});
  ASSERT_EQ(Grid.FAnchor, (TGridCoord{2, 2})) << "beyond the cells a move selects nothing";
  for (int Row = 3; Row <= 19; ++Row) {
    Grid.Tick();
    EXPECT_EQ(Grid.FAnchor, (TGridCoord{2, Row}));
    // The new row is scrolled into view at the bottom.
    EXPECT_EQ(Grid.TopRow(), std::max(1, Row - 3)) << "row " << Row;
  }
  Grid.Tick();
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{2, 19})) << "the last row stops it";
  Shown.Release({150, 400});
  EXPECT_EQ(Grid.Selection(), MakeGridRect(2, 2, 2, 19));
  EXPECT_FALSE(Grid.TimerOn());
}

struct TOutsideCase {
  const char* Name;
  QPoint Pointer;
  TGridCoord Anchor;
  bool RightToLeft = false;
};

void PrintTo(const TOutsideCase& C, std::ostream* Out) { *Out << C.Name; }

class PointerOutside : public MouseSelection, public testing::WithParamInterface<TOutsideCase> {};

TEST_P(PointerOutside, StepsTheAnchorTowardsIt) {
  const TOutsideCase& C = GetParam();
  if (C.RightToLeft) Grid.setLayoutDirection(Qt::RightToLeft);
  Grid.SetLeftCol(5);
  Grid.SetTopRow(5);
  const QPoint Start = Shown.CenterOf(6, 6);
  Shown.Press(Start);
  Shown.DragTo(C.Pointer);
  Grid.Tick();
  EXPECT_EQ(Grid.FAnchor, C.Anchor);
  Shown.Release(C.Pointer);
}

// From (5, 5) the whole scrolled cells lie between x = 65 and 260, y = 25
// and 125; mirrored between x = 40 and 235. The pointer is held where no
// cell is, or over a heading, so that the move itself selects nothing.
INSTANTIATE_TEST_SUITE_P(Directions, PointerOutside,
                         testing::Values(TOutsideCase{"LeftOverTheHeadings", {30, 60}, {5, 6}},
                                         TOutsideCase{"RightBeyondTheView", {400, 60}, {7, 6}},
                                         TOutsideCase{"UpOverTheHeadings", {150, 10}, {6, 5}},
                                         TOutsideCase{"UpAndLeft", {-20, -20}, {5, 5}},
                                         TOutsideCase{"DownAndRight", {400, 400}, {7, 7}},
                                         TOutsideCase{"MirroredRightIsBack", {290, 60}, {5, 6}, true},
                                         TOutsideCase{"MirroredLeftIsOn", {-100, 60}, {7, 6}, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(MouseSelection, ATickWithThePointerOverTheCellsChangesNothing) {
  Shown.Press(Shown.CenterOf(2, 2));
  Shown.DragTo(Shown.CenterOf(3, 3));
  Grid.Tick();
  EXPECT_EQ(Grid.Selection(), MakeGridRect(2, 2, 3, 3));
  Shown.Release(Shown.CenterOf(3, 3));
}

TEST_F(MouseSelection, ADoubleClickFiresOnDblClickOnly) {
  int DoubleClicks = 0, Clicks = 0, Downs = 0;
  Grid.OnDblClick = [&](Platform::TObject*) { ++DoubleClicks; };
  Grid.OnClick = [&](Platform::TObject*) { ++Clicks; };
  Grid.OnMouseDown = [&](Platform::TObject*, Platform::TMouseButton, Platform::TShiftState Shift, int, int) {
    EXPECT_TRUE(Shift.Contains(Platform::ssDouble));
    ++Downs;
  };
  QTest::mouseDClick(Shown.Client(), Qt::LeftButton, {}, Shown.CenterOf(3, 3));
  EXPECT_EQ(Grid.FGridState, gsNormal);
  EXPECT_FALSE(Grid.TimerOn());
  Shown.Release(Shown.CenterOf(3, 3));
  EXPECT_EQ(DoubleClicks, 1);
  EXPECT_EQ(Downs, 1);
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(Grid.Selection(), MakeGridRect(1, 1, 1, 1));
}

TEST_F(MouseSelection, ARightPressSelectsNothingAndIsTheLastButton) {
  Shown.Press(Shown.CenterOf(2, 2));
  Shown.Release(Shown.CenterOf(2, 2));
  ASSERT_TRUE(Grid.FMouseButtonLeft);
  int Downs = 0;
  Grid.OnMouseDown = [&](Platform::TObject*, Platform::TMouseButton Button, Platform::TShiftState, int, int) {
    EXPECT_EQ(Button, Platform::mbRight);
    ++Downs;
  };
  Shown.Press(Shown.CenterOf(3, 3), {}, Qt::RightButton);
  EXPECT_FALSE(Grid.FMouseButtonLeft);
  EXPECT_EQ(Grid.FGridState, gsNormal);
  EXPECT_FALSE(Grid.TimerOn());
  Shown.Release(Shown.CenterOf(3, 3), Qt::RightButton);
  EXPECT_EQ(Downs, 1);
  EXPECT_EQ(Grid.Selection(), MakeGridRect(2, 2, 2, 2));
}

TEST_F(MouseSelection, WithEditingAPressMovesToTheCellAndSelectsNoRange) {
  Grid.SetOptions(Grid.Options() + goEditing);
  int Clicks = 0;
  Grid.OnClick = [&](Platform::TObject*) { ++Clicks; };
  Shown.Press(Shown.CenterOf(2, 2));
  EXPECT_EQ(Grid.FGridState, gsNormal);
  EXPECT_FALSE(Grid.TimerOn());
  EXPECT_EQ(Clicks, 1);
  Shown.DragTo(Shown.CenterOf(3, 3));
  Shown.Release(Shown.CenterOf(3, 3));
  EXPECT_EQ(Grid.Selection(), MakeGridRect(2, 2, 2, 2));
}

}  // namespace
