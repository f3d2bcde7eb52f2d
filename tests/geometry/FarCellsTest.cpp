// Cells far outside the view or the grid, and a grid of two billion rows
// scrolled to its end: every query answers with a value.

#include "GeometryGrid.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using namespace GeometryTest;
using MGrids::TGridMetrics;

// With one merged area in the view, each query that uses a coordinate of INT_MAX must still give
// an answer: an empty rect, the cell (-1, -1) or false.
TEST_F(StandardViewTest, CellsFarBeyondTheGridAnswerWithNothing) {
  Grid.MergeCells(1, 1, 2, 2);
  EXPECT_EQ(Grid.CellRect(INT_MAX, 1), TRect{});
  EXPECT_EQ(Grid.CellRect(1, INT_MAX), TRect{});
  // A range that runs to INT_MAX is clipped to the client area. It starts at cell (1, 1), at (65,
  // 25), and reaches the right and bottom edges at 300 and 130.
  EXPECT_EQ(Grid.RangeRect(1, 1, INT_MAX, INT_MAX), (TRect{65, 25, 300, 130}));
  EXPECT_EQ(Grid.MouseCoord(INT_MAX, 10), (TGridCoord{-1, -1}));
  EXPECT_EQ(Grid.MouseCoord(10, INT_MAX), (TGridCoord{-1, -1}));
  EXPECT_FALSE(Grid.IsMergedPaintCell(INT_MAX, INT_MAX));
  // Each rect the window is asked to repaint here must be empty. A call that asks for nothing also
  // passes.
  for (const TWindowOperation& Op : Grid.OperationsOf([&] { Grid.InvalidateCellAt(INT_MAX, INT_MAX); }))
    EXPECT_TRUE(Op.Rect.IsEmpty()) << testing::PrintToString(Op);
}

class TwoBillionRowsTest : public testing::Test {
 protected:
  static constexpr int Rows = 2'000'000'000;
  static constexpr int LastRow = Rows - 1;

  void SetUp() override {
    Grid.SetRowCount(Rows);
    Grid.ShowWithClientSize(ViewWidth, ViewHeight);
  }

  GeometryGrid Grid;
};

// Four whole rows fit below the fixed row.
TEST_F(TwoBillionRowsTest, GoingToTheLastRowShowsItAsTheLastWholeRow) {
  Grid.GoToCell(1, LastRow, true);
  EXPECT_EQ(Grid.TopRow(), LastRow - 3);
  // Below the 25-pixel fixed row, rows are 25 pixels apart, so the fourth row shown spans
  // 100..124. Column 1 spans 65..129.
  EXPECT_EQ(Grid.CellRect(1, LastRow), (TRect{65, 100, 129, 124}));
  EXPECT_EQ(Grid.MouseCoord(70, 110), (TGridCoord{1, LastRow}));
  EXPECT_EQ(Grid.MouseCoord(70, 140), (TGridCoord{-1, -1})) << "below the last row";
  EXPECT_EQ(Grid.VisibleRowCount(), 4);
  // 25 for the fixed row plus four rows of 25.
  EXPECT_EQ(Grid.GridHeight(), 125);
}

TEST_F(TwoBillionRowsTest, AnAreaOverAllRowsIsMeasuredWithoutOverflow) {
  ASSERT_EQ(Grid.MergeCells(1, 1, 2, LastRow), 0);
  Grid.SetTopLeftCell(1, LastRow - 3);
  const TRect R = Grid.AreaRectOf(1, 1);
  EXPECT_EQ((TRect{R.Left, 0, R.Right, R.Bottom}), (TRect{65, 0, 194, 124})) << "ends with the last row";
  // About two billion rows of 25 pixels lie above the view, which is more than an int can hold, so
  // only a bound is checked.
  EXPECT_LT(R.Top, -1'000'000'000) << "starts far above the view";
  TGridMetrics M;
  Grid.ComputeMetrics(M);
  EXPECT_EQ(Grid.MaxTopLeft({1, LastRow}, M), (TGridCoord{1, LastRow - 3}));
}

}  // namespace
