// The cells at which a merged area is painted: its bottom-right cell, its
// cells in the last visible column or row when it runs past them, and its
// cell in the last fixed column or row when its scrolled part is scrolled
// out.

#include "GeometryGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace GeometryTest;

struct TPaintCellCase {
  const char* Name;
  TGridCoord FixedCounts;
  TGridRect Area;
  TGridCoord TopLeft;
  std::vector<TGridCoord> PaintCells;  // row by row, left to right
};

void PrintTo(const TPaintCellCase& C, std::ostream* Out) { *Out << C.Name; }

class MergedPaintCellTest : public StandardViewTest, public testing::WithParamInterface<TPaintCellCase> {};

// From (1, 1) the last whole column is 3 and column 4 is cut; the last whole
// row is 4 and row 5 is cut.
TEST_P(MergedPaintCellTest, PaintsTheAreaWhereItsVisibleEdgeIs) {
  const TPaintCellCase& C = GetParam();
  Grid.SetFixedCols(C.FixedCounts.X);
  Grid.SetFixedRows(C.FixedCounts.Y);
  ASSERT_EQ(Grid.MergeCells(C.Area), 0);
  Grid.SetTopLeftCell(C.TopLeft.X, C.TopLeft.Y);
  std::vector<TGridCoord> PaintCells;
  for (int Row = C.Area.Top; Row <= C.Area.Bottom; ++Row) {
    for (int Col = C.Area.Left; Col <= C.Area.Right; ++Col) {
      if (Grid.IsMergedPaintCell(Col, Row)) PaintCells.push_back({Col, Row});
      EXPECT_EQ(Grid.FMergedSelection, C.Area) << "the lookup stays in the cache";
    }
  }
  EXPECT_EQ(PaintCells, C.PaintCells);
}

INSTANTIATE_TEST_SUITE_P(
    StandardView, MergedPaintCellTest,
    testing::Values(
        TPaintCellCase{"InsideTheView", {1, 1}, {1, 1, 2, 2}, {1, 1}, {{2, 2}}},
        TPaintCellCase{"PastTheLastVisibleColumn", {1, 1}, {2, 1, 6, 2}, {1, 1}, {{3, 2}, {4, 2}, {6, 2}}},
        TPaintCellCase{"PastTheLastVisibleRow", {1, 1}, {1, 3, 2, 7}, {1, 1}, {{2, 4}, {2, 5}, {2, 7}}},
        TPaintCellCase{"PastBoth",
                       {1, 1},
                       {2, 3, 6, 7},
                       {1, 1},
                       {{3, 4}, {4, 4}, {6, 4}, {3, 5}, {4, 5}, {6, 5}, {3, 7}, {4, 7}, {6, 7}}},
        TPaintCellCase{
            "AcrossTheFixedColumnsWithItsRightColumnShown", {1, 1}, {0, 0, 2, 0}, {2, 1}, {{2, 0}}},
        TPaintCellCase{"AcrossTheFixedColumnsScrolledOut", {1, 1}, {0, 0, 2, 0}, {3, 1}, {{0, 0}, {2, 0}}},
        TPaintCellCase{
            "AtTheLastFixedColumnNotItsLeftColumn", {2, 1}, {0, 0, 3, 0}, {4, 1}, {{1, 0}, {3, 0}}},
        TPaintCellCase{"AcrossTheFixedRowsWithItsBottomRowShown", {1, 1}, {0, 0, 0, 2}, {1, 1}, {{0, 2}}},
        TPaintCellCase{"AcrossTheFixedRowsScrolledOut", {1, 1}, {0, 0, 0, 2}, {1, 3}, {{0, 0}, {0, 2}}},
        TPaintCellCase{"ViewNarrowerThanTheFixedColumns",
                       {5, 1},
                       {0, 0, 6, 0},
                       {5, 1},
                       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
        TPaintCellCase{"ViewLowerThanTheFixedRows",
                       {1, 6},
                       {0, 0, 0, 7},
                       {1, 6},
                       {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(StandardViewTest, ACellOutsideEveryAreaIsNoPaintCellAndEmptiesTheCache) {
  Grid.MergeCells(1, 1, 2, 2);
  Grid.IsMergedCell(1, 1);
  EXPECT_FALSE(Grid.IsMergedPaintCell(3, 3));
  EXPECT_EQ(Grid.FMergedSelection, MGrids::NoMergedRect);
}

}  // namespace
