// The heading cells under the pointer: the hot-tracked cell and how it is
// drawn, the pressed look, OnFixedCellClick with the cell under the
// release, leaving the control, and the form designer's pointer.

#include "MouseGrid.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace MouseTest;
using namespace MGrids;

// The default 5 x 5 grid with row headings clickable and hot-tracked.
class HotTracking : public testing::Test {
 protected:
  // Row headings become clickable and heading cells hot-tracked, on top of the default options.
  void SetUp() override {
    Grid.SetOptions(Grid.Options() + TGridOptions{goFixedRowClick, goFixedHotTrack});
    // Records each click in order. The sender must be the grid itself.
    Grid.OnFixedCellClick = [this](Platform::TObject* Sender, int ACol, int ARow) {
      EXPECT_EQ(Sender, &Grid);
      Clicked.push_back({ACol, ARow});
    };
  }

  // Gives {-1, -1} when no cell is hot.
  TGridCoord Hot() const { return Grid.FHotTrackCell.Coord; }

  ShownMouseGrid Shown;
  MouseGrid& Grid = *Shown.Grid;
  std::vector<TGridCoord> Clicked;
};

TEST_F(HotTracking, ThePointerOverAHeadingCellMakesItHotAndDrawnSo) {
  Shown.Hover(Shown.CenterOf(2, 0));
  EXPECT_EQ(Hot(), (TGridCoord{2, 0}));
  EXPECT_TRUE(Shown.DrawnState(2, 0).Contains(gdHotTrack));
  Shown.Hover(Shown.CenterOf(3, 0));
  EXPECT_EQ(Hot(), (TGridCoord{3, 0}));
  // DrawnState repaints the grid, so column 2 is drawn again after the hot cell moved on, and
  // without the hot look.
  EXPECT_FALSE(Shown.DrawnState(2, 0).Contains(gdHotTrack));
  // The zone reaches into the first scrolled row, and no further.
  Shown.Hover(Shown.CenterOf(3, 1));
  EXPECT_EQ(Hot(), (TGridCoord{3, 1}));
  Shown.Hover(Shown.CenterOf(3, 3));
  // Row 3 lies beyond the tracked zone, so nothing is hot there.
  EXPECT_EQ(Hot(), (TGridCoord{-1, -1}));
  // Once the hot cell is gone, (3, 1) is repainted without the hot look.
  EXPECT_FALSE(Shown.DrawnState(3, 1).Contains(gdHotTrack));
}

TEST_F(HotTracking, AMergedHeadingAreaIsTrackedAsItsLastCell) {
  // A result of 0 means the merge succeeded.
  ASSERT_EQ(Grid.MergeCells(1, 0, 3, 0), 0);
  Shown.Hover(Shown.CenterOf(1, 0));
  // The pointer is over the first cell of the merged area 1 .. 3, but the hot cell is column 3.
  EXPECT_EQ(Hot(), (TGridCoord{3, 0}));
}

TEST_F(HotTracking, APressShowsTheHotCellPressedUntilTheRelease) {
  Shown.Hover(Shown.CenterOf(2, 0));
  Shown.Press(Shown.CenterOf(2, 0));
  EXPECT_TRUE(Grid.FHotTrackCell.Pressed);
  EXPECT_EQ(Grid.FHotTrackCell.Button, Platform::mbLeft);
  EXPECT_TRUE(Shown.DrawnState(2, 0).Contains(gdPressed));
  Shown.Release(Shown.CenterOf(2, 0));
  EXPECT_FALSE(Grid.FHotTrackCell.Pressed);
  EXPECT_FALSE(Shown.DrawnState(2, 0).Contains(gdPressed));
}

// Clicked is nullopt when no click may fire at all.
struct TClickCase {
  const char* Name;
  TGridCoord Press;
  TGridCoord Release;
  std::optional<TGridCoord> Clicked;
  TGridOptions Options = {goFixedRowClick};
  Qt::MouseButton Button = Qt::LeftButton;
};

void PrintTo(const TClickCase& C, std::ostream* Out) { *Out << C.Name; }

class HeadingClick : public HotTracking, public testing::WithParamInterface<TClickCase> {};

TEST_P(HeadingClick, ReportsTheHeadingCellUnderTheRelease) {
  const TClickCase& C = GetParam();
  // This replaces the fixture's options entirely, so each case has only the options it lists.
  Grid.SetOptions(C.Options);
  // The hover comes first, so the pressed cell is already hot when the button goes down.
  Shown.Hover(Shown.CenterOf(C.Press.X, C.Press.Y));
  Shown.Press(Shown.CenterOf(C.Press.X, C.Press.Y), {}, C.Button);
  Shown.DragTo(Shown.CenterOf(C.Release.X, C.Release.Y));
  Shown.Release(Shown.CenterOf(C.Release.X, C.Release.Y), C.Button);
  // At most one click is reported, and only for the cell under the release.
  EXPECT_EQ(Clicked, C.Clicked ? std::vector{*C.Clicked} : std::vector<TGridCoord>{});
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, HeadingClick,
    testing::Values(
        TClickCase{"OnTheSameCell", {1, 0}, {1, 0}, TGridCoord{1, 0}},
        TClickCase{"ReleasedOnAnother", {1, 0}, {3, 0}, TGridCoord{3, 0}},
        TClickCase{"OnTheCorner", {0, 0}, {0, 0}, TGridCoord{0, 0}},
        TClickCase{"HotButNotAHeading", {2, 1}, {2, 1}, std::nullopt},
        TClickCase{"ReleasedOffTheHeadings", {2, 0}, {2, 3}, std::nullopt},
        TClickCase{"WithTheRightButton", {2, 0}, {2, 0}, std::nullopt, {goFixedRowClick}, Qt::RightButton},
        TClickCase{"ColumnHeading", {0, 3}, {0, 2}, TGridCoord{0, 2}, {goFixedColClick}},
        TClickCase{"NotClickable", {2, 0}, {2, 0}, std::nullopt, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(HotTracking, LeavingTheControlLetsGoOfTheHotCell) {
  int Leaves = 0;
  Grid.OnMouseLeave = [&](Platform::TObject*) { ++Leaves; };
  Shown.Hover(Shown.CenterOf(2, 0));
  ASSERT_EQ(Hot(), (TGridCoord{2, 0}));
  const std::vector<TWindowOperation> Operations = MGridsTest::OperationsOf(Grid, [&] {
    // (450, 230) lies in the window's margin beyond the 420 x 200 client area, so the pointer
    // leaves the grid but stays in the window.
    Shown.Hover({450, 230});
  });
  EXPECT_EQ(Hot(), (TGridCoord{-1, -1}));
  EXPECT_EQ(Leaves, 1);
  const TRect Cell = Grid.CellRect(2, 0);
  // The invalidated rectangle reaches one pixel past the cell on the right and at the bottom, so
  // the grid lines are repainted too.
  const TRect WithLines{Cell.Left, Cell.Top, Cell.Right + 1, Cell.Bottom + 1};
  const TWindowOperation Invalidated{TWindowOperation::TKind::InvalidateRect, WithLines};
  // Leaving the grid costs exactly one invalidation, and no full repaint.
  EXPECT_EQ(Operations, std::vector{Invalidated});
}

TEST_F(HotTracking, InTheFormDesignerMovingThePointerFiresNothing) {
  // In the form designer, hovering must neither fire OnMouseMove nor set a hot cell.
  Grid.SetComponentState({Platform::TComponentStateFlag::csDesigning});
  int Moves = 0;
  Grid.OnMouseMove = [&](Platform::TObject*, Platform::TShiftState, int, int) { ++Moves; };
  Shown.Hover(Shown.CenterOf(2, 0));
  Shown.Hover(Shown.CenterOf(3, 3));
  EXPECT_EQ(Moves, 0);
  EXPECT_EQ(Hot(), (TGridCoord{-1, -1}));
}

}  // namespace
