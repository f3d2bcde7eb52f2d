// The rectangle functions every other piece of the grid builds on, and the
// grid's exception.

#include "TestGrid.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace MGrids;

// MakeGridRect stores Left, Top, Right and Bottom in the order given and never swaps an inverted
// pair. TopLeft and BottomRight read those same fields back.
TEST(MakeGridRectTest, KeepsFieldsInTheGivenOrderEvenWhenInverted) {
  EXPECT_EQ(MakeGridRect(3, 4, 1, 2), (TGridRect{3, 4, 1, 2}));
  const TGridRect R = MakeGridRect(1, 2, 3, 4);
  EXPECT_EQ(R.TopLeft(), (TGridCoord{1, 2}));
  EXPECT_EQ(R.BottomRight(), (TGridCoord{3, 4}));
}

struct TCoordsCase {
  TGridCoord A;
  TGridCoord B;
  TGridRect Expected;
};

class CoordsToGridRectTest : public testing::TestWithParam<TCoordsCase> {};

// Each case is checked with the two cells in both orders. The result takes the smaller and the
// larger value of each axis, whichever cell they came from.
TEST_P(CoordsToGridRectTest, IsTheSmallestBlockHoldingBothCellsInEitherOrder) {
  const TCoordsCase& C = GetParam();
  EXPECT_EQ(CoordsToGridRect(C.A, C.B), C.Expected);
  EXPECT_EQ(CoordsToGridRect(C.B, C.A), C.Expected);
}

// In the last case Left -1 and Top -3 come from different cells, and nothing is clamped to zero.
INSTANTIATE_TEST_SUITE_P(Corners, CoordsToGridRectTest,
                         testing::Values(TCoordsCase{{3, 1}, {1, 4}, {1, 1, 3, 4}},
                                         TCoordsCase{{1, 1}, {3, 4}, {1, 1, 3, 4}},
                                         TCoordsCase{{2, 2}, {2, 2}, {2, 2, 2, 2}},
                                         TCoordsCase{{-1, 5}, {0, -3}, {-1, -3, 0, 5}}));

struct TCellCase {
  int Col;
  int Row;
  TGridRect Rect;
  bool Inside;
};

class CellInGridRectTest : public testing::TestWithParam<TCellCase> {};

// A cell on any of the four edges counts as inside. Each outside case lies one step past a single
// edge.
TEST_P(CellInGridRectTest, CountsAllFourEdgesAsInside) {
  const TCellCase& C = GetParam();
  EXPECT_EQ(CellInGridRect(C.Col, C.Row, C.Rect), C.Inside);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CellInGridRectTest,
    testing::Values(TCellCase{2, 5, {2, 5, 2, 5}, true}, TCellCase{1, 1, {1, 1, 3, 4}, true},
                    TCellCase{3, 4, {1, 1, 3, 4}, true}, TCellCase{3, 1, {1, 1, 3, 4}, true},
                    TCellCase{1, 4, {1, 1, 3, 4}, true}, TCellCase{0, 2, {1, 1, 3, 4}, false},
                    TCellCase{4, 2, {1, 1, 3, 4}, false}, TCellCase{2, 0, {1, 1, 3, 4}, false},
                    TCellCase{2, 5, {1, 1, 3, 4}, false},
                    // An inverted block holds no cell.
                    TCellCase{2, 2, {3, 3, 1, 1}, false}));

// NoMergedRect lies wholly at negative coordinates, so no grid cell falls inside it, even at the
// largest int column.
TEST(NoMergedRectTest, HoldsNoCellWithNonNegativeCoordinates) {
  EXPECT_EQ(NoMergedRect, (TGridRect{-2, -2, -1, -1}));
  for (int Col = 0; Col < 4; ++Col)
    for (int Row = 0; Row < 4; ++Row)
      EXPECT_FALSE(CellInGridRect(Col, Row, NoMergedRect)) << Col << "," << Row;
  EXPECT_FALSE(CellInGridRect(std::numeric_limits<int>::max(), 0, NoMergedRect));
}

struct TPointCase {
  int X;
  int Y;
  bool Inside;
};

class PointInRectInclusiveTest : public testing::TestWithParam<TPointCase> {};

// In these cases the inside points run from 10 to 30 across and from 20 to 40 down, with both ends
// included.
TEST_P(PointInRectInclusiveTest, CountsTheRightAndBottomEdgesAsInside) {
  const TPointCase& C = GetParam();
  EXPECT_EQ(PointInRectInclusive(C.X, C.Y, Platform::Rect(10, 20, 30, 40)), C.Inside);
}

INSTANTIATE_TEST_SUITE_P(Edges, PointInRectInclusiveTest,
                         testing::Values(TPointCase{10, 20, true}, TPointCase{30, 40, true},
                                         TPointCase{30, 20, true}, TPointCase{10, 40, true},
                                         TPointCase{20, 30, true}, TPointCase{9, 30, false},
                                         TPointCase{31, 30, false}, TPointCase{20, 19, false},
                                         TPointCase{20, 41, false}));

TEST(RaiseGridErrorTest, RaisesTheGridExceptionWithTheMessage) {
  // If RaiseGridError returns, FAIL reports it. An exception of another type leaves the try block
  // and fails through gtest. The same text must reach both Message() and what().
  try {
    RaiseGridError(SIndexOutOfRange);
    FAIL() << "nothing raised";
  } catch (const EInvalidGridOperation& E) {
    EXPECT_EQ(E.Message(), QString("Grid index out of range"));
    EXPECT_STREQ(E.what(), "Grid index out of range");
  }
}

}  // namespace
