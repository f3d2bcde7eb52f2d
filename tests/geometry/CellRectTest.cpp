// Pixel rectangles of cells and ranges: fixed, scrolled, scrolled-out and
// partly visible cells, the trailing line, and mirroring for right-to-left.

#include "GeometryGrid.h"

#include <gtest/gtest.h>

namespace {

using namespace GeometryTest;

// TopLeft is scrolled to first. An Expected of TRect{} means nothing of the range is visible.
// IncludeLine adds each axis's trailing line, one pixel past right and bottom, so {1, 1, 2, 2}
// ends at 195, 75 instead of 194, 74.
struct TRangeCase {
  const char* Name;
  TGridCoord TopLeft;  // LeftCol, TopRow
  TGridRect Range;
  bool IncludeLine;
  TRect Expected;
};

// Names the case when gtest prints it.
void PrintTo(const TRangeCase& C, std::ostream* Out) { *Out << C.Name; }

class RangeRectTest : public StandardViewTest, public testing::WithParamInterface<TRangeCase> {};

TEST_P(RangeRectTest, CoversTheVisiblePartOfTheRange) {
  const TRangeCase& C = GetParam();
  Grid.SetTopLeftCell(C.TopLeft.X, C.TopLeft.Y);
  TRect R;
  Grid.RangeToScreenRect(C.Range, R, C.IncludeLine);
  EXPECT_EQ(R, C.Expected);
  // Without the trailing lines, RangeRect must give the same rectangle, and for a single cell
  // CellRect must too.
  if (!C.IncludeLine) {
    const TGridRect& G = C.Range;
    EXPECT_EQ(Grid.RangeRect(G.Left, G.Top, G.Right, G.Bottom), C.Expected) << "RangeRect";
    if (G.Left == G.Right && G.Top == G.Bottom) {
      EXPECT_EQ(Grid.CellRect(G.Left, G.Top), C.Expected) << "CellRect";
    }
  }
}

// Column 4 starts at 260 and would end at 324, so it is cut to the client width of 300; column 5
// starts at 325 and gives nothing. Scrolled to (3, 1), columns 1 and 2 are out, so range columns 1
// to 4 start at column 3's x of 65 and end at 194.
INSTANTIATE_TEST_SUITE_P(
    StandardView, RangeRectTest,
    testing::Values(
        TRangeCase{"FixedCorner", {1, 1}, {0, 0, 0, 0}, false, {0, 0, 64, 24}},
        TRangeCase{"FirstScrolledCell", {1, 1}, {1, 1, 1, 1}, false, {65, 25, 129, 49}},
        TRangeCase{"LastFullyVisibleCell", {1, 1}, {3, 4, 3, 4}, false, {195, 100, 259, 124}},
        TRangeCase{
            "PartlyVisibleCellIsCutAtTheClientEdge", {1, 1}, {4, 5, 4, 5}, false, {260, 125, 300, 130}},
        TRangeCase{"PartlyVisibleColumn", {1, 1}, {4, 1, 4, 1}, false, {260, 25, 300, 49}},
        TRangeCase{"TwoBeyondTheLastFullColumn", {1, 1}, {5, 1, 5, 1}, false, {}},
        TRangeCase{"TwoBeyondTheLastFullRow", {1, 1}, {1, 6, 1, 6}, false, {}},
        TRangeCase{"ScrolledCell", {3, 3}, {3, 3, 3, 3}, false, {65, 25, 129, 49}},
        TRangeCase{"FixedColumnOfAScrolledRow", {3, 3}, {0, 4, 0, 4}, false, {0, 50, 64, 74}},
        TRangeCase{"FixedRowOfAScrolledColumn", {3, 3}, {5, 0, 5, 0}, false, {195, 0, 259, 24}},
        TRangeCase{"ScrolledOutCell", {3, 3}, {2, 2, 2, 2}, false, {}},
        TRangeCase{"FixedRowOfAScrolledOutColumn", {3, 1}, {2, 0, 2, 0}, false, {}},
        TRangeCase{"FixedColumnOfAScrolledOutRow", {1, 3}, {0, 2, 0, 2}, false, {}},
        TRangeCase{"FromTheFixedCellsIntoTheScrolledOnes", {1, 1}, {0, 0, 2, 1}, false, {0, 0, 194, 49}},
        TRangeCase{"StartScrolledOutEndVisible", {3, 1}, {1, 1, 4, 2}, false, {65, 25, 194, 74}},
        TRangeCase{"WhollyScrolledOut", {3, 1}, {1, 1, 2, 2}, false, {}},
        // A fixed start with a scrolled-out end measures the fixed cell only.
        TRangeCase{"FromAFixedCellToAScrolledOutOne", {3, 1}, {0, 1, 2, 1}, false, {0, 25, 64, 49}},
        TRangeCase{"PastTheGridIsCutAtTheClientEdges", {1, 1}, {1, 1, 19, 19}, false, {65, 25, 300, 130}},
        TRangeCase{"LeftAfterRight", {1, 1}, {3, 1, 1, 1}, false, {}},
        TRangeCase{"TopAfterBottom", {1, 1}, {0, 3, 0, 1}, false, {}},
        TRangeCase{"WithTrailingLines", {1, 1}, {1, 1, 2, 2}, true, {65, 25, 195, 75}},
        TRangeCase{"TrailingLinesPastTheClientEdges", {1, 1}, {4, 5, 4, 5}, true, {260, 125, 301, 131}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// When the last whole column ends exactly at the client edge with its line
// outside, there is no partly visible column to include.
TEST(RangeRectAtTheEdgeTest, AColumnWhoseLineLiesOutsideTheViewEndsTheRange) {
  GeometryGrid Grid;
  Grid.SetColCount(GridLines);
  // Column 4 covers 260 to 323 and its line falls at 324, the first pixel outside, so the
  // rectangle ends at 324.
  Grid.ShowWithClientSize(324, ViewHeight);
  EXPECT_EQ(Grid.RangeRect(1, 1, 19, 1), (TRect{65, 25, 324, 49}));
}

TEST(RangeRectLineOptionsTest, LinesOffOnAnAxisTakeNoRoomThere) {
  GeometryGrid Grid;
  Grid.SetColCount(GridLines);
  Grid.SetRowCount(GridLines);
  Grid.ShowWithClientSize(ViewWidth, ViewHeight);
  Grid.SetGridLineWidth(3);
  // The options replace the defaults. With no vertical lines, column 2 starts at 2 × 64 = 128,
  // while rows take 24 + 3 pixels each, so row 2 starts at 54.
  Grid.SetOptions({MGrids::goFixedHorzLine});
  EXPECT_EQ(Grid.CellRect(2, 2), (TRect{128, 54, 192, 78}));
}

class RightToLeftCellRectTest : public StandardViewTest {
 protected:
  void SetUp() override {
    StandardViewTest::SetUp();
    Grid.setLayoutDirection(Qt::RightToLeft);
    // Stops the fixture if mirroring is not in effect, since every expectation here assumes it.
    ASSERT_TRUE(Grid.UseRightToLeftAlignment());
  }
};

TEST_F(RightToLeftCellRectTest, RectanglesAreMirroredAtTheClientWidth) {
  // Each left-to-right rectangle is reflected at 300: column 1's 65 to 129 becomes 171 to 235, and
  // the cut cell's 260 to 300 becomes 0 to 40.
  EXPECT_EQ(Grid.CellRect(0, 0), (TRect{236, 0, 300, 24})) << "column 0 is at the right";
  EXPECT_EQ(Grid.CellRect(1, 1), (TRect{171, 25, 235, 49}));
  EXPECT_EQ(Grid.CellRect(4, 5), (TRect{0, 125, 40, 130})) << "the cut cell is at the left edge";
  EXPECT_EQ(Grid.RangeRect(0, 0, 2, 1), (TRect{106, 0, 300, 49}));
  TRect WithLines;
  Grid.RangeToScreenRect({1, 1, 2, 2}, WithLines, true);
  EXPECT_EQ(WithLines, (TRect{105, 25, 235, 75}));
}

TEST_F(RightToLeftCellRectTest, NothingVisibleStaysAllZero) {
  Grid.SetTopLeftCell(3, 1);
  // An empty rectangle is not reflected into one at the right edge.
  EXPECT_EQ(Grid.CellRect(2, 1), TRect{}) << "scrolled out";
  EXPECT_EQ(Grid.CellRect(9, 1), TRect{}) << "beyond the view";
}

TEST_F(RightToLeftCellRectTest, APaintingCanvasMirrorsItselfSoRectanglesStayLeftToRight) {
  // When the canvas mirrors itself, CellRect gives the same rectangle as the left-to-right
  // standard view.
  Grid.FCanvasMirrored = true;
  EXPECT_EQ(Grid.CellRect(1, 1), (TRect{65, 25, 129, 49}));
}

}  // namespace
