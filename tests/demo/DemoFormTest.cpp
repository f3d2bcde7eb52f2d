// The demo form end to end, used as a person would: mouse drags over the
// grid, button clicks, the memo and the spin edits.

#include "Artifacts.h"
#include "DemoFixture.h"

#include <QFile>

using namespace MGrids;

namespace {

using namespace DemoTest;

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
  // From a cell that is not the current one: a press on that one opens the
  // editor.
  Drag({1, 2}, {3, 3});
  EXPECT_EQ(Form.GridRect, MakeGridRect(1, 2, 3, 3));
  QImage Image = Picture();
  for (int Col = 1; Col <= 4; ++Col) {
    const TRect R = Grid().CellRect(Col, 2);
    EXPECT_EQ(Image.pixelColor(R.Left + 2, R.Top + 2) == Highlight(), Col <= 3) << "column " << Col;
  }

  QTest::mouseClick(Form.Button1, Qt::LeftButton);
  TMrgedCellInfo Info;
  ASSERT_TRUE(Grid().GetMergedInfo(2, 3, Info));
  EXPECT_EQ(Info.MergedRect, MakeGridRect(1, 2, 3, 3));

  Form.Memo1->setPlainText(QStringLiteral("Hello"));
  QTest::mouseClick(Form.Button3, Qt::LeftButton);
  for (TGridCoord Cell : {TGridCoord{1, 2}, TGridCoord{3, 3}})
    EXPECT_EQ(Grid().Cells(Cell.X, Cell.Y), "Hello");
  EXPECT_EQ(Grid().Cells(1, 4), QString());
}

TEST_F(DemoForm, PressingAnAreaShowsItsAlignmentAndTheRadioGroupsChangeIt) {
  Grid().MergeCells(2, 2, 4, 3);
  Grid().SetCells(2, 2, QStringLiteral("Hi"));
  Press({3, 3});
  EXPECT_EQ(Form.GridRect, MakeGridRect(2, 2, 4, 3));
  EXPECT_EQ(Form.RadioGroup1->ItemIndex(), 0) << "TOP";
  EXPECT_EQ(Form.RadioGroup2->ItemIndex(), 0) << "LEFT";

  const TRect Area{Grid().CellRect(2, 2).Left, Grid().CellRect(2, 2).Top, Grid().CellRect(4, 3).Right,
                   Grid().CellRect(4, 3).Bottom};
  Grid().repaint();
  const auto LeftInk = InkColumns(Picture(), Area, Highlight());
  ASSERT_TRUE(LeftInk);
  EXPECT_LT(LeftInk->second, (Area.Left + Area.Right) / 2) << "top-left text sits in the left half";

  ChooseRadio(Form.RadioGroup1, 1);
  ChooseRadio(Form.RadioGroup2, 2);
  EXPECT_EQ(Form.CellAlignment(3, 3), TO_CENTERRIGHT);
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
  Drag({1, 2}, {3, 3});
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
