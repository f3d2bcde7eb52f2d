// What a cell or range asks the window to repaint: the visible part of the
// range with its trailing lines, or the whole merged area when the range
// starts where the area is painted.

#include "GeometryGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace GeometryTest;

// One InvalidateRange call. TopLeft is the scroll position set first, Range is the cells passed,
// and Expected is the single rect the window must be asked to repaint.
struct TInvalidateCase {
  const char* Name;
  bool RightToLeft;
  TGridCoord TopLeft;
  TGridRect Range;
  TRect Expected;
};

void PrintTo(const TInvalidateCase& C, std::ostream* Out) { *Out << C.Name; }

// The standard view with one merged area, (1, 1) .. (2, 2).
class InvalidateRangeTest : public StandardViewTest, public testing::WithParamInterface<TInvalidateCase> {
 protected:
  void SetUp() override {
    StandardViewTest::SetUp();
    // The cases below show that cell (2, 2) is where this area is painted.
    Grid.MergeCells(1, 1, 2, 2);
  }
};

TEST_P(InvalidateRangeTest, MarksTheRangeOrTheMergedAreaPaintedThere) {
  const TInvalidateCase& C = GetParam();
  if (C.RightToLeft) Grid.setLayoutDirection(Qt::RightToLeft);
  Grid.SetTopLeftCell(C.TopLeft.X, C.TopLeft.Y);
  // Exactly one InvalidateRect is expected, never a whole-control invalidate.
  EXPECT_EQ(Grid.OperationsOf([&] { Grid.InvalidateRange(C.Range); }),
            std::vector<TWindowOperation>{InvalidatedRect(C.Expected)});
}

// Columns step by 65 pixels from 65 and rows by 25 from 25. A plain cell keeps its trailing line,
// so column 3, row 1 is 195..260 by 25..50. The merged area ends at 194 and 74, without the line.
// Right to left mirrors across the width of 300: 300 - 260 = 40 and 300 - 195 = 105.
INSTANTIATE_TEST_SUITE_P(
    StandardView, InvalidateRangeTest,
    testing::Values(
        TInvalidateCase{"PlainCellWithItsLines", false, {1, 1}, {3, 1, 3, 1}, {195, 25, 260, 50}},
        TInvalidateCase{"PaintCellOfAnAreaMarksTheWholeArea", false, {1, 1}, {2, 2, 2, 2}, {65, 25, 194, 74}},
        TInvalidateCase{"OtherCellOfAnAreaMarksOnlyItself", false, {1, 1}, {1, 1, 1, 1}, {65, 25, 130, 50}},
        TInvalidateCase{"RangeStartingAtThePaintCell", false, {1, 1}, {2, 2, 3, 3}, {65, 25, 194, 74}},
        TInvalidateCase{
            "RangeStartingScrolledOutMarksItsVisiblePart", false, {3, 1}, {1, 3, 4, 4}, {65, 75, 195, 125}},
        TInvalidateCase{"PlainCellRightToLeft", true, {1, 1}, {3, 1, 3, 1}, {40, 25, 105, 50}},
        TInvalidateCase{"AreaRightToLeft", true, {1, 1}, {2, 2, 2, 2}, {106, 25, 235, 74}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// This gives the same rect as the range {2, 2, 2, 2} in the cases above.
TEST_F(StandardViewTest, InvalidateCellAtMarksTheSingleCellRange) {
  Grid.MergeCells(1, 1, 2, 2);
  EXPECT_EQ(Grid.OperationsOf([&] { Grid.InvalidateCellAt(2, 2); }),
            std::vector<TWindowOperation>{InvalidatedRect({65, 25, 194, 74})});
}

// The whole client area is asked for as a plain Invalidate, not as an InvalidateRect.
TEST_F(StandardViewTest, InvalidateAllCellsMarksTheWholeClientArea) {
  const TWindowOperation WholeClientArea{TWindowOperation::TKind::Invalidate, {0, 0, ViewWidth, ViewHeight}};
  EXPECT_EQ(Grid.OperationsOf([&] { Grid.InvalidateAllCells(); }),
            std::vector<TWindowOperation>{WholeClientArea});
}

// The grid is never shown, so no window handle exists and no operation is recorded.
TEST(InvalidationWithoutWindowTest, IsDroppedUntilTheWindowExists) {
  GeometryGrid Grid;
  Grid.MergeCells(1, 1, 2, 2);
  EXPECT_TRUE(Grid.OperationsOf([&] {
                    Grid.InvalidateCellAt(2, 2);
                    Grid.InvalidateRange({1, 1, 3, 3});
                  })
                  .empty());
}

}  // namespace
