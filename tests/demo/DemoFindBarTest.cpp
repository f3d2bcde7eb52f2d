// The demo's find bar as a person uses it: Ctrl+F, typing, Enter, F3,
// Shift+F3 and Escape as real keys, every match on screen highlighted,
// Replace all undone by the Undo button.

#include "DemoFixture.h"
#include "FindBar.h"

namespace {

using namespace DemoTest;

// Each test gets a 6 by 8 grid with "kiwi" in three cells and "pear" in (3,2), and starts from the
// current cell (1,1).
class DemoFind : public DemoForm {
 protected:
  void SetUp() override {
    DemoForm::SetUp();
    Grid().SetColCount(6);
    Grid().SetRowCount(8);
    Grid().SetCells(4, 1, QStringLiteral("kiwi"));
    Grid().SetCells(2, 3, QStringLiteral("kiwi"));
    Grid().SetCells(1, 5, QStringLiteral("kiwi tart"));
    Grid().SetCells(3, 2, QStringLiteral("pear"));
    // Starting at (1,1) puts the current cell before every match, so the first search lands on
    // (4,1).
    Press({1, 1});
  }

  // Keys go to the focus widget: the find edit while the bar is open, and the grid after Escape.
  void Key(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Key), Modifiers);
  }
  TGridCoord Current() { return {Grid().Col(), Grid().Row()}; }
  // A pixel of the cell away from its text and lines.
  QColor Inside(const QImage& Image, TGridCoord Cell) {
    const TRect R = Grid().CellRect(Cell.X, Cell.Y);
    return Image.pixelColor(R.Right - 4, R.Bottom - 4);
  }
};

// Matches are visited row by row, so (4,1) in row 1 comes before (2,3) and (1,5). The status names
// the found cell by a letter and a number, so column 4, row 1 reads "D1". Shift+F3 steps back one
// match.
TEST_F(DemoFind, TheFindKeysStepThroughTheMatches) {
  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(Form.FindBar->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), Form.FindBar->FindEdit);
  QTest::keyClicks(Form.FindBar->FindEdit, QStringLiteral("kiwi"));
  Key(Qt::Key_Return);
  EXPECT_EQ(Current(), (TGridCoord{4, 1}));
  EXPECT_EQ(Form.FindBar->Status->text(), QStringLiteral("D1"));
  Key(Qt::Key_F3);
  EXPECT_EQ(Current(), (TGridCoord{2, 3}));
  Key(Qt::Key_F3);
  EXPECT_EQ(Current(), (TGridCoord{1, 5}));
  Key(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Current(), (TGridCoord{2, 3}));

  // Escape hides the bar and gives the focus back to the grid, so the next F3 goes to the grid.
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Form.FindBar->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), &Grid());
  // Closed, F3 still finds the last text again.
  Key(Qt::Key_F3);
  // With the bar closed, F3 searches again for "kiwi" from (2,3) and moves on to (1,5).
  EXPECT_EQ(Current(), (TGridCoord{1, 5}));
  EXPECT_FALSE(Form.FindBar->isVisible());
  EXPECT_TRUE(Shown.isEmpty()) << Shown.toStdString();
}

// Typing alone, without Enter, highlights the matches. Plain comes from (3,2), a cell with text
// that is not a match, and the empty cell (3,3) must look the same.
TEST_F(DemoFind, EveryMatchOnScreenIsHighlightedWhileTheBarIsOpen) {
  Key(Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(Form.FindBar->FindEdit, QStringLiteral("kiwi"));
  const QImage Open = Picture();
  const QColor Plain = Inside(Open, {3, 2});
  for (const TGridCoord Match : {TGridCoord{4, 1}, TGridCoord{2, 3}, TGridCoord{1, 5}})
    EXPECT_NE(Inside(Open, Match), Plain) << Match.X << ", " << Match.Y;
  EXPECT_EQ(Inside(Open, {3, 3}), Plain);

  Key(Qt::Key_Escape);
  const QImage Closed = Picture();
  for (const TGridCoord Match : {TGridCoord{4, 1}, TGridCoord{2, 3}, TGridCoord{1, 5}})
    EXPECT_EQ(Inside(Closed, Match), Plain) << Match.X << ", " << Match.Y;
}

// "(kiwi" leaves a group unclosed. The status explains the error, no cell is highlighted, Enter
// leaves the current cell at (1,1), and nothing reaches the exception handler.
TEST_F(DemoFind, AHalfTypedRegularExpressionSaysWhyAndHighlightsNothing) {
  Key(Qt::Key_F, Qt::ControlModifier);
  QTest::mouseClick(Form.FindBar->RegexBox, Qt::LeftButton);
  Form.FindBar->FindEdit->setFocus();
  QTest::keyClicks(Form.FindBar->FindEdit, QStringLiteral("(kiwi"));
  EXPECT_TRUE(Form.FindBar->Status->text().contains(QStringLiteral("Invalid regular expression")));
  const QImage Shot = Picture();
  EXPECT_EQ(Inside(Shot, {4, 1}), Inside(Shot, {3, 2}));
  Key(Qt::Key_Return);
  EXPECT_EQ(Current(), (TGridCoord{1, 1}));
  EXPECT_TRUE(Shown.isEmpty()) << Shown.toStdString();
}

// Replace all changes every match, including the "kiwi" inside "kiwi tart", and counts 3 cells. It
// is a single undo step, so one click on Undo restores all three.
TEST_F(DemoFind, ReplaceAllIsUndoneByTheUndoButton) {
  Key(Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(Form.FindBar->FindEdit, QStringLiteral("kiwi"));
  QTest::keyClicks(Form.FindBar->ReplaceEdit, QStringLiteral("fig"));
  QTest::mouseClick(Form.FindBar->ReplaceAllButton, Qt::LeftButton);
  EXPECT_EQ(Grid().Cells(4, 1), QStringLiteral("fig"));
  EXPECT_EQ(Grid().Cells(1, 5), QStringLiteral("fig tart"));
  EXPECT_EQ(Form.FindBar->Status->text(), QStringLiteral("Replaced in 3 cells"));
  QTest::mouseClick(Form.UndoButton, Qt::LeftButton);
  EXPECT_EQ(Grid().Cells(4, 1), QStringLiteral("kiwi"));
  EXPECT_EQ(Grid().Cells(2, 3), QStringLiteral("kiwi"));
  EXPECT_EQ(Grid().Cells(1, 5), QStringLiteral("kiwi tart"));
}

// Replace changes only the current match, (4,1), found by Enter, then moves on to the next match,
// (2,3), which stays as it was.
TEST_F(DemoFind, ReplaceChangesTheCurrentMatchAndGoesOn) {
  Key(Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(Form.FindBar->FindEdit, QStringLiteral("kiwi"));
  Key(Qt::Key_Return);
  QTest::keyClicks(Form.FindBar->ReplaceEdit, QStringLiteral("fig"));
  QTest::mouseClick(Form.FindBar->ReplaceButton, Qt::LeftButton);
  EXPECT_EQ(Grid().Cells(4, 1), QStringLiteral("fig"));
  EXPECT_EQ(Grid().Cells(2, 3), QStringLiteral("kiwi"));
  EXPECT_EQ(Current(), (TGridCoord{2, 3}));
}

}  // namespace
