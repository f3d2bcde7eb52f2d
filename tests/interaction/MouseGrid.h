#pragma once
// A string grid shown as the active control of a window, driven with real
// mouse events on its client area, with the state of its mouse actions
// reachable and its timer ticked by hand. The window has room around the
// grid, so the pointer can leave the grid without leaving the window.

#include "MGrids.h"
#include "OnScreen.h"
#include "Printers.h"
#include "ShownWindow.h"
#include "WindowTests.h"

#include <gtest/gtest.h>
#include <QCursor>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <map>
#include <utility>

namespace MouseTest {

using MGrids::TGridCoord;
using MGrids::TGridOptions;
using MGrids::TGridRect;
using Platform::TOverlayLine;
using Platform::TRect;
using Platform::TWindowOperation;

// A grid of class TBase with its mouse state reachable and the move
// permissions answered by the test.
template <typename TBase>
class MouseGridOf : public TBase {
 public:
  using TBase::TBase;

  using TBase::AbortMouseAction;
  using TBase::FAnchor;
  using TBase::FCurrent;
  using TBase::FGridState;
  using TBase::FHotTrackCell;
  using TBase::FMouseButtonLeft;
  using TBase::FMoveIndex;
  using TBase::FMovePos;
  using TBase::MouseTimerID;
  using TBase::MouseTimerInterval;

  // One expiry of the selection and move timer, whenever the test wants it.
  void Tick() { this->WMTimer(MouseTimerID); }
  bool TimerOn() const { return this->TimerRunning(MouseTimerID); }

  bool AllowStart = true;
  bool AllowCheck = true;
  bool AllowFinish = true;

 protected:
  bool StartColumnMove(int& Index, int& Target, Platform::TPoint Pt) override {
    return AllowStart && TBase::StartColumnMove(Index, Target, Pt);
  }
  bool CheckColumnMove(int& Index, int& Target, Platform::TPoint Pt) override {
    return AllowCheck && TBase::CheckColumnMove(Index, Target, Pt);
  }
  bool FinishColumnMove(int& Index, int& Target, Platform::TPoint Pt) override {
    return AllowFinish && TBase::FinishColumnMove(Index, Target, Pt);
  }
};

using MouseGrid = MouseGridOf<MGrids::TMStringGrid>;
// A draw grid keeps no cells: what it shows after a move is only what the
// move repainted.
using MouseDrawGrid = MouseGridOf<MGrids::TMDrawGrid>;

inline TWindowOperation TimerStart() {
  return {TWindowOperation::TKind::SetTimer, TRect{}, 0, 0, MouseGrid::MouseTimerID,
          MouseGrid::MouseTimerInterval};
}

inline TWindowOperation TimerKill() {
  return {TWindowOperation::TKind::KillTimer, TRect{}, 0, 0, MouseGrid::MouseTimerID, 0};
}

template <typename TGrid>
class ShownMouseGridOf : public MGridsTest::TShownWindow<TGrid> {
  using Base = MGridsTest::TShownWindow<TGrid>;

 public:
  using Base::Grid;
  using Base::Window;

  // Client size Width x Height: no border, no scroll bars.
  explicit ShownMouseGridOf(int Width = 420, int Height = 200)
      : Base({Width, Height}, {Width + Margin, Height + Margin}) {
    this->WithoutFrame();
    EXPECT_TRUE(this->ShowActive());
    // The pointer starts away from the window, so the first hover is a move
    // wherever the last test left it.
    QCursor::setPos(Window.frameGeometry().bottomRight() + QPoint(50, 50));
    QApplication::processEvents();
    Grid->OnDrawCell = [this](Platform::TObject*, int ACol, int ARow, TRect, MGrids::TGridDrawState State) {
      DrawStates[{ACol, ARow}] = State;
    };
  }

  QWidget* Client() const { return Grid->viewport(); }

  // The button goes down, the pointer moves with it held, the button comes
  // up; each is one event on the client area, outside it too.
  void Press(QPoint P, Qt::KeyboardModifiers Modifiers = {}, Qt::MouseButton Button = Qt::LeftButton) {
    QTest::mousePress(Client(), Button, Modifiers, P);
  }
  void DragTo(QPoint P) {
    // With a button held the event goes straight to the client area.
    QTest::mouseMove(Client(), P);
  }
  void Release(QPoint P, Qt::MouseButton Button = Qt::LeftButton) {
    QTest::mouseRelease(Client(), Button, {}, P);
  }
  void Drag(QPoint From, QPoint To) {
    Press(From);
    DragTo(To);
    Release(To);
  }
  // Moves the pointer with no button held, through the window system, so the
  // grid sees it only because it tracks the mouse.
  void Hover(QPoint P) { QTest::mouseMove(Client(), P); }

  QPoint CenterOf(int ACol, int ARow) const {
    const TRect R = Grid->CellRect(ACol, ARow);
    return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
  }

  // The window shows what a fresh paint shows: no repaint was missed and no
  // inverted line was left behind.
  testing::AssertionResult ShowsFreshPaint() {
    const QImage Fresh = MGridsTest::FreshPaint(*Grid);
    const MGridsTest::TDifference D = MGridsTest::DifferenceOf(MGridsTest::OnScreen(*Grid), Fresh);
    if (D.Pixels == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << D.Pixels << " stale pixels within (" << D.Box.left() << ", " << D.Box.top() << ") .. ("
           << D.Box.right() << ", " << D.Box.bottom() << ")";
  }

  // The state each cell was drawn with by the last paint that drew it.
  MGrids::TGridDrawState DrawnState(int ACol, int ARow) {
    DrawStates.clear();
    Client()->repaint();
    return DrawStates[{ACol, ARow}];
  }

  static constexpr int Margin = 60;
  std::map<std::pair<int, int>, MGrids::TGridDrawState> DrawStates;
};

using ShownMouseGrid = ShownMouseGridOf<MouseGrid>;

// The 5-pixel bar of a line move and the dotted line of a resize.
inline TOverlayLine MoveBar(int X1, int Y1, int X2, int Y2) {
  return {{X1, Y1}, {X2, Y2}, 5, Platform::psSolid};
}
inline TOverlayLine SizingLine(int X1, int Y1, int X2, int Y2) {
  return {{X1, Y1}, {X2, Y2}, 1, Platform::psDot};
}

}  // namespace MouseTest

namespace Platform {
inline void PrintTo(const TOverlayLine& L, std::ostream* Out) {
  *Out << "(" << L.From.X << ", " << L.From.Y << ") - (" << L.To.X << ", " << L.To.Y << ") width " << L.Width
       << (L.Style == psDot ? " dotted" : "");
}
}  // namespace Platform
