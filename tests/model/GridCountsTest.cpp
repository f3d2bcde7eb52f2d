// Column, row and fixed counts: their checks, and how they meet the merged
// areas through the first scrolled area's top-left corner.

#include "ExtentValues.h"
#include "GridAxis.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace MGrids;
using namespace MGridsTest;

// Each TEST_P below runs once for every axis given at the instantiation. Axis is built from that
// axis for each test, so it always starts as a new 5 x 5 grid with one fixed line, and counts set
// in one test never reach another.
class GridCountsTest : public testing::TestWithParam<TGridAxis> {
 protected:
  AxisGrid Axis{GetParam()};
};

// A count of 0 or -5 is raised to 1. The fixed count must stay below the count, so the starting
// fixed count of 1 drops to 1 - 1 = 0. A fresh grid per value keeps the -5 pass from starting on
// the state the 0 pass left.
TEST_P(GridCountsTest, CountBelowOneBecomesOneWithoutFixedLines) {
  for (int Value : {0, -5}) {
    AxisGrid Fresh{GetParam()};
    Fresh.SetCount(Value);
    EXPECT_EQ(Fresh.Count(), 1) << Value;
    EXPECT_EQ(Fresh.FixedCount(), 0) << Value;
  }
}

// Asking for 3 while 3 lines are fixed would break the rule that the fixed count stays below the
// count. So the fixed count is lowered to 3 - 1 = 2, and the count is then taken as asked.
TEST_P(GridCountsTest, ACountAtOrBelowTheFixedCountLowersItFirst) {
  Axis.SetCount(6);
  Axis.SetFixedCount(3);
  Axis.SetCount(3);
  EXPECT_EQ(Axis.FixedCount(), 2);
  EXPECT_EQ(Axis.Count(), 3);
}

// Setting one size creates the size table, and with it MaxExtentCount is refused with
// SGridTooLarge. The count, every size and the first top-left corner must read as they did before
// the call.
TEST_P(GridCountsTest, ACountTooLargeForTheSizeTableRaisesAndChangesNothing) {
  Axis.SetSize(1, 80);
  const TGridCoord FirstTopLeft = Axis.Grid.FFirstTopLeftCoord;
  EXPECT_EQ(GridErrorOf([&] { Axis.SetCount(MaxExtentCount); }), SGridTooLarge);
  EXPECT_EQ(Axis.Count(), 5);
  // D is read from the axis, so the same expectation holds for column widths and for row heights.
  const int D = Axis.DefaultSize();
  EXPECT_EQ(EntriesOf(Axis.Sizes()), (std::vector<int>{D, 80, D, D, D}));
  EXPECT_EQ(Axis.Grid.FFirstTopLeftCoord, FirstTopLeft);
}

INSTANTIATE_TEST_SUITE_P(Axes, GridCountsTest, testing::Values(ColumnAxis, RowAxis), AxisName);

enum class TFixedOutcome { Taken, OutOfRange, NotLessThanCount };

struct TFixedCase {
  int Value;
  TFixedOutcome Outcome;
};

void PrintTo(const TFixedCase& C, std::ostream* Out) { *Out << C.Value; }

// Turns an outcome into the error text that GridErrorOf is compared with. The too-big text comes
// from the axis because columns and rows each have their own. Taken expects no error.
std::string MessageFor(TFixedOutcome Outcome, const TGridAxis& Axis) {
  switch (Outcome) {
    case TFixedOutcome::OutOfRange:
      return SIndexOutOfRange;
    case TFixedOutcome::NotLessThanCount:
      return Axis.FixedTooBigMessage;
    case TFixedOutcome::Taken:
      break;
  }
  return {};
}

// A 5 x 5 grid with one fixed line on each axis and no merged areas.
class FixedCountCheckTest : public testing::TestWithParam<std::tuple<TGridAxis, TFixedCase>> {};

// A refused value must leave the starting fixed count of 1, and a taken one must be stored as
// given.
TEST_P(FixedCountCheckTest, RefusedValuesChangeNothing) {
  const auto& [AxisParam, C] = GetParam();
  AxisGrid Axis{AxisParam};
  EXPECT_EQ(GridErrorOf([&] { Axis.SetFixedCount(C.Value); }), MessageFor(C.Outcome, AxisParam));
  EXPECT_EQ(Axis.FixedCount(), C.Outcome == TFixedOutcome::Taken ? C.Value : 1);
}

// With a count of 5 the largest fixed count allowed is 5 - 1 = 4, so 5 and 6 fail the count check.
// -1 fails the range check instead. 1 is the value already set and still counts as taken.
INSTANTIATE_TEST_SUITE_P(Values, FixedCountCheckTest,
                         testing::Combine(testing::Values(ColumnAxis, RowAxis),
                                          testing::Values(TFixedCase{-1, TFixedOutcome::OutOfRange},
                                                          TFixedCase{5, TFixedOutcome::NotLessThanCount},
                                                          TFixedCase{6, TFixedOutcome::NotLessThanCount},
                                                          TFixedCase{4, TFixedOutcome::Taken},
                                                          TFixedCase{0, TFixedOutcome::Taken},
                                                          TFixedCase{1, TFixedOutcome::Taken})));

// With no merged areas the corner is (ColCount, RowCount), one past the last cell. X and Y are
// minima taken separately, so after the second merge X = 2 comes from one area and Y = 1 from the
// other. An area whose top-left is a fixed cell is left out. Splitting the area at (2, 3) leaves
// the corner to the area at (3, 1).
TEST(FirstTopLeftTest, IsTheSmallestLeftAndTopOfTheScrolledAreas) {
  TestGrid Grid;
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{5, 5})) << "a new grid";
  Grid.MergeCells(2, 3, 3, 4);
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{2, 3}));
  Grid.MergeCells(3, 1, 4, 1);
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{2, 1}));
  Grid.MergeCells(0, 0, 0, 2);  // starts in a fixed cell: ignored
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{2, 1}));
  Grid.SplitCells(2, 3);
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{3, 1}));
  Grid.ClearMergedCells();
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{5, 5}));
}

// Fixed columns may grow up to the corner's X, here 2: columns 0 and 1 then end just before the
// area at column 2, while 3 would make that column fixed. The row check uses a grid holding only
// the first area, because with both areas the corner's Y is 1 and no fixed row count above 1 would
// pass.
TEST(FirstTopLeftTest, FixedCountsMayReachUpToAScrolledAreaButNotIntoIt) {
  TestGrid Grid;
  Grid.MergeCells(2, 3, 3, 4);
  Grid.MergeCells(3, 1, 4, 1);
  Grid.SetFixedCols(2);
  EXPECT_EQ(GridErrorOf([&] { Grid.SetFixedCols(3); }), SFixedInMergedCell);
  EXPECT_EQ(Grid.FixedCols(), 2);

  TestGrid Rows;
  Rows.MergeCells(2, 3, 3, 4);
  Rows.SetFixedRows(3);
  EXPECT_EQ(GridErrorOf([&] { Rows.SetFixedRows(4); }), SFixedInMergedCell);
  EXPECT_EQ(Rows.FixedRows(), 3);
}

// The block puts the corner at (1, 1), so both values would also fail the merged-area check. The
// count error and the range error must still be the ones raised.
TEST(FirstTopLeftTest, ACountCheckComesBeforeTheMergedAreaCheck) {
  TestGrid Grid;
  Grid.MergeCells(1, 1, 2, 2);
  EXPECT_EQ(GridErrorOf([&] { Grid.SetFixedCols(5); }), SFixedColTooBig);
  EXPECT_EQ(GridErrorOf([&] { Grid.SetFixedRows(-1); }), SIndexOutOfRange);
}

// An area that starts in the fixed column is left out of the corner. Neither a fixed count change
// nor a split of an empty block recomputes the corner. A count change does: with no fixed columns
// left, the area now starts in a scrolled cell, giving X = min(6, 0) = 0 and Y = min(5, 2) = 2.
TEST(FirstTopLeftTest, FollowsCountChangesButNotFixedCountChanges) {
  TestGrid Grid;
  Grid.MergeCells(0, 2, 0, 3);  // in the fixed column
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{5, 5}));
  Grid.SetFixedCols(0);
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{5, 5})) << "not recomputed for a fixed count";
  Grid.SplitCells(2, 2, 4, 4);
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{5, 5})) << "nor by a split that removes nothing";
  Grid.SetColCount(6);
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{0, 2})) << "recomputed with the fixed counts of now";
  Grid.SetRowCount(8);
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{0, 2}));
}

// Lowering the count does not remove areas beyond it. With 3 columns, X is min(3, 3) = 3. With 2
// columns the minimum starts from the count 2, which lies below the area's left edge.
TEST(FirstTopLeftTest, AreasOutsideTheGridStayRegisteredAfterTheCountDrops) {
  TestGrid Grid;
  Grid.MergeCells(3, 1, 4, 2);
  Grid.SetColCount(3);
  EXPECT_EQ(Grid.AreaRects(), (std::vector<TGridRect>{{3, 1, 4, 2}}));
  EXPECT_TRUE(Grid.IsMergedCell(4, 2));
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{3, 1}));
  Grid.SetColCount(2);
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{2, 1})) << "the count is the upper bound";
}

// 1'999'999'999 is the last index on each axis, so the first block reaches the grid's last cell.
// The second merge lies inside the first block and removes it, so only the two small areas remain,
// in the order they were added. The corner takes X = 10 from one of them and Y = 7 from the other.
TEST(HugeCountsTest, AreasSpanningMostOfAHugeGridMergeAndSplitLikeSmallOnes) {
  TestGrid Grid;
  Grid.SetColCount(2'000'000'000);
  Grid.SetRowCount(2'000'000'000);
  ASSERT_EQ(Grid.MergeCells(1, 1, 1'999'999'999, 1'999'999'999), 0);
  EXPECT_TRUE(Grid.IsMergedCell(1'500'000'000, 3));
  EXPECT_FALSE(Grid.IsMergedCell(1'500'000'000, 0));
  ASSERT_EQ(Grid.MergeCells(10, 10, 11, 11), 0);
  ASSERT_EQ(Grid.MergeCells(1'000'000'000, 7, 1'000'000'001, 8), 0);
  EXPECT_EQ(Grid.AreaRects(),
            (std::vector<TGridRect>{{10, 10, 11, 11}, {1'000'000'000, 7, 1'000'000'001, 8}}));
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{10, 7}));
  Grid.SplitCells(0, 0, 1'999'999'999, 1'999'999'999);
  EXPECT_TRUE(Grid.AreaRects().empty());
}

// No size has been set, so neither count meets the size-table limit that refused MaxExtentCount
// above. Sizes read back as the axis defaults, and with no areas the corner equals the counts.
TEST(HugeCountsTest, WithoutSizeTablesAnyCountIsTaken) {
  TestGrid Grid;
  Grid.SetColCount(1'000'000'000);
  Grid.SetRowCount(2'000'000'000);
  EXPECT_EQ(Grid.ColWidths(999'999'999), 64);
  EXPECT_EQ(Grid.RowHeights(1'999'999'999), 24);
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{1'000'000'000, 2'000'000'000}));
  EXPECT_EQ(Grid.MergeCells(999'999'998, 1'999'999'998, 999'999'999, 1'999'999'999), 0);
  EXPECT_TRUE(Grid.IsMergedCell(999'999'999, 1'999'999'999));
}

}  // namespace
