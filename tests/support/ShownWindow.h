#pragma once
// A grid of class TGrid in a top-level window of the offscreen screen: the
// window the widget tests show a grid in, activate and type into. The grid
// sits at the window's top-left; a window larger than the grid leaves room
// for other controls or for the pointer to leave the grid.

#include "MGrids.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QSize>
#include <QTest>
#include <QWidget>

namespace MGridsTest {

template <typename TGrid>
class TShownWindow {
 public:
  explicit TShownWindow(QSize GridSize) : TShownWindow(GridSize, GridSize) {}
  TShownWindow(QSize GridSize, QSize WindowSize) : Grid(new TGrid(&Window)) {
    Grid->setGeometry(0, 0, GridSize.width(), GridSize.height());
    Window.resize(WindowSize);
  }

  // The grid goes before its window: closing the window moves the focus,
  // which must not reach handlers that captured a finished test's locals.
  ~TShownWindow() { delete Grid; }

  TShownWindow(const TShownWindow&) = delete;
  TShownWindow& operator=(const TShownWindow&) = delete;

  // The client area is the whole grid: no border, no scroll bars.
  void WithoutFrame() {
    Grid->SetBorderStyle(Platform::bsNone);
    Grid->SetScrollBars(Platform::ssNone);
  }

  // Shows the window and waits until the screen shows it.
  [[nodiscard]] testing::AssertionResult Show() {
    Window.show();
    if (!QTest::qWaitForWindowExposed(&Window))
      return testing::AssertionFailure() << "the window never showed";
    return testing::AssertionSuccess();
  }

  // Makes the grid the focused control of the active window, so that typed
  // keys reach it.
  [[nodiscard]] testing::AssertionResult Activate() {
    Window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window))
      return testing::AssertionFailure() << "the window never became active";
    Grid->setFocus();
    QApplication::processEvents();
    return testing::AssertionSuccess();
  }

  [[nodiscard]] testing::AssertionResult ShowActive() {
    testing::AssertionResult Shown = Show();
    return Shown ? Activate() : Shown;
  }

  QWidget Window;
  TGrid* Grid;
};

}  // namespace MGridsTest
