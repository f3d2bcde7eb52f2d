#pragma once
// A draw grid shown in a window of its own, with the scrolling and key
// handling state reachable, and the record of the pixel moves and repaints
// it asked its window for.

#include "MGrids.h"
#include "Printers.h"
#include "WindowTests.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <ostream>
#include <vector>

namespace InteractionTest {

using MGrids::TGridCoord;
using MGrids::TGridRect;
using Platform::TRect;
using Platform::TWindowOperation;

using MGridsTest::GridLines;
using MGridsTest::ViewHeight;
using MGridsTest::ViewWidth;

class InteractionGrid : public MGrids::TMDrawGrid {
 public:
  using TMDrawGrid::TMDrawGrid;

  using TMCustomGrid::ApplyScrollCode;
  using TMCustomGrid::ComputeMetrics;
  using TMCustomGrid::DoGesture;
  using TMCustomGrid::ExtendSelection;
  using TMCustomGrid::MaxTopLeft;
  using TMCustomGrid::SetTopLeftCell;

  using TMCustomGrid::FAnchor;
  using TMCustomGrid::FColOffset;
  using TMCustomGrid::FCurrent;
  using TMCustomGrid::FEditorMode;
  using TMCustomGrid::FTabStops;
  using TMCustomGrid::FTopLeft;

  // Shows the grid as a window of its own; without a border the client area
  // is the window less the scroll bars that show.
  void ShowWithSize(int Width, int Height) {
    SetBorderStyle(Platform::bsNone);
    resize(Width, Height);
    show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
  }

  // What the window was asked to do while Action ran.
  std::vector<TWindowOperation> OperationsOf(const std::function<void()>& Action) {
    return MGridsTest::OperationsOf(*this, Action);
  }

  // Only the pixel moves among them.
  std::vector<TWindowOperation> ScrollsOf(const std::function<void()>& Action) {
    std::vector<TWindowOperation> Scrolls;
    for (const TWindowOperation& Op : OperationsOf(Action))
      if (Op.Kind == TWindowOperation::TKind::ScrollWindow) Scrolls.push_back(Op);
    return Scrolls;
  }

  TGridCoord Current() const { return {Col(), Row()}; }
  TGridCoord TopLeft() const { return {LeftCol(), TopRow()}; }
};

inline TWindowOperation Scroll(TRect R, int DX, int DY) {
  return {TWindowOperation::TKind::ScrollWindow, R, DX, DY};
}

// Presses the thumb, drags it to Pos and, unless told otherwise, lets go.
inline void DragThumb(QScrollBar* Bar, int Pos, bool Release = true) {
  Bar->setSliderDown(true);
  Bar->setSliderPosition(Pos);
  if (Release) Bar->setSliderDown(false);
}

// Turns the wheel over the middle of the client area; positive notches go up.
inline void TurnWheel(InteractionGrid& Grid, int Notches) {
  const QPointF Pos(Grid.ClientWidth() / 2, Grid.ClientHeight() / 2);
  QWheelEvent Event(Pos, Grid.viewport()->mapToGlobal(Pos), QPoint(),
                    QPoint(0, Notches * Platform::WHEEL_DELTA), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(Grid.viewport(), &Event);
}

// The standard view without scroll bars, so that its client area is exact.
class StandardView : public testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(GridLines);
    Grid.SetRowCount(GridLines);
    Grid.SetScrollBars(Platform::ssNone);
    Grid.ShowWithSize(ViewWidth, ViewHeight);
    ASSERT_EQ(Grid.ClientWidth(), ViewWidth);
    ASSERT_EQ(Grid.ClientHeight(), ViewHeight);
  }

  InteractionGrid Grid;
};

}  // namespace InteractionTest
