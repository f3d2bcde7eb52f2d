// The scroll bars: thumb positions on the 0..127 scale, dragging with and
// without thumb tracking, line steps over hidden rows, the pixel scroll of a
// single column, and bars that show exactly while there is something to
// scroll to.

#include "InteractionGrid.h"
#include "OnScreen.h"
#include "Printers.h"

#include <gtest/gtest.h>
#include <QFontMetrics>

#include <climits>

namespace {

using namespace InteractionTest;
using namespace Platform;

// The standard grid with both scroll bars.
class ScrollBars : public testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(GridLines);
    Grid.SetRowCount(GridLines);
    Grid.ShowWithSize(ViewWidth, ViewHeight);
  }

  // SB_HORZ picks the horizontal bar; any other value picks the vertical one.
  QScrollBar* Bar(int Which) {
    return Which == SB_HORZ ? Grid.horizontalScrollBar() : Grid.verticalScrollBar();
  }

  // The largest top-left cell the grid allows, from the metrics with the bottom-right cell
  // (GridLines - 1, GridLines - 1). This is where a thumb at 127 must take the view.
  TGridCoord LastTopLeft() {
    MGrids::TGridMetrics M;
    Grid.ComputeMetrics(M);
    return Grid.MaxTopLeft({GridLines - 1, GridLines - 1}, M);
  }

  InteractionGrid Grid;
};

// The range is 0 .. 127 on both bars, not a count of lines or pixels.
TEST_F(ScrollBars, ShowWhileThereIsSomethingToScrollTo) {
  for (const int Which : {SB_HORZ, SB_VERT}) {
    int Min = -1;
    int Max = -1;
    Grid.GetScrollRange(Which, Min, Max);
    EXPECT_EQ(Min, 0);
    EXPECT_EQ(Max, 127);
    EXPECT_TRUE(Bar(Which)->isVisible());
  }
}

TEST_F(ScrollBars, ThumbAtEitherEndGivesTheFirstAndTheLastTopLeftCell) {
  const TGridCoord Last = LastTopLeft();
  DragThumb(Bar(SB_VERT), 127);
  EXPECT_EQ(Grid.TopRow(), Last.Y);
  EXPECT_EQ(Grid.GetScrollPos(SB_VERT), 127);
  DragThumb(Bar(SB_HORZ), 127);
  EXPECT_EQ(Grid.LeftCol(), Last.X);
  DragThumb(Bar(SB_VERT), 0);
  EXPECT_EQ(Grid.TopRow(), 1);
  DragThumb(Bar(SB_HORZ), 0);
  EXPECT_EQ(Grid.LeftCol(), 1);
  EXPECT_EQ(Grid.GetScrollPos(SB_HORZ), 0);
}

// Positions at both ends of int must clamp and not overflow. Mirroring reverses the horizontal
// bar, so the expected end flips with (Pos > 0) != Mirrored.
TEST_F(ScrollBars, AThumbPositionFarOutsideTheBarStopsAtItsEnds) {
  const TGridCoord Last = LastTopLeft();
  for (const bool Mirrored : {false, true}) {
    Grid.setLayoutDirection(Mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    for (const int Pos : {INT_MIN, INT_MAX}) {
      Grid.ApplyScrollCode(SB_VERT, SB_THUMBPOSITION, Pos, true);
      EXPECT_EQ(Grid.TopRow(), Pos > 0 ? Last.Y : 1) << Pos;
      Grid.ApplyScrollCode(SB_HORZ, SB_THUMBPOSITION, Pos, true);
      EXPECT_EQ(Grid.LeftCol(), (Pos > 0) != Mirrored ? Last.X : 1) << Pos << (Mirrored ? " mirrored" : "");
    }
  }
}

TEST_F(ScrollBars, WithoutThumbTrackingTheViewWaitsForTheRelease) {
  const int Target = 1 + Platform::MulDiv(64, LastTopLeft().Y - 1, 127);
  DragThumb(Bar(SB_VERT), 64, false);
  EXPECT_EQ(Grid.TopRow(), 1);
  EXPECT_EQ(Grid.GetScrollPos(SB_VERT), 0) << "the bar's value stays until the grid sets it";
  // Only the release applies the dragged position while goThumbTracking is off.
  Bar(SB_VERT)->setSliderDown(false);
  EXPECT_EQ(Grid.TopRow(), Target);
}

// With tracking the view scrolls during the drag itself; the release at the end only finishes it.
TEST_F(ScrollBars, WithThumbTrackingTheViewFollowsTheDrag) {
  Grid.SetOptions(Grid.Options() + MGrids::goThumbTracking);
  DragThumb(Bar(SB_VERT), 64, false);
  EXPECT_EQ(Grid.TopRow(), 1 + Platform::MulDiv(64, LastTopLeft().Y - 1, 127));
  Bar(SB_VERT)->setSliderDown(false);
}

// Row 3 has height 0, so a line step from row 2 skips it to row 4, and a step back from 4 skips it
// to row 2.
TEST_F(ScrollBars, LineStepsPassOverRowsWithoutHeight) {
  Grid.SetRowHeights(3, 0);
  Grid.SetTopRow(2);
  Bar(SB_VERT)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(Grid.TopRow(), 4);
  Bar(SB_VERT)->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(Grid.TopRow(), 2);
}

// At 600 pixels every row fits, so the range collapses to Max == Min, the bar hides, and the
// scrolled-off rows come back with the top row at the first scrollable row.
TEST_F(ScrollBars, TheBarHidesWhenEverythingFitsAndTheViewReturnsToTheStart) {
  Grid.SetTopRow(10);
  Grid.resize(ViewWidth, 600);
  int Min = -1;
  int Max = -1;
  Grid.GetScrollRange(SB_VERT, Min, Max);
  EXPECT_EQ(Max, Min);
  EXPECT_FALSE(Bar(SB_VERT)->isVisible());
  EXPECT_EQ(Grid.TopRow(), Grid.FixedRows());
}

// Code outside the grid (an application, a kinetic scroller, assistive
// technology) that sets a bar's value scrolls the grid as a thumb dragged
// there does, and the bar ends showing the grid's own position.
TEST_F(ScrollBars, AValueSetFromCodeScrollsLikeTheThumb) {
  // For every direction, bar and value, a second grid is started at the same top-left and scrolled
  // by a real thumb drag. The first grid gets the same value from code, and both must agree.
  // Dragged copies Grid's current position because Grid keeps the position left by the previous
  // case.
  for (const bool Mirrored : {false, true}) {
    Grid.setLayoutDirection(Mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    for (const int Which : {SB_VERT, SB_HORZ}) {
      for (const int Value : {64, 127, 5, 0}) {
        SCOPED_TRACE(testing::Message() << "bar " << Which << " value " << Value << " mirrored " << Mirrored);
        InteractionGrid Dragged;
        Dragged.SetColCount(GridLines);
        Dragged.SetRowCount(GridLines);
        Dragged.setLayoutDirection(Grid.layoutDirection());
        Dragged.SetTopLeftCell(Grid.LeftCol(), Grid.TopRow());
        Dragged.ShowWithSize(ViewWidth, ViewHeight);
        QScrollBar* DraggedBar =
            Which == SB_HORZ ? Dragged.horizontalScrollBar() : Dragged.verticalScrollBar();
        DragThumb(DraggedBar, Value);

        Bar(Which)->setValue(Value);

        EXPECT_EQ(Grid.LeftCol(), Dragged.LeftCol());
        EXPECT_EQ(Grid.TopRow(), Dragged.TopRow());
        EXPECT_EQ(Bar(Which)->value(), DraggedBar->value());
        // Any pixel that differs between the screen and a fresh paint means the scroll left part
        // of the view unrepainted.
        const MGridsTest::TDifference Stale =
            MGridsTest::DifferenceOf(MGridsTest::OnScreen(Grid), MGridsTest::FreshPaint(Grid));
        EXPECT_EQ(Stale.Pixels, 0) << testing::PrintToString(Stale.Box);
      }
    }
  }
}

// The grid can only stop on a whole line, so the bar is written back to the value for that line.
// With Rows = 10, value 1 gives top row 1 + MulDiv(1, 10, 127) = 1, and the bar returns to 0.
TEST_F(ScrollBars, AValueBetweenTwoLinesPutsTheBarBackWhereTheGridIs) {
  const int Rows = LastTopLeft().Y - 1;
  ASSERT_LT(Rows, 127) << "value 1 must fall short of the second line";
  Bar(SB_VERT)->setValue(1);
  EXPECT_EQ(Grid.TopRow(), 1 + Platform::MulDiv(1, Rows, 127));
  EXPECT_EQ(Bar(SB_VERT)->value(), Platform::MulDiv(Grid.TopRow() - 1, 127, Rows));
}

// The listener hears 127 from SetTopRow and 0 from setValue. Writing the grid's own position back
// to the bar emits nothing more.
TEST_F(ScrollBars, OthersListeningToTheBarHearEveryMove) {
  std::vector<int> Heard;
  QObject::connect(Bar(SB_VERT), &QAbstractSlider::valueChanged, [&](int Value) { Heard.push_back(Value); });
  Grid.SetTopRow(LastTopLeft().Y);
  Bar(SB_VERT)->setValue(0);
  EXPECT_EQ(Heard, (std::vector<int>{127, 0}));
  EXPECT_EQ(Grid.TopRow(), 1);
}

// One column wider than the view scrolls by pixels over its overhang.
class SingleColumn : public ScrollBars {
 protected:
  // A single column 1000 pixels wide: the part beyond the client width is scrolled in pixels
  // instead of whole columns.
  void SetUp() override {
    ScrollBars::SetUp();
    Grid.SetColCount(1);
    Grid.SetColWidths(0, 1000);
  }

  // The pixels of column 0 past the client area, which is the top of the horizontal range.
  int Overhang() { return 1000 - Grid.ClientWidth(); }
};

TEST_F(SingleColumn, RangeIsTheOverhangInPixels) {
  int Min = -1;
  int Max = -1;
  Grid.GetScrollRange(SB_HORZ, Min, Max);
  EXPECT_EQ(Min, 0);
  EXPECT_EQ(Max, Overhang());
}

// A line step moves by the width of '0' in the grid's font. The whole client area scrolls left by
// that much, and both the offset and the bar position become Digit.
TEST_F(SingleColumn, LineStepMovesByTheWidthOfADigit) {
  const int Digit = QFontMetrics(Grid.font()).horizontalAdvance(QLatin1Char('0'));
  const std::vector<TWindowOperation> Scrolls =
      Grid.ScrollsOf([&] { Bar(SB_HORZ)->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
  EXPECT_EQ(Grid.FColOffset, Digit);
  EXPECT_EQ(
      Scrolls,
      (std::vector<TWindowOperation>{Scroll({0, 0, Grid.ClientWidth(), Grid.ClientHeight()}, -Digit, 0)}));
  EXPECT_EQ(Grid.GetScrollPos(SB_HORZ), Digit);
}

TEST_F(SingleColumn, TopAndBottomGoToEitherEndOfTheOverhang) {
  Bar(SB_HORZ)->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(Grid.FColOffset, Overhang());
  Bar(SB_HORZ)->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(Grid.FColOffset, 0);
}

// A 100-pixel column has no overhang, so the bar hides and no scroll code can move the offset from
// 0.
TEST_F(SingleColumn, AColumnNarrowerThanTheViewStaysAtItsPlace) {
  Grid.SetColWidths(0, 100);
  EXPECT_FALSE(Bar(SB_HORZ)->isVisible());
  for (const int Code : {SB_LINEDOWN, SB_PAGEDOWN, SB_BOTTOM}) {
    Grid.ApplyScrollCode(SB_HORZ, Code, 0, true);
    EXPECT_EQ(Grid.FColOffset, 0) << "scroll code " << Code;
  }
}

// A thumb position from anywhere in int, mirrored or not, lands at either
// end of the overhang.
TEST_F(SingleColumn, AThumbPositionFarOutsideTheRangeStopsAtItsEnds) {
  // As for lines, mirroring reverses which end a large position reaches.
  for (const bool Mirrored : {false, true}) {
    Grid.setLayoutDirection(Mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    for (const int Pos : {INT_MIN, INT_MAX}) {
      Grid.ApplyScrollCode(SB_HORZ, SB_THUMBPOSITION, Pos, true);
      EXPECT_EQ(Grid.FColOffset, (Pos > 0) != Mirrored ? Overhang() : 0)
          << Pos << (Mirrored ? " mirrored" : "");
    }
  }
}

}  // namespace
