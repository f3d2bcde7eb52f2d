// The pixel moves after a change of the first scrolled cell: which parts of
// the view are shifted, by how much and in which order, and when the view is
// repainted whole instead.

#include "InteractionGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace InteractionTest;

// With column 1 already first, one more column moves the view by exactly one column width.
// OperationsOf records every window operation, so the Update with an empty rectangle ahead of the
// scroll is part of what is checked.
TEST_F(StandardView, OneColumnShiftsTheScrolledColumnsWithTheirHeadersAndNothingElse) {
  Grid.SetLeftCol(1);
  // The moved region starts at x 65, right of the fixed column, and at y 0, so the column headings
  // move with their cells.
  EXPECT_EQ(Grid.OperationsOf([&] { Grid.SetLeftCol(2); }),
            (std::vector<TWindowOperation>{{TWindowOperation::TKind::Update, {}},
                                           Scroll({65, 0, 300, 130}, -65, 0)}));
}

TEST_F(StandardView, ColumnAndRowTogetherShiftHeadersThenCells) {
  // ScrollsOf keeps only the scrolls. The fixed row (25 pixels high) moves sideways first, then
  // the fixed column moves up, and the cells move diagonally last.
  EXPECT_EQ(Grid.ScrollsOf([&] { Grid.SetTopLeftCell(2, 2); }),
            (std::vector<TWindowOperation>{Scroll({65, 0, 300, 25}, -65, 0), Scroll({0, 25, 65, 130}, 0, -25),
                                           Scroll({65, 25, 300, 130}, -65, -25)}));
}

// Going from the first scrolled row to row 15 is treated as a far jump.
TEST_F(StandardView, FarJumpRepaintsEverythingAndReportsOnce) {
  int Reports = 0;
  Grid.OnTopLeftChanged = [&](Platform::TObject*) { ++Reports; };
  const std::vector<TWindowOperation> Ops = Grid.OperationsOf([&] { Grid.SetTopRow(15); });
  EXPECT_EQ(Grid.TopRow(), 15);
  // The handler runs once for the whole jump, not once per row passed.
  EXPECT_EQ(Reports, 1);
  // A far jump invalidates the whole 300 x 130 view.
  EXPECT_NE(std::find(Ops.begin(), Ops.end(),
                      TWindowOperation{TWindowOperation::TKind::Invalidate, {0, 0, 300, 130}}),
            Ops.end());
  // A far jump also moves no pixels.
  for (const TWindowOperation& Op : Ops)
    EXPECT_NE(Op.Kind, TWindowOperation::TKind::ScrollWindow) << testing::PrintToString(Op);
}

// A heading area from the fixed lines into the scrolled ones: the part drawn
// over the fixed cells moves with its far edge.
struct TStripCase {
  const char* Name;
  TGridRect Area;
  // From and To are top-left cells, as column X and row Y. Only the move from From to To is
  // recorded.
  TGridCoord From;
  TGridCoord To;
  bool RightToLeft;
  std::vector<TWindowOperation> Expected;
};

// Gives gtest the case name in failure messages.
void PrintTo(const TStripCase& C, std::ostream* Out) { *Out << C.Name; }

class HeadingStripTest : public StandardView, public testing::WithParamInterface<TStripCase> {};

TEST_P(HeadingStripTest, PartOverTheFixedCellsMovesWithTheAreasFarEdge) {
  const TStripCase& C = GetParam();
  if (C.RightToLeft) Grid.setLayoutDirection(Qt::RightToLeft);
  ASSERT_EQ(Grid.MergeCells(C.Area), 0);
  // This runs before recording, so the expectation covers only the single step.
  Grid.SetTopLeftCell(C.From.X, C.From.Y);
  EXPECT_EQ(Grid.ScrollsOf([&] { Grid.SetTopLeftCell(C.To.X, C.To.Y); }), C.Expected);
}

// Columns 0 .. 3 of the heading row: column 0 is fixed and columns 1 .. 3 scroll.
const TGridRect ColumnHeading{0, 0, 3, 0};
const TGridRect RowHeading{0, 0, 0, 3};
const TRect Columns{65, 0, 300, 130};
// The heading area's part over the fixed column is 24 pixels high.
const TRect ColumnStrip{0, 0, 65, 24};

// The strip moves only while the area's far edge, column 3, is still in view. JumpPastItsEnd goes
// from left column 2 to 5: the cells move 3 x 65 = 195 pixels, but the strip moves only 130,
// because just columns 2 and 3 leave. BackIntoView moves the strip 65, since only column 3
// returns. RightToLeft mirrors the regions and moves them the other way.
INSTANTIATE_TEST_SUITE_P(
    StandardView, HeadingStripTest,
    testing::Values(
        TStripCase{"FirstStep",
                   ColumnHeading,
                   {1, 1},
                   {2, 1},
                   false,
                   {Scroll(Columns, -65, 0), Scroll(ColumnStrip, -65, 0)}},
        TStripCase{"StepThatScrollsTheLastColumnOut",
                   ColumnHeading,
                   {3, 1},
                   {4, 1},
                   false,
                   {Scroll(Columns, -65, 0), Scroll(ColumnStrip, -65, 0)}},
        TStripCase{
            "StepAfterItHasScrolledOut", ColumnHeading, {4, 1}, {5, 1}, false, {Scroll(Columns, -65, 0)}},
        TStripCase{"TwoColumns",
                   ColumnHeading,
                   {1, 1},
                   {3, 1},
                   false,
                   {Scroll(Columns, -130, 0), Scroll(ColumnStrip, -130, 0)}},
        TStripCase{"JumpPastItsEndMovesOnlyAsFarAsTheEdge",
                   ColumnHeading,
                   {2, 1},
                   {5, 1},
                   false,
                   {Scroll(Columns, -195, 0), Scroll(ColumnStrip, -130, 0)}},
        TStripCase{"BackIntoView",
                   ColumnHeading,
                   {5, 1},
                   {3, 1},
                   false,
                   {Scroll(Columns, 130, 0), Scroll(ColumnStrip, 65, 0)}},
        TStripCase{"RightToLeft",
                   ColumnHeading,
                   {1, 1},
                   {2, 1},
                   true,
                   {Scroll({0, 0, 235, 130}, 65, 0), Scroll({235, 0, 300, 24}, 65, 0)}},
        TStripCase{"RowHeading",
                   RowHeading,
                   {1, 1},
                   {1, 2},
                   false,
                   {Scroll({0, 25, 300, 130}, 0, -25), Scroll({0, 0, 64, 25}, 0, -25)}},
        TStripCase{"BothDirectionsInOrder",
                   ColumnHeading,
                   {1, 1},
                   {2, 2},
                   false,
                   {Scroll({65, 0, 300, 25}, -65, 0), Scroll(ColumnStrip, -65, 0),
                    Scroll({0, 25, 65, 130}, 0, -25), Scroll({65, 25, 300, 130}, -65, -25)}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
