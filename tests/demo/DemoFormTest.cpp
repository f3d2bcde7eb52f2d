// The demo form end to end, used as a person would: mouse drags over the
// grid, button clicks, the memo and the spin edits.

#include "Artifacts.h"
#include "Unit1.h"

#include "platform/Colors.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include <optional>

using namespace MGrids;

namespace {

class DemoForm : public testing::Test {
 protected:
  void SetUp() override {
    Platform::SetApplicationExceptionHandler(
        [this](const std::exception& E) { Shown = QString::fromUtf8(E.what()); });
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  }
  void TearDown() override { Platform::SetApplicationExceptionHandler({}); }

  TMStringGrid& Grid() { return *Form.MStringGrid1; }
  QWidget* Viewport() { return Grid().viewport(); }
  QPoint CenterOf(int ACol, int ARow) {
    const TRect R = Grid().CellRect(ACol, ARow);
    return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
  }

  void Drag(TGridCoord From, TGridCoord To) {
    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, CenterOf(From.X, From.Y));
    const QPoint Target = CenterOf(To.X, To.Y);
    QMouseEvent Move(QEvent::MouseMove, Target, Viewport()->mapToGlobal(Target), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Viewport(), &Move);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, Target);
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

TEST_F(DemoForm, StartsWithTheResourceSettingsAndNothingMarked) {
  EXPECT_EQ(Grid().Options(), (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
                                            goRowSizing, goColSizing, goEditing}));
  const std::vector<int> Widths{64, 80, 58, 64, 64};
  for (int I = 0; I < 5; ++I) EXPECT_EQ(Grid().ColWidths(I), Widths[static_cast<std::size_t>(I)]);
  const QImage Image = Picture();
  // The grid's own current cell (1, 1) shows as selected; no other cell is
  // marked.
  for (int Col = 1; Col < 5; ++Col)
    for (int Row = 1; Row < 5; ++Row) {
      if (Col == Grid().Col() && Row == Grid().Row()) continue;
      const TRect R = Grid().CellRect(Col, Row);
      EXPECT_NE(Image.pixelColor(R.Left + 2, R.Top + 2), Highlight()) << Col << "," << Row;
    }
  QTest::mouseClick(Form.Button1, Qt::LeftButton);
  TMrgedCellInfo Info;
  for (int Col = 0; Col < 5; ++Col)
    for (int Row = 0; Row < 5; ++Row) EXPECT_FALSE(Grid().GetMergedInfo(Col, Row, Info)) << Col << "," << Row;
}

TEST_F(DemoForm, DraggedBlockIsHighlightedAndMergedAndTakesTheMemoText) {
  Drag({1, 1}, {3, 2});
  EXPECT_EQ(Form.GridRect, MakeGridRect(1, 1, 3, 2));
  QImage Image = Picture();
  for (int Col = 1; Col <= 4; ++Col) {
    const TRect R = Grid().CellRect(Col, 1);
    EXPECT_EQ(Image.pixelColor(R.Left + 2, R.Top + 2) == Highlight(), Col <= 3) << "column " << Col;
  }

  QTest::mouseClick(Form.Button1, Qt::LeftButton);
  TMrgedCellInfo Info;
  ASSERT_TRUE(Grid().GetMergedInfo(2, 2, Info));
  EXPECT_EQ(Info.MergedRect, MakeGridRect(1, 1, 3, 2));

  Form.Memo1->setPlainText(QStringLiteral("Hello"));
  QTest::mouseClick(Form.Button3, Qt::LeftButton);
  for (TGridCoord Cell : {TGridCoord{1, 1}, TGridCoord{3, 2}})
    EXPECT_EQ(Grid().Cells(Cell.X, Cell.Y), "Hello");
  EXPECT_EQ(Grid().Cells(1, 3), QString());
}

TEST_F(DemoForm, PressingAnAreaShowsItsAlignmentAndTheRadioGroupsChangeIt) {
  Grid().MergeCells(1, 1, 3, 2);
  Grid().SetCells(1, 1, QStringLiteral("Hi"));
  Press({2, 2});
  EXPECT_EQ(Form.GridRect, MakeGridRect(1, 1, 3, 2));
  EXPECT_EQ(Form.RadioGroup1->ItemIndex(), 0) << "TOP";
  EXPECT_EQ(Form.RadioGroup2->ItemIndex(), 0) << "LEFT";

  const TRect Area{Grid().CellRect(1, 1).Left, Grid().CellRect(1, 1).Top, Grid().CellRect(3, 2).Right,
                   Grid().CellRect(3, 2).Bottom};
  Grid().repaint();
  const auto LeftInk = InkColumns(Picture(), Area, Highlight());
  ASSERT_TRUE(LeftInk);
  EXPECT_LT(LeftInk->second, (Area.Left + Area.Right) / 2) << "top-left text sits in the left half";

  ChooseRadio(Form.RadioGroup1, 1);
  ChooseRadio(Form.RadioGroup2, 2);
  EXPECT_EQ(Form.CellAlignment(2, 2), TO_CENTERRIGHT);
  Grid().repaint();
  const auto RightInk = InkColumns(Picture(), Area, Highlight());
  ASSERT_TRUE(RightInk);
  EXPECT_GT(RightInk->first, (Area.Left + Area.Right) / 2) << "right-aligned text sits in the right half";
  EXPECT_GE(RightInk->second, Area.Right - 12);
}

TEST_F(DemoForm, ChangingTheColumnCountClearsAreasAndLowersTheFixedColumns) {
  Grid().MergeCells(1, 1, 2, 2);
  Form.SpinEdit3->setValue(3);
  ASSERT_EQ(Grid().FixedCols(), 3);
  Form.SpinEdit1->setValue(3);
  TMrgedCellInfo Info;
  EXPECT_FALSE(Grid().GetMergedInfo(1, 1, Info));
  EXPECT_EQ(Grid().ColCount(), 3);
  EXPECT_EQ(Form.SpinEdit3->value(), 2);
  EXPECT_EQ(Form.SpinEdit3->maximum(), 2);
  EXPECT_EQ(Grid().FixedCols(), 2);
}

TEST_F(DemoForm, ARefusedFixedCountShowsTheGridsMessageAndTheFormGoesOn) {
  Form.SpinEdit3->setMaximum(30);
  Form.SpinEdit3->setValue(5);
  EXPECT_EQ(Shown, QStringLiteral("Fixed column count must be less than column count"));
  EXPECT_EQ(Grid().FixedCols(), 1);
  Form.SpinEdit3->setValue(2);
  EXPECT_EQ(Grid().FixedCols(), 2);
}

TEST_F(DemoForm, ScreenshotOfAMergedTextedHighlightedArea) {
  Drag({1, 1}, {3, 2});
  QTest::mouseClick(Form.Button1, Qt::LeftButton);
  Form.Memo1->setPlainText(QStringLiteral("Merged\nand texted"));
  QTest::mouseClick(Form.Button3, Qt::LeftButton);
  ChooseRadio(Form.RadioGroup1, 1);
  ChooseRadio(Form.RadioGroup2, 1);
  Grid().SetCells(4, 3, QStringLiteral("plain"));
  const QString Path = MGridsTest::SaveScreenshot(Form.grab().toImage(), QStringLiteral("demo-form"));
  EXPECT_TRUE(QFile::exists(Path));
}

}  // namespace
