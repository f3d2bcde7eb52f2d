// When the grid shows its editor, where, with which text, and how the text
// reaches the cell: typed keys, F2, Enter, moves of the current cell, merged
// areas, reloads and failing commits.

#include "EditingGrid.h"

#include <gtest/gtest.h>
#include <QClipboard>

#include <stdexcept>

namespace {

using namespace EditingTest;
using MGrids::goAlwaysShowEditor;
using MGrids::goRowSelect;

// This suite only names EditingFixture's tests; the grid is editable and the current cell is (1,
// 1).
class EditorHost : public EditingFixture {};

TEST_F(EditorHost, TypedCharacterReplacesTheTextAndIsCommittedAtOnce) {
  Grid->SetCells(1, 1, QStringLiteral("xyz"));
  std::vector<QString> Committed;
  // Every commit is also checked to go to cell (1, 1).
  Grid->OnSetEditText = [&](Platform::TObject*, int ACol, int ARow, const QString& Value) {
    EXPECT_EQ(TGridCoord(ACol, ARow), TGridCoord(1, 1));
    Committed.push_back(Value);
  };
  Type(QStringLiteral("a"));
  ASSERT_TRUE(EditorShown());
  EXPECT_TRUE(Grid->EditorMode());
  EXPECT_EQ(EditorText(), QStringLiteral("a"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("a"));
  Type(QStringLiteral("bc"));
  // One commit per keystroke, each carrying the whole text so far.
  EXPECT_EQ(Committed, (std::vector<QString>{"a", "ab", "abc"}));
  // The text is in the cell already; Escape takes nothing back.
  Press(Qt::Key_Escape);
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("abc"));
}

TEST_F(EditorHost, FastTypingKeepsItsOrder) {
  // The keys after the one that opened the editor may be waiting already.
  QTest::keyClick(Grid, 'h');
  ASSERT_TRUE(EditorShown());
  QTest::keyClick(Editor(), Qt::Key_E);
  QTest::keyClick(Editor(), Qt::Key_Y);
  Settle();
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("hey"));
}

TEST_F(EditorHost, BackspaceOnTheGridOpensTheEditorAndDeletesTheText) {
  Grid->SetCells(1, 1, QStringLiteral("xyz"));
  // Backspace opens the editor with the text selected and deletes it, and that deletion is
  // committed at once.
  Press(Qt::Key_Backspace);
  ASSERT_TRUE(EditorShown());
  EXPECT_EQ(Grid->Cells(1, 1), QString());
}

TEST_F(EditorHost, DeleteOnTheGridOpensNoEditor) {
  Grid->SetCells(1, 1, QStringLiteral("xyz"));
  Press(Qt::Key_Delete);
  EXPECT_FALSE(Grid->EditorMode());
  EXPECT_FALSE(EditorShown());
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("xyz"));
}

// F2 puts the caret after "xyz" with nothing selected. Enter closes the editor, and a second Enter
// on the grid reopens it with all three characters selected.
TEST_F(EditorHost, F2LeavesTheCaretAtTheEndAndEnterSelectsEverything) {
  Grid->SetCells(1, 1, QStringLiteral("xyz"));
  Press(Qt::Key_F2);
  ASSERT_TRUE(EditorShown());
  EXPECT_EQ(EditorSelection(), std::make_pair(3, 3));
  EXPECT_EQ(Editor()->textCursor().position(), 3);

  Press(Qt::Key_Return);
  EXPECT_FALSE(Grid->EditorMode()) << "Enter in the editor closes it";
  EXPECT_FALSE(EditorShown());
  Press(Qt::Key_Return);
  ASSERT_TRUE(EditorShown());
  EXPECT_EQ(EditorSelection(), std::make_pair(0, 3));
}

TEST_F(EditorHost, RowSelectionNeverShowsTheEditor) {
  Grid->SetOptions(Grid->Options() + goRowSelect);
  Grid->SetCells(1, 1, QStringLiteral("xyz"));
  struct TCase {
    const char* Name;
    std::function<void()> Action;
  };
  const TCase Cases[] = {
      {"F2", [&] { Press(Qt::Key_F2); }},
      {"typing", [&] { Type(QStringLiteral("a")); }},
      {"Enter", [&] { Press(Qt::Key_Return); }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Editor mode is switched off before each case, so each action must turn it on by itself. The
    // text stays "xyz" because no editor ever took the typing.
    Grid->FEditorMode = false;
    Case.Action();
    EXPECT_TRUE(Grid->EditorMode());
    EXPECT_FALSE(EditorShown());
  }
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("xyz"));
}

TEST_F(EditorHost, EditorCoversTheWholeVisibleMergedAreaAndWritesItsTopLeftCell) {
  Grid->MergeCells(1, 1, 2, 3);
  Grid->SetCells(1, 1, QStringLiteral("area"));
  Grid->SetCol(2);
  // The current cell (2, 3) is the bottom-right corner of the area (1, 1)–(2, 3). The editor still
  // covers the whole area and loads its top-left text.
  Grid->SetRow(3);
  Press(Qt::Key_F2);
  ASSERT_TRUE(EditorShown());
  EXPECT_EQ(EditorRect(), (TRect{65, 25, 194, 99}));
  EXPECT_EQ(EditorText(), QStringLiteral("area"));
  Type(QStringLiteral("!"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("area!"));
  EXPECT_EQ(Grid->Cells(2, 3), QStringLiteral("area!")) << "every cell of an area reads its text";
}

TEST_F(EditorHost, MovingTheCurrentCellClosesTheEditorOrCarriesIt) {
  Grid->SetCells(1, 1, QStringLiteral("one"));
  Grid->SetCells(1, 2, QStringLiteral("two"));
  for (const bool AlwaysShow : {false, true}) {
    SCOPED_TRACE(AlwaysShow ? "goAlwaysShowEditor" : "editor on demand");
    // Adding or removing goAlwaysShowEditor lets one loop check both modes on the same grid.
    Grid->SetOptions(AlwaysShow ? Grid->Options() + goAlwaysShowEditor
                                : Grid->Options() - goAlwaysShowEditor);
    Grid->SetRow(1);
    Press(Qt::Key_F2);
    Type(QStringLiteral("+"));
    Press(Qt::Key_Down);
    EXPECT_EQ(Grid->Row(), 2);
    EXPECT_EQ(Grid->EditorMode(), AlwaysShow);
    EXPECT_EQ(EditorShown(), AlwaysShow);
    if (AlwaysShow) {
      EXPECT_EQ(EditorText(), QStringLiteral("two"));
      EXPECT_EQ(EditorRect(), Grid->CellRect(1, 2));
    }
    // "+" was committed into cell (1, 1), making "one+". Writing it back gives the second round
    // the same start.
    Grid->SetCells(1, 1, QStringLiteral("one"));
  }
}

TEST_F(EditorHost, CommitOfTheOldCellComesBeforeTheEditorMoves) {
  Grid->SetOptions(Grid->Options() + goAlwaysShowEditor);
  Press(Qt::Key_F2);
  Type(QStringLiteral("x"));
  Press(Qt::Key_Down);
  Type(QStringLiteral("y"));
  // "x" went to (1, 1) before the editor moved, and "y" to (1, 2), so neither commit landed in the
  // other cell.
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("x"));
  EXPECT_EQ(Grid->Cells(1, 2), QStringLiteral("y"));
}

TEST_F(EditorHost, WritingTheCurrentCellReloadsTheOpenEditor) {
  Press(Qt::Key_F2);
  Grid->SetCells(1, 1, QStringLiteral("from code"));
  EXPECT_EQ(EditorText(), QStringLiteral("from code"));
  // Writing another cell leaves the open editor's text alone.
  Grid->SetCells(2, 1, QStringLiteral("elsewhere"));
  EXPECT_EQ(EditorText(), QStringLiteral("from code"));
}

// A refused commit leaves the typed text with the editor, which offers it
// again when it hides.
TEST_F(EditorHost, AFailingCommitStillHidesTheEditorAndForgetsItsCell) {
  Press(Qt::Key_F2);
  Grid->OnSetEditText = [](Platform::TObject*, int, int, const QString&) {
    throw std::runtime_error("refused");
  };
  // The handler swallows the failure of the commit made while typing. The hide below commits again
  // and throws to its caller.
  Platform::SetApplicationExceptionHandler([](const std::exception&) {});
  Type(QStringLiteral("a"));
  Platform::SetApplicationExceptionHandler({});
  EXPECT_THROW(Grid->HideInplaceEditor(), std::runtime_error);
  EXPECT_FALSE(EditorShown());
  // -1 in both coordinates means the editor holds no cell. Mode stays on, so the editor can open
  // again.
  EXPECT_EQ(Grid->FInplaceCol, -1);
  EXPECT_EQ(Grid->FInplaceRow, -1);
  EXPECT_TRUE(Grid->EditorMode());
}

TEST_F(EditorHost, AFailingCommitWhileTypingReachesTheApplicationHandler) {
  QString Shown;
  Platform::SetApplicationExceptionHandler([&](const std::exception& E) { Shown = E.what(); });
  Grid->OnSetEditText = [](Platform::TObject*, int, int, const QString&) {
    throw std::runtime_error("refused");
  };
  Type(QStringLiteral("a"));
  Platform::SetApplicationExceptionHandler({});
  EXPECT_EQ(Shown, QStringLiteral("refused"));
}

// The editor holds a cell only once it has loaded it: whatever a failed
// load left in the editor is never written anywhere.
TEST_F(EditorHost, AFailingLoadCommitsNothing) {
  // Each case makes loading row 2 fail in a different way. Down then moves the editor to (1, 2),
  // where the load fails.
  struct TCase {
    const char* Name;
    std::function<void()> Fail;
  };
  const TCase Cases[] = {
      {"text",
       [&] {
         Grid->OnGetEditText = [](Platform::TObject*, int, int ARow, QString&) {
           if (ARow == 2) throw std::runtime_error("no text");
         };
       }},
      {"button style",
       [&] {
         Grid->OnCellButtonStyleChange = [this](Platform::TObject*, int, int, MGrids::TCellButtonStyle&) {
           if (Grid->Row() == 2) throw std::runtime_error("no style");
         };
       }},
  };
  Platform::SetApplicationExceptionHandler([](const std::exception&) {});
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Grid->SetOptions(Grid->Options() + goAlwaysShowEditor);
    Grid->SetRow(1);
    Grid->SetCells(1, 1, QStringLiteral("one"));
    Grid->SetCells(1, 2, QStringLiteral("two"));
    Case.Fail();
    Press(Qt::Key_Down);
    Grid->OnGetEditText = nullptr;
    Grid->OnCellButtonStyleChange = nullptr;
    // Taking the focus away and back would commit whatever the editor held. Both cells must keep
    // their text.
    Other->setFocus();
    Settle();
    Grid->setFocus();
    Settle();
    EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("one"));
    EXPECT_EQ(Grid->Cells(1, 2), QStringLiteral("two"));
  }
  Platform::SetApplicationExceptionHandler({});
}

TEST_F(EditorHost, LengthLimitOfMinusOneForbidsEveryChange) {
  Grid->SetCells(1, 1, QStringLiteral("fixed"));
  Grid->MaxLength = [] { return -1; };
  Press(Qt::Key_F2);
  ASSERT_TRUE(EditorShown());
  // A limit of -1 clears FCanEditModify, so neither typing nor Backspace changes the text.
  EXPECT_FALSE(Grid->FCanEditModify);
  Type(QStringLiteral("ab"));
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("fixed"));
}

TEST_F(EditorHost, LengthLimitCutsTypingAndPasting) {
  Grid->MaxLength = [] { return 4; };
  Press(Qt::Key_F2);
  Type(QStringLiteral("abcdef"));
  // Only four of the six characters fit. Backspace leaves "abc", and of the pasted "XYZ" only "X"
  // fits.
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("abcd"));
  Press(Qt::Key_Backspace);
  QApplication::clipboard()->setText(QStringLiteral("XYZ"));
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("abcX"));
}

// A cell already at the limit: what is typed takes the place of the
// selected text instead of being refused for the text's length.
TEST_F(EditorHost, LengthLimitLetsTypingReplaceTheSelectionOfAFullCell) {
  Grid->SetCells(1, 1, QStringLiteral("abcd"));
  Grid->MaxLength = [] { return 4; };
  // The first typed key opens the editor with "abcd" all selected, so "x" replaces it instead of
  // being refused.
  Type(QStringLiteral("x"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("x")) << "the whole loaded text was selected";

  Grid->SetCells(1, 1, QStringLiteral("abcd"));
  QTextCursor Cursor = Editor()->textCursor();
  Cursor.setPosition(1);
  Cursor.setPosition(3, QTextCursor::KeepAnchor);
  Editor()->setTextCursor(Cursor);
  // "bc" is selected: X replaces it for "aXd" (3), Y makes "aXYd" (4), and Z is refused.
  Type(QStringLiteral("XYZ"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("aXYd")) << "two characters selected make room for two";
}

TEST_F(EditorHost, DrawGridEventsSupplyAndReceiveTheText) {
  QString Stored;
  // Gone before Stored, whose handler the grid's closing would call.
  const auto Draw = std::make_unique<MGrids::TMDrawGrid>(&Window);
  Draw->setGeometry(0, 0, 420, 200);
  Draw->SetOptions(Draw->Options() + MGrids::goEditing);
  // The draw grid covers the same rectangle as the fixture's grid and is raised above it.
  Draw->raise();
  Draw->show();
  Draw->OnGetEditText = [](Platform::TObject*, int ACol, int ARow, QString& Value) {
    Value = QStringLiteral("cell %1,%2").arg(ACol).arg(ARow);
  };
  Draw->OnSetEditText = [&](Platform::TObject*, int, int, const QString& Value) { Stored = Value; };
  Draw->setFocus();
  Settle();
  // The draw grid keeps no text itself. F2 loads "cell 1,1" from OnGetEditText with the caret at
  // the end, and "!" reaches OnSetEditText appended to it.
  Press(Qt::Key_F2);
  Type(QStringLiteral("!"));
  EXPECT_EQ(Stored, QStringLiteral("cell 1,1!"));
}

}  // namespace
