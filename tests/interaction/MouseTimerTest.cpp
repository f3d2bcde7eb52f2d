// The window timer of the mouse actions as the event loop sees it: one timer
// of 60 ms registered on the grid while cells are selected, whose expiry
// steps the selection, and none once the button comes up.

#include "MouseGrid.h"

#include <gtest/gtest.h>
#include <QAbstractEventDispatcher>
#include <QTimerEvent>

namespace {

using namespace MouseTest;

QList<QAbstractEventDispatcher::TimerInfo> TimersOf(QObject& Object) {
  return QAbstractEventDispatcher::instance()->registeredTimers(&Object);
}

TEST(MouseTimer, RunsOnTheGridWhileSelectingAndItsExpiryStepsTheSelection) {
  ShownMouseGrid Shown(300, 130);
  MouseGrid& Grid = *Shown.Grid;
  Grid.SetColCount(20);
  Grid.SetRowCount(20);
  ASSERT_TRUE(TimersOf(Grid).isEmpty());

  Shown.Press(Shown.CenterOf(2, 2));
  Shown.DragTo({150, 400});
  const auto Timers = TimersOf(Grid);
  ASSERT_EQ(Timers.size(), 1);
  EXPECT_EQ(Timers[0].interval, MouseGrid::MouseTimerInterval);
  // The expiry arrives as the event loop would deliver it.
  QTimerEvent Expiry(Timers[0].timerId);
  QApplication::sendEvent(&Grid, &Expiry);
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{2, 3}));
  // Another object's timer is not the grid's.
  QTimerEvent Foreign(Timers[0].timerId + 1000);
  QApplication::sendEvent(&Grid, &Foreign);
  EXPECT_EQ(Grid.FAnchor, (TGridCoord{2, 3}));

  Shown.Release({150, 400});
  EXPECT_TRUE(TimersOf(Grid).isEmpty());
}

// Fewer columns than rows: the bottom edge is the last row, not the last
// column taken for a row.
TEST(MouseTimer, BelowTheCellsEachTickGrowsTheSelectionOneRowUpToTheLastRow) {
  ShownMouseGrid Shown(300, 130);
  MouseGrid& Grid = *Shown.Grid;
  Grid.SetColCount(4);
  Grid.SetRowCount(9);
  Shown.Press(Shown.CenterOf(2, 1));
  Shown.DragTo({150, 400});
  const auto Timers = TimersOf(Grid);
  ASSERT_EQ(Timers.size(), 1);
  std::vector<int> AnchorRows;
  for (int Tick = 0; Tick < 10; ++Tick) {
    QTimerEvent Expiry(Timers[0].timerId);
    QApplication::sendEvent(&Grid, &Expiry);
    AnchorRows.push_back(Grid.FAnchor.Y);
    EXPECT_EQ(Grid.FAnchor.X, 2) << "the pointer is below the cells, not beside them";
  }
  EXPECT_EQ(AnchorRows, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 8, 8, 8}));
  EXPECT_EQ(Grid.Selection(), MGrids::MakeGridRect(2, 1, 2, 8));
  Shown.Release({150, 400});
}

}  // namespace
