// The clipboard and undo keys, typed as a person types them: the grid takes
// them only when asked to and while its editor is closed.

#include "ClipboardSupport.h"
#include "Counters.h"
#include "ShownWindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QUndoStack>

namespace ClipboardTest {
namespace {

// Each test starts with a ClipGrid shown in a 420 by 260 window, with editing allowed, cells (1,1)
// to (2,2) holding a, b, c and d, and "before" on the clipboard.
class SpreadsheetKeys : public testing::Test, protected MGridsTest::TShownWindow<ClipGrid> {
 protected:
  SpreadsheetKeys() : TShownWindow({420, 260}) {}

  // goEditing is what lets F2 open the editor in the last test, and the known text "before" lets a
  // test tell an untouched clipboard from a copy.
  void SetUp() override {
    Grid->SetOptions(Grid->Options() + MGrids::goEditing);
    Grid->Fill({1, 1}, {"a\tb", "c\td"});
    // The window must be active before any key is sent, because Press sends to whatever widget
    // holds the focus.
    ASSERT_TRUE(ShowActive());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  }

  // Keys go to the focus widget rather than the grid, so they reach an open editor just as a
  // person's keys would. processEvents lets work posted by the key finish before the checks run.
  static void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
    QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
    QApplication::processEvents();
  }
};

// With the keys off, copy and cut change neither the clipboard nor the cells, and paste writes
// nothing into the empty cell (3,3).
TEST_F(SpreadsheetKeys, AreOffByDefault) {
  EXPECT_FALSE(Grid->SpreadsheetKeys());
  Grid->Select({1, 1, 2, 2});
  Press(Qt::Key_C, Qt::ControlModifier);
  Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("a"));
  Grid->Select({3, 3, 3, 3});
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Grid->Cells(3, 3), QString());
}

// Copying the 2 by 2 block gives one line per row, ending in "\n", with its cells separated by
// tabs, plus an HTML form. Pasting at the single cell (3,3) fills (3,3) to (4,4).
TEST_F(SpreadsheetKeys, CopyCutAndPasteTheSelection) {
  Grid->SetSpreadsheetKeys(true);
  Grid->Select({1, 1, 2, 2});
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\tb\nc\td\n"));
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasHtml());

  Grid->Select({3, 3, 3, 3});
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Grid->Shown({3, 3, 4, 4}), QStringList({"a\tb", "c\td"}));

  // Cutting column 3 of rows 3 and 4 copies "a" and "c" and empties those cells, so the rows read
  // "\tb" and "\td".
  Grid->Select({3, 3, 3, 4});
  Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\nc\n"));
  EXPECT_EQ(Grid->Shown({3, 3, 4, 4}), QStringList({"\tb", "\td"}));
}

TEST_F(SpreadsheetKeys, UndoAndRedoKeysDriveTheUndoStack) {
  Grid->SetSpreadsheetKeys(true);
  // Without a stack the keys do nothing, and nothing breaks.
  Press(Qt::Key_Z, Qt::ControlModifier);
  QUndoStack Stack;
  Grid->SetUndoStack(&Stack);
  int Undone = 0, Redone = 0;
  // push runs each command's redo once, which is why Redone already stands at 2 before any key is
  // pressed.
  Stack.push(new MGridsTest::CountingCommand(Undone, Redone));
  Stack.push(new MGridsTest::CountingCommand(Undone, Redone));
  // The two Ctrl+Z presses undo both commands; Ctrl+Y and Ctrl+Shift+Z are both redo keys, each
  // redoing one step.
  Press(Qt::Key_Z, Qt::ControlModifier);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Undone, 2);
  Press(Qt::Key_Y, Qt::ControlModifier);
  Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Redone, 4);  // two when pushed, two by the keys
  // The grid lets go of Stack before this local is destroyed at the end of the test.
  Grid->SetUndoStack(nullptr);
}

// The grid takes Ctrl+C itself: the window's action bound to the same key never triggers, and cell
// (1,1) is copied as "a\n".
TEST_F(SpreadsheetKeys, WinOverTheWindowsShortcuts) {
  Grid->SetSpreadsheetKeys(true);
  int Triggered = 0;
  QAction Action(&Window);
  Action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  Window.addAction(&Action);
  QObject::connect(&Action, &QAction::triggered, [&] { ++Triggered; });
  Grid->Select({1, 1, 1, 1});
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Triggered, 0);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\n"));
}

TEST_F(SpreadsheetKeys, AnOnKeyDownHandlerMayTakeTheKeyAway) {
  Grid->SetSpreadsheetKeys(true);
  // Setting Key to 0 consumes the key, so no copy happens and the clipboard still holds "before".
  Grid->OnKeyDown = [](Platform::TObject*, Platform::Word& Key, Platform::TShiftState) { Key = 0; };
  Grid->Select({1, 1, 1, 1});
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

// Once F2 has opened the editor on (1,1), Ctrl+C and Ctrl+V belong to the QPlainTextEdit rather
// than to the grid.
TEST_F(SpreadsheetKeys, TheOpenEditorKeepsItsOwnCopyAndPaste) {
  Grid->SetSpreadsheetKeys(true);
  Grid->GoToCell(1, 1, true);
  Press(Qt::Key_F2, Qt::NoModifier);
  ASSERT_TRUE(Grid->EditorMode());
  auto* Editor = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
  ASSERT_NE(Editor, nullptr);
  Editor->selectAll();
  Press(Qt::Key_C, Qt::ControlModifier);
  // The editor's copy: its selected text, not the cell as a row.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a"));

  // Pasted into the editor, a text holding a tab stays one text: cell (1,1) becomes "ax\ty" and
  // (2,1) keeps "b".
  QGuiApplication::clipboard()->setText(QStringLiteral("x\ty"));
  // End moves the caret past the selected "a", so the paste appends to it instead of replacing it.
  Press(Qt::Key_End, Qt::NoModifier);
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Editor->toPlainText(), QStringLiteral("ax\ty"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("ax\ty"));
  EXPECT_EQ(Grid->Cells(2, 1), QStringLiteral("b"));
}

}  // namespace
}  // namespace ClipboardTest
