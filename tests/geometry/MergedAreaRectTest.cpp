// The screen rectangle of a merged area for a scroll position, with the flags
// and the unscrolled corner that painting and scrolling read: scrolled areas
// move with the view, areas in the fixed lines move along one axis only and
// are pinned to the fixed edge once their scrolled part is scrolled out.

#include "GeometryGrid.h"

#include <gtest/gtest.h>

namespace {

using namespace GeometryTest;
using MGrids::TGridMetrics;

// Written to the unscrolled corner before each measurement, so a test sees
// whether the measurement wrote it.
const TRect Untouched{-7, -7, -7, -7};

// One area measurement: fixed line counts, the merged area, the top-left cell to scroll to, and
// the expected rectangle, flags and unscrolled corner.
struct TAreaRectCase {
  const char* Name;
  TGridCoord FixedCounts;
  // An inclusive cell range as Left, Top, Right, Bottom; {2, 1, 6, 2} spans five columns and two
  // rows.
  TGridRect Area;
  TGridCoord TopLeft;
  TRect Expected;
  // Compared with FHBool and FVBool after measuring; in these cases a flag is true when an area in
  // the fixed lines has moved along that axis, or starts beyond the view on it.
  bool HBool, VBool;
  // Either Untouched, for scrolled areas, which leave it unwritten, or the corner built by
  // Unscrolled.
  TRect TopLeftCoord;
};

void PrintTo(const TAreaRectCase& C, std::ostream* Out) { *Out << C.Name; }

// An area in the fixed lines records where its corner is when nothing is
// scrolled; the other two fields receive the view size.
TRect Unscrolled(int Left, int Top) { return {Left, Top, ViewWidth, ViewHeight}; }

class MergedAreaRectTest : public StandardViewTest, public testing::WithParamInterface<TAreaRectCase> {};

TEST_P(MergedAreaRectTest, MeasuresTheAreaAtTheScrollPosition) {
  const TAreaRectCase& C = GetParam();
  Grid.SetFixedCols(C.FixedCounts.X);
  Grid.SetFixedRows(C.FixedCounts.Y);
  // MergeCells returns zero on success here; the case stops early if the area is refused.
  ASSERT_EQ(Grid.MergeCells(C.Area), 0);
  Grid.SetTopLeftCell(C.TopLeft.X, C.TopLeft.Y);
  // Reset after scrolling, so the comparison below reflects only what AreaRectOf writes.
  Grid.FTopLeftCoord = Untouched;
  // Right and bottom end just before the area's trailing line: two default columns starting at 65
  // reach 195 with the line, so the right edge is 194.
  EXPECT_EQ(Grid.AreaRectOf(C.Area.Left, C.Area.Top), C.Expected);
  // Worked for a fixed-row area over columns 0 to 2 with top-left (2, 1): its right column 2 sits
  // at 65..129, so its start moves to 129 - 195 + 1 = -65; once column 2 is scrolled out too, it
  // stays at -130..64, ending at the fixed edge.
  EXPECT_EQ(Grid.FHBool, C.HBool) << "FHBool";
  // Vertically, an area over rows 0 to 2 of the fixed column stays at -50..24 once its rows scroll
  // out, while an area starting below the fixed row scrolls off freely: row 5 gives a top of 25 -
  // 4 * 25 = -75.
  EXPECT_EQ(Grid.FVBool, C.VBool) << "FVBool";
  // Worked corners: an area starting at row 6 is at 25 + 5 * 25 = 150 and one at column 6 is at 65
  // + 5 * 65 = 390; both lie beyond the 300 by 130 view, so their rectangles are empty.
  EXPECT_EQ(Grid.FTopLeftCoord, C.TopLeftCoord) << "FTopLeftCoord";
}

// Default sizes: a column and its line take 65 pixels, a row 25; the fixed
// part ends at (65, 25), or at 130 with two fixed columns.
INSTANTIATE_TEST_SUITE_P(
    StandardView, MergedAreaRectTest,
    testing::Values(
        TAreaRectCase{"ScrolledInsideTheView",
                      {1, 1},
                      {1, 1, 2, 2},
                      {1, 1},
                      {65, 25, 194, 74},
                      false,
                      false,
                      Untouched},
        TAreaRectCase{"ScrolledPastTheRightEdgeIsNotClipped",
                      {1, 1},
                      {2, 1, 6, 2},
                      {1, 1},
                      {130, 25, 454, 74},
                      false,
                      false,
                      Untouched},
        TAreaRectCase{"ScrolledPastTheBottomEdge",
                      {1, 1},
                      {1, 3, 2, 7},
                      {1, 1},
                      {65, 75, 194, 199},
                      false,
                      false,
                      Untouched},
        TAreaRectCase{
            "ScrolledPartlyOut", {1, 1}, {2, 2, 4, 4}, {3, 3}, {0, 0, 194, 74}, false, false, Untouched},
        TAreaRectCase{
            "ScrolledWhollyOut", {1, 1}, {1, 1, 2, 2}, {4, 4}, {-130, -50, -1, -1}, false, false, Untouched},
        TAreaRectCase{"ScrolledBeyondTheView",
                      {1, 1},
                      {8, 1, 9, 1},
                      {1, 1},
                      {520, 25, 649, 49},
                      false,
                      false,
                      Untouched},
        TAreaRectCase{"FixedRowAcrossTheFixedColumnUnscrolled",
                      {1, 1},
                      {0, 0, 2, 0},
                      {1, 1},
                      {0, 0, 194, 24},
                      false,
                      false,
                      Unscrolled(0, 0)},
        TAreaRectCase{"FixedRowAcrossTheFixedColumnScrolledByOne",
                      {1, 1},
                      {0, 0, 2, 0},
                      {2, 1},
                      {-65, 0, 129, 24},
                      true,
                      false,
                      Unscrolled(0, 0)},
        TAreaRectCase{"FixedRowAcrossTheFixedColumnScrolledPastItsRightColumn",
                      {1, 1},
                      {0, 0, 2, 0},
                      {3, 1},
                      {-130, 0, 64, 24},
                      true,
                      false,
                      Unscrolled(0, 0)},
        TAreaRectCase{"FixedRowAcrossTheFixedColumnFarPastIsPinnedToTheFixedEdge",
                      {1, 1},
                      {0, 0, 2, 0},
                      {5, 1},
                      {-130, 0, 64, 24},
                      true,
                      false,
                      Unscrolled(0, 0)},
        TAreaRectCase{"FixedRowFromTheSecondFixedColumn",
                      {2, 1},
                      {1, 0, 3, 0},
                      {2, 1},
                      {65, 0, 259, 24},
                      false,
                      false,
                      Unscrolled(65, 0)},
        TAreaRectCase{"FixedRowFromTheSecondFixedColumnFarPastIsPinned",
                      {2, 1},
                      {1, 0, 3, 0},
                      {6, 1},
                      {-65, 0, 129, 24},
                      true,
                      false,
                      Unscrolled(65, 0)},
        TAreaRectCase{"FixedColumnAcrossTheFixedRowUnscrolled",
                      {1, 1},
                      {0, 0, 0, 2},
                      {1, 1},
                      {0, 0, 64, 74},
                      false,
                      false,
                      Unscrolled(0, 0)},
        TAreaRectCase{"FixedColumnAcrossTheFixedRowScrolledPastItsBottomRow",
                      {1, 1},
                      {0, 0, 0, 2},
                      {1, 3},
                      {0, -50, 64, 24},
                      false,
                      true,
                      Unscrolled(0, 0)},
        TAreaRectCase{"FixedColumnAcrossTheFixedRowFarPastIsPinned",
                      {1, 1},
                      {0, 0, 0, 2},
                      {1, 6},
                      {0, -50, 64, 24},
                      false,
                      true,
                      Unscrolled(0, 0)},
        TAreaRectCase{"FixedColumnBelowTheFixedRow",
                      {1, 1},
                      {0, 1, 0, 3},
                      {1, 1},
                      {0, 25, 64, 99},
                      false,
                      false,
                      Unscrolled(0, 25)},
        TAreaRectCase{"FixedColumnBelowTheFixedRowScrolledUp",
                      {1, 1},
                      {0, 1, 0, 3},
                      {1, 2},
                      {0, 0, 64, 74},
                      false,
                      true,
                      Unscrolled(0, 25)},
        TAreaRectCase{"FixedColumnBelowTheFixedRowScrolledOutIsNotPinned",
                      {1, 1},
                      {0, 1, 0, 3},
                      {1, 5},
                      {0, -75, 64, -1},
                      false,
                      true,
                      Unscrolled(0, 25)},
        TAreaRectCase{"FixedColumnStartingBelowTheViewIsNotShown",
                      {1, 1},
                      {0, 6, 0, 7},
                      {1, 1},
                      {},
                      false,
                      true,
                      Unscrolled(0, 150)},
        TAreaRectCase{"FixedRowRightOfTheFixedColumn",
                      {1, 1},
                      {2, 0, 3, 0},
                      {1, 1},
                      {130, 0, 259, 24},
                      false,
                      false,
                      Unscrolled(130, 0)},
        TAreaRectCase{"FixedRowRightOfTheFixedColumnScrolledLeft",
                      {1, 1},
                      {2, 0, 3, 0},
                      {3, 1},
                      {0, 0, 129, 24},
                      true,
                      false,
                      Unscrolled(130, 0)},
        TAreaRectCase{"FixedRowStartingBeyondTheViewIsNotShown",
                      {1, 1},
                      {6, 0, 7, 0},
                      {1, 1},
                      {},
                      true,
                      false,
                      Unscrolled(390, 0)},
        TAreaRectCase{
            "FixedCorner", {2, 2}, {0, 0, 1, 1}, {2, 2}, {0, 0, 129, 49}, false, false, Unscrolled(0, 0)},
        TAreaRectCase{"FixedCornerDoesNotScroll",
                      {2, 2},
                      {0, 0, 1, 1},
                      {6, 7},
                      {0, 0, 129, 49},
                      false,
                      false,
                      Unscrolled(0, 0)}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// No area is merged, so the cache is empty and the current cell (2, 3) is measured instead of (4,
// 4): column 2 spans 130 to 194 and row 3 spans 75 to 99.
TEST_F(StandardViewTest, AnEmptyCacheMeasuresTheCurrentCellAndLeavesTheFlags) {
  Grid.GoToCell(2, 3, true);
  // Set beforehand so the test can see that the fallback leaves both flags and the corner as they
  // were.
  Grid.FHBool = true;
  Grid.FVBool = true;
  Grid.FTopLeftCoord = Untouched;
  EXPECT_EQ(Grid.AreaRectOf(4, 4), (TRect{130, 75, 194, 99}));
  EXPECT_TRUE(Grid.FHBool);
  EXPECT_TRUE(Grid.FVBool);
  EXPECT_EQ(Grid.FTopLeftCoord, Untouched);
}

TEST_F(StandardViewTest, IndividualSizesOfAnAreaAreSummedLineByLine) {
  // Column 2 becomes 31 pixels with its line and row 2 becomes 11, so the area is 65 + 31 + 65 =
  // 161 wide and 61 high, ending at 225 and 85.
  Grid.SetColWidths(2, 30);
  Grid.SetRowHeights(2, 10);
  Grid.MergeCells(1, 1, 3, 3);
  EXPECT_EQ(Grid.AreaRectOf(1, 1), (TRect{65, 25, 225, 85}));
  // Columns 1 and 2 now lie before the first scrolled column, so the area starts 65 + 31 pixels
  // left of 65, at -31, and keeps its width of 161 pixels.
  Grid.SetTopLeftCell(3, 3);
  EXPECT_EQ(Grid.AreaRectOf(1, 1), (TRect{-31, -11, 129, 49}));
}

TEST_F(StandardViewTest, GivenMetricsAreUsedOnlyWhenAskedFor) {
  Grid.MergeCells(1, 1, 2, 2);
  // Loads the area into the cache so MergedAreaRect has an area to measure.
  Grid.IsMergedCell(1, 1);
  TGridMetrics Metrics;
  Grid.ComputeMetrics(Metrics);
  // Only this copy is altered; the grid's own line width stays 1.
  Metrics.Horz.LineWidth = 3;
  TRect R;
  // With false, the metrics passed in are ignored and the grid's own are used.
  Grid.MergedAreaRect(Metrics, false, 1, 1, R);
  EXPECT_EQ(R, (TRect{65, 25, 194, 74})) << "fresh metrics";
  // With true, the one line between the two columns is 3 pixels wide, which moves the right edge
  // out by 2.
  Grid.MergedAreaRect(Metrics, true, 1, 1, R);
  EXPECT_EQ(R, (TRect{65, 25, 196, 74})) << "the given line width between the columns";
}

// Outside painting a right-to-left grid gets the area where its mirrored
// cells are, so that invalidating it or placing the editor over it lands on
// the area.
class RightToLeftAreaRectTest : public StandardViewTest {
 protected:
  void SetUp() override {
    StandardViewTest::SetUp();
    // Switching the layout makes AreaRectOf mirror its result across the 300-pixel view.
    Grid.setLayoutDirection(Qt::RightToLeft);
  }
};

TEST_F(RightToLeftAreaRectTest, CoversTheMirroredCellsOfAScrolledArea) {
  Grid.MergeCells(1, 1, 2, 2);
  // The cell rectangles are mirrored too, so the first cell is on the right and the last on the
  // left; the area's rectangle joins them.
  const TRect First = Grid.CellRect(1, 1);
  const TRect Last = Grid.CellRect(2, 2);
  EXPECT_EQ(Grid.AreaRectOf(1, 1), (TRect{Last.Left, First.Top, First.Right, Last.Bottom}));
  // Worked: the unmirrored 65..194 becomes 300 - 194 = 106 to 300 - 65 = 235; rows are unaffected.
  EXPECT_EQ(Grid.AreaRectOf(1, 1), (TRect{106, 25, 235, 74}));
}

TEST_F(RightToLeftAreaRectTest, MirrorsAPinnedAreaAndKeepsNothingAsNothing) {
  Grid.MergeCells(0, 0, 2, 0);
  Grid.MergeCells(6, 0, 7, 0);
  // Scrolled to column 3, the fixed-row area is pinned at -130..64, which mirrors to 236..430.
  Grid.SetTopLeftCell(3, 1);
  EXPECT_EQ(Grid.AreaRectOf(0, 0), (TRect{236, 0, 430, 24}));
  Grid.SetTopLeftCell(1, 1);
  // Columns 6 and 7 of the fixed row start beyond the view, so the empty rectangle comes back
  // unmirrored.
  EXPECT_EQ(Grid.AreaRectOf(6, 0), TRect{});
}

TEST_F(RightToLeftAreaRectTest, APaintingCanvasGetsLeftToRightTerms) {
  Grid.MergeCells(1, 1, 2, 2);
  // A mirrored painting canvas does the flipping itself, so the unmirrored 65..194 is returned.
  Grid.FCanvasMirrored = true;
  EXPECT_EQ(Grid.AreaRectOf(1, 1), (TRect{65, 25, 194, 74}));
}

}  // namespace
