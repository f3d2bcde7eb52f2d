// The largest useful top-left cell for bringing a cell fully into view, with
// hidden (zero-size) lines, and the scrolling that uses it.

#include "GeometryGrid.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace GeometryTest;
using MGrids::TGridMetrics;

// One parameterised case: a setup step, the cell to bring into view and the top-left cell
// expected, each given as column then row.
struct TMaxTopLeftCase {
  const char* Name;
  std::function<void(GeometryGrid&)> Arrange;
  TGridCoord Cell;
  TGridCoord Expected;
};

// GoogleTest finds this by argument-dependent lookup and prints only the case name, since the
// std::function member has no readable form.
void PrintTo(const TMaxTopLeftCase& C, std::ostream* Out) { *Out << C.Name; }

class MaxTopLeftTest : public StandardViewTest, public testing::WithParamInterface<TMaxTopLeftCase> {};

// 300 - 65 pixels behind the fixed column hold three default columns and a
// line; 130 - 25 pixels behind the fixed row hold four default rows.
TEST_P(MaxTopLeftTest, IsTheSmallestFirstCellThatStillShowsTheCellWhole) {
  const TMaxTopLeftCase& C = GetParam();
  // Sizes are changed before the metrics are taken, so ComputeMetrics already sees the hidden and
  // wide lines.
  C.Arrange(Grid);
  TGridMetrics M;
  Grid.ComputeMetrics(M);
  // Worked for DefaultSizes: columns 6, 5 and 4 take 195 of the 235 scrolled pixels and adding
  // column 3 would need 260, so the column answer is 4; rows 10 down to 7 take 100 of 105, giving
  // (4, 7).
  EXPECT_EQ(Grid.MaxTopLeft(C.Cell, M), C.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    StandardView, MaxTopLeftTest,
    testing::Values(TMaxTopLeftCase{"DefaultSizes", [](GeometryGrid&) {}, {6, 10}, {4, 7}},
                    TMaxTopLeftCase{"LastCell", [](GeometryGrid&) {}, {19, 19}, {17, 16}},
                    TMaxTopLeftCase{"FirstScrolledCell", [](GeometryGrid&) {}, {1, 1}, {1, 1}},
                    TMaxTopLeftCase{"FixedCellIsItsOwnAnswer", [](GeometryGrid&) {}, {0, 0}, {0, 0}},
                    TMaxTopLeftCase{"HiddenLinesArePassedOver",
                                    [](GeometryGrid& G) {
                                      // A zero width still adds its one-pixel line: summing from
                                      // column 6 back gives 65, 66, 131, 196, then 261 at column
                                      // 2, which is too much, so column 3 is the answer.
                                      G.SetColWidths(5, 0);
                                      G.SetRowHeights(9, 0);
                                      // A height of -1 plus the line adds nothing, so from row 10
                                      // back to row 5 the sums are 25, 26, 26, 51, 76, 101, and
                                      // row 4 would reach 126.
                                      G.SetRowHeights(8, -1);
                                    },
                                    {6, 10},
                                    {3, 5}},
                    TMaxTopLeftCase{"ACellWiderThanTheViewIsItsOwnAnswer",
                                    [](GeometryGrid& G) {
                                      // Each of these cells alone exceeds the 235 or 105 scrolled
                                      // pixels, so no earlier line can join it and it becomes the
                                      // top-left cell itself.
                                      G.SetColWidths(6, 400);
                                      G.SetRowHeights(10, 200);
                                    },
                                    {6, 10},
                                    {6, 10}},
                    TMaxTopLeftCase{"HiddenCellBehindOneThatDoesNotFitGivesThatOne",
                                    [](GeometryGrid& G) {
                                      // The hidden target is answered with the line just before
                                      // it, even though that line alone overflows the view.
                                      G.SetColWidths(6, 0);
                                      G.SetColWidths(5, 400);
                                      G.SetRowHeights(10, 0);
                                      G.SetRowHeights(9, 200);
                                    },
                                    {6, 10},
                                    {5, 9}},
                    TMaxTopLeftCase{"HiddenCellBehindOnesThatFit",
                                    [](GeometryGrid& G) {
                                      // Here the hidden cell's single pixel plus three default
                                      // columns (196) and five default rows (101) still fit,
                                      // giving (3, 6).
                                      G.SetColWidths(6, 0);
                                      G.SetRowHeights(10, 0);
                                    },
                                    {6, 10},
                                    {3, 6}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

class ScrollIntoViewTest : public StandardViewTest {
 protected:
  void SetUp() override {
    StandardViewTest::SetUp();
    // Counts each top-left change event, so a test can tell one combined move from two moves or
    // from none.
    Grid.OnTopLeftChanged = [this](Platform::TObject*) { ++TopLeftChanges; };
  }
  int TopLeftChanges = 0;
};

TEST_F(ScrollIntoViewTest, MovingRightOrDownScrollsJustEnough) {
  Grid.SetColWidths(5, 0);
  // With column 5 hidden, columns 3 to 6 sum to 196 of 235 pixels; the view scrolls only as far as
  // needed, and both axes change in a single event.
  Grid.GoToCell(6, 10, true);
  EXPECT_EQ((TGridCoord{Grid.LeftCol(), Grid.TopRow()}), (TGridCoord{3, 7}));
  EXPECT_EQ(TopLeftChanges, 1);
}

TEST_F(ScrollIntoViewTest, MovingLeftOrUpMakesTheCellTheFirstOne) {
  // The setter already raises one event; moving back to (2, 3) raises the second and places the
  // cell first on each axis.
  Grid.SetTopLeftCell(8, 9);
  Grid.GoToCell(2, 3, true);
  EXPECT_EQ((TGridCoord{Grid.LeftCol(), Grid.TopRow()}), (TGridCoord{2, 3}));
  EXPECT_EQ(TopLeftChanges, 2);
}

TEST_F(ScrollIntoViewTest, AVisibleCellDoesNotScroll) {
  // From (1, 1) the last whole column is 3 and the last whole row is 4, so (3, 4) is already whole
  // and neither move scrolls.
  Grid.GoToCell(3, 4, true);
  Grid.GoToCell(1, 1, true);
  EXPECT_EQ((TGridCoord{Grid.LeftCol(), Grid.TopRow()}), (TGridCoord{1, 1}));
  EXPECT_EQ(TopLeftChanges, 0);
}

TEST_F(ScrollIntoViewTest, AMergedAreaComesIntoViewFromItsTopLeftCell) {
  Grid.SetTopLeftCell(4, 1);
  // The area spans columns 2 to 5 of row 1; from left column 4 column 5 is whole, yet the view
  // still scrolls to the area's first column.
  Grid.MergeCells(2, 1, 5, 1);
  Grid.GoToCell(5, 1, true);
  EXPECT_EQ(Grid.LeftCol(), 2) << "column 5 alone was already in view";
  EXPECT_EQ((TGridCoord{Grid.Col(), Grid.Row()}), (TGridCoord{5, 1}));
}

TEST_F(ScrollIntoViewTest, TopLeftSettersMoveTheViewAndReportIt) {
  // Each setter that changes its value raises one event; the repeated SetTopRow(6) raises none.
  Grid.SetLeftCol(5);
  Grid.SetTopRow(6);
  Grid.SetTopRow(6);
  EXPECT_EQ((TGridCoord{Grid.LeftCol(), Grid.TopRow()}), (TGridCoord{5, 6}));
  EXPECT_EQ(TopLeftChanges, 2) << "an unchanged value moves nothing";
}

TEST(ScrollIntoViewWithoutWindowTest, OnlyStoresTheCurrentCell) {
  // A grid that was never shown has no client area, so GoToCell stores the cell but leaves the
  // view at its first scrolled column.
  GeometryGrid Grid;
  Grid.SetColCount(GridLines);
  Grid.GoToCell(15, 3, true);
  EXPECT_EQ((TGridCoord{Grid.Col(), Grid.Row()}), (TGridCoord{15, 3}));
  EXPECT_EQ(Grid.LeftCol(), 1);
}

}  // namespace
