// Changing the column and row counts of a shown grid: the least that is
// repainted, the current cell and selection kept inside the grid, and the
// rollback when a size table cannot follow.

#include "GeometryGrid.h"

#include "mgrids/ExtentArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace GeometryTest;
using MGrids::MaxExtentCount;
using MGrids::SGridTooLarge;
using MGridsTest::GridErrorOf;

const TWindowOperation WholeControl{TWindowOperation::TKind::Invalidate, {0, 0, ViewWidth, ViewHeight}};

struct TRedrawCase {
  const char* Name;
  bool RightToLeft;
  std::function<void(GeometryGrid&)> Change;
  std::vector<TWindowOperation> Expected;
};

void PrintTo(const TRedrawCase& C, std::ostream* Out) { *Out << C.Name; }

class CountRedrawTest : public StandardViewTest, public testing::WithParamInterface<TRedrawCase> {};

// Before the change columns 1..3 and rows 1..4 are whole. On each axis the
// repaint starts at the last cell that is whole both before and after and
// reaches to the right and bottom edges of the control.
TEST_P(CountRedrawTest, RepaintsFromTheLastCellWholeBeforeAndAfter) {
  const TRedrawCase& C = GetParam();
  if (C.RightToLeft) Grid.setLayoutDirection(Qt::RightToLeft);
  ASSERT_EQ(Grid.Width(), ViewWidth);
  ASSERT_EQ(Grid.Height(), ViewHeight);
  EXPECT_EQ(Grid.OperationsOf([&] { C.Change(Grid); }), C.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    StandardView, CountRedrawTest,
    testing::Values(TRedrawCase{"FewerColumns",
                                false,
                                [](GeometryGrid& G) { G.SetColCount(3); },
                                {InvalidatedRect({130, 0, 300, 130}), InvalidatedRect({0, 100, 300, 130})}},
                    TRedrawCase{"OnlyTheFirstScrolledColumnLeft",
                                false,
                                [](GeometryGrid& G) { G.SetColCount(2); },
                                {InvalidatedRect({65, 0, 300, 130}), InvalidatedRect({0, 100, 300, 130})}},
                    TRedrawCase{"MoreRows",
                                false,
                                [](GeometryGrid& G) { G.SetRowCount(30); },
                                {InvalidatedRect({195, 0, 300, 130}), InvalidatedRect({0, 100, 300, 130})}},
                    TRedrawCase{"FewerRows",
                                false,
                                [](GeometryGrid& G) { G.SetRowCount(3); },
                                {InvalidatedRect({195, 0, 300, 130}), InvalidatedRect({0, 50, 300, 130})}},
                    // The later columns lie to the left.
                    TRedrawCase{"FewerColumnsRightToLeft",
                                true,
                                [](GeometryGrid& G) { G.SetColCount(3); },
                                {InvalidatedRect({0, 0, 170, 130}), InvalidatedRect({0, 100, 300, 130})}},
                    TRedrawCase{"VirtualViewRepaintsEverything",
                                false,
                                [](GeometryGrid& G) {
                                  G.VirtualView = true;
                                  G.SetColCount(3);
                                },
                                {WholeControl}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(StandardViewTest, ACountChangeThatMovesTheViewRepaintsEverything) {
  Grid.SetTopLeftCell(10, 1);
  Grid.GoToCell(12, 1, true);
  const std::vector<TWindowOperation> Operations = Grid.OperationsOf([&] { Grid.SetColCount(5); });
  // Column 4 scrolled into view, then the view pulled back to the last
  // useful first column: columns 2 to 4 fill it.
  EXPECT_EQ((TGridCoord{Grid.Col(), Grid.LeftCol()}), (TGridCoord{4, 2})) << "Col, LeftCol";
  EXPECT_NE(std::find(Operations.begin(), Operations.end(), WholeControl), Operations.end());
}

TEST_F(StandardViewTest, TheCurrentCellIsPulledBackIntoTheGrid) {
  Grid.GoToCell(4, 4, true);
  Grid.SetColCount(3);
  EXPECT_EQ((TGridCoord{Grid.Col(), Grid.Row()}), (TGridCoord{2, 4}));
  Grid.SetRowCount(2);
  EXPECT_EQ((TGridCoord{Grid.Col(), Grid.Row()}), (TGridCoord{2, 1}));
}

TEST_F(StandardViewTest, AnyCountChangeCollapsesABlockSelectionToTheCurrentCell) {
  Grid.SetSelection({2, 2, 4, 4});
  Grid.SetColCount(10);
  EXPECT_EQ(Grid.Selection(), (TGridRect{4, 4, 4, 4})) << "current cell kept";
  Grid.SetSelection({2, 2, 4, 4});
  Grid.SetRowCount(4);
  EXPECT_EQ(Grid.Selection(), (TGridRect{4, 3, 4, 3})) << "current cell pulled back";
}

// A size table that cannot take the new count makes the whole change fail:
// both counts and both tables are as before, and the control is repainted.
class CountRollbackTest : public StandardViewTest {
 protected:
  void SetUp() override {
    StandardViewTest::SetUp();
    Grid.SetColWidths(1, 100);
    Grid.SetRowHeights(2, 40);
    Grid.GoToCell(6, 3, true);
    ColWidths = Grid.FColWidths;
    RowHeights = Grid.FRowHeights;
  }

  void ExpectUnchanged() {
    EXPECT_EQ((TGridCoord{Grid.ColCount(), Grid.RowCount()}), (TGridCoord{GridLines, GridLines}));
    EXPECT_EQ(Grid.FColWidths, ColWidths);
    EXPECT_EQ(Grid.FRowHeights, RowHeights);
    EXPECT_EQ((TGridCoord{Grid.Col(), Grid.Row()}), (TGridCoord{6, 3}));
  }

  MGrids::TExtentArray ColWidths;
  MGrids::TExtentArray RowHeights;
};

TEST_F(CountRollbackTest, AColumnCountTooLargeRaisesAndRestores) {
  std::string Error;
  const auto Operations =
      Grid.OperationsOf([&] { Error = GridErrorOf([&] { Grid.SetColCount(MaxExtentCount); }); });
  EXPECT_EQ(Error, SGridTooLarge);
  ExpectUnchanged();
  ASSERT_FALSE(Operations.empty());
  EXPECT_EQ(Operations.back(), WholeControl);
}

TEST_F(CountRollbackTest, ARowCountTooLargeAlsoRestoresTheColumnsChangedWithIt) {
  EXPECT_EQ(GridErrorOf([&] { Grid.ChangeCounts(8, MaxExtentCount); }), SGridTooLarge);
  ExpectUnchanged();
}

TEST_F(CountRollbackTest, FixedCountsLoweredForTheFailedCountStayLowered) {
  Grid.SetFixedCols(3);
  Grid.GoToCell(6, 3, true);
  EXPECT_EQ(GridErrorOf([&] { Grid.ChangeCounts(2, MaxExtentCount); }), SGridTooLarge);
  ExpectUnchanged();
  EXPECT_EQ(Grid.FixedCols(), 1);
}

}  // namespace
