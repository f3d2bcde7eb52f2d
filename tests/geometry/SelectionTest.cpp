// The current cell, the anchor and the selection: landing on merged areas,
// snapping the selection to them, refusals, range errors, and the bands that
// a selection change repaints.

#include "GeometryGrid.h"
#include "interaction/RectDifference.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace GeometryTest;
using MGrids::RectDifferenceBands;
using MGrids::SIndexOutOfRange;
using MGridsTest::GridErrorOf;

// Inclusive cells: columns 2 and 3 of rows 1 and 2; its bottom-right cell is (3, 2).
const TGridRect Area{2, 1, 3, 2};

struct TLandingCase {
  const char* Name;
  TGridCoord Start;
  // The move under test, run after the starting cell is set.
  std::function<void(GeometryGrid&)> Move;
};

void PrintTo(const TLandingCase& C, std::ostream* Out) { *Out << C.Name; }

// The standard view with the merged area (2, 1) .. (3, 2).
class MergedAreaViewTest : public StandardViewTest {
 protected:
  void SetUp() override {
    StandardViewTest::SetUp();
    // Merged in SetUp, so every test of this fixture starts with the area in place.
    Grid.MergeCells(Area);
  }
};

class MergedLandingTest : public MergedAreaViewTest, public testing::WithParamInterface<TLandingCase> {};

TEST_P(MergedLandingTest, EveryWayIntoTheAreaLandsOnItsBottomRightCell) {
  const TLandingCase& C = GetParam();
  // Start lies outside the area except in the last case, where it is the area's top-left cell.
  Grid.SetCurrentCell(C.Start.X, C.Start.Y, true, false);
  C.Move(Grid);
  EXPECT_EQ((TGridCoord{Grid.Col(), Grid.Row()}), Area.BottomRight());
  // Snapping grows the one-cell selection to the whole area while keeping the bottom-right cell
  // current.
  Grid.SnapSelectionToMergedArea();
  EXPECT_EQ(Grid.Selection(), Area) << "after the snap that painting does";
  EXPECT_EQ((TGridCoord{Grid.Col(), Grid.Row()}), Area.BottomRight());
}

INSTANTIATE_TEST_SUITE_P(
    StandardView, MergedLandingTest,
    testing::Values(
        TLandingCase{"ColIntoTheTopLeftCell", {1, 1}, [](GeometryGrid& G) { G.SetCol(2); }},
        TLandingCase{"ColIntoTheTopRightCell", {4, 1}, [](GeometryGrid& G) { G.SetCol(3); }},
        TLandingCase{"RowIntoTheBottomLeftCell", {2, 4}, [](GeometryGrid& G) { G.SetRow(2); }},
        TLandingCase{"RowIntoTheTopRightCell", {3, 4}, [](GeometryGrid& G) { G.SetRow(1); }},
        TLandingCase{"GoToTheBottomRightCell", {1, 1}, [](GeometryGrid& G) { G.GoToCell(3, 2, true); }},
        TLandingCase{"GoToWithoutMovingTheAnchor", {2, 1}, [](GeometryGrid& G) { G.GoToCell(2, 2, false); }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TSnapCase {
  const char* Name;
  // Anchor and Current are written straight into the fields, so no setter runs and only the snap
  // acts on them.
  TGridCoord Anchor;
  TGridCoord Current;
  TGridRect Expected;
};

void PrintTo(const TSnapCase& C, std::ostream* Out) { *Out << C.Name; }

class SnapTest : public MergedAreaViewTest, public testing::WithParamInterface<TSnapCase> {};

TEST_P(SnapTest, ASelectionWhoseTopLeftCellIsMergedBecomesTheArea) {
  const TSnapCase& C = GetParam();
  Grid.FAnchor = C.Anchor;
  Grid.FCurrent = C.Current;
  // Only a selection whose top-left cell lies in the area is replaced by the area; every other
  // selection keeps its extent.
  Grid.SnapSelectionToMergedArea();
  EXPECT_EQ(Grid.Selection(), C.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    StandardView, SnapTest,
    testing::Values(TSnapCase{"SingleCellGrowsToTheArea", {2, 1}, {2, 1}, Area},
                    TSnapCase{"LargerSelectionFromTheAreaCollapsesToIt", {2, 1}, {4, 3}, Area},
                    TSnapCase{
                        "SelectionFromAboveLeftIntoTheAreaKeepsItsExtent", {1, 0}, {3, 2}, {1, 0, 3, 2}},
                    TSnapCase{"SelectionCuttingThroughTheAreaKeepsItsExtent", {1, 1}, {2, 4}, {1, 1, 2, 4}},
                    TSnapCase{"SelectionElsewhereIsLeftAlone", {4, 4}, {5, 5}, {4, 4, 5, 5}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(MergedAreaViewTest, SnappingMakesTheBottomRightCellCurrent) {
  // The corners normalise to (2, 1) .. (3, 2); after snapping, the anchor is the area's top-left
  // and the current cell its bottom-right, whichever way round they started.
  Grid.FAnchor = {3, 1};
  Grid.FCurrent = {2, 2};
  Grid.SnapSelectionToMergedArea();
  EXPECT_EQ(Grid.FAnchor, Area.TopLeft());
  EXPECT_EQ(Grid.FCurrent, Area.BottomRight());
}

TEST_F(StandardViewTest, TheSelectionSetterTakesTheCornersWithoutAskingTheCells) {
  // Refuses every cell, yet SetSelection still stores both corners, so the setter does not consult
  // this event.
  Grid.OnSelectCell = [](Platform::TObject*, int, int, bool& CanSelect) { CanSelect = false; };
  Grid.SetSelection({1, 1, 3, 2});
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{1, 1}));
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{3, 2}));
  EXPECT_EQ((TGridCoord{Grid.Col(), Grid.Row()}), (TGridCoord{3, 2}));
}

class SetCurrentCellRangeTest : public StandardViewTest, public testing::WithParamInterface<TGridCoord> {};

TEST_P(SetCurrentCellRangeTest, ACellOutsideTheGridRaisesBeforeAnythingChanges) {
  const TGridCoord Cell = GetParam();
  // The current cell becomes (2, 3), the selection's far corner, and must stay there.
  Grid.SetSelection({1, 1, 2, 3});
  // Records the window operations made inside the lambda, so the test can check that none
  // happened.
  const auto Operations = Grid.OperationsOf([&] {
    EXPECT_EQ(GridErrorOf([&] { Grid.SetCurrentCell(Cell.X, Cell.Y, true, true); }), SIndexOutOfRange);
    EXPECT_EQ(GridErrorOf([&] { Grid.GoToCell(Cell.X, Cell.Y, true); }), SIndexOutOfRange);
  });
  EXPECT_EQ(Grid.Selection(), (TGridRect{1, 1, 2, 3}));
  EXPECT_EQ((TGridCoord{Grid.Col(), Grid.Row()}), (TGridCoord{2, 3}));
  EXPECT_TRUE(Operations.empty());
}

INSTANTIATE_TEST_SUITE_P(StandardView, SetCurrentCellRangeTest,
                         testing::Values(TGridCoord{GridLines, 1}, TGridCoord{1, GridLines},
                                         TGridCoord{-1, 1}, TGridCoord{1, -1}));

class SelectCellEventTest : public StandardViewTest {
 protected:
  void SetUp() override {
    StandardViewTest::SetUp();
    // Logs every cell it is asked about and refuses any cell in row 3.
    Grid.OnSelectCell = [this](Platform::TObject*, int ACol, int ARow, bool& CanSelect) {
      Asked.push_back({ACol, ARow});
      CanSelect = ARow != 3;
    };
    Grid.OnClick = [this](Platform::TObject*) { ++Clicks; };
  }

  std::vector<TGridCoord> Asked;
  int Clicks = 0;
};

TEST_F(SelectCellEventTest, ARefusedCellChangesNothingButStillClicks) {
  // Row 3 is refused: the row stays 1 and nothing is invalidated, but the click event still fires.
  const auto Operations = Grid.OperationsOf([&] { Grid.SetRow(3); });
  EXPECT_EQ(Grid.Row(), 1);
  EXPECT_EQ(Clicks, 1);
  EXPECT_TRUE(Operations.empty()) << "nothing is redrawn";
  Grid.SetRow(2);
  EXPECT_EQ(Grid.Row(), 2);
  EXPECT_EQ(Clicks, 2);
  // The cells asked about keep the current column 1.
  EXPECT_EQ(Asked, (std::vector<TGridCoord>{{1, 3}, {1, 2}}));
}

TEST_F(SelectCellEventTest, IsAskedAboutTheBottomRightCellOfAMergedArea) {
  // Rows 2 and 3 of columns 1 and 2 are merged, so moving to (1, 2) asks about (2, 3); the row 3
  // refusal turns it down, leaving the current cell at (1, 1).
  Grid.MergeCells(1, 2, 2, 3);
  Grid.SetRow(2);
  EXPECT_EQ(Asked, (std::vector<TGridCoord>{{2, 3}}));
  EXPECT_EQ((TGridCoord{Grid.Col(), Grid.Row()}), (TGridCoord{1, 1}));
}

struct TBandsCase {
  const char* Name;
  TRect R1, R2;
  // The left, top, right and bottom bands; an unused band is the empty rectangle.
  std::array<TRect, 4> Bands;
};

void PrintTo(const TBandsCase& C, std::ostream* Out) { *Out << C.Name; }

class RectDifferenceBandsTest : public testing::TestWithParam<TBandsCase> {};

TEST_P(RectDifferenceBandsTest, SplitsTheDifferenceIntoLeftTopRightAndBottomBands) {
  const TBandsCase& C = GetParam();
  // With overlapping rectangles, the bands are R1's part left of R2, R1's part above R2, R2's part
  // right of R1 and R2's part below R1; disjoint or edge-sharing rectangles come back whole in the
  // first two bands.
  EXPECT_EQ(RectDifferenceBands(C.R1, C.R2), C.Bands);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, RectDifferenceBandsTest,
    testing::Values(TBandsCase{"Overlapping",
                               {0, 0, 10, 10},
                               {5, 5, 15, 15},
                               {{{0, 0, 5, 10}, {5, 0, 10, 5}, {10, 5, 15, 15}, {5, 10, 10, 15}}}},
                    TBandsCase{"Nested",
                               {0, 0, 10, 10},
                               {2, 2, 5, 5},
                               {{{0, 0, 2, 5}, {2, 0, 10, 2}, {5, 2, 10, 10}, {0, 5, 5, 10}}}},
                    TBandsCase{"Disjoint",
                               {0, 0, 10, 10},
                               {20, 20, 30, 30},
                               {{{0, 0, 10, 10}, {20, 20, 30, 30}, {}, {}}}},
                    TBandsCase{"SharingOnlyAnEdge",
                               {0, 0, 10, 10},
                               {10, 0, 20, 10},
                               {{{0, 0, 10, 10}, {10, 0, 20, 10}, {}, {}}}},
                    TBandsCase{"OneEmpty", {}, {5, 5, 15, 15}, {{{}, {5, 5, 15, 15}, {}, {}}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TRedrawCase {
  const char* Name;
  TGridRect From, To;
  std::vector<TRect> Repainted;
};

void PrintTo(const TRedrawCase& C, std::ostream* Out) { *Out << C.Name; }

// The rectangles that make pixels repaint; a band that degenerates to a line
// marks nothing.
std::vector<TRect> RepaintedRects(const std::vector<TWindowOperation>& Operations) {
  // Every recorded operation is expected to be an invalidation; empty rectangles are dropped.
  std::vector<TRect> Result;
  for (const TWindowOperation& Op : Operations) {
    EXPECT_EQ(Op.Kind, TWindowOperation::TKind::InvalidateRect);
    if (!Op.Rect.IsEmpty()) Result.push_back(Op.Rect);
  }
  return Result;
}

class RedrawSelectionTest : public StandardViewTest, public testing::WithParamInterface<TRedrawCase> {};

// Selections are measured with their trailing lines: cell (1, 1) is
// (65, 25, 130, 50).
TEST_P(RedrawSelectionTest, InvalidatesOnlyTheBandsThatDiffer) {
  const TRedrawCase& C = GetParam();
  // The first selection is set outside the recorded block, so only the change is observed.
  Grid.SetSelection(C.From);
  // Growing from (1, 1) to (1, 1)..(2, 2) turns 65,25,130,50 into 65,25,195,75: the right band
  // 130..195 and the bottom band 50..75 are repainted, while the left and top bands have zero
  // width and are dropped.
  EXPECT_EQ(RepaintedRects(Grid.OperationsOf([&] { Grid.SetSelection(C.To); })), C.Repainted);
}

INSTANTIATE_TEST_SUITE_P(
    StandardView, RedrawSelectionTest,
    testing::Values(
        TRedrawCase{"Growing", {1, 1, 1, 1}, {1, 1, 2, 2}, {{130, 25, 195, 75}, {65, 50, 130, 75}}},
        TRedrawCase{"Shrinking", {1, 1, 2, 2}, {1, 1, 1, 1}, {{130, 25, 195, 75}, {65, 50, 130, 75}}},
        TRedrawCase{"Moving", {1, 1, 1, 1}, {3, 3, 3, 3}, {{65, 25, 130, 50}, {195, 75, 260, 100}}},
        TRedrawCase{"FromOutOfView", {8, 8, 9, 9}, {1, 1, 1, 1}, {{65, 25, 130, 50}}},
        TRedrawCase{"Unchanged", {1, 1, 2, 2}, {1, 1, 2, 2}, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(StandardViewTest, MovingTheCurrentCellRedrawsTheSelectionThenBothCells) {
  // The old and new selections are disjoint, giving their two cells, (1, 1) at 65..130 and (2, 1)
  // at 130..195; the same two are then invalidated again as the old and new current cells.
  const auto Operations = Grid.OperationsOf([&] { Grid.SetCurrentCell(2, 1, true, true); });
  EXPECT_EQ(Operations, (std::vector<TWindowOperation>{
                            InvalidatedRect({65, 25, 130, 50}), InvalidatedRect({130, 25, 195, 50}),
                            InvalidatedRect({65, 25, 130, 50}), InvalidatedRect({130, 25, 195, 50})}));
}

TEST(SelectionWithoutWindowTest, IsStoredButNothingIsRedrawn) {
  // Never shown, so the grid has no window to invalidate.
  GeometryGrid Grid;
  const auto Operations = Grid.OperationsOf([&] {
    Grid.SetSelection({1, 1, 3, 2});
    // With false here the anchor stays at (1, 1), so the selection stretches from (1, 1) to (4,
    // 4).
    Grid.SetCurrentCell(4, 4, false, true);
  });
  EXPECT_EQ(Grid.Selection(), (TGridRect{1, 1, 4, 4}));
  EXPECT_TRUE(Operations.empty());
}

struct TExtendCase {
  const char* Name;
  MGrids::TGridOptions Options;
  TGridRect Expected;
};

void PrintTo(const TExtendCase& C, std::ostream* Out) { *Out << C.Name; }

class ExtendSelectionTest : public StandardViewTest, public testing::WithParamInterface<TExtendCase> {};

TEST_P(ExtendSelectionTest, MovesTheAnchorOrElseTheCurrentCell) {
  const TExtendCase& C = GetParam();
  // With range select the anchor stays at (1, 1) and only the current cell moves to (3, 3); while
  // editing, or without range select, both move there.
  Grid.SetOptions(C.Options);
  Grid.ExtendSelection({3, 3});
  EXPECT_EQ(Grid.Selection(), C.Expected);
}

using MGrids::goEditing;
using MGrids::goRangeSelect;
using MGrids::goRowSelect;

// Row select widens the selection to every scrolled column, 1 to GridLines - 1.
INSTANTIATE_TEST_SUITE_P(
    StandardView, ExtendSelectionTest,
    testing::Values(TExtendCase{"RangeSelect", {goRangeSelect}, {1, 1, 3, 3}},
                    TExtendCase{"RangeSelectWhileEditing", {goRangeSelect, goEditing}, {3, 3, 3, 3}},
                    TExtendCase{"NoRangeSelect", {}, {3, 3, 3, 3}},
                    TExtendCase{"RowSelect", {goRangeSelect, goRowSelect}, {1, 1, GridLines - 1, 3}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(StandardViewTest, RowSelectSpansTheScrolledColumnsOfTheCurrentRow) {
  // Turning on row select already widens the one-cell selection to all scrolled columns of row 1.
  Grid.SetOptions(Grid.Options() + goRowSelect);
  EXPECT_EQ(Grid.Selection(), (TGridRect{1, 1, GridLines - 1, 1}));
  Grid.GoToCell(5, 3, true);
  EXPECT_EQ(Grid.Selection(), (TGridRect{1, 3, GridLines - 1, 3}));
  // Columns 3, 4 and 5 take 195 of the 235 scrolled pixels; adding column 2 would need 260, so the
  // view scrolls to column 3.
  EXPECT_EQ(Grid.LeftCol(), 3) << "the requested column was brought into view";
}

}  // namespace
