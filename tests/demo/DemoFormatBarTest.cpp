// The demo's format bar as a person uses it: mark a block, make it bold,
// fill it and draw a border around it; the bold button follows the cell.

#include "DemoFixture.h"
#include "FormatBar.h"

#include <QMenu>
#include <QUndoStack>

namespace {

using namespace DemoTest;

// The menu entry of Button captioned Text, as a person picks it.
void Pick(QToolButton* Button, const QString& Text) {
  for (QAction* Action : Button->menu()->actions())
    if (Action->text() == Text) {
      Action->trigger();
      return;
    }
  ADD_FAILURE() << "no entry " << Text.toStdString();
}

using DemoFormatBar = DemoForm;

TEST_F(DemoFormatBar, AMarkedMergedBlockIsMadeBoldFilledAndOutlined) {
  Drag({1, 1}, {2, 2});
  QTest::mouseClick(Form.Button1, Qt::LeftButton);
  ASSERT_EQ(Grid().MergedAreaAt(2, 2), (TGridRect{1, 1, 2, 2}));
  QTest::mouseClick(Form.FormatBar->BoldButton, Qt::LeftButton);
  Pick(Form.FormatBar->FillButton, QStringLiteral("Yellow"));
  Pick(Form.FormatBar->BorderButton, QStringLiteral("Thick Outline"));
  EXPECT_TRUE(Shown.isEmpty()) << Shown.toStdString();

  const TCellFormat Area = Grid().EffectiveCellFormat(2, 2);
  EXPECT_EQ(Area.Bold, true);
  EXPECT_EQ(Area.FillColor, QColor(255, 242, 160));
  for (const auto& Border : Area.Borders) EXPECT_EQ(Border, (TCellBorder{blsThick, Qt::black}));
  EXPECT_TRUE(Grid().EffectiveCellFormat(3, 3).IsEmpty());
  EXPECT_TRUE(Form.FormatBar->BoldButton->isChecked());

  // Away from the selection the fill shows, and the bold button follows.
  Press({3, 3});
  EXPECT_FALSE(Form.FormatBar->BoldButton->isChecked());
  const TRect R = Grid().CellRect(2, 2);
  EXPECT_EQ(Picture().pixelColor((R.Left + R.Right) / 2, R.Bottom - 4), QColor(255, 242, 160));
  Press({1, 1});
  EXPECT_TRUE(Form.FormatBar->BoldButton->isChecked());
}

TEST_F(DemoFormatBar, NoBordersTakesTheOutlineAway) {
  Drag({1, 1}, {3, 2});
  Pick(Form.FormatBar->BorderButton, QStringLiteral("Double Outline"));
  EXPECT_EQ(Grid().EffectiveCellFormat(3, 2).Borders[ceBottom], (TCellBorder{blsDouble, Qt::black}));
  Pick(Form.FormatBar->BorderButton, QStringLiteral("No Borders"));
  for (const auto& Border : Grid().EffectiveCellFormat(3, 2).Borders)
    EXPECT_EQ(Border, (TCellBorder{blsNone, Qt::black}));
}

// Each button is one step a person can take back; the undo button walks the
// cell back through the formats it had, its text untouched.
TEST_F(DemoFormatBar, EachFormattingIsOneUndoStep) {
  Grid().SetCells(2, 1, QStringLiteral("kept"));
  Drag({1, 1}, {3, 2});
  const int StepsBefore = Form.UndoStack->count();
  QTest::mouseClick(Form.FormatBar->BoldButton, Qt::LeftButton);
  Pick(Form.FormatBar->FillButton, QStringLiteral("Green"));
  Pick(Form.FormatBar->BorderButton, QStringLiteral("Thin Outline"));
  ASSERT_EQ(Form.UndoStack->count(), StepsBefore + 3);

  QTest::mouseClick(Form.UndoButton, Qt::LeftButton);
  EXPECT_FALSE(Grid().EffectiveCellFormat(3, 2).Borders[ceBottom].has_value());
  EXPECT_EQ(Grid().EffectiveCellFormat(3, 2).FillColor, QColor(210, 240, 200));
  QTest::mouseClick(Form.UndoButton, Qt::LeftButton);
  EXPECT_FALSE(Grid().EffectiveCellFormat(2, 1).FillColor.has_value());
  EXPECT_EQ(Grid().EffectiveCellFormat(2, 1).Bold, true);
  QTest::mouseClick(Form.UndoButton, Qt::LeftButton);
  EXPECT_TRUE(Grid().EffectiveCellFormat(2, 1).IsEmpty());
  EXPECT_EQ(Grid().Cells(2, 1), QStringLiteral("kept"));

  QTest::mouseClick(Form.RedoButton, Qt::LeftButton);
  EXPECT_EQ(Grid().EffectiveCellFormat(2, 1).Bold, true);
}

}  // namespace
