// The per-axis metrics and the sizes derived from them: where the fixed part
// ends, which scrolled cell is the last whole one, and where the drawn cells
// end.

#include "GeometryGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace GeometryTest;
using MGrids::TAxisMetrics;
using MGrids::TGridMetrics;

// The fields of one axis that hold numbers, comparable in one assertion.
struct TAxisValues {
  // CellsEnd is where drawn cells stop, limited by ViewSize; LastFullEnd includes the trailing
  // line of LastFullCell.
  int LineWidth, FixedEnd, CellsEnd, ViewSize, LastFullCell, LastFullEnd, FixedCount, FirstScrollCell,
      CellCount;
  // Defaulted equality compares every field in declaration order.
  friend bool operator==(const TAxisValues&, const TAxisValues&) = default;
};

// Copies the numeric fields out, so one axis can be compared and printed in a single assertion.
TAxisValues ValuesOf(const TAxisMetrics& A) {
  return {A.LineWidth,   A.FixedEnd,   A.CellsEnd,        A.ViewSize, A.LastFullCell,
          A.LastFullEnd, A.FixedCount, A.FirstScrollCell, A.CellCount};
}

// Lets GoogleTest show which field differs instead of printing raw bytes.
void PrintTo(const TAxisValues& V, std::ostream* Out) {
  *Out << "{LineWidth " << V.LineWidth << ", FixedEnd " << V.FixedEnd << ", CellsEnd " << V.CellsEnd
       << ", ViewSize " << V.ViewSize << ", LastFullCell " << V.LastFullCell << ", LastFullEnd "
       << V.LastFullEnd << ", FixedCount " << V.FixedCount << ", FirstScrollCell " << V.FirstScrollCell
       << ", CellCount " << V.CellCount << "}";
}

struct TMetricsCase {
  const char* Name;
  std::function<void(GeometryGrid&)> Arrange;
  TAxisValues Horz;
  TAxisValues Vert;
};

void PrintTo(const TMetricsCase& C, std::ostream* Out) { *Out << C.Name; }

class ComputeMetricsTest : public StandardViewTest, public testing::WithParamInterface<TMetricsCase> {};

TEST_P(ComputeMetricsTest, DescribesBothAxes) {
  const TMetricsCase& C = GetParam();
  C.Arrange(Grid);
  TGridMetrics M;
  // Both axes are filled from the standard 300 by 130 view.
  Grid.ComputeMetrics(M);
  EXPECT_EQ(ValuesOf(M.Horz), C.Horz);
  EXPECT_EQ(ValuesOf(M.Vert), C.Vert);
  EXPECT_EQ(Grid.GridWidth(), C.Horz.CellsEnd);
  EXPECT_EQ(Grid.GridHeight(), C.Vert.CellsEnd);
  // The visible counts are the whole scrolled cells from the first shown one: with default sizes,
  // 3 - 1 + 1 = 3 columns.
  EXPECT_EQ(Grid.VisibleColCount(), C.Horz.LastFullCell - Grid.LeftCol() + 1);
  EXPECT_EQ(Grid.VisibleRowCount(), C.Vert.LastFullCell - Grid.TopRow() + 1);
}

// With a first scrolled column wider than the view, or fixed columns wider than it, LastFullCell
// is still the first scrolled column and LastFullEnd stays at FixedEnd, so VisibleColCount is 1;
// scrolled to (17, 2), the cells stop at column 19's end, 260, while row 6 is cut at 130.
INSTANTIATE_TEST_SUITE_P(StandardView, ComputeMetricsTest,
                         testing::Values(TMetricsCase{"CutCellsEndAtTheView",
                                                      [](GeometryGrid&) {},
                                                      {1, 65, 300, 300, 3, 260, 1, 1, 20},
                                                      {1, 25, 130, 130, 4, 125, 1, 1, 20}},
                                         TMetricsCase{"CellsEndingInsideTheView",
                                                      [](GeometryGrid& G) {
                                                        // Only three lines on each axis, so the cells end at
                                                        // 65 + 2 * 65 = 195 and 25 + 2 * 25 = 75, inside the
                                                        // view.
                                                        G.SetColCount(3);
                                                        G.SetRowCount(3);
                                                      },
                                                      {1, 65, 195, 300, 2, 195, 1, 1, 3},
                                                      {1, 25, 75, 130, 2, 75, 1, 1, 3}},
                                         TMetricsCase{"Scrolled",
                                                      [](GeometryGrid& G) { G.SetTopLeftCell(17, 2); },
                                                      {1, 65, 260, 300, 19, 260, 1, 17, 20},
                                                      {1, 25, 130, 130, 5, 125, 1, 2, 20}},
                                         TMetricsCase{"TwoFixedLinesOfIndividualSizes",
                                                      [](GeometryGrid& G) {
                                                        // Column 0 becomes 21 pixels with its line, so the
                                                        // fixed part ends at 21 + 65 = 86 and columns 2 to 4
                                                        // end at 281; row 1 becomes 11, so the fixed rows
                                                        // end at 36 and rows 2 to 4 at 111.
                                                        G.SetFixedCols(2);
                                                        G.SetFixedRows(2);
                                                        G.SetColWidths(0, 20);
                                                        G.SetRowHeights(1, 10);
                                                      },
                                                      {1, 86, 300, 300, 4, 281, 2, 2, 20},
                                                      {1, 36, 130, 130, 4, 111, 2, 2, 20}},
                                         TMetricsCase{"FirstScrolledColumnWiderThanTheView",
                                                      [](GeometryGrid& G) { G.SetColWidths(1, 500); },
                                                      {1, 65, 300, 300, 1, 65, 1, 1, 20},
                                                      {1, 25, 130, 130, 4, 125, 1, 1, 20}},
                                         TMetricsCase{"ViewNarrowerThanTheFixedColumns",
                                                      [](GeometryGrid& G) { G.SetFixedCols(5); },
                                                      {1, 325, 300, 300, 5, 325, 5, 5, 20},
                                                      {1, 25, 130, 130, 4, 125, 1, 1, 20}},
                                         TMetricsCase{"HiddenLinesTakeOnlyTheirLine",
                                                      [](GeometryGrid& G) {
                                                        // These two widths add one pixel between them, so
                                                        // column 5 ends at 65 + 3 * 65 + 1 = 261 and is the
                                                        // last whole one.
                                                        G.SetColWidths(2, 0);
                                                        G.SetColWidths(3, -1);
                                                      },
                                                      {1, 65, 300, 300, 5, 261, 1, 1, 20},
                                                      {1, 25, 130, 130, 4, 125, 1, 1, 20}},
                                         TMetricsCase{"LineWidthOnlyWhereAnAxisHasALineOption",
                                                      [](GeometryGrid& G) {
                                                        // The width 3 applies only between columns: each
                                                        // column takes 67 and the fixed part ends at 67,
                                                        // while rows take their 24 pixels with no line, so
                                                        // four rows end at 120.
                                                        G.SetGridLineWidth(3);
                                                        G.SetOptions({MGrids::goVertLine});
                                                      },
                                                      {3, 67, 300, 300, 3, 268, 1, 1, 20},
                                                      {0, 24, 130, 130, 4, 120, 1, 1, 20}},
                                         TMetricsCase{"FixedLineOptionAloneGivesTheLineWidth",
                                                      [](GeometryGrid& G) {
                                                        G.SetGridLineWidth(3);
                                                        // The fixed horizontal line option alone gives every
                                                        // row 27 pixels, so 27 + 3 * 27 = 108 and a fourth
                                                        // scrolled row would pass 130; columns get no line,
                                                        // and four scrolled columns would reach 320.
                                                        G.SetOptions({MGrids::goFixedHorzLine});
                                                      },
                                                      {0, 64, 300, 300, 3, 256, 1, 1, 20},
                                                      {3, 27, 130, 130, 3, 108, 1, 1, 20}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The last whole cell ends exactly where the view does; its line may lie
// outside.
TEST(ComputeMetricsAtTheEdgeTest, ACellEndingAtTheViewEdgeIsWhole) {
  GeometryGrid Grid;
  // Only the columns are set; the rows keep the grid's default count.
  Grid.SetColCount(GridLines);
  Grid.ShowWithClientSize(ViewWidth, ViewHeight);
  TGridMetrics M;
  // Column 4's cell pixels run to 324 and its line is pixel 325, so both widths count it whole,
  // with LastFullEnd at 325, past the view.
  for (int Width : {324, 325}) {
    Grid.ComputeMetricsForSize(M, Width, ViewHeight);
    EXPECT_EQ(ValuesOf(M.Horz), (TAxisValues{1, 65, Width, Width, 4, 325, 1, 1, 20})) << Width;
  }
}

TEST(ComputeMetricsForSizeTest, MeasuresAGivenSizeInsteadOfTheClientArea) {
  GeometryGrid Grid;
  Grid.SetColCount(GridLines);
  Grid.SetRowCount(GridLines);
  Grid.ShowWithClientSize(ViewWidth, ViewHeight);
  TGridMetrics M;
  // A width of 200 fits columns 1 and 2, ending at 195; a height of 60 fits only row 1, ending at
  // 50, whatever the shown client size.
  Grid.ComputeMetricsForSize(M, 200, 60);
  EXPECT_EQ(ValuesOf(M.Horz), (TAxisValues{1, 65, 200, 200, 2, 195, 1, 1, 20}));
  EXPECT_EQ(ValuesOf(M.Vert), (TAxisValues{1, 25, 60, 60, 1, 50, 1, 1, 20}));
}

}  // namespace
