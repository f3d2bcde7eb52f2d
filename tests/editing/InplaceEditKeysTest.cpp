// Which keys the in-place editor keeps for its text and which it hands to
// the grid, and how it guards the text when the grid forbids changes.

#include "EditingGrid.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QWheelEvent>

namespace {

using namespace EditingTest;
using MGrids::goAlwaysShowEditor;
using MGrids::goTabs;

class EditorKeys : public EditingFixture {
 protected:
  // Opens the editor on the cell with Text and the caret at its end.
  void EditCell(int ACol, int ARow, const QString& Text) {
    // The text is written and the cell made current before F2, so the editor opens loaded with
    // this text. ASSERT_TRUE inside a void helper returns only from the helper, so a test whose
    // editor fails to open still runs its next lines.
    Grid->SetCells(ACol, ARow, Text);
    Grid->SetCol(ACol);
    Grid->SetRow(ARow);
    Press(Qt::Key_F2);
    ASSERT_TRUE(EditorShown());
  }
  void CaretTo(int Position) {
    QTextCursor Cursor = Editor()->textCursor();
    // setPosition with its default move mode drops any selection, so the caret ends alone at
    // Position and the arrow keys see a plain caret.
    Cursor.setPosition(Position);
    Editor()->setTextCursor(Cursor);
  }
};

TEST_F(EditorKeys, LeftAndRightLeaveTheEditorAtTheTextEndsOnlyWhenItAlwaysShows) {
  struct TCase {
    bool AlwaysShow;
    QString Text;
    int Caret;
    Qt::Key Key;
    TGridCoord Expected;
  };
  // With goAlwaysShowEditor off, Right at the end of "abc" (caret 3) keeps the grid on column 2.
  // With it on, Right moves to column 3 and Left at caret 0 moves to column 1. A caret inside the
  // text (1) leaves the column as it is. Caret 5 in the two-line "ab\ncd" is the text's end, yet
  // the cell stays at column 2.
  const TCase Cases[] = {
      {false, "abc", 3, Qt::Key_Right, {2, 2}},   {false, "abc", 0, Qt::Key_Left, {2, 2}},
      {true, "abc", 3, Qt::Key_Right, {3, 2}},    {true, "abc", 0, Qt::Key_Left, {1, 2}},
      {true, "abc", 1, Qt::Key_Right, {2, 2}},    {true, "abc", 1, Qt::Key_Left, {2, 2}},
      {true, "ab\ncd", 5, Qt::Key_Right, {2, 2}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "always " << Case.AlwaysShow << ", " << Case.Text.toStdString()
                                    << " caret " << Case.Caret);
    // The option is set anew in each case because the grid carries over from the case before, and
    // EditCell then puts the grid back on cell 2,2 wherever the last key moved it.
    Grid->SetOptions(Case.AlwaysShow ? Grid->Options() + goAlwaysShowEditor
                                     : Grid->Options() - goAlwaysShowEditor);
    EditCell(2, 2, Case.Text);
    CaretTo(Case.Caret);
    Press(Case.Key);
    EXPECT_EQ(TGridCoord(Grid->Col(), Grid->Row()), Case.Expected);
  }
}

TEST_F(EditorKeys, UpAndDownAlwaysMoveInTheGrid) {
  EditCell(2, 2, QStringLiteral("one\ntwo"));
  // The caret sits on the first of two text lines, so Down has a line below it in the text, and
  // the grid still moves to row 3.
  CaretTo(1);
  Press(Qt::Key_Down);
  EXPECT_EQ(Grid->Row(), 3);
  // Row 3 gets its own editor with one line, so Up is tested from a fresh editor.
  EditCell(2, 3, QStringLiteral("x"));
  Press(Qt::Key_Up);
  EXPECT_EQ(Grid->Row(), 2);
}

TEST_F(EditorKeys, EnterTogglesSelectionWithoutBreakingTheLineAndCtrlEnterBreaksIt) {
  Grid->SetOptions(Grid->Options() + goAlwaysShowEditor);
  EditCell(1, 1, QStringLiteral("abc"));
  // With the editor always shown, the first Return selects the whole text (0..3) and the second
  // collapses the selection to a caret at 3. Neither adds a line break. Only Ctrl+Return breaks
  // the line, and "d" then goes on the new line.
  Press(Qt::Key_Return);
  EXPECT_EQ(EditorSelection(), std::make_pair(0, 3));
  Press(Qt::Key_Return);
  EXPECT_EQ(EditorSelection(), std::make_pair(3, 3));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("abc"));
  Press(Qt::Key_Return, Qt::ControlModifier);
  Type(QStringLiteral("d"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("abc\nd"));
}

TEST_F(EditorKeys, RefusedChangesLeaveTheTextAloneAndCopyingStillWorks) {
  EditCell(1, 1, QStringLiteral("keep"));
  // CanModify is replaced after the editor is already open, so the refusal is checked on an open
  // editor. The clipboard is filled so that the paste cases have text to insert, and selectAll
  // makes every key below act on the whole "keep".
  Grid->CanModify = [] { return false; };
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  Editor()->selectAll();
  struct TCase {
    const char* Name;
    std::function<void()> Action;
  };
  const TCase Cases[] = {
      {"typing", [&] { Type(QStringLiteral("z")); }},
      {"a space", [&] { Type(QStringLiteral(" ")); }},
      {"a digit and a sign", [&] { Type(QStringLiteral("7-")); }},
      {"Backspace", [&] { Press(Qt::Key_Backspace); }},
      {"Delete", [&] { Press(Qt::Key_Delete); }},
      {"Shift+Insert", [&] { Press(Qt::Key_Insert, Qt::ShiftModifier); }},
      {"Ctrl+V", [&] { Press(Qt::Key_V, Qt::ControlModifier); }},
      {"Ctrl+X", [&] { Press(Qt::Key_X, Qt::ControlModifier); }},
      {"Shift+Delete", [&] { Press(Qt::Key_Delete, Qt::ShiftModifier); }},
      {"paste()", [&] { Editor()->paste(); }},
      {"Ctrl+Enter", [&] { Press(Qt::Key_Return, Qt::ControlModifier); }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The selection is not renewed between cases. Each case must leave both the editor and the
    // cell holding "keep".
    Case.Action();
    EXPECT_EQ(EditorText(), QStringLiteral("keep"));
    EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("keep"));
  }
  // The text is selected again before Ctrl+C. Copying only reads the text, so the refusal does not
  // stop it.
  Editor()->selectAll();
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("keep"));
}

TEST_F(EditorKeys, KeysTheGridRefusesAreNotTyped) {
  // AcceptsKey refuses digits, so typing "a1b2" keeps only "ab".
  Grid->AcceptsKey = [](QChar Key) { return !Key.isDigit(); };
  EditCell(1, 1, QString());
  Type(QStringLiteral("a1b2"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("ab"));
}

TEST_F(EditorKeys, TheGridsKeyPressHandlerChangesWhatIsTyped) {
  // The handler gets the character by reference. Changing it to upper case changes what reaches
  // the cell, so "ab" is stored as "AB".
  Grid->OnKeyPress = [](Platform::TObject*, QChar& Key) { Key = Key.toUpper(); };
  EditCell(1, 1, QString());
  Type(QStringLiteral("ab"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("AB"));
}

TEST_F(EditorKeys, F2RemovesTheSelectionAfterTheGridsKeyEvent) {
  EditCell(1, 1, QStringLiteral("abc"));
  Editor()->selectAll();
  std::pair<int, int> SeenByHandler;
  // The handler records the selection at the moment the grid's OnKeyDown runs. It still sees 0..3,
  // and only after the handler does F2 collapse the selection to a caret at 3.
  Grid->OnKeyDown = [&](Platform::TObject*, Platform::Word&, Platform::TShiftState) {
    SeenByHandler = EditorSelection();
  };
  Press(Qt::Key_F2);
  EXPECT_EQ(SeenByHandler, std::make_pair(0, 3));
  EXPECT_EQ(EditorSelection(), std::make_pair(3, 3));
}

TEST_F(EditorKeys, TabMovesBetweenCellsOnlyWithTabsOn) {
  EditCell(1, 1, QStringLiteral("a"));
  // Without goTabs, Tab moves the focus to Other. The editor hides, but the grid stays in editor
  // mode, so focusing the grid again shows the editor. With goTabs, Tab moves to column 2 and the
  // focus stays on the grid itself.
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Other) << "without goTabs Tab leaves the grid";
  EXPECT_FALSE(EditorShown());
  EXPECT_TRUE(Grid->EditorMode());

  Grid->setFocus();
  Settle();
  ASSERT_TRUE(EditorShown()) << "coming back shows the editor again";
  Grid->SetOptions(Grid->Options() + goTabs);
  Press(Qt::Key_Tab);
  EXPECT_EQ(Grid->Col(), 2);
  EXPECT_EQ(QApplication::focusWidget(), Grid) << "the cell moved; the editor closed";
}

TEST_F(EditorKeys, WheelOverTheEditorMovesTheGrid) {
  EditCell(1, 1, QStringLiteral("a\nb\nc"));
  const QPointF Pos(5, 5);
  // One WHEEL_DELTA step downwards (negative y) is sent to the editor's viewport. It moves the
  // grid from row 1 to row 2 instead of scrolling the three-line text.
  QWheelEvent Wheel(Pos, Editor()->viewport()->mapToGlobal(Pos), QPoint(), QPoint(0, -Platform::WHEEL_DELTA),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Editor()->viewport(), &Wheel);
  EXPECT_EQ(Grid->Row(), 2);
}

TEST_F(EditorKeys, ComposedTextReachesTheGridAndTheEditor) {
  Grid->SetCells(1, 1, QStringLiteral("old"));
  // A committed string sent to the grid while no editor is open opens the editor and replaces
  // "old". A second commit sent to the editor appends to that text, giving "éü".
  QInputMethodEvent Composed;
  Composed.setCommitString(QStringLiteral("é"));
  QApplication::sendEvent(Grid, &Composed);
  Settle();
  ASSERT_TRUE(EditorShown());
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("é"));
  QInputMethodEvent More;
  More.setCommitString(QStringLiteral("ü"));
  QApplication::sendEvent(Editor(), &More);
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("éü"));
}

TEST_F(EditorKeys, KeyUpGoesToTheGridOnly) {
  EditCell(1, 1, QStringLiteral("a"));
  int GridKeyUps = 0;
  Grid->OnKeyUp = [&](Platform::TObject*, Platform::Word&, Platform::TShiftState) { ++GridKeyUps; };
  // The release goes straight to the editor, and the grid's OnKeyUp counts it exactly once.
  QTest::keyRelease(Editor(), Qt::Key_A);
  EXPECT_EQ(GridKeyUps, 1);
}

}  // namespace
