// The cell under a point: trailing lines, points outside the cells, scrolled
// views, individual sizes, right-to-left mirroring; and the sizing test.

#include "GeometryGrid.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace GeometryTest;
using MGrids::TGridMetrics;

// Cell and Mouse differ when one axis misses: a point past the last column gives Cell (-1, row)
// but Mouse (-1, -1).
struct TPointCase {
  const char* Name;
  std::function<void(GeometryGrid&)> Arrange;
  int X, Y;
  TGridCoord Cell;   // CellAtPoint: each axis on its own
  TGridCoord Mouse;  // MouseCoord: a whole cell or (-1, -1)
};

// Lets gtest print a case by its name.
void PrintTo(const TPointCase& C, std::ostream* Out) { *Out << C.Name; }

void AsIs(GeometryGrid&) {}

// With three lines on each axis, column 2 ends with its line at x = 194 and row 2 at y = 74, so
// any point beyond falls outside the grid.
void ThreeByThree(GeometryGrid& G) {
  G.SetColCount(3);
  G.SetRowCount(3);
}

// Mirrored at the 300-pixel client width, x reads as 300 − x in left-to-right terms: 236 gives 64,
// which is column 0's trailing line, and 235 gives 65, column 1.
void RightToLeft(GeometryGrid& G) { G.setLayoutDirection(Qt::RightToLeft); }

class CellAtPointTest : public StandardViewTest, public testing::WithParamInterface<TPointCase> {};

TEST_P(CellAtPointTest, FindsTheCellUnderThePoint) {
  const TPointCase& C = GetParam();
  C.Arrange(Grid);
  // Arrange has already run, so the metrics reflect its change, and all three lookups are checked
  // against the same point.
  TGridMetrics M;
  Grid.ComputeMetrics(M);
  EXPECT_EQ(Grid.CellAtPoint(C.X, C.Y, M), C.Cell);
  EXPECT_EQ(Grid.MouseCoord(C.X, C.Y), C.Mouse);
  int Col = 0, Row = 0;
  Grid.MouseToCell(C.X, C.Y, Col, Row);
  EXPECT_EQ((TGridCoord{Col, Row}), C.Mouse) << "MouseToCell";
}

// The expected values follow a fixed first row and column, 64 × 24 cells with 1-pixel lines, and a
// 300 × 130 client scrolled to (1, 1). Column n ≥ 1 starts at 65n and row n at 25n, so (299, 129)
// lies in column 4 (from 260) and row 5 (from 125). Column 2 set to 10 pixels spans 130 to 139
// with its line at 140, so 141 is column 3. Set to -1, it takes no room and 130 is column 3.
INSTANTIATE_TEST_SUITE_P(
    StandardView, CellAtPointTest,
    testing::Values(
        TPointCase{"FixedCorner", AsIs, 0, 0, {0, 0}, {0, 0}},
        TPointCase{"TrailingLineBelongsToTheCell", AsIs, 64, 24, {0, 0}, {0, 0}},
        TPointCase{"FirstScrolledCell", AsIs, 65, 25, {1, 1}, {1, 1}},
        TPointCase{"TrailingLineOfAScrolledCell", AsIs, 129, 49, {1, 1}, {1, 1}},
        TPointCase{"NextCell", AsIs, 130, 50, {2, 2}, {2, 2}},
        TPointCase{"PartlyVisibleCell", AsIs, 299, 129, {4, 5}, {4, 5}},
        TPointCase{"LeftOfAndAboveTheClientAreaIsTheFirstFixedCell", AsIs, -5, -5, {0, 0}, {0, 0}},
        TPointCase{"OutsideTheViewStillCounts", AsIs, 350, 10, {5, 0}, {5, 0}},
        TPointCase{"LastCell", ThreeByThree, 194, 74, {2, 2}, {2, 2}},
        TPointCase{"PastTheLastColumn", ThreeByThree, 195, 10, {-1, 0}, {-1, -1}},
        TPointCase{"PastTheLastRow", ThreeByThree, 10, 75, {0, -1}, {-1, -1}},
        TPointCase{"PastBoth", ThreeByThree, 250, 100, {-1, -1}, {-1, -1}},
        TPointCase{"LeftOfTheClientAreaWithoutFixedColumns",
                   [](GeometryGrid& G) { G.SetFixedCols(0); },
                   -1,
                   10,
                   {-1, 0},
                   {-1, -1}},
        TPointCase{"Scrolled", [](GeometryGrid& G) { G.SetTopLeftCell(3, 7); }, 130, 50, {4, 8}, {4, 8}},
        TPointCase{
            "LineOfANarrowColumn", [](GeometryGrid& G) { G.SetColWidths(2, 10); }, 140, 30, {2, 1}, {2, 1}},
        TPointCase{
            "AfterANarrowColumn", [](GeometryGrid& G) { G.SetColWidths(2, 10); }, 141, 30, {3, 1}, {3, 1}},
        TPointCase{"AColumnThatTakesNoRoomIsNeverHit",
                   [](GeometryGrid& G) { G.SetColWidths(2, -1); },
                   130,
                   30,
                   {3, 1},
                   {3, 1}},
        TPointCase{"RightToLeftRightEdgeIsColumnZero", RightToLeft, 299, 0, {0, 0}, {0, 0}},
        TPointCase{"RightToLeftTrailingLineOfColumnZero", RightToLeft, 236, 0, {0, 0}, {0, 0}},
        TPointCase{"RightToLeftFirstScrolledColumn", RightToLeft, 235, 30, {1, 1}, {1, 1}},
        TPointCase{"RightToLeftLeftEdgeIsTheCutColumn", RightToLeft, 1, 30, {4, 1}, {4, 1}},
        TPointCase{"RightToLeftPastTheLastColumn",
                   [](GeometryGrid& G) {
                     // Mirroring comes first, then shrinking, so x = 100 mirrors to 200, past
                     // column 2's line at 194.
                     RightToLeft(G);
                     ThreeByThree(G);
                   },
                   100,
                   10,
                   {-1, 0},
                   {-1, -1}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TSizingCase {
  const char* Name;
  std::function<void(GeometryGrid&)> Arrange;
  int X, Y;
  bool Sizing;
};

void PrintTo(const TSizingCase& C, std::ostream* Out) { *Out << C.Name; }

// Adds both sizing options to the ones the view already has.
void ColAndRowSizing(GeometryGrid& G) {
  G.SetOptions(G.Options() + MGrids::goColSizing + MGrids::goRowSizing);
}

class SizingPointTest : public StandardViewTest, public testing::WithParamInterface<TSizingCase> {};

// Column 1 ends at x = 129 and row 1 at y = 49; a zone of 7 pixels around
// each end can be grabbed, columns in the heading row and rows in the heading
// column.
TEST_P(SizingPointTest, TellsWhetherAPressWouldSizeALine) {
  const TSizingCase& C = GetParam();
  C.Arrange(Grid);
  EXPECT_EQ(Grid.IsSizingPoint(C.X, C.Y), C.Sizing);
}

// The standard view's options hold no sizing, so AsIs answers false. At y = 40 the point lies in
// row 1, outside the heading row where columns are sized. A selecting gesture answers true even at
// (100, 100), between the zones.
INSTANTIATE_TEST_SUITE_P(
    StandardView, SizingPointTest,
    testing::Values(TSizingCase{"ColumnLineInTheHeadingRow", ColAndRowSizing, 127, 10, true},
                    TSizingCase{"ZoneStartsThreePixelsBefore", ColAndRowSizing, 126, 10, true},
                    TSizingCase{"ZoneEndsFourPixelsAfter", ColAndRowSizing, 133, 10, true},
                    TSizingCase{"BetweenZones", ColAndRowSizing, 100, 10, false},
                    TSizingCase{"ColumnLineBelowTheHeadingRow", ColAndRowSizing, 127, 40, false},
                    TSizingCase{"RowLineInTheHeadingColumn", ColAndRowSizing, 10, 48, true},
                    TSizingCase{"NoSizingOptions", AsIs, 127, 10, false},
                    TSizingCase{"DesignTimeAddsTheSizingOptions",
                                [](GeometryGrid& G) {
                                  G.SetComponentState({Platform::TComponentStateFlag::csDesigning});
                                },
                                127, 10, true},
                    TSizingCase{"AGestureInProgressAnswersEverywhere",
                                [](GeometryGrid& G) { G.FGridState = MGrids::gsSelecting; }, 100, 100, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
