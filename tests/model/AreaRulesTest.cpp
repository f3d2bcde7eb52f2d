// The rules every merged area obeys, asked the way merging, the stream, the
// grid file, pasting and undo ask them.

#include "TestGrid.h"

#include "mgrids/AreaRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace MGridsTest {
namespace {

using MGrids::AreasDisjoint;
using MGrids::CrossesFixedLines;
using MGrids::WithWholeAreas;

TEST(AreasDisjointTest, FindsEveryOverlapAndNothingElse) {
  struct TCase {
    const char* Name;
    std::vector<TGridRect> Areas;
    bool Disjoint;
  };
  const TCase Cases[] = {
      {"none", {}, true},
      {"side by side", {{0, 0, 1, 1}, {2, 0, 3, 1}}, true},
      {"touching corners", {{0, 0, 1, 1}, {2, 2, 3, 3}}, true},
      {"one under the other, same columns", {{1, 0, 2, 1}, {1, 2, 2, 5}}, true},
      {"share one cell", {{0, 0, 1, 1}, {1, 1, 2, 2}}, false},
      {"identical", {{3, 3, 4, 5}, {3, 3, 4, 5}}, false},
      {"one inside another", {{0, 0, 9, 9}, {4, 4, 5, 5}}, false},
      {"a tall one crossed lower down", {{5, 0, 5, 9}, {0, 7, 8, 7}}, false},
      {"same left column, rows apart", {{2, 0, 4, 0}, {2, 1, 3, 1}, {2, 2, 9, 2}}, true},
      {"the overlap is with an area opened earlier than the nearest",
       {{0, 0, 9, 5}, {10, 1, 12, 1}, {11, 3, 11, 3}, {5, 4, 6, 4}},
       false},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(AreasDisjoint(C.Areas), C.Disjoint);
  }
}

TEST(AreasDisjointTest, AgreesWithAPairwiseCheckOnRandomAreas) {
  std::mt19937 Random(7);
  std::uniform_int_distribution<int> Coord(0, 14);
  std::uniform_int_distribution<int> Extent(0, 3);
  for (int Round = 0; Round < 500; ++Round) {
    std::vector<TGridRect> Areas(static_cast<std::size_t>(Round % 9));
    for (TGridRect& A : Areas) {
      A.Left = Coord(Random);
      A.Top = Coord(Random);
      A.Right = A.Left + Extent(Random);
      A.Bottom = A.Top + Extent(Random);
    }
    bool Pairwise = true;
    for (std::size_t I = 0; I < Areas.size(); ++I)
      for (std::size_t J = I + 1; J < Areas.size(); ++J)
        Pairwise = Pairwise && !GridRectsMeet(Areas[I], Areas[J]);
    SCOPED_TRACE(testing::PrintToString(Areas));
    EXPECT_EQ(AreasDisjoint(Areas), Pairwise);
  }
}

TEST(CrossesFixedLinesTest, RefusesOnlyAreasFromFixedIntoScrolledCells) {
  struct TCase {
    TGridRect Area;
    int FixedCols;
    int FixedRows;
    bool Crosses;
  };
  // Two fixed columns and one fixed row, so a swapped axis shows.
  const TCase Cases[] = {
      {{2, 1, 4, 3}, 2, 1, false},  // all scrolled
      {{0, 0, 1, 0}, 2, 1, false},  // all in the corner
      {{0, 2, 1, 5}, 2, 1, false},  // in the fixed columns only
      {{3, 0, 6, 0}, 2, 1, false},  // in the fixed row only
      {{1, 1, 2, 1}, 2, 1, true},   // fixed column into scrolled
      {{2, 0, 2, 1}, 2, 1, true},   // fixed row into scrolled
      {{0, 0, 4, 4}, 2, 1, true},   // corner into scrolled
      {{1, 1, 2, 1}, 0, 0, false},  // no fixed lines at all
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::PrintToString(C.Area));
    EXPECT_EQ(CrossesFixedLines(C.Area, C.FixedCols, C.FixedRows), C.Crosses);
  }
}

TEST(WithWholeAreasTest, GrowsUntilNoAreaReachesOut) {
  TestGrid Grid;
  Grid.SetColCount(12);
  Grid.SetRowCount(9);
  // A chain, registered last link first so that one pass over the areas
  // stops short: the block meets the last area only; the block grown over
  // it meets the middle one, and grown over that the first.
  ASSERT_EQ(Grid.MergeCells(3, 4, 3, 7), 0);
  ASSERT_EQ(Grid.MergeCells(1, 3, 2, 4), 0);
  ASSERT_EQ(Grid.MergeCells(4, 1, 4, 3), 0);
  ASSERT_EQ(Grid.MergeCells(9, 1, 10, 1), 0);  // apart from the chain
  struct TCase {
    TGridRect Block;
    TGridRect Grown;
  };
  const TCase Cases[] = {
      {{2, 1, 4, 1}, {1, 1, 4, 7}},
      {{2, 1, 2, 1}, {2, 1, 2, 1}},
      {{10, 1, 11, 2}, {9, 1, 11, 2}},
      {{3, 3, 2, 2}, {3, 3, 2, 2}},  // an empty block stays empty
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::PrintToString(C.Block));
    EXPECT_EQ(WithWholeAreas(*Grid.FMergedObjects, C.Block), C.Grown);
  }
}

}  // namespace
}  // namespace MGridsTest
