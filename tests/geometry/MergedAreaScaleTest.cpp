// A merged area of default-sized lines is measured exactly however many lines
// it spans or lie between it and the view: a tall (or wide) area far
// scrolled as well as a small one. That it costs no more than the small one
// is MergedAreaBench's to measure.

#include "GeometryGrid.h"

#include <gtest/gtest.h>

namespace {

using namespace GeometryTest;

struct TScaleCase {
  const char* Name;
  TGridCoord Counts;
  TGridRect LongArea;
  TGridRect ShortArea;
  TGridCoord TopLeft;
  TRect LongRect;
  TRect ShortRect;
};

void PrintTo(const TScaleCase& C, std::ostream* Out) { *Out << C.Name; }

class MergedAreaScaleTest : public testing::TestWithParam<TScaleCase> {
 protected:
  GeometryGrid Grid;
};

TEST_P(MergedAreaScaleTest, ALongAreaFarScrolledIsMeasuredExactly) {
  const TScaleCase& C = GetParam();
  Grid.SetColCount(C.Counts.X);
  Grid.SetRowCount(C.Counts.Y);
  Grid.ShowWithClientSize(ViewWidth, ViewHeight);
  ASSERT_EQ(Grid.MergeCells(C.LongArea), 0);
  ASSERT_EQ(Grid.MergeCells(C.ShortArea), 0);
  Grid.SetTopLeftCell(C.TopLeft.X, C.TopLeft.Y);

  EXPECT_EQ(Grid.AreaRectOf(C.LongArea.Left, C.LongArea.Top), C.LongRect);
  EXPECT_EQ(Grid.AreaRectOf(C.ShortArea.Left, C.ShortArea.Top), C.ShortRect);
}

// 100,000 lines scrolled to their middle on a grid of 1,000,000: 50,000 lines
// of the area lie before the view, so it starts 50,000 lines' worth before the
// first scrolled cell (at 65, 25) and ends 50,000 lines' worth after it.
INSTANTIATE_TEST_SUITE_P(
    DefaultSizes, MergedAreaScaleTest,
    testing::Values(TScaleCase{"Rows",
                               {5, 1'000'000},
                               {1, 100'000, 2, 199'999},
                               {3, 150'000, 3, 150'001},
                               {1, 150'000},
                               {65, 25 - 50'000 * 25, 65 + 2 * 65 - 1, 25 - 50'000 * 25 + 100'000 * 25 - 1},
                               {195, 25, 259, 74}},
                    TScaleCase{"Columns",
                               {1'000'000, 5},
                               {100'000, 1, 199'999, 2},
                               {150'000, 3, 150'001, 3},
                               {150'000, 1},
                               {65 - 50'000 * 65, 25, 65 - 50'000 * 65 + 100'000 * 65 - 1, 74},
                               {65, 75, 194, 99}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
