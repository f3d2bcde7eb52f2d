// The demo form end to end, used as a person would: mouse drags over the
// grid, button clicks, the memo and the spin edits.

#include "Artifacts.h"
#include "DemoFixture.h"

#include <QFile>

using namespace MGrids;

namespace {

using namespace DemoTest;

TEST_F(DemoForm, StartsWithTheResourceSettingsAsASpreadsheetAndNothingMarked) {
  EXPECT_EQ(Grid().Options(),
            (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSizing, goColSizing,
                          goEditing, goRangeSelect, goColMoving, goRowMoving}));
  EXPECT_TRUE(Grid().SpreadsheetBehaviour());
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

TEST_F(DemoForm, DraggedBlockIsSelectedMergedAndTakesTheMemoText) {
  Drag({1, 2}, {3, 3});
  EXPECT_EQ(Grid().Selection(), MakeGridRect(1, 2, 3, 3));
  const QImage Image = Picture();
  // The cell the drag started on is the current one, drawn with its focus;
  // the rest of the block is highlighted and nothing beside it.
  for (int Col = 2; Col <= 4; ++Col) {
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

  QTest::mouseClick(Form.Button2, Qt::LeftButton);
  EXPECT_FALSE(Grid().GetMergedInfo(2, 3, Info)) << "Split Cells splits the selected area";
}

TEST_F(DemoForm, PressingAnAreaSelectsItShowsItsAlignmentAndTheRadioGroupsChangeIt) {
  Grid().MergeCells(2, 2, 4, 3);
  Grid().SetCells(2, 2, QStringLiteral("Hi"));
  Press({3, 3});
  EXPECT_EQ(Grid().Selection(), MakeGridRect(2, 2, 4, 3));
  EXPECT_EQ(Form.RadioGroup1->ItemIndex(), 0) << "TOP";
  EXPECT_EQ(Form.RadioGroup2->ItemIndex(), 0) << "LEFT";

  const TRect Area{Grid().CellRect(2, 2).Left, Grid().CellRect(2, 2).Top, Grid().CellRect(4, 3).Right,
                   Grid().CellRect(4, 3).Bottom};
  // The area's own background, taken where no text reaches.
  const auto Ink = [&] {
    Grid().repaint();
    const QImage Image = Picture();
    return InkColumns(Image, Area, Image.pixelColor(Area.Left + 3, Area.Bottom - 4));
  };
  const auto LeftInk = Ink();
  ASSERT_TRUE(LeftInk);
  EXPECT_LT(LeftInk->second, (Area.Left + Area.Right) / 2) << "top-left text sits in the left half";

  ChooseRadio(Form.RadioGroup1, 1);
  ChooseRadio(Form.RadioGroup2, 2);
  EXPECT_EQ(Form.CellAlignment(3, 3), TO_CENTERRIGHT);
  const auto RightInk = Ink();
  ASSERT_TRUE(RightInk);
  EXPECT_GT(RightInk->first, (Area.Left + Area.Right) / 2) << "right-aligned text sits in the right half";
  EXPECT_GE(RightInk->second, Area.Right - 12);

  // Another cell shows its own alignment, and coming back shows the area's.
  Press({1, 4});
  EXPECT_EQ(Form.RadioGroup2->ItemIndex(), 3) << "EDITCONTROL";
  Press({2, 2});
  EXPECT_EQ(Form.RadioGroup1->ItemIndex(), 1) << "CENTER";
  EXPECT_EQ(Form.RadioGroup2->ItemIndex(), 2) << "RIGHT";
}

// A cell format's alignment shows in the demo too, in the fixed row as in
// the scrolled cells, until the form's own alignment is chosen for a block.
TEST_F(DemoForm, ACellFormatsAlignmentShowsUnlessTheFormAlignsTheBlock) {
  for (const TGridCoord Cell : {TGridCoord{2, 0}, TGridCoord{3, 4}}) {
    Grid().SetCells(Cell.X, Cell.Y, QStringLiteral("ab"));
    TCellFormat Right;
    Right.HorizontalAlignment = Qt::AlignRight;
    Grid().SetCellFormat(Cell.X, Cell.Y, Right);
    const TRect R = Grid().CellRect(Cell.X, Cell.Y);
    // The text is dark on a light ground, which in the fixed row shades.
    const auto Ink = [&] {
      Grid().repaint();
      const QImage Image = Picture();
      std::optional<std::pair<int, int>> Span;
      for (int X = R.Left + 3; X < R.Right - 3; ++X)
        for (int Y = R.Top + 3; Y < R.Bottom - 3; ++Y)
          if (Image.pixelColor(X, Y).lightness() < 96)
            Span = Span ? std::pair{std::min(Span->first, X), std::max(Span->second, X)} : std::pair{X, X};
      return Span;
    };
    const auto Formatted = Ink();
    ASSERT_TRUE(Formatted);
    EXPECT_GT(Formatted->first, (R.Left + R.Right) / 2) << Cell.X << "," << Cell.Y;
    if (Cell.Y == 0) continue;
    Press(Cell);
    ChooseRadio(Form.RadioGroup2, 0);
    // Away from the cell, so that its text is not drawn highlighted.
    Press({1, 1});
    const auto Chosen = Ink();
    ASSERT_TRUE(Chosen);
    EXPECT_LT(Chosen->second, (R.Left + R.Right) / 2) << "the form's left alignment wins";
  }
}

TEST_F(DemoForm, TheHeadingsNameTheColumnsAndRowsAsTheCellsTextWouldShowIt) {
  // The demo's heading for column 2 ("B") and row 3 ("3") look exactly as
  // the same texts typed into the heading cells and centred.
  Grid().repaint();
  const QImage Named = Picture();
  const TRect Column = Grid().CellRect(2, 0);
  const TRect Row = Grid().CellRect(0, 3);
  TForm1 Typed;
  Typed.resize(Form.size());
  Typed.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Typed));
  Typed.MStringGrid1->SetCells(2, 0, QStringLiteral("B"));
  Typed.MStringGrid1->SetCells(0, 3, QStringLiteral("3"));
  Typed.StoreAlignment(MakeGridRect(2, 0, 2, 0), TO_CENTERCENTER);
  Typed.StoreAlignment(MakeGridRect(0, 3, 0, 3), TO_CENTERCENTER);
  Typed.MStringGrid1->repaint();
  const QImage Expected = Typed.MStringGrid1->viewport()->grab().toImage();
  for (const TRect& R : {Column, Row}) {
    const QRect Cell(R.Left, R.Top, R.Width(), R.Height());
    EXPECT_EQ(Named.copy(Cell), Expected.copy(Cell));
    EXPECT_TRUE(InkColumns(Named, R, Named.pixelColor(R.Left + 2, R.Top + 2))) << "the heading is not empty";
  }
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

TEST_F(DemoForm, TheSpinEditsFollowTheGridThroughUndoAndRedo) {
  // A merge is an undo step whose undo brings back the grid as it was then,
  // counts included.
  Grid().MergeCells(1, 1, 2, 2);
  Form.SpinEdit1->setValue(10);
  Form.SpinEdit4->setValue(2);
  ASSERT_EQ(Grid().ColCount(), 10);
  ASSERT_EQ(Grid().FixedRows(), 2);
  const auto ExpectInStep = [&] {
    EXPECT_EQ(Form.SpinEdit1->value(), Grid().ColCount());
    EXPECT_EQ(Form.SpinEdit2->value(), Grid().RowCount());
    EXPECT_EQ(Form.SpinEdit3->value(), Grid().FixedCols());
    EXPECT_EQ(Form.SpinEdit4->value(), Grid().FixedRows());
  };
  while (Form.UndoStack->canUndo()) {
    QTest::mouseClick(Form.UndoButton, Qt::LeftButton);
    ExpectInStep();
  }
  EXPECT_EQ(Grid().ColCount(), 5);
  EXPECT_EQ(Form.SpinEdit1->value(), 5);
  while (Form.UndoStack->canRedo()) {
    QTest::mouseClick(Form.RedoButton, Qt::LeftButton);
    ExpectInStep();
  }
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
