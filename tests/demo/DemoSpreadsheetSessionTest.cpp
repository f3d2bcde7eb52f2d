// A spreadsheet user's first session with the demo, step by step as a person
// does it: typing and cancelling, text with ampersands, selecting blocks by
// drag, Shift+keys and auto-scroll, dragging across areas and out of the
// window, the first press into a window that is not active, the wheel.

#include "DemoFixture.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QFontMetrics>
#include <QTimerEvent>
#include <QUndoStack>
#include <QWheelEvent>

using namespace MGrids;

namespace {

using namespace DemoTest;

class DemoSession : public DemoForm {
 protected:
  // The demo's grid at its largest, so that it scrolls.
  void Enlarge() {
    Form.SpinEdit1->setValue(29);
    Form.SpinEdit2->setValue(29);
  }

  void Key(Qt::Key Which, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(&Grid(), Which, Modifiers);
  }

  // Every expiry of the grid's mouse timer, as the event loop would deliver
  // it; the timer runs only while the button is held.
  void TickMouseTimer(int Ticks) {
    const auto Timers = QAbstractEventDispatcher::instance()->registeredTimers(&Grid());
    ASSERT_EQ(Timers.size(), 1);
    for (int I = 0; I < Ticks; ++I) {
      QTimerEvent Expiry(Timers[0].timerId);
      QApplication::sendEvent(&Grid(), &Expiry);
    }
  }

  // The pointer moved with the left button held, as a drag moves it.
  void MoveHeld(QPoint To) {
    QMouseEvent Move(QEvent::MouseMove, To, Viewport()->mapToGlobal(To), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Viewport(), &Move);
  }

  void Wheel(int Notches, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    const QPoint At = CenterOf(2, 2);
    QWheelEvent Event(At, Viewport()->mapToGlobal(At), QPoint(), QPoint(0, -120 * Notches), Qt::NoButton,
                      Modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Viewport(), &Event);
  }
};

TEST_F(DemoSession, EscapeAfterTypingPutsBackTheTextAndLeavesNothingToUndo) {
  Grid().SetCells(2, 2, QStringLiteral("kept"));
  const int Steps = Form.UndoStack->count();
  Press({2, 2});
  Key(Qt::Key_F2);
  ASSERT_TRUE(Grid().EditorMode());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" and more"));
  EXPECT_EQ(Grid().Cells(2, 2), QStringLiteral("kept and more"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(Grid().EditorMode());
  EXPECT_EQ(Grid().Cells(2, 2), QStringLiteral("kept"));
  EXPECT_EQ(Form.UndoStack->count(), Steps);
}

TEST_F(DemoSession, TypedAmpersandsShowAsTyped) {
  Press({2, 2});
  Key(Qt::Key_F2);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("R&D && x"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Grid().Cells(2, 2), QStringLiteral("R&D && x"));
  EXPECT_EQ(Grid().Row(), 3) << "Enter moves down";
  // The ink is as wide as the whole text, ampersands included.
  Grid().repaint();
  const QImage Image = Picture();
  const TRect R = Grid().CellRect(2, 2);
  const auto Ink = InkColumns(Image, R, Image.pixelColor(R.Left + 1, R.Bottom - 2));
  ASSERT_TRUE(Ink);
  const int Typed = QFontMetrics(Grid().font()).horizontalAdvance(QStringLiteral("R&D && x"));
  EXPECT_NEAR(Ink->second - Ink->first + 1, Typed, 3);
}

TEST_F(DemoSession, ABlockGrowsByShiftKeysAndCopiesAsTheButtonDoes) {
  Grid().SetCells(1, 1, QStringLiteral("a"));
  Grid().SetCells(3, 3, QStringLiteral("z"));
  Drag({1, 1}, {2, 2});
  EXPECT_EQ(Grid().Selection(), MakeGridRect(1, 1, 2, 2));
  EXPECT_FALSE(Grid().EditorMode()) << "a drag from the current cell selects";
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(Grid().Selection(), MakeGridRect(1, 1, 3, 3));
  EXPECT_EQ(Grid().Col(), 1);
  EXPECT_EQ(Grid().Row(), 1);
  Key(Qt::Key_C, Qt::ControlModifier);
  const QString ByKeys = QGuiApplication::clipboard()->text();
  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(Form.CopyButton, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), ByKeys);
  EXPECT_EQ(ByKeys, QStringLiteral("a\t\t\n\t\t\n\t\tz\n"));
}

TEST_F(DemoSession, HoldingThePointerBelowTheGridScrollsAndGrowsTheSelection) {
  Enlarge();
  const QPoint Below(CenterOf(2, 1).x(), Viewport()->height() + 30);
  QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, CenterOf(2, 1));
  MoveHeld(Below);
  // One row a tick, until the last row is in the selection and in view.
  TickMouseTimer(40);
  EXPECT_EQ(Grid().Selection(), MakeGridRect(2, 1, 2, 28));
  EXPECT_GT(Grid().TopRow(), 1) << "the view follows the growing selection";
  EXPECT_EQ(Grid().Col(), 2);
  EXPECT_EQ(Grid().Row(), 1);
  QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, Below);
  EXPECT_EQ(Grid().Selection(), MakeGridRect(2, 1, 2, 28));
}

TEST_F(DemoSession, ADragAcrossAnAreaSelectsTheWholeArea) {
  Grid().MergeCells(2, 2, 3, 4);
  Drag({1, 1}, {2, 2});
  EXPECT_EQ(Grid().Selection(), MakeGridRect(1, 1, 3, 4));
  EXPECT_EQ(Grid().Col(), 1);
  EXPECT_EQ(Grid().Row(), 1);
}

TEST_F(DemoSession, ADragOutOfTheWindowKeepsTheBlockToTheNearestCell) {
  // Over the last cells, then out below the grid and beyond its last
  // column: the block ends at the last cells, never flips to the headings.
  const TRect Last = Grid().CellRect(4, 4);
  const QPoint Outside(Last.Right + 40, Viewport()->height() + 40);
  QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, CenterOf(2, 2));
  MoveHeld(CenterOf(4, 4));
  MoveHeld(Outside);
  QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, Outside);
  EXPECT_EQ(Grid().Selection(), MakeGridRect(2, 2, 4, 4));
  EXPECT_EQ(Grid().Col(), 2);
  EXPECT_EQ(Grid().Row(), 2);
}

TEST_F(DemoSession, TheFirstPressIntoAWindowThatIsNotActiveSelects) {
  QWidget Other;
  Other.resize(200, 100);
  Other.show();
  Other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
  ASSERT_FALSE(Form.isActiveWindow());
  Press({3, 3});
  EXPECT_EQ(Grid().Col(), 3);
  EXPECT_EQ(Grid().Row(), 3);
}

TEST_F(DemoSession, TheWheelScrollsTheViewAndTheCurrentCellStays) {
  Enlarge();
  Press({2, 2});
  Wheel(1);
  EXPECT_EQ(Grid().TopRow(), 4) << "three rows a notch";
  Wheel(1, Qt::ShiftModifier);
  EXPECT_EQ(Grid().LeftCol(), 4) << "sideways with Shift";
  EXPECT_EQ(Grid().Col(), 2);
  EXPECT_EQ(Grid().Row(), 2);
}

}  // namespace
