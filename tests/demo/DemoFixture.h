#pragma once
// The demo's main form shown as the active window, and the ways a person
// works it: presses and drags on the grid, clicks on buttons and radio
// buttons, and a look at the grid's pixels.

#include "Printers.h"
#include "Unit1.h"

#include "platform/Colors.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <optional>
#include <utility>

namespace DemoTest {

using namespace MGrids;

class DemoForm : public testing::Test {
 protected:
  void SetUp() override {
    Platform::SetApplicationExceptionHandler(
        [this](const std::exception& E) { Shown = QString::fromUtf8(E.what()); });
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    // As a person's first click would, the form becomes the active window.
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
  }
  void TearDown() override { Platform::SetApplicationExceptionHandler({}); }

  TMStringGrid& Grid() { return *Form.MStringGrid1; }
  QWidget* Viewport() { return Grid().viewport(); }
  QPoint CenterOf(int ACol, int ARow) {
    const TRect R = Grid().CellRect(ACol, ARow);
    return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
  }

  void Drag(TGridCoord From, TGridCoord To) { DragBetween(CenterOf(From.X, From.Y), CenterOf(To.X, To.Y)); }

  // Points are in the grid's client area. AtTarget runs while the button is
  // still held over To.
  void DragBetween(QPoint From, QPoint To, const std::function<void()>& AtTarget = {}) {
    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, From);
    QMouseEvent Move(QEvent::MouseMove, To, Viewport()->mapToGlobal(To), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Viewport(), &Move);
    if (AtTarget) AtTarget();
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, To);
  }

  void Press(TGridCoord Cell) {
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CenterOf(Cell.X, Cell.Y));
  }

  void ChooseRadio(TRadioGroup* Group, int Index) {
    const auto Buttons = Group->findChildren<QRadioButton*>();
    QTest::mouseClick(Buttons.at(Index), Qt::LeftButton);
  }

  QImage Picture() { return Viewport()->grab().toImage(); }

  static QColor Highlight() { return Platform::ToQColor(Platform::ColorToRGB(Platform::clHighlight)); }

  // The horizontal extent of pixels inside R that differ from Background.
  static std::optional<std::pair<int, int>> InkColumns(const QImage& Image, const TRect& R,
                                                       QColor Background) {
    std::optional<std::pair<int, int>> Span;
    for (int X = R.Left + 3; X < R.Right - 3; ++X)
      for (int Y = R.Top + 3; Y < R.Bottom - 3; ++Y)
        if (Image.pixelColor(X, Y) != Background) {
          Span = Span ? std::pair{std::min(Span->first, X), std::max(Span->second, X)} : std::pair{X, X};
        }
    return Span;
  }

  TForm1 Form;
  QString Shown;
};

}  // namespace DemoTest
