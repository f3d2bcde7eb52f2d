// The press that activates a window acts on the grid as a press into the
// active window does. On a desktop the window system delivers that press
// before it says that the window is active (with a window manager), or never
// says so (without one); here another window is active while the press comes
// through the window system, and the grid's window is made active after it,
// or not at all.

#include "MouseGrid.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QWindow>

#include <string>
#include <tuple>

namespace {

using namespace MouseTest;
using namespace MGrids;

struct TFirstPressCase {
  const char* Name;
  TGridOptions Options;
  bool Spreadsheet;
  TGridCoord Pressed;
  TGridCoord DraggedTo;
  TGridState WhilePressed;
  TGridRect Selection;
};

class FirstPress : public testing::TestWithParam<std::tuple<TFirstPressCase, bool>> {
 protected:
  FirstPress() : Shown(300, 130) {
    Grid.SetColCount(20);
    Grid.SetRowCount(20);
  }

  // The pointer at the centre of a cell, in the window's coordinates, as
  // the window system reports it.
  QPoint InWindow(TGridCoord Cell) const {
    return Shown.Client()->mapTo(&Shown.Window, Shown.CenterOf(Cell.X, Cell.Y));
  }
  QWindow* Window() { return Shown.Window.windowHandle(); }

  ShownMouseGrid Shown;
  MouseGrid& Grid = *Shown.Grid;
};

TEST_P(FirstPress, IntoAnInactiveWindowActsOnTheGrid) {
  const auto& [Case, ActivatedAfterThePress] = GetParam();
  Grid.SetOptions(Case.Options);
  Grid.SetSpreadsheetBehaviour(Case.Spreadsheet);
  int Downs = 0;
  Grid.OnMouseDown = [&](Platform::TObject*, Platform::TMouseButton, Platform::TShiftState, int, int) {
    ++Downs;
  };
  QWidget Other;
  Other.show();
  Other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
  ASSERT_FALSE(Shown.Window.isActiveWindow());

  QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(Case.Pressed));
  EXPECT_EQ(Downs, 1);
  EXPECT_EQ(Grid.FGridState, Case.WhilePressed);
  if (ActivatedAfterThePress) {
    Shown.Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Shown.Window));
    EXPECT_EQ(Grid.FGridState, Case.WhilePressed) << "the window's activation ends nothing";
  }
  QTest::mouseMove(Window(), InWindow(Case.DraggedTo));
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(Case.DraggedTo));
  EXPECT_EQ(Grid.Selection(), Case.Selection);
  EXPECT_EQ(Grid.FGridState, gsNormal);
  EXPECT_FALSE(Grid.TimerOn());
  EXPECT_EQ(Shown.Window.focusWidget(), &Grid);
  Grid.OnMouseDown = {};
}

const TGridOptions Editing = DefaultGridOptions + goEditing;

INSTANTIATE_TEST_SUITE_P(
    Grid, FirstPress,
    testing::Combine(
        testing::Values(
            TFirstPressCase{
                "Selects", DefaultGridOptions, false, {3, 3}, {3, 3}, gsSelecting, MakeGridRect(3, 3, 3, 3)},
            TFirstPressCase{"StartsADrag",
                            DefaultGridOptions,
                            false,
                            {2, 2},
                            {3, 4},
                            gsSelecting,
                            MakeGridRect(2, 2, 3, 4)},
            TFirstPressCase{
                "MovesTheEditingCell", Editing, false, {3, 2}, {3, 2}, gsNormal, MakeGridRect(3, 2, 3, 2)},
            TFirstPressCase{"StartsASpreadsheetDrag",
                            Editing,
                            true,
                            {1, 1},
                            {3, 4},
                            gsSelecting,
                            MakeGridRect(1, 1, 3, 4)},
            TFirstPressCase{"PicksUpAColumn",
                            DefaultGridOptions + goColMoving,
                            false,
                            {2, 0},
                            {2, 0},
                            gsColMoving,
                            MakeGridRect(1, 1, 1, 1)}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<TFirstPressCase, bool>>& Info) {
      return std::string(std::get<0>(Info.param).Name) +
             (std::get<1>(Info.param) ? "_ActivatedAfter" : "_NeverActivated");
    });

// A grid that is a window of its own.
TEST(FirstPressTopLevel, IntoAnInactiveGridWindowSelects) {
  MouseDrawGrid Grid;
  Grid.SetBorderStyle(Platform::bsNone);
  Grid.SetScrollBars(Platform::ssNone);
  Grid.resize(300, 130);
  Grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grid));
  QWidget Other;
  Other.show();
  Other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
  const Platform::TRect R = Grid.CellRect(3, 2);
  const QPoint P((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
  QTest::mousePress(Grid.windowHandle(), Qt::LeftButton, {}, P);
  QTest::mouseRelease(Grid.windowHandle(), Qt::LeftButton, {}, P);
  EXPECT_EQ(Grid.Selection(), MakeGridRect(3, 2, 3, 2));
}

// When the focus does not stay with the grid, here because the control that
// loses it takes it back (as one that validates its input does), the press
// is not the grid's.
TEST(FirstPressFocus, APressWhoseFocusWentElsewhereIsDropped) {
  ShownMouseGrid Shown(300, 130);
  MouseGrid& Grid = *Shown.Grid;
  auto* Other = new TMStringGrid(&Shown.Window);
  Other->setGeometry(150, 135, 100, 20);
  Other->show();
  Other->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), Other);
  Other->OnExit = [&](Platform::TObject*) { Other->SetFocus(); };
  int Downs = 0;
  Grid.OnMouseDown = [&](Platform::TObject*, Platform::TMouseButton, Platform::TShiftState, int, int) {
    ++Downs;
  };
  Shown.Press(Shown.CenterOf(3, 3));
  Shown.Release(Shown.CenterOf(3, 3));
  EXPECT_EQ(Downs, 0);
  EXPECT_EQ(Grid.Selection(), MakeGridRect(1, 1, 1, 1));
  EXPECT_EQ(QApplication::focusWidget(), Other);
  Other->OnExit = {};
  Grid.OnMouseDown = {};
  delete Other;
}

}  // namespace
