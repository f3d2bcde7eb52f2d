// Resizing columns and rows by dragging their grid lines in the heading
// cells: where the drag can start and what the cursor shows there, the
// dotted line while dragging, the new size at the release, the refusals,
// and mirrored grids.

#include "MouseGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace MouseTest;
using namespace MGrids;

// The default grid (5 x 5 lines of 64 x 24 with one-pixel lines, one fixed
// row and column) with sizing on. Column 1 spans x = 65 .. 128 with its line
// at 129; row 1 spans y = 25 .. 48 with its line at 49; the cells end at
// x = 325 and y = 125.
class MouseSizing : public testing::Test {
 protected:
  void SetUp() override { Grid.SetOptions(Grid.Options() + TGridOptions{goColSizing, goRowSizing}); }

  ShownMouseGrid Shown;
  MouseGrid& Grid = *Shown.Grid;
};

TEST_F(MouseSizing, TheZoneAroundALineInTheHeadingsShowsTheSplitCursor) {
  for (int X = 120; X <= 140; ++X) {
    Shown.Hover({X, 10});
    const bool InZone = X >= 126 && X <= 133;
    EXPECT_EQ(Grid.cursor().shape(), InZone ? Qt::SplitHCursor : Qt::ArrowCursor) << "x = " << X;
  }
  // The same line below the headings resizes nothing.
  Shown.Hover({129, 60});
  EXPECT_EQ(Grid.cursor().shape(), Qt::ArrowCursor);
  Shown.Hover({10, 49});
  EXPECT_EQ(Grid.cursor().shape(), Qt::SplitVCursor);
  Shown.Hover({60, 49});
  EXPECT_EQ(Grid.cursor().shape(), Qt::SplitVCursor) << "anywhere across the heading column";
  Shown.Hover({200, 49});
  EXPECT_EQ(Grid.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MouseSizing, DraggingTheLineFrom129To100MakesTheColumn35Wide) {
  int Downs = 0, Moves = 0, Ups = 0;
  Grid.OnMouseDown = [&](Platform::TObject*, Platform::TMouseButton, Platform::TShiftState, int, int) {
    ++Downs;
  };
  Grid.OnMouseMove = [&](Platform::TObject*, Platform::TShiftState, int, int) { ++Moves; };
  Grid.OnMouseUp = [&](Platform::TObject*, Platform::TMouseButton, Platform::TShiftState, int, int) {
    ++Ups;
  };

  Shown.Press({129, 10});
  EXPECT_EQ(Grid.FGridState, gsColSizing);
  EXPECT_EQ(Grid.OverlayLines(), std::vector{SizingLine(129, 0, 129, 125)});
  Shown.DragTo({100, 10});
  EXPECT_EQ(Grid.OverlayLines(), std::vector{SizingLine(100, 0, 100, 125)});
  // The cursor stays while the line is dragged away from its zone.
  EXPECT_EQ(Grid.cursor().shape(), Qt::SplitHCursor);
  Shown.Release({100, 10});

  EXPECT_EQ(Grid.ColWidths(1), 35);
  EXPECT_EQ(Grid.FGridState, gsNormal);
  EXPECT_TRUE(Grid.OverlayLines().empty());
  EXPECT_TRUE(Shown.ShowsFreshPaint()) << "no part of the dotted line is left on screen";
  // A press that starts sizing is not reported; the rest of the drag is.
  EXPECT_EQ(Downs, 0);
  EXPECT_EQ(Moves, 1);
  EXPECT_EQ(Ups, 1);
}

TEST_F(MouseSizing, TheLineKeepsItsOffsetFromThePointer) {
  // Grabbed 3 pixels left of the line, released 3 pixels left of where the
  // line should go.
  Shown.Press({126, 10});
  Shown.DragTo({150, 10});
  EXPECT_EQ(Grid.OverlayLines(), std::vector{SizingLine(153, 0, 153, 125)});
  Shown.Release({150, 10});
  EXPECT_EQ(Grid.ColWidths(1), 88);
}

TEST_F(MouseSizing, APressAndReleaseOnTheLineKeepsTheWidth) {
  for (const int X : {126, 129, 133}) {
    Shown.Press({X, 10});
    Shown.Release({X, 10});
    EXPECT_EQ(Grid.ColWidths(1), 64) << "x = " << X;
  }
}

struct TReleaseCase {
  int X;
  int Width;
};

class ColumnRelease : public MouseSizing, public testing::WithParamInterface<TReleaseCase> {};

TEST_P(ColumnRelease, SetsTheWidthFromTheColumnStartOrRefusesOneOrLess) {
  Shown.Drag({129, 10}, {GetParam().X, 10});
  EXPECT_EQ(Grid.ColWidths(1), GetParam().Width);
  EXPECT_TRUE(Grid.OverlayLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Widths, ColumnRelease,
                         testing::Values(TReleaseCase{67, 2}, TReleaseCase{66, 64}, TReleaseCase{65, 64},
                                         TReleaseCase{20, 64}, TReleaseCase{200, 135},
                                         TReleaseCase{500, 435}));

TEST_F(MouseSizing, DraggingARowLineInTheHeadingColumnSetsTheHeight) {
  Shown.Press({10, 49});
  EXPECT_EQ(Grid.FGridState, gsRowSizing);
  Shown.DragTo({30, 60});
  EXPECT_EQ(Grid.OverlayLines(), std::vector{SizingLine(0, 60, 325, 60)});
  Shown.Release({30, 60});
  EXPECT_EQ(Grid.RowHeights(1), 35);
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

TEST_F(MouseSizing, TheLastCutCellIsSizedAtTheEdgeOfTheView) {
  // Column 4 ends beyond the view: its line is the view's edge.
  Grid.SetColWidths(4, 200);
  Shown.Press({419, 10});
  ASSERT_EQ(Grid.FGridState, gsColSizing);
  EXPECT_EQ(Grid.OverlayLines(), std::vector{SizingLine(420, 0, 420, 125)});
  Shown.DragTo({299, 10});
  Shown.Release({299, 10});
  EXPECT_EQ(Grid.ColWidths(4), 300 - 260);
}

TEST_F(MouseSizing, AViewScrolledDuringTheDragMeasuresFromWhereTheLineStartsNow) {
  Grid.SetRowCount(20);
  // Row 2 spans y = 50 .. 73; its line lies at 74.
  Shown.Press({10, 74});
  ASSERT_EQ(Grid.FGridState, gsRowSizing);
  // Scrolled by a row, row 2 lies at y = 0 .. 23, under the heading row.
  Grid.SetTopRow(3);
  Shown.DragTo({10, 100});
  Shown.Release({10, 100});
  EXPECT_EQ(Grid.RowHeights(2), 100);
}

struct TNoHeadingCase {
  const char* Name;
  bool NoFixedRows;
  QPoint Line;
};

void PrintTo(const TNoHeadingCase& C, std::ostream* Out) { *Out << C.Name; }

class NoHeadings : public MouseSizing, public testing::WithParamInterface<TNoHeadingCase> {};

TEST_P(NoHeadings, LeaveNoLineToGrab) {
  const TNoHeadingCase& C = GetParam();
  if (C.NoFixedRows) {
    Grid.SetFixedRows(0);
  } else {
    Grid.SetFixedCols(0);
  }
  Shown.Hover(C.Line);
  EXPECT_EQ(Grid.cursor().shape(), Qt::ArrowCursor);
  Shown.Press(C.Line);
  EXPECT_NE(Grid.FGridState, gsColSizing);
  EXPECT_NE(Grid.FGridState, gsRowSizing);
  Shown.DragTo(C.Line + QPoint(20, 20));
  Shown.Release(C.Line + QPoint(20, 20));
  for (int I = 0; I < 5; ++I) {
    EXPECT_EQ(Grid.ColWidths(I), 64) << I;
    EXPECT_EQ(Grid.RowHeights(I), 24) << I;
  }
}

// Without fixed rows column 1's line is at x = 129, row 0's at y = 24;
// without fixed columns row 1's line is at y = 49.
INSTANTIATE_TEST_SUITE_P(Sizing, NoHeadings,
                         testing::Values(TNoHeadingCase{"NoColumnsWithoutFixedRows", true, {129, 10}},
                                         TNoHeadingCase{"NoRowsWithoutFixedCols", false, {10, 49}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(MouseSizing, AMirroredGridSizesColumnsFromWhereTheLineWasGrabbed) {
  Grid.setLayoutDirection(Qt::RightToLeft);
  // Column 1's line lies at x = 420 - 129 = 291; grabbed 2 pixels to its
  // right, which mirrored is 2 pixels before it.
  Shown.Hover({293, 10});
  EXPECT_EQ(Grid.cursor().shape(), Qt::SplitHCursor);
  Shown.Press({293, 10});
  ASSERT_EQ(Grid.FGridState, gsColSizing);
  EXPECT_EQ(Grid.OverlayLines(), std::vector{SizingLine(291, 0, 291, 125)});
  Shown.DragTo({293, 10});
  EXPECT_EQ(Grid.OverlayLines(), std::vector{SizingLine(291, 0, 291, 125)})
      << "a move on the spot moves nothing";
  // 10 pixels further left is 10 pixels wider.
  Shown.DragTo({283, 10});
  EXPECT_EQ(Grid.OverlayLines(), std::vector{SizingLine(281, 0, 281, 125)});
  Shown.Release({283, 10});
  EXPECT_EQ(Grid.ColWidths(1), 74);
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

TEST_F(MouseSizing, AMirroredGridSizesRowsInTheHeadingColumnAtTheRight) {
  Grid.setLayoutDirection(Qt::RightToLeft);
  Shown.Press({410, 49});
  ASSERT_EQ(Grid.FGridState, gsRowSizing);
  Shown.DragTo({410, 70});
  // Across the cells, which end 325 pixels from the right edge.
  EXPECT_EQ(Grid.OverlayLines(), std::vector{SizingLine(420, 70, 95, 70)});
  Shown.Release({410, 70});
  EXPECT_EQ(Grid.RowHeights(1), 45);
}

}  // namespace
