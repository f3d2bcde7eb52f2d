#pragma once
// A string grid that can be edited, shown in an active window beside another
// control that can take the focus, with its editor state reachable and its
// editing hooks replaceable, and keys typed to whichever widget has the
// focus, as a person types them.

#include "MGrids.h"
#include "Printers.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <functional>
#include <vector>

namespace EditingTest {

using MGrids::TGridCoord;
using MGrids::TGridRect;
using MGrids::TRect;

class EditGrid : public MGrids::TMStringGrid {
 public:
  using TMStringGrid::TMStringGrid;

  using TMStringGrid::CloseEditor;
  using TMStringGrid::HideInplaceEditor;
  using TMStringGrid::InplaceEditorRect;
  using TMStringGrid::OpenEditor;
  using TMStringGrid::ReloadEditor;
  using TMStringGrid::UpdateInplaceEditor;

  using TMStringGrid::FCanEditModify;
  using TMStringGrid::FCurrent;
  using TMStringGrid::FEditorMode;
  using TMStringGrid::FInplaceCol;
  using TMStringGrid::FInplaceEdit;
  using TMStringGrid::FInplaceRow;

  // Replacements of the editing hooks; unset, the grid answers itself.
  std::function<bool()> CanModify;
  std::function<bool(QChar)> AcceptsKey;
  std::function<int()> MaxLength;

 protected:
  bool EditorCanModify() override { return CanModify ? CanModify() : TMStringGrid::EditorCanModify(); }
  bool EditorAcceptsKey(QChar Key) override {
    return AcceptsKey ? AcceptsKey(Key) : TMStringGrid::EditorAcceptsKey(Key);
  }
  int EditorMaxLength() override { return MaxLength ? MaxLength() : TMStringGrid::EditorMaxLength(); }
};

class EditingFixture : public testing::Test {
 protected:
  void SetUp() override {
    Window.resize(420, 260);
    Grid = new EditGrid(&Window);
    Grid->setGeometry(0, 0, 420, 200);
    Grid->SetOptions(Grid->Options() + MGrids::goEditing);
    Other = new QLineEdit(&Window);
    Other->setGeometry(0, 210, 200, 24);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    Grid->setFocus();
    Settle();
    Grid->OnEnter = [this](Platform::TObject*) { ++Enters; };
    Grid->OnExit = [this](Platform::TObject*) { ++Exits; };
  }

  // The grid goes before its window: closing the window moves the focus,
  // which must not reach handlers that captured a finished test's locals.
  void TearDown() override { delete Grid; }

  // Runs what was posted (a typed character waiting for the editor) and
  // pending paints.
  static void Settle() {
    for (int I = 0; I < 3; ++I) QApplication::processEvents();
  }

  // Types each character into whatever has the focus, as a keyboard would.
  void Type(const QString& Text) {
    for (const QChar Ch : Text) {
      QTest::keyClick(QApplication::focusWidget(), Ch.toLatin1());
      Settle();
    }
  }

  void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
    Settle();
  }

  MGrids::TMGridInplaceEdit* Editor() const { return Grid->FInplaceEdit.get(); }
  bool EditorShown() const { return Editor() && Editor()->Visible(); }
  QString EditorText() const { return Editor() ? Editor()->Text() : QString(); }
  // The editor's selection as (start, end).
  std::pair<int, int> EditorSelection() const {
    const QTextCursor Cursor = Editor()->textCursor();
    return {Cursor.selectionStart(), Cursor.selectionEnd()};
  }
  TRect EditorRect() const { return TRect::FromQRect(Editor()->geometry()); }

  QWidget Window;
  EditGrid* Grid = nullptr;
  QLineEdit* Other = nullptr;
  // How often the grid was entered and left since the set-up.
  int Enters = 0;
  int Exits = 0;
};

}  // namespace EditingTest
