// The lookup of the area of a cell and the cache it leaves on the grid: the
// rectangle, the index in registration order and the five flags.

#include "TestGrid.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace MGrids;
using namespace MGridsTest;

// Flags the lookups below expect for an area at {1, 1, 2, 2} on a default grid; the next set is
// for {0, 0, 3, 0}.
const TAreaFlags Scrolled{false, false, false, true, true};
const TAreaFlags FixedRowIntoScrolled{true, false, false, false, false};

// Every cell of every area finds that area at its position in the registry.
void ExpectEveryCellFindsItsAreaInOrder(TestGrid& Grid) {
  const std::vector<TArea> Areas = Grid.Areas();
  for (int I = 0; I < static_cast<int>(Areas.size()); ++I) {
    const TArea& Area = Areas[static_cast<std::size_t>(I)];
    for (int Col = Area.Rect.Left; Col <= Area.Rect.Right; ++Col) {
      for (int Row = Area.Rect.Top; Row <= Area.Rect.Bottom; ++Row) {
        EXPECT_TRUE(Grid.IsMergedCell(Col, Row)) << Col << ", " << Row;
        EXPECT_EQ(Grid.Cache(), (TMergedCache{Area.Rect, I, Area.Flags})) << Col << ", " << Row;
      }
    }
  }
}

TEST(MergedLookupTest, AHitFillsTheWholeCacheAndAMissResetsIt) {
  TestGrid Grid;
  Grid.MergeCells(1, 1, 2, 2);
  Grid.MergeCells(0, 0, 3, 0);
  EXPECT_TRUE(Grid.IsMergedCell(2, 2));
  // The first area registered gets index 0, even though a later merge exists.
  EXPECT_EQ(Grid.Cache(), (TMergedCache{{1, 1, 2, 2}, 0, Scrolled}));
  EXPECT_TRUE(Grid.IsMergedCell(3, 0));
  EXPECT_EQ(Grid.Cache(), (TMergedCache{{0, 0, 3, 0}, 1, FixedRowIntoScrolled}));
  EXPECT_FALSE(Grid.IsMergedCell(4, 0));
  // A miss resets the whole cache to its default, not just the rectangle, so nothing from the
  // previous hit survives.
  EXPECT_EQ(Grid.Cache(), TMergedCache{});
  EXPECT_TRUE(Grid.IsMergedCell(1, 1));
  EXPECT_FALSE(Grid.IsMergedCell(3, 3));
  EXPECT_EQ(Grid.Cache(), TMergedCache{});
}

TEST(MergedLookupTest, AnEmptyRegistryFindsNothing) {
  TestGrid Grid;
  EXPECT_EQ(Grid.FMergedSelection, NoMergedRect) << "a new grid";
  for (int Col = -1; Col <= 5; ++Col) {
    for (int Row = -1; Row <= 5; ++Row) {
      // The cache is seeded with non-default values before every lookup, so the reset on a miss
      // can be seen; the loop also covers negative cells.
      Grid.SetCache({{1, 1, 1, 1}, 3, {true, true, true, true, true}});
      EXPECT_FALSE(Grid.IsMergedCell(Col, Row));
      EXPECT_EQ(Grid.Cache(), TMergedCache{});
    }
  }
}

TEST(MergedLookupTest, IndexFollowsRegistrationOrderThroughDeletions) {
  TestGrid Grid;
  Grid.SetColCount(9);
  Grid.SetRowCount(9);
  for (const TGridRect& R : std::vector<TGridRect>{
           {5, 5, 6, 6}, {1, 1, 2, 2}, {3, 1, 4, 1}, {7, 2, 8, 8}, {1, 4, 1, 8}, {0, 0, 6, 0}})
    ASSERT_EQ(Grid.MergeCells(R), 0);
  ExpectEveryCellFindsItsAreaInOrder(Grid);

  // Removing the second area moves each later one down a place, e.g. {3, 1, 4, 1} from index 2 to
  // 1.
  Grid.SplitCells(1, 1);
  EXPECT_EQ(Grid.AreaRects(),
            (std::vector<TGridRect>{{5, 5, 6, 6}, {3, 1, 4, 1}, {7, 2, 8, 8}, {1, 4, 1, 8}, {0, 0, 6, 0}}));
  ExpectEveryCellFindsItsAreaInOrder(Grid);

  Grid.SplitCells(4, 1, 7, 5);  // the second, third and first areas
  EXPECT_EQ(Grid.AreaRects(), (std::vector<TGridRect>{{1, 4, 1, 8}, {0, 0, 6, 0}}));
  ExpectEveryCellFindsItsAreaInOrder(Grid);

  // New areas are appended after the ones left, so {2, 2, 3, 3} takes index 1 behind {0, 0, 6, 0}.
  Grid.MergeCells(2, 2, 3, 3);
  Grid.MergeCells(1, 7, 2, 8);  // replaces the first area
  EXPECT_EQ(Grid.AreaRects(), (std::vector<TGridRect>{{0, 0, 6, 0}, {2, 2, 3, 3}, {1, 7, 2, 8}}));
  ExpectEveryCellFindsItsAreaInOrder(Grid);
}

TEST(LoadMergedCacheTest, CopiesRectangleAndFlagsButNotTheIndex) {
  TestGrid Grid;
  Grid.MergeCells(1, 1, 2, 2);
  Grid.MergeCells(0, 0, 3, 0);
  // Index 7 matches no area, which shows that LoadMergedCache keeps the index already in the cache
  // while taking the rectangle and flags from the area it is given.
  Grid.SetCache({NoMergedRect, 7, {}});
  Grid.LoadMergedCache(1);
  EXPECT_EQ(Grid.Cache(), (TMergedCache{{0, 0, 3, 0}, 7, FixedRowIntoScrolled}));
  Grid.LoadMergedCache(0);
  EXPECT_EQ(Grid.Cache(), (TMergedCache{{1, 1, 2, 2}, 7, Scrolled}));
}

TEST(MergedItemsTest, AnIndexOutsideTheRegistryIsAListError) {
  TestGrid Grid;
  Grid.MergeCells(1, 1, 2, 2);
  EXPECT_NE(Grid.FMergedObjects->ItemAt(0), nullptr);
  // Index 1 equals the count of one area, and -1 is negative; both throw rather than return null.
  EXPECT_THROW(Grid.FMergedObjects->ItemAt(1), Platform::EListError);
  EXPECT_THROW(Grid.FMergedObjects->ItemAt(-1), Platform::EListError);
}

TEST(MergedItemsTest, ANewAreaAlignsItsTextTopLeft) {
  TestGrid Grid;
  Grid.MergeCells(1, 1, 2, 2);
  EXPECT_EQ(Grid.FMergedObjects->ItemAt(0)->FTextAlign, TO_TOPLEFT);
}

}  // namespace
