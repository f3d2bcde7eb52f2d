// The public merged-area query: what it answers and that asking leaves the
// lookup cache, which painting reads right after a lookup, as it was.

#include "TestGrid.h"

#include <gtest/gtest.h>

namespace MGridsTest {
namespace {

// Fixture: an 8 x 8 grid with two areas, {1, 1, 3, 2} and {5, 4, 6, 7}, each merge asserted to
// return 0.
class MergedAreaQueryTest : public testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(8);
    Grid.SetRowCount(8);
    ASSERT_EQ(Grid.MergeCells(1, 1, 3, 2), 0);
    ASSERT_EQ(Grid.MergeCells(5, 4, 6, 7), 0);
  }

  TestGrid Grid;
};

TEST_F(MergedAreaQueryTest, AnswersTheAreaCoveringEachCell) {
  struct TCase {
    TGridCoord Cell;
    TGridRect Expected;
  };
  // Corners and an inner cell of an area give that area; a cell in no area, and cells before and
  // beyond the grid, give NoMergedRect.
  const TCase Cases[] = {
      {{1, 1}, {1, 1, 3, 2}}, {{3, 2}, {1, 1, 3, 2}}, {{2, 1}, {1, 1, 3, 2}},   {{6, 7}, {5, 4, 6, 7}},
      {{4, 1}, NoMergedRect}, {{0, 0}, NoMergedRect}, {{-1, -1}, NoMergedRect}, {{99, 99}, NoMergedRect},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::PrintToString(C.Cell));
    EXPECT_EQ(Grid.MergedAreaAt(C.Cell.X, C.Cell.Y), C.Expected);
  }
}

TEST_F(MergedAreaQueryTest, ListsEveryAreaAndFollowsSplits) {
  EXPECT_EQ(Grid.MergedAreas(), (std::vector<TGridRect>{{1, 1, 3, 2}, {5, 4, 6, 7}}));
  // Splitting at one cell inside the first area removes that whole area.
  Grid.SplitCells(2, 2);
  EXPECT_EQ(Grid.MergedAreas(), (std::vector<TGridRect>{{5, 4, 6, 7}}));
  Grid.ClearMergedCells();
  EXPECT_TRUE(Grid.MergedAreas().empty());
}

TEST_F(MergedAreaQueryTest, LeavesTheLookupCacheAsItWas) {
  // This hit fills the cache with the first area; a hit on the second, a miss and the full listing
  // must not overwrite it.
  ASSERT_TRUE(Grid.IsMergedCell(2, 2));
  const TMergedCache Before = Grid.Cache();
  Grid.MergedAreaAt(6, 5);
  Grid.MergedAreaAt(0, 0);
  Grid.MergedAreas();
  EXPECT_EQ(Grid.Cache(), Before);
}

}  // namespace
}  // namespace MGridsTest
