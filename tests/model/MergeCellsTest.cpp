// Registering merged areas: the result codes and their precedence, how an area
// is classified against the fixed lines, and the removal of overlapped areas.

#include "TestGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace MGrids;
using namespace MGridsTest;

// Block is passed to MergeCells whole. Registered says whether it must then be the only area.
struct TResultCase {
  const char* Name;
  TGridRect Block;
  int Result;
  bool Registered;
};

void PrintTo(const TResultCase& C, std::ostream* Out) { *Out << C.Name; }

std::string CaseName(const testing::TestParamInfo<TResultCase>& Info) { return Info.param.Name; }

// A 5 x 5 grid with one fixed column and one fixed row, as a new grid is.
class MergeResultTest : public testing::TestWithParam<TResultCase> {
 protected:
  TestGrid Grid;
};

// After a registering case the registry must hold exactly the block; otherwise it must stay empty.
TEST_P(MergeResultTest, ReturnsTheCodeAndRegistersOnlyOnSuccess) {
  const TResultCase& C = GetParam();
  ASSERT_EQ(Grid.MergeCells(C.Block), C.Result);
  EXPECT_EQ(Grid.AreaRects(), C.Registered ? std::vector<TGridRect>{C.Block} : std::vector<TGridRect>{});
}

// 0 is success, 1 is an invalid block, and 2 is a block whose top-left cell is fixed while its
// bottom-right cell is scrolled. A single cell returns 0 but registers nothing. Blocks lying
// wholly in the fixed lines pass: (1, 0, 4, 0) starts and ends in fixed row 0.
INSTANTIATE_TEST_SUITE_P(Codes, MergeResultTest,
                         testing::Values(TResultCase{"ScrolledBlock", {1, 1, 2, 2}, 0, true},
                                         TResultCase{"WholeScrolledPart", {1, 1, 4, 4}, 0, true},
                                         TResultCase{"SingleCell", {2, 2, 2, 2}, 0, false},
                                         TResultCase{"SingleFixedCell", {0, 0, 0, 0}, 0, false},
                                         TResultCase{"ColumnsInverted", {3, 1, 1, 2}, 1, false},
                                         TResultCase{"RowsInverted", {1, 3, 2, 1}, 1, false},
                                         TResultCase{"PastLastColumn", {1, 1, 5, 2}, 1, false},
                                         TResultCase{"PastLastRow", {1, 1, 2, 5}, 1, false},
                                         TResultCase{"NegativeColumn", {-1, 1, 2, 2}, 1, false},
                                         TResultCase{"NegativeRow", {1, -1, 2, 2}, 1, false},
                                         TResultCase{"FromFixedColumnIntoScrolled", {0, 1, 2, 2}, 2, false},
                                         TResultCase{"FromCornerIntoScrolled", {0, 0, 2, 2}, 2, false},
                                         TResultCase{"FromFixedRowIntoScrolled", {1, 0, 2, 2}, 2, false},
                                         TResultCase{"AlongFixedRow", {0, 0, 3, 0}, 0, true},
                                         TResultCase{"AlongFixedColumn", {0, 0, 0, 3}, 0, true},
                                         TResultCase{"InFixedColumnBelowCorner", {0, 1, 0, 3}, 0, true},
                                         TResultCase{"InFixedRowRightOfCorner", {1, 0, 4, 0}, 0, true}),
                         CaseName);

// Validity is judged before everything else: a block that is invalid and
// also a single cell or also crossing from fixed into scrolled cells is
// reported as invalid.
INSTANTIATE_TEST_SUITE_P(Precedence, MergeResultTest,
                         testing::Values(TResultCase{"SingleCellOutside", {5, 5, 5, 5}, 1, false},
                                         TResultCase{"SingleNegativeCell", {-1, -1, -1, -1}, 1, false},
                                         TResultCase{"CrossingAndPastLastColumn", {0, 0, 5, 2}, 1, false},
                                         TResultCase{"CrossingAndInverted", {0, 2, 2, 1}, 1, false}),
                         CaseName);

// With no fixed lines no cell is fixed, so every one of the 225 ordered blocks of the 5 x 5 grid
// must return 0. Each merge removes the areas it overlaps, which does not change the codes.
TEST(MergeWithoutFixedLinesTest, NeverRefusesAValidBlockAsCrossing) {
  TestGrid Grid;
  Grid.SetFixedCols(0);
  Grid.SetFixedRows(0);
  for (int L = 0; L < 5; ++L)
    for (int T = 0; T < 5; ++T)
      for (int R = L; R < 5; ++R)
        for (int B = T; B < 5; ++B) EXPECT_EQ(Grid.MergeCells(L, T, R, B), 0) << L << T << R << B;
}

// The single cell (3, 3) lies inside the area (3, 3, 4, 4) and still does not split it, so a
// single-cell merge returns before any overlap is removed.
TEST(MergeWithoutFixedLinesTest, RefusedMergesLeaveTheRegistryAlone) {
  TestGrid Grid;
  Grid.MergeCells(1, 1, 2, 2);
  Grid.MergeCells(3, 3, 4, 4);
  const std::vector<TGridRect> Before = Grid.AreaRects();
  EXPECT_EQ(Grid.MergeCells(0, 1, 2, 2), 2);
  EXPECT_EQ(Grid.MergeCells(2, 2, 5, 5), 1);
  EXPECT_EQ(Grid.MergeCells(3, 3, 3, 3), 0);
  EXPECT_EQ(Grid.AreaRects(), Before);
}

struct TFlagsCase {
  const char* Name;
  int FixedCols;
  int FixedRows;
  TGridRect Block;
  TAreaFlags Flags;
};

void PrintTo(const TFlagsCase& C, std::ostream* Out) { *Out << C.Name; }

class AreaFlagsTest : public testing::TestWithParam<TFlagsCase> {};

// Six lines per axis let two fixed lines still leave scrolled ones. After IsMergedCell, the cache
// must hold the block, its index 0 and the same flags as the registry.
TEST_P(AreaFlagsTest, ClassifiesTheAreaAgainstTheFixedLinesAndTheLookupCopiesIt) {
  const TFlagsCase& C = GetParam();
  TestGrid Grid;
  Grid.SetColCount(6);
  Grid.SetRowCount(6);
  Grid.SetFixedCols(C.FixedCols);
  Grid.SetFixedRows(C.FixedRows);
  ASSERT_EQ(Grid.MergeCells(C.Block), 0);
  // With LastCol = FixedCols - 1, FixedZeroCols holds when Left <= LastCol < Right, FixedZero when
  // the area lies wholly in the fixed corner, and FixedCols when both Left and Right exceed
  // LastCol; rows follow the same rule. For (0, 2, 1, 3) with two fixed lines, columns 0 and 1 are
  // both fixed while rows 2 and 3 both exceed 1, so only FixedRows holds.
  EXPECT_EQ(Grid.Areas(), (std::vector<TArea>{{C.Block, C.Flags}}));
  EXPECT_TRUE(Grid.IsMergedCell(C.Block.Right, C.Block.Bottom));
  EXPECT_EQ(Grid.Cache(), (TMergedCache{C.Block, 0, C.Flags}));
}

// Flags in field order: FixedZeroCols, FixedZeroRows, FixedZero, FixedCols, FixedRows.
INSTANTIATE_TEST_SUITE_P(
    Areas, AreaFlagsTest,
    testing::Values(
        TFlagsCase{"Scrolled", 1, 1, {1, 1, 2, 2}, {false, false, false, true, true}},
        TFlagsCase{"FixedRowIntoScrolledColumns", 1, 1, {0, 0, 3, 0}, {true, false, false, false, false}},
        TFlagsCase{"FixedColumnIntoScrolledRows", 1, 1, {0, 0, 0, 3}, {false, true, false, false, false}},
        TFlagsCase{"FixedColumnBelowCorner", 1, 1, {0, 1, 0, 3}, {false, false, false, false, true}},
        TFlagsCase{"FixedRowRightOfCorner", 1, 1, {1, 0, 3, 0}, {false, false, false, true, false}},
        TFlagsCase{"WholeCorner", 2, 2, {0, 0, 1, 1}, {false, false, true, false, false}},
        TFlagsCase{"CornerRowIntoScrolledColumns", 2, 2, {0, 0, 3, 1}, {true, false, false, false, false}},
        TFlagsCase{"CornerColumnIntoScrolledRows", 2, 2, {1, 0, 1, 4}, {false, true, false, false, false}},
        TFlagsCase{"EndingOnLastFixedColumn", 2, 2, {0, 2, 1, 3}, {false, false, false, false, true}},
        TFlagsCase{"NoFixedLines", 0, 0, {0, 0, 2, 2}, {false, false, false, true, true}},
        TFlagsCase{"FixedColumnsOnly", 2, 0, {0, 1, 1, 3}, {false, false, false, false, true}},
        TFlagsCase{"FixedRowsOnly", 0, 2, {0, 0, 3, 1}, {false, false, false, true, false}}),
    [](const testing::TestParamInfo<TFlagsCase>& Info) { return std::string(Info.param.Name); });

// The first area was classified with one fixed column, as lying in the fixed column over scrolled
// rows, and it keeps that after SetFixedCols(0). Only the second area, registered with no fixed
// columns, counts as scrolled on both axes.
TEST(AreaFlagsTest, AreKeptFromRegistrationWhenTheFixedCountsChange) {
  TestGrid Grid;
  Grid.MergeCells(0, 1, 0, 2);
  Grid.SetFixedCols(0);
  Grid.MergeCells(0, 3, 1, 4);
  EXPECT_EQ(Grid.Areas(), (std::vector<TArea>{{{0, 1, 0, 2}, {false, false, false, false, true}},
                                              {{0, 3, 1, 4}, {false, false, false, true, true}}}));
}

struct THasFixZeroState {
  bool ColMerg;
  bool RowMerg;
  friend bool operator==(const THasFixZeroState&, const THasFixZeroState&) = default;
};

void PrintTo(const THasFixZeroState& S, std::ostream* Out) {
  *Out << "{ColMerg " << S.ColMerg << ", RowMerg " << S.RowMerg << "}";
}

// Reads both grid flags into one value, so a state compares and prints as a whole.
THasFixZeroState HasFixZero(const TestGrid& Grid) {
  return {Grid.FHasFixZeroColMerg, Grid.FHasFixZeroRowMerg};
}

// Only an area that crosses from fixed lines into scrolled ones sets a flag. (0, 0, 0, 3) runs
// from fixed row 0 into scrolled rows and sets ColMerg, while (0, 0, 3, 0) runs into scrolled
// columns and sets RowMerg.
TEST(HasFixZeroTest, SetByRegisteringAnAreaFromTheFixedLinesIntoTheScrolledOnes) {
  TestGrid Grid;
  EXPECT_EQ(HasFixZero(Grid), (THasFixZeroState{false, false}));
  Grid.MergeCells(0, 1, 0, 3);
  EXPECT_EQ(HasFixZero(Grid), (THasFixZeroState{false, false})) << "wholly in the fixed column";
  Grid.MergeCells(0, 0, 0, 3);
  EXPECT_EQ(HasFixZero(Grid), (THasFixZeroState{true, false}));
  // Overlaps the area above at (0, 0), which goes and takes its flag along.
  Grid.MergeCells(0, 0, 3, 0);
  EXPECT_EQ(HasFixZero(Grid), (THasFixZeroState{false, true}));
  Grid.ClearMergedCells();
  EXPECT_EQ(HasFixZero(Grid), (THasFixZeroState{false, true})) << "clearing leaves the flags";
}

// Both column areas cross into scrolled rows, yet splitting either one clears ColMerg, since the
// flag is one bool rather than a count. The area lying wholly in the fixed rows never set the
// flag, so splitting it leaves the flag alone.
TEST(HasFixZeroTest, ClearedByDeletingAnySuchAreaEvenWhenAnotherRemains) {
  TestGrid Grid;
  Grid.SetColCount(6);
  Grid.SetRowCount(6);
  Grid.SetFixedCols(2);
  Grid.SetFixedRows(2);
  Grid.MergeCells(0, 0, 0, 4);
  Grid.MergeCells(1, 0, 1, 4);
  Grid.MergeCells(2, 0, 5, 0);  // wholly in the fixed rows: sets nothing
  EXPECT_EQ(HasFixZero(Grid), (THasFixZeroState{true, false}));
  Grid.SplitCells(2, 0);
  EXPECT_EQ(HasFixZero(Grid), (THasFixZeroState{true, false})) << "an unrelated area went";
  Grid.SplitCells(1, 4);
  EXPECT_EQ(HasFixZero(Grid), (THasFixZeroState{false, false}));
  EXPECT_EQ(Grid.AreaRects(), (std::vector<TGridRect>{{0, 0, 0, 4}}));
}

struct TOverlapCase {
  const char* Name;
  std::vector<TGridRect> Before;
  TGridRect Block;
  std::vector<TGridRect> After;
};

void PrintTo(const TOverlapCase& C, std::ostream* Out) { *Out << C.Name; }

class MergeOverlapTest : public testing::TestWithParam<TOverlapCase> {};

// Every earlier area that shares at least one cell with the block is removed. The remaining areas
// keep their registration order, and the new area is appended last.
TEST_P(MergeOverlapTest, RemovesEveryAreaSharingACellAndAppendsTheNewOne) {
  const TOverlapCase& C = GetParam();
  TestGrid Grid;
  for (const TGridRect& R : C.Before) ASSERT_EQ(Grid.MergeCells(R), 0);
  ASSERT_EQ(Grid.MergeCells(C.Block), 0);
  EXPECT_EQ(Grid.AreaRects(), C.After);
}

// A single shared corner cell counts as overlap, while areas that only touch along an edge, like
// (1, 1, 2, 2) and (3, 1, 4, 2), both stay. In OthersKeepTheirOrder the block covers columns 2 and
// 3 of rows 3 and 4. It takes out the two lower areas and lands after the two upper ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeOverlapTest,
    testing::Values(
        TOverlapCase{"BridgingTwoAreas", {{1, 1, 2, 2}, {3, 3, 4, 4}}, {2, 2, 3, 3}, {{2, 2, 3, 3}}},
        TOverlapCase{"SameBlockTwice", {{1, 1, 2, 2}}, {1, 1, 2, 2}, {{1, 1, 2, 2}}},
        TOverlapCase{"InsideAnArea", {{1, 1, 4, 4}}, {2, 2, 3, 3}, {{2, 2, 3, 3}}},
        TOverlapCase{"AroundAnArea", {{2, 2, 3, 3}}, {1, 1, 4, 4}, {{1, 1, 4, 4}}},
        TOverlapCase{"TouchingOnlyAtACorner", {{1, 1, 2, 2}}, {2, 2, 4, 4}, {{2, 2, 4, 4}}},
        TOverlapCase{"AdjacentIsKept", {{1, 1, 2, 2}}, {3, 1, 4, 2}, {{1, 1, 2, 2}, {3, 1, 4, 2}}},
        TOverlapCase{"OthersKeepTheirOrder",
                     {{1, 1, 2, 2}, {3, 1, 4, 2}, {1, 3, 2, 4}, {3, 3, 4, 4}},
                     {2, 3, 3, 4},
                     {{1, 1, 2, 2}, {3, 1, 4, 2}, {2, 3, 3, 4}}},
        TOverlapCase{"FixedRowAreaReplacedByPartOfIt", {{0, 0, 4, 0}}, {2, 0, 3, 0}, {{2, 0, 3, 0}}}),
    [](const testing::TestParamInfo<TOverlapCase>& Info) { return std::string(Info.param.Name); });

// The current cell (3, 3) ends up inside the new area, away from its top-left, yet the merge moves
// neither it nor the anchor.
TEST(MergeCellsTest, LeavesTheCurrentCellTheAnchorAndTheSelectionAlone) {
  TestGrid Grid;
  Grid.FCurrent = {3, 3};
  Grid.FAnchor = {2, 4};
  ASSERT_EQ(Grid.MergeCells(1, 1, 3, 3), 0);
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{3, 3}));
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{2, 4}));
}

}  // namespace
