#pragma once
// A string grid that can be edited, shown in an active window beside another
// control that can take the focus, with its editor state reachable and its
// editing hooks replaceable, and keys typed to whichever widget has the
// focus, as a person types them.

#include "MGrids.h"
#include "Printers.h"
#include "ShownWindow.h"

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

class EditingFixture : public testing::Test, protected MGridsTest::TShownWindow<EditGrid> {
 protected:
  EditingFixture() : TShownWindow({420, 200}, {420, 260}) {}

  void SetUp() override {
    Grid->SetOptions(Grid->Options() + MGrids::goEditing);
    Other = new QLineEdit(&Window);
    Other->setGeometry(0, 210, 200, 24);
    ASSERT_TRUE(ShowActive());
    Settle();
    Grid->OnEnter = [this](Platform::TObject*) { ++Enters; };
    Grid->OnExit = [this](Platform::TObject*) { ++Exits; };
  }

  // A grid of its own for one case of a table: the old grid goes and a new
  // one takes its place in the shown window, set up as SetUp sets it up.
  void RenewGrid() {
    const QRect Geometry = Grid->geometry();
    delete Grid;
    delete Other;
    Grid = new EditGrid(&Window);
    Grid->setGeometry(Geometry);
    Grid->show();
    SetUp();
  }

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

  QLineEdit* Other = nullptr;
  // How often the grid was entered and left since the set-up.
  int Enters = 0;
  int Exits = 0;
};

}  // namespace EditingTest
