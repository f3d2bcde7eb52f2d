// The demo's zoom line and the fitting of a column by a double click, as a
// person uses them: the slider, the percentage and the reset button zoom
// the grid, the controls follow the grid's own zoom keys and wheel, and a
// double click on a column's line in the heading row fits the column.

#include "DemoFixture.h"
#include "ZoomControl.h"

#include <QWheelEvent>

namespace {

using namespace DemoTest;

using DemoZoom = DemoForm;

TEST_F(DemoZoom, TheControlsZoomTheGridAndFollowItsKeysAndWheel) {
  ASSERT_TRUE(Form.ZoomControl->isVisible());
  EXPECT_EQ(Form.ZoomControl->PercentEdit->value(), 100);
  Form.ZoomControl->Slider->setValue(200);
  EXPECT_EQ(Grid().Zoom(), 200);
  EXPECT_EQ(Form.ZoomControl->PercentEdit->value(), 200);

  const QPointF Pos = CenterOf(2, 2);
  QWheelEvent Wheel(Pos, Viewport()->mapToGlobal(Pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Viewport(), &Wheel);
  EXPECT_EQ(Grid().Zoom(), 175);
  EXPECT_EQ(Form.ZoomControl->Slider->value(), 175);
  EXPECT_EQ(Form.ZoomControl->PercentEdit->value(), 175);

  Grid().setFocus();
  QTest::keyClick(&Grid(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(Form.ZoomControl->PercentEdit->value(), 200);

  QTest::mouseClick(Form.ZoomControl->ResetButton, Qt::LeftButton);
  EXPECT_EQ(Grid().Zoom(), 100);
  EXPECT_EQ(Form.ZoomControl->Slider->value(), 100);
  EXPECT_TRUE(Shown.isEmpty()) << Shown.toStdString();
}

TEST_F(DemoZoom, ADoubleClickOnAColumnsLineFitsItAndUndoTakesItBack) {
  Grid().SetCells(2, 3, QStringLiteral("a text far wider than the column it is in"));
  const int Before = Grid().ColWidths(2);
  const TRect Heading = Grid().CellRect(2, 0);
  // The column's line lies just after its heading cell.
  QTest::mouseDClick(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(Heading.Right, Heading.Top + 5));
  const int Fitted = Grid().ColWidths(2);
  EXPECT_GT(Fitted, Before);
  EXPECT_GE(Fitted, Grid().fontMetrics().horizontalAdvance(Grid().Cells(2, 3)));
  QTest::mouseClick(Form.UndoButton, Qt::LeftButton);
  EXPECT_EQ(Grid().ColWidths(2), Before);
  EXPECT_TRUE(Shown.isEmpty()) << Shown.toStdString();
}

}  // namespace
