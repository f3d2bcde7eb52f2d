// The demo's clipboard and undo buttons, and the spreadsheet keys it turns
// on, used as a person would.

#include "Counters.h"
#include "DemoFixture.h"

#include <QClipboard>
#include <QMimeData>
#include <QUndoStack>

using namespace MGrids;

namespace {

using namespace DemoTest;

// The drag from (2,2) to (1,1) selects rows 1 and 2, including the area merged over (1,2) and
// (2,2). The copy gives "m" once and leaves the covered cell empty. Pasting at (3,3) shifts
// everything by two, rebuilding the area over (3,4) to (4,4). An empty Shown means no exception
// reached the fixture's handler.
TEST_F(DemoForm, CopyTakesTheSelectionAndPastePutsItAtThePressedCell) {
  Grid().SetCells(1, 1, QStringLiteral("a"));
  Grid().SetCells(2, 1, QStringLiteral("b"));
  Grid().MergeCells(1, 2, 2, 2);
  Grid().SetCells(1, 2, QStringLiteral("m"));
  Drag({2, 2}, {1, 1});
  QTest::mouseClick(Form.CopyButton, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\tb\nm\t\n"));

  Press({3, 3});
  QTest::mouseClick(Form.PasteButton, Qt::LeftButton);
  EXPECT_EQ(Shown, QString());
  EXPECT_EQ(Grid().Cells(3, 3), QStringLiteral("a"));
  EXPECT_EQ(Grid().Cells(4, 3), QStringLiteral("b"));
  EXPECT_EQ(Grid().MergedAreaAt(4, 4), MakeGridRect(3, 4, 4, 4));
  EXPECT_EQ(Grid().Cells(4, 4), QStringLiteral("m"));
}

// The pasted HTML holds no table, so the paste fails with an exception, and the fixture's handler
// puts its message into Shown.
TEST_F(DemoForm, PastingWhatHoldsNoCellsShowsWhy) {
  auto* Data = new QMimeData;
  Data->setHtml(QStringLiteral("<p>no table here</p>"));
  QGuiApplication::clipboard()->setMimeData(Data);
  Press({2, 2});
  QTest::mouseClick(Form.PasteButton, Qt::LeftButton);
  EXPECT_EQ(Shown, QStringLiteral("The HTML holds no table"));
}

// The buttons follow the stack: both start disabled on an empty stack, and Undo turns on after a
// push and off again once nothing is left to undo.
TEST_F(DemoForm, UndoAndRedoButtonsWorkTheGridsUndoStack) {
  ASSERT_EQ(Grid().UndoStack(), Form.UndoStack);
  EXPECT_FALSE(Form.UndoButton->isEnabled());
  EXPECT_FALSE(Form.RedoButton->isEnabled());
  int Undone = 0, Redone = 0;
  Form.UndoStack->push(new MGridsTest::CountingCommand(Undone, Redone));
  EXPECT_TRUE(Form.UndoButton->isEnabled());
  QTest::mouseClick(Form.UndoButton, Qt::LeftButton);
  EXPECT_EQ(Undone, 1);
  EXPECT_FALSE(Form.UndoButton->isEnabled());
  QTest::mouseClick(Form.RedoButton, Qt::LeftButton);
  EXPECT_EQ(Redone, 2);  // once when pushed, once by the button
}

// Because the demo turns the spreadsheet keys on, Ctrl+C copies the pressed cell (2,3) as
// "typed\n", and Ctrl+V pastes it into (3,1).
TEST_F(DemoForm, TheGridTakesTheClipboardKeys) {
  Grid().SetCells(2, 3, QStringLiteral("typed"));
  Press({2, 3});
  QTest::keyClick(&Grid(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("typed\n"));
  Press({3, 1});
  QTest::keyClick(&Grid(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Grid().Cells(3, 1), QStringLiteral("typed"));
}

}  // namespace
