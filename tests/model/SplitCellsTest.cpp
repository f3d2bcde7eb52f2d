// Splitting blocks and clearing the registry: which areas go, and what the
// lookup cache holds afterwards.

#include "TestGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace MGrids;
using namespace MGridsTest;

// The flags each expected cache below holds when a lookup has found one of the areas these tests
// register.
const TAreaFlags Scrolled{false, false, false, true, true};

// A value no lookup leaves, to show whether a split looked anything up.
const TMergedCache Untouched{{7, 7, 8, 8}, 42, {true, true, true, true, true}};

// Each area must merge with result 0; a failed ASSERT_EQ here returns only from this helper, so
// the calling test goes on.
void Register(TestGrid& Grid, const std::vector<TGridRect>& Areas) {
  for (const TGridRect& R : Areas) ASSERT_EQ(Grid.MergeCells(R), 0);
}

// Every cell is found merged exactly when it lies in a registered area.
void ExpectLookupsMatch(TestGrid& Grid, const std::vector<TGridRect>& Areas) {
  // Runs one line past each edge, from -1 up to the counts, so cells outside the grid must also be
  // found unmerged.
  for (int Col = -1; Col <= Grid.ColCount(); ++Col) {
    for (int Row = -1; Row <= Grid.RowCount(); ++Row) {
      const bool InArea = std::any_of(Areas.begin(), Areas.end(),
                                      [&](const TGridRect& R) { return CellInGridRect(Col, Row, R); });
      EXPECT_EQ(Grid.IsMergedCell(Col, Row), InArea) << Col << ", " << Row;
    }
  }
}

// One split: Before is registered in order, Block is split, After is the registry expected in its
// remaining order, and CacheAfter is the cache expected afterwards.
struct TSplitCase {
  const char* Name;
  std::vector<TGridRect> Before;
  TGridRect Block;
  std::vector<TGridRect> After;
  TMergedCache CacheAfter;
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const TSplitCase& C, std::ostream* Out) { *Out << C.Name; }

class SplitCellsTest : public testing::TestWithParam<TSplitCase> {};

TEST_P(SplitCellsTest, RemovesWholeAreasSharingACellAndLeavesTheCacheOfTheLastCell) {
  const TSplitCase& C = GetParam();
  TestGrid Grid;
  Register(Grid, C.Before);
  // Set after registering, because merging writes the cache too. A split that looks nothing up
  // leaves this value, and an empty expected cache means the last lookup found no area.
  Grid.SetCache(Untouched);
  Grid.SplitCells(C.Block);
  // Compared as a vector, so the order of the surviving areas counts as well.
  EXPECT_EQ(Grid.AreaRects(), C.After);
  EXPECT_EQ(Grid.Cache(), C.CacheAfter);
  ExpectLookupsMatch(Grid, C.After);
}

// Bounds of a block that covers every int coordinate; the split still has to end with every area
// removed.
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();
const TGridRect A{1, 1, 2, 2};
// A and B touch only at a corner. Splitting {2, 2, 3, 3} removes A at cell (2, 2) and finds B at
// the last cell (3, 3), so the cache holds B. When {1, 4, 2, 4} is registered first, removing A
// moves B from index 2 to 1.
const TGridRect B{3, 3, 4, 4};

// Splitting walks the block column by column and looks every cell up; the
// cache keeps the answer for the bottom-right cell, which finds an area only
// when no earlier cell of the block already removed it.
INSTANTIATE_TEST_SUITE_P(
    Blocks, SplitCellsTest,
    testing::Values(TSplitCase{"PartialOverlapRemovesTheWholeArea", {{1, 1, 3, 3}}, {3, 3, 4, 4}, {}, {}},
                    TSplitCase{
                        "OneCellRemovesItsAreaAfterFindingIt", {A}, {2, 2, 2, 2}, {}, {A, 0, Scrolled}},
                    TSplitCase{"CornerAreaFoundLast", {A, B}, {2, 2, 3, 3}, {}, {B, 0, Scrolled}},
                    TSplitCase{"CornerAreaIndexAfterEarlierDeletions",
                               {{1, 4, 2, 4}, A, B},
                               {2, 2, 3, 3},
                               {{1, 4, 2, 4}},
                               {B, 1, Scrolled}},
                    TSplitCase{"CornerAreaMetEarlier", {A, B}, {3, 2, 4, 4}, {A}, {}},
                    TSplitCase{"WholeArea", {A}, A, {}, {}},
                    TSplitCase{"OthersKeepTheirOrder",
                               {A, {3, 1, 4, 2}, {1, 3, 2, 4}, B},
                               {2, 1, 3, 1},
                               {{1, 3, 2, 4}, B},
                               {{3, 1, 4, 2}, 0, Scrolled}},
                    TSplitCase{"NoAreaInTheBlock", {A}, B, {A}, {}},
                    TSplitCase{"BlockReachingOutOfTheGrid", {A, B}, {-3, -3, 1, 1}, {B}, {A, 0, Scrolled}},
                    TSplitCase{"BlockPastTheLastCell", {A, B}, {4, 4, 9, 9}, {A}, {}},
                    TSplitCase{"BlockWhollyOutsideTheGrid", {A}, {-3, -3, -1, -1}, {A}, {}},
                    TSplitCase{"WholeCoordinateRange", {A, B}, {IntMin, IntMin, IntMax, IntMax}, {}, {}}),
    [](const testing::TestParamInfo<TSplitCase>& Info) { return std::string(Info.param.Name); });

// An inverted block holds no cell: nothing is removed and nothing looked up.
INSTANTIATE_TEST_SUITE_P(Inverted, SplitCellsTest,
                         testing::Values(TSplitCase{"Both", {A, B}, {2, 2, 1, 1}, {A, B}, Untouched},
                                         TSplitCase{"Columns", {A, B}, {2, 1, 1, 4}, {A, B}, Untouched},
                                         TSplitCase{"Rows", {A, B}, {1, 4, 4, 1}, {A, B}, Untouched}),
                         [](const testing::TestParamInfo<TSplitCase>& Info) {
                           return std::string(Info.param.Name);
                         });

// Cell (4, 3) lies in B, so the one-cell split removes B alone; the rectangle {0, 0, 1, 1} then
// reaches A through cell (1, 1).
TEST(SplitCellsOverloadsTest, OneCellAndSelectionSplitLikeTheFourEdges) {
  TestGrid Grid;
  Register(Grid, {A, B});
  Grid.SplitCells(4, 3);
  EXPECT_EQ(Grid.AreaRects(), (std::vector<TGridRect>{A}));
  Grid.SplitCells(TGridRect{0, 0, 1, 1});
  EXPECT_TRUE(Grid.AreaRects().empty());
}

// Clearing empties the list but keeps the cache and FHasFixZeroColMerg, and sets
// FFirstTopLeftCoord to the column and row counts, 7 and 6 here.
TEST(ClearMergedCellsTest, RemovesAllAreasAndLeavesTheCache) {
  TestGrid Grid;
  Register(Grid, {A, B, {0, 0, 0, 4}});
  Grid.SetColCount(7);
  Grid.SetRowCount(6);
  Grid.SetCache(Untouched);
  Grid.ClearMergedCells();
  EXPECT_TRUE(Grid.AreaRects().empty());
  EXPECT_EQ(Grid.Cache(), Untouched);
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{7, 6}));
  EXPECT_TRUE(Grid.FHasFixZeroColMerg) << "left as it was";
  ExpectLookupsMatch(Grid, {});
}

// The cache after merging {2, 2, 3, 3} holds index 0, so the cleared list starts again from empty.
TEST(ClearMergedCellsTest, TheRegistryWorksAsNewAfterwards) {
  TestGrid Grid;
  Register(Grid, {A, B});
  Grid.ClearMergedCells();
  ASSERT_EQ(Grid.MergeCells(2, 2, 3, 3), 0);
  EXPECT_TRUE(Grid.IsMergedCell(3, 3));
  EXPECT_EQ(Grid.Cache(), (TMergedCache{{2, 2, 3, 3}, 0, Scrolled}));
  ExpectLookupsMatch(Grid, {{2, 2, 3, 3}});
}

}  // namespace
