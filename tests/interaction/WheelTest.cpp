// The wheel moves the current cell a row at a time, through merged areas as
// through single cells; a pan scrolls by the whole rows it has passed over.

#include "InteractionGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace InteractionTest;

TEST_F(StandardView, WheelStepsIntoAndOutOfAMergedArea) {
  ASSERT_EQ(Grid.MergeCells(1, 2, 1, 3), 0);
  std::vector<int> Rows;
  for (const int Notches : {-1, -1, 1, 1}) {
    TurnWheel(Grid, Notches);
    Rows.push_back(Grid.Row());
  }
  EXPECT_EQ(Rows, (std::vector<int>{3, 4, 3, 1}));
}

// An area right under the single fixed row: stepping up out of it has no
// row to go to, and the current cell stays in the area, never in the fixed
// row.
TEST_F(StandardView, WheelUpOutOfAnAreaUnderTheFixedRowStaysInTheScrolledRows) {
  ASSERT_EQ(Grid.FixedRows(), 1);
  ASSERT_EQ(Grid.MergeCells(1, 1, 1, 2), 0);
  ASSERT_EQ(Grid.Current(), (TGridCoord{1, 1}));
  for (const int Notches : {-1, 1, 1}) {
    TurnWheel(Grid, Notches);
    EXPECT_GE(Grid.FCurrent.Y, Grid.FixedRows()) << "after " << Notches;
    EXPECT_GE(Grid.Row(), Grid.FixedRows()) << "after " << Notches;
  }
}

// A pan scrolls the view with the finger; what is left of a move after the
// whole rows it made is kept for the next one.
TEST_F(StandardView, PanKeepsTheMoveLeftOverFromWholeRows) {
  Grid.SetTopRow(5);
  std::vector<int> TopRows;
  auto PanTo = [&](int Y, Platform::TInteractiveGestureFlags Flags = {}) {
    bool Handled = false;
    Grid.DoGesture({Platform::igiPan, {100, Y}, Flags}, Handled);
    EXPECT_TRUE(Handled);
    TopRows.push_back(Grid.TopRow());
  };
  PanTo(50, {Platform::gfBegin});
  PanTo(60);
  PanTo(80);
  PanTo(100);
  PanTo(100, {Platform::gfEnd});
  EXPECT_EQ(TopRows, (std::vector<int>{5, 5, 4, 3, 3}));
}

}  // namespace
