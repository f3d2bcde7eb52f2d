// Moving columns and rows by dragging their heading cells: the 5-pixel bar
// that shows where the line will land, the move at the release with the
// size, current cell, anchor and texts going along, scrolling while the
// pointer is held beyond the cells, merged heading areas, the permission
// hooks and mirrored grids.

#include "MouseGrid.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace MouseTest;
using namespace MGrids;

// Each cell holds its own coordinates as "col,row", so after a move every cell shows where its
// text came from.
QString Text(int ACol, int ARow) { return QStringLiteral("%1,%2").arg(ACol).arg(ARow); }

// Five columns, the middle one 80 wide, each cell holding its own
// coordinates: column 2 spans x = 130 .. 209, column 4 x = 276 .. 339.
class MouseMoving : public testing::Test {
 protected:
  void SetUp() override {
    Grid.SetOptions(Grid.Options() + TGridOptions{goColMoving, goRowMoving});
    // Column 2's extra width shows that the width travels with the column.
    Grid.SetColWidths(2, 80);
    for (int Col = 0; Col < 5; ++Col)
      for (int Row = 0; Row < 5; ++Row) Grid.SetCells(Col, Row, Text(Col, Row));
    // Each move is recorded as a (From, To) pair in X and Y.
    Grid.OnColumnMoved = [this](Platform::TObject*, int From, int To) { ColumnMoves.push_back({From, To}); };
    Grid.OnRowMoved = [this](Platform::TObject*, int From, int To) { RowMoves.push_back({From, To}); };
  }

  // The x of the column's centre at y = 10, which is inside the heading row.
  QPoint HeadingOf(int ACol) const { return {Shown.CenterOf(ACol, 0).x(), 10}; }

  ShownMouseGrid Shown;
  MouseGrid& Grid = *Shown.Grid;
  std::vector<TGridCoord> ColumnMoves;
  std::vector<TGridCoord> RowMoves;
};

TEST_F(MouseMoving, DraggingColumn2OverColumn4DrawsTheBarAndMovesTheColumnThere) {
  // A selection in column 2, rows 1 .. 3, so the anchor and the current cell must follow the
  // column.
  Grid.SetSelection(MakeGridRect(2, 1, 2, 3));
  Grid.setFocus();
  // The screen before the press, used to check that the bar inverts pixels.
  const QImage Before = MGridsTest::FreshPaint(Grid);

  Shown.Press(HeadingOf(2));
  EXPECT_EQ(Grid.FGridState, gsColMoving);
  EXPECT_TRUE(Grid.TimerOn());
  // The press alone starts the move and the timer, and puts the bar on column 2's left edge at x =
  // 130.
  EXPECT_EQ(Grid.OverlayLines(), std::vector{MoveBar(130, 0, 130, 200)});
  Shown.DragTo(Shown.CenterOf(4, 2));
  // Over the scrolled cells the target follows the pointer at once, without waiting for the timer.
  EXPECT_EQ(Grid.FMovePos, 4);
  ASSERT_EQ(Grid.OverlayLines(), std::vector{MoveBar(340, 0, 340, 200)});
  // Five columns of pixels at the right edge of column 4 are inverted.
  const QImage During = MGridsTest::FreshPaint(Grid);
  // Three heights are sampled, each across x = 335 .. 345: the 5-pixel bar at 338 .. 342 around x
  // = 340, plus three untouched pixels on either side.
  for (const int Y : {3, 100, 196})
    for (int X = 335; X <= 345; ++X) {
      const bool OnBar = X >= 338 && X <= 342;
      // XOR with 0x00FFFFFF inverts red, green and blue and leaves the alpha alone.
      EXPECT_EQ(During.pixel(X, Y), OnBar ? Before.pixel(X, Y) ^ 0x00FFFFFF : Before.pixel(X, Y))
          << X << ", " << Y;
    }

  Shown.Release(Shown.CenterOf(4, 2));
  EXPECT_EQ(ColumnMoves, (std::vector<TGridCoord>{{2, 4}}));
  // The 80-wide column now sits at 4, and columns 3 and 4 have each moved down one place.
  const std::vector<int> Widths{64, 64, 64, 64, 80};
  for (int Col = 0; Col < 5; ++Col) EXPECT_EQ(Grid.ColWidths(Col), Widths[std::size_t(Col)]) << Col;
  // The anchor (2, 1) and the current cell (2, 3) moved with the column to column 4.
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{4, 1}));
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{4, 3}));
  for (int Row = 0; Row < 5; ++Row) {
    EXPECT_EQ(Grid.Cells(4, Row), Text(2, Row));
    // Column 2 now holds what column 3 held, because the columns between the source and the target
    // shift back by one.
    EXPECT_EQ(Grid.Cells(2, Row), Text(3, Row));
  }
  EXPECT_EQ(Grid.FGridState, gsNormal);
  EXPECT_FALSE(Grid.TimerOn());
  EXPECT_TRUE(Grid.OverlayLines().empty());
  EXPECT_TRUE(Shown.ShowsFreshPaint()) << "no part of the bar is left on screen";
}

// BarX is the expected x of the bar over the target. RightToLeft mirrors the grid before the
// press.
struct TDragCase {
  const char* Name;
  int From;
  int To;
  int BarX;
  bool RightToLeft = false;
};

void PrintTo(const TDragCase& C, std::ostream* Out) { *Out << C.Name; }

class ColumnDrag : public MouseMoving, public testing::WithParamInterface<TDragCase> {};

TEST_P(ColumnDrag, PutsTheBarOnTheFarSideOfTheTargetAndMovesTheColumnThere) {
  const TDragCase& C = GetParam();
  if (C.RightToLeft) Grid.setLayoutDirection(Qt::RightToLeft);
  Shown.Press(HeadingOf(C.From));
  // Row 3 is a scrolled row, so the target follows the pointer at once.
  Shown.DragTo(Shown.CenterOf(C.To, 3));
  EXPECT_EQ(Grid.OverlayLines(), std::vector{MoveBar(C.BarX, 0, C.BarX, 200)});
  Shown.Release(Shown.CenterOf(C.To, 3));
  EXPECT_EQ(ColumnMoves, (std::vector<TGridCoord>{{C.From, C.To}}));
  EXPECT_EQ(Grid.Cells(C.To, 1), Text(C.From, 1));
  EXPECT_TRUE(Grid.OverlayLines().empty());
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

// Moved forward the bar lies behind the target, moved back before it; a
// mirrored grid has column 4 at x = 80 .. 144 and column 1 at 291 .. 355.
INSTANTIATE_TEST_SUITE_P(Directions, ColumnDrag,
                         testing::Values(TDragCase{"Forward", 2, 4, 340}, TDragCase{"Back", 4, 1, 65},
                                         TDragCase{"MirroredForward", 2, 4, 80, true},
                                         TDragCase{"MirroredBack", 4, 1, 355, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(MouseMoving, OverTheHeadingsTheTimerFollowsThePointer) {
  Shown.Press(HeadingOf(2));
  Shown.DragTo(HeadingOf(4));
  // A drag over the heading row leaves the target at the source until a timer tick moves it.
  EXPECT_EQ(Grid.FMovePos, 2) << "a move over the headings is left to the timer";
  Grid.Tick();
  EXPECT_EQ(Grid.FMovePos, 4);
  EXPECT_EQ(Grid.OverlayLines(), std::vector{MoveBar(340, 0, 340, 200)});
  Shown.Release(HeadingOf(4));
  EXPECT_EQ(ColumnMoves, (std::vector<TGridCoord>{{2, 4}}));
}

TEST_F(MouseMoving, DraggingARowHeadingMovesTheRowWithItsHeight) {
  // Row 2 spans y = 50 .. 79, row 4 y = 106 .. 129.
  Grid.SetRowHeights(2, 30);
  // x = 10 lies in the fixed column, so the press picks up row 2.
  Shown.Press({10, Shown.CenterOf(0, 2).y()});
  EXPECT_EQ(Grid.FGridState, gsRowMoving);
  // A horizontal bar along row 2's top edge at y = 50, across the full 420-pixel width.
  EXPECT_EQ(Grid.OverlayLines(), std::vector{MoveBar(0, 50, 420, 50)});
  Shown.DragTo(Shown.CenterOf(2, 4));
  // Moving forward puts the bar just past row 4's bottom (129), at y = 130.
  EXPECT_EQ(Grid.OverlayLines(), std::vector{MoveBar(0, 130, 420, 130)});
  Shown.Release(Shown.CenterOf(2, 4));
  EXPECT_EQ(RowMoves, (std::vector<TGridCoord>{{2, 4}}));
  EXPECT_EQ(Grid.RowHeights(4), 30);
  // Row 2's height of 30 went with it to row 4, and row 2 now has the default 24.
  EXPECT_EQ(Grid.RowHeights(2), 24);
  EXPECT_EQ(Grid.Cells(1, 4), Text(1, 2));
  EXPECT_TRUE(Grid.OverlayLines().empty());
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

TEST_F(MouseMoving, APressOnAMergedHeadingAreaPicksUpItsLastColumn) {
  ASSERT_EQ(Grid.MergeCells(1, 0, 3, 0), 0);
  Shown.Press(HeadingOf(1));
  EXPECT_EQ(Grid.FGridState, gsColMoving);
  // The move index is column 3, the last column of the merged area 1 .. 3.
  EXPECT_EQ(Grid.FMoveIndex, 3);
  // Released over the same heading, the target equals the source, so no move is applied.
  Shown.Release(HeadingOf(1));
  EXPECT_TRUE(ColumnMoves.empty()) << "dropped where it was picked up";
}

TEST_F(MouseMoving, WithoutTheMovingOptionsAHeadingPressMovesNothing) {
  Grid.SetOptions(Grid.Options() - TGridOptions{goColMoving, goRowMoving});
  Shown.Press(HeadingOf(2));
  EXPECT_EQ(Grid.FGridState, gsNormal);
  EXPECT_TRUE(Grid.OverlayLines().empty());
  Shown.DragTo(Shown.CenterOf(4, 2));
  Shown.Release(Shown.CenterOf(4, 2));
  EXPECT_TRUE(ColumnMoves.empty());
}

// State is the grid state right after the press. TargetAfterDrag is the move position after
// dragging over column 4, checked only when a move is in progress.
struct THookCase {
  const char* Name;
  bool Start;
  bool Check;
  bool Finish;
  TGridState State;
  int TargetAfterDrag;
};

void PrintTo(const THookCase& C, std::ostream* Out) { *Out << C.Name; }

class MoveHooks : public MouseMoving, public testing::WithParamInterface<THookCase> {};

TEST_P(MoveHooks, RefuseSilently) {
  const THookCase& C = GetParam();
  Grid.AllowStart = C.Start;
  Grid.AllowCheck = C.Check;
  Grid.AllowFinish = C.Finish;
  Shown.Press(HeadingOf(2));
  EXPECT_EQ(Grid.FGridState, C.State);
  // The timer runs only while a move is in progress.
  EXPECT_EQ(Grid.TimerOn(), C.State == gsColMoving);
  Shown.DragTo(Shown.CenterOf(4, 2));
  if (C.State == gsColMoving) {
    // Refusing each target keeps it at 2. Refusing only the drop lets it reach 4.
    EXPECT_EQ(Grid.FMovePos, C.TargetAfterDrag);
  }
  Shown.Release(Shown.CenterOf(4, 2));
  EXPECT_TRUE(ColumnMoves.empty());
  // Column 2 is still 80 wide, so nothing moved, whichever hook refused.
  EXPECT_EQ(Grid.ColWidths(2), 80);
  EXPECT_TRUE(Grid.OverlayLines().empty());
  EXPECT_FALSE(Grid.TimerOn());
}

INSTANTIATE_TEST_SUITE_P(Refusals, MoveHooks,
                         testing::Values(THookCase{"AtThePress", false, true, true, gsNormal, 0},
                                         THookCase{"AtEachTarget", true, false, true, gsColMoving, 2},
                                         THookCase{"AtTheDrop", true, true, false, gsColMoving, 4}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The press handler fails, yet the move it started keeps going and is applied at the release.
TEST_F(MouseMoving, AFailingOnMouseDownLeavesTheMoveGoingWithItsBar) {
  Grid.OnMouseDown = [](Platform::TObject*, Platform::TMouseButton, Platform::TShiftState, int, int) {
    throw std::runtime_error("handler failed");
  };
  Shown.Press(HeadingOf(2));
  EXPECT_EQ(Grid.FGridState, gsColMoving);
  EXPECT_TRUE(Grid.TimerOn());
  EXPECT_EQ(Grid.OverlayLines(), std::vector{MoveBar(130, 0, 130, 200)});
  Shown.DragTo(Shown.CenterOf(4, 2));
  EXPECT_EQ(Grid.OverlayLines(), std::vector{MoveBar(340, 0, 340, 200)});
  Shown.Release(Shown.CenterOf(4, 2));
  EXPECT_EQ(ColumnMoves, (std::vector<TGridCoord>{{2, 4}}));
  EXPECT_TRUE(Grid.OverlayLines().empty());
  EXPECT_FALSE(Grid.TimerOn());
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

// 20 columns in a 300 x 130 view: from LeftCol 1, columns 1 .. 3 are whole.
class EdgeScrolling : public testing::Test {
 protected:
  // 20 columns and 20 rows in a 300 x 130 client area, so most columns lie out of view.
  EdgeScrolling() : Shown(300, 130) {
    Grid.SetColCount(20);
    Grid.SetRowCount(20);
    Grid.SetOptions(Grid.Options() + goColMoving);
    Grid.OnColumnMoved = [this](Platform::TObject*, int From, int To) { Moves.push_back({From, To}); };
  }

  ShownMouseGrid Shown;
  MouseGrid& Grid = *Shown.Grid;
  std::vector<TGridCoord> Moves;
};

TEST_F(EdgeScrolling, HeldBeyondTheRightEdgeTheTargetWalksToTheLastColumn) {
  Shown.Press({Shown.CenterOf(2, 0).x(), 10});
  // x = 350 is past the 300-pixel client area but still inside the window's 60-pixel margin.
  Shown.DragTo({350, 10});
  Grid.Tick();
  // The first tick moves the target to the last whole column without scrolling.
  EXPECT_EQ(Grid.FMovePos, 3) << "first to the last whole column";
  EXPECT_EQ(Grid.LeftCol(), 1);
  // Each later tick scrolls one column, and the target stays two past LeftCol, at the last whole
  // column.
  for (int Left = 2; Left <= 17; ++Left) {
    Grid.Tick();
    EXPECT_EQ(Grid.LeftCol(), Left);
    EXPECT_EQ(Grid.FMovePos, Left + 2);
    const int BarX = Grid.CellRect(Left + 2, 0).Right;
    EXPECT_EQ(Grid.OverlayLines(), std::vector{MoveBar(BarX, 0, BarX, 130)});
  }
  // With LeftCol 17, columns 17 .. 19 fill the view. One more tick reaches column 19 without
  // scrolling.
  Grid.Tick();
  EXPECT_EQ(Grid.FMovePos, 19);
  EXPECT_EQ(Grid.LeftCol(), 17);
  Shown.Release({350, 10});
  EXPECT_EQ(Moves, (std::vector<TGridCoord>{{2, 19}}));
}

TEST_F(EdgeScrolling, HeldOverTheHeadingColumnTheTargetWalksBackToTheFirstScrolledColumn) {
  Grid.SetLeftCol(10);
  Shown.Press({Shown.CenterOf(11, 0).x(), 10});
  // x = 30 lies over the fixed column 0.
  Shown.DragTo({30, 10});
  // Each tick scrolls back one column, and the target is the new first column in view.
  for (int Left = 9; Left >= 1; --Left) {
    Grid.Tick();
    EXPECT_EQ(Grid.LeftCol(), Left);
    EXPECT_EQ(Grid.FMovePos, Left);
  }
  // At LeftCol 1 the target stops at 1 and never enters the fixed column.
  Grid.Tick();
  EXPECT_EQ(Grid.FMovePos, 1);
  Shown.Release({30, 10});
  EXPECT_EQ(Moves, (std::vector<TGridCoord>{{11, 1}}));
}

// A draw grid shows after a move only what the move repainted. The view is
// scrolled down, so the rows in view are not the first ones.
class DrawGridMoves : public testing::Test {
 protected:
  DrawGridMoves() : Shown(300, 130) {
    Grid.SetColCount(20);
    Grid.SetRowCount(20);
    Grid.SetOptions(Grid.Options() + TGridOptions{goColMoving, goRowMoving});
    Grid.SetColWidths(2, 90);
    Grid.SetRowHeights(12, 40);
    // Rows 10 and on are in view, so the repaint must use the scrolled rows.
    Grid.SetTopRow(10);
    // The current cell at (2, 12) lies in both the moved column and the moved row.
    Grid.SetSelection(MakeGridRect(2, 12, 2, 12));
    Grid.setFocus();
  }

  ShownMouseGridOf<MouseDrawGrid> Shown;
  MouseDrawGrid& Grid = *Shown.Grid;
};

TEST_F(DrawGridMoves, AColumnMoveRepaintsTheMovedColumnsInEveryRowInView) {
  // Whatever was pending is on screen before the drag.
  MGridsTest::OnScreen(Grid);
  Shown.Press({Shown.CenterOf(2, 0).x(), 10});
  Shown.DragTo(Shown.CenterOf(3, 11));
  Shown.Release(Shown.CenterOf(3, 11));
  // Column 2's width of 90 now belongs to column 3.
  ASSERT_EQ(Grid.ColWidths(3), 90);
  ASSERT_EQ(Grid.FCurrent, (TGridCoord{3, 12}));
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

TEST_F(DrawGridMoves, ARowMoveRepaintsTheMovedRows) {
  // Whatever was pending is on screen before the drag.
  MGridsTest::OnScreen(Grid);
  Shown.Press({10, Shown.CenterOf(0, 12).y()});
  Shown.DragTo(Shown.CenterOf(2, 11));
  Shown.Release(Shown.CenterOf(2, 11));
  // Row 12's height of 40 now belongs to row 11: the row moved back one place.
  ASSERT_EQ(Grid.RowHeights(11), 40);
  ASSERT_EQ(Grid.FCurrent, (TGridCoord{2, 11}));
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

// The lines under a drag may change before the release; the drag ends with
// them, and nothing moves into or out of the fixed lines.
struct TChangeUnderDrag {
  // Change alters the grid's lines while the button is still held.
  const char* Name;
  void (*Change)(MouseGrid&);
};

void PrintTo(const TChangeUnderDrag& Change, std::ostream* Out) { *Out << Change.Name; }

class ChangeUnderDrag : public MouseMoving, public testing::WithParamInterface<TChangeUnderDrag> {};

TEST_P(ChangeUnderDrag, EndsTheDragWithNothingMoved) {
  // The press is in the fixed column beside row 1, so a row move starts.
  Shown.Press({10, Shown.CenterOf(0, 1).y()});
  ASSERT_EQ(Grid.FGridState, gsRowMoving);
  Shown.DragTo(Shown.CenterOf(1, 3));
  GetParam().Change(Grid);
  EXPECT_EQ(Grid.FGridState, gsNormal);
  EXPECT_FALSE(Grid.TimerOn());
  EXPECT_TRUE(Grid.OverlayLines().empty());
  // The release lands on another row, which would be a move had the drag lived on.
  Shown.Release(Shown.CenterOf(1, 4));
  EXPECT_TRUE(RowMoves.empty());
  // The current cell and the anchor stay in scrolled rows, even when MoreFixedRows makes rows up
  // to 2 fixed.
  EXPECT_GE(Grid.FCurrent.Y, Grid.FixedRows());
  EXPECT_GE(Grid.FAnchor.Y, Grid.FixedRows());
  // Column 1 still shows each row's own text, so no row was moved or partly moved.
  for (int Row = 0; Row < Grid.RowCount(); ++Row) EXPECT_EQ(Grid.Cells(1, Row), Text(1, Row)) << Row;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeUnderDrag,
    testing::Values(TChangeUnderDrag{"MoreFixedRows", [](MouseGrid& G) { G.SetFixedRows(3); }},
                    TChangeUnderDrag{"FewerRows", [](MouseGrid& G) { G.SetRowCount(4); }},
                    TChangeUnderDrag{"MoreColumns", [](MouseGrid& G) { G.SetColCount(7); }},
                    TChangeUnderDrag{"NoFixedColumn", [](MouseGrid& G) { G.SetFixedCols(0); }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
