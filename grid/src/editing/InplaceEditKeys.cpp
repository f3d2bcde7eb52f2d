// The in-place editor's keys: which it keeps for the text, which it hands to
// the grid, and how it guards the text when the grid forbids changes.

#include "mgrids/CustomGrid.h"
#include "mgrids/InplaceEdit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace MGrids {

using namespace Platform;

namespace {

// Standard editing shortcuts that change the text.
bool ChangesText(const QKeyEvent& Event) {
  for (const auto Key :
       {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Delete, QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine,
        QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Backspace})
    if (Event.matches(Key)) return true;
  return false;
}

}  // namespace

QString TMInplaceEdit::TypedCharacters(const QKeyEvent& Event) const {
  const bool Enter = Event.key() == Qt::Key_Return || Event.key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers Modifiers = Event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  const bool AltBreaks = FGrid && FGrid->SpreadsheetBehaviour() && Modifiers == Qt::AltModifier;
  if (Enter && (Modifiers == Qt::ControlModifier || AltBreaks)) return QStringLiteral("\n");
  return CharactersOf(Event);
}

bool TMInplaceEdit::event(QEvent* Event) {
  if (Event->type() == TTypedCharEvent::EventType()) {
    QChar Ch = static_cast<TTypedCharEvent*>(Event)->Char;
    Guarded([this, &Ch] {
      KeyPress(Ch);
      if (Ch.unicode() != 0) InsertTypedCharacter(Ch, nullptr);
    });
    return true;
  }
  if (Event->type() == QEvent::KeyPress && FGrid) {
    auto* Key = static_cast<QKeyEvent*>(Event);
    // Tab is the grid's when it moves between cells; otherwise it moves the
    // focus on from the grid, whose place in the focus chain the editor
    // takes.
    if (IsTabNavigation(*Key) && !FGrid->FOptions.Contains(goTabs) && !FGrid->SpreadsheetBehaviour()) {
      const bool Forward = Key->key() == Qt::Key_Tab && !(Key->modifiers() & Qt::ShiftModifier);
      FGrid->setFocus(Qt::TabFocusReason);
      FGrid->focusNextPrevChild(Forward);
      return true;
    }
    if (Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab) {
      keyPressEvent(Key);
      return true;
    }
  }
  switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // The pointer over the editor's margins is the editor's: it never
      // falls through to the grid underneath.
      return true;
    default:
      return QPlainTextEdit::event(Event);
  }
}

void TMInplaceEdit::keyPressEvent(QKeyEvent* Event) {
  Guarded([this, Event] {
    Word Key = VirtualKeyOf(*Event);
    const bool HasKeyCode = Key != 0;
    FDiscardChars = false;
    if (HasKeyCode) KeyDown(Key, ShiftStateOf(Event->modifiers()));
    const QString Typed = FDiscardChars ? QString() : TypedCharacters(*Event);
    if (Typed.isEmpty()) {
      // Keys that type nothing (moving the caret, Delete) are the text
      // control's own, unless the handling above took them.
      if (Key != 0 || !HasKeyCode) TextControlKey(Event);
      return;
    }
    for (QChar Ch : Typed) {
      KeyPress(Ch);
      if (Ch.unicode() == 0) continue;
      InsertTypedCharacter(Ch, Typed.size() == 1 ? Event : nullptr);
    }
  });
}

void TMInplaceEdit::keyReleaseEvent(QKeyEvent* Event) {
  Word Key = VirtualKeyOf(*Event);
  if (Key != 0 && FGrid) Guarded([this, &Key, Event] { KeyUp(Key, ShiftStateOf(Event->modifiers())); });
}

void TMInplaceEdit::inputMethodEvent(QInputMethodEvent* Event) {
  const QString Commit = Event->commitString();
  if (!Commit.isEmpty()) {
    bool Accepted = CanModify() && FitToMaxLength(Commit) == Commit;
    for (QChar Ch : Commit) Accepted = Accepted && FGrid->EditorAcceptsKey(Ch);
    if (!Accepted) {
      // The composition ends without changing the text.
      QInputMethodEvent Dropped;
      QPlainTextEdit::inputMethodEvent(&Dropped);
      QApplication::beep();
      return;
    }
  }
  QPlainTextEdit::inputMethodEvent(Event);
}

void TMInplaceEdit::KeyDown(Word& Key, TShiftState Shift) {
  auto PassToGrid = [&] {
    FGrid->KeyDown(Key, Shift);
    Key = 0;
  };
  auto FireGridKeyEvent = [&] {
    if (FGrid->OnKeyDown) FGrid->OnKeyDown(FGrid, Key, Shift);
  };
  const bool AlwaysShow = FGrid->FOptions.Contains(goAlwaysShowEditor);
  const bool Ctrl = Shift.Contains(ssCtrl);
  switch (Key) {
    case VK_TAB:
      if (Shift.Contains(ssAlt)) break;
      PassToGrid();
      // The step has ended the entry: what Shift+Tab types (a control
      // character) must not reach the grid a second time through the text
      // control, which ignores it.
      if (FGrid->SpreadsheetBehaviour()) DiscardPendingChar();
      return;
    case VK_RETURN:
      // With the spreadsheet behaviour Enter and Shift+Enter end the entry
      // and move on; Ctrl+Enter and Alt+Enter break the line.
      if (FGrid->SpreadsheetBehaviour() && !Ctrl && !Shift.Contains(ssAlt)) {
        PassToGrid();
        DiscardPendingChar();
        return;
      }
      break;
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
      return PassToGrid();
    case VK_HOME:
    case VK_LEFT:
      if (AlwaysShow && (Ctrl || CaretAtStart())) return PassToGrid();
      break;
    case VK_END:
    case VK_RIGHT:
      if (AlwaysShow && (Ctrl || CaretAtEnd())) return PassToGrid();
      break;
    case VK_INSERT:
      if (Shift.IsEmpty()) return PassToGrid();
      if (Shift == TShiftState{ssShift} && !CanModify()) Key = 0;
      break;
    case VK_DELETE:
      if (Ctrl) return PassToGrid();
      if (!CanModify()) Key = 0;
      break;
    case VK_F2:
      FireGridKeyEvent();
      if (Key == VK_F2) Deselect();
      Key = 0;
      return;
    default:
      break;
  }
  if (Key != 0) FireGridKeyEvent();
}

void TMInplaceEdit::KeyPress(QChar& Key) {
  FGrid->KeyPress(Key);
  const char16_t Code = Key.unicode();
  if (Code >= 32 && !FGrid->EditorAcceptsKey(Key)) {
    Key = QChar(0);
    QApplication::beep();
    return;
  }
  switch (Code) {
    case u'\r': {
      // Enter flips between the whole text selected and the caret at its
      // end; it never breaks the line (Ctrl+Enter does).
      const QTextCursor Cursor = textCursor();
      if (Cursor.selectionStart() == 0 && Cursor.selectionEnd() == Text().length()) {
        Deselect();
      } else {
        selectAll();
      }
      Key = QChar(0);
      break;
    }
    case u'\t':
    case 27:
      Key = QChar(0);
      break;
    case u'\b':
    case u'\n':  // Ctrl+Enter, the line break
    case 22:     // Ctrl+V
    case 24:     // Ctrl+X
      if (!CanModify()) Key = QChar(0);
      break;
    default:
      if (Code >= 32 && !CanModify()) Key = QChar(0);
      break;
  }
}

void TMInplaceEdit::TextControlKey(QKeyEvent* Event) {
  // Qt's own shortcuts that change the text obey the grid as the keys do.
  if (CanModify() || !ChangesText(*Event)) QPlainTextEdit::keyPressEvent(Event);
}

void TMInplaceEdit::KeyUp(Word& Key, TShiftState Shift) { FGrid->KeyUp(Key, Shift); }

void TMInplaceEdit::InsertTypedCharacter(QChar Key, QKeyEvent* Source) {
  const char16_t Code = Key.unicode();
  const bool Inserts = Code >= 32 || Code == u'\n';
  if (Inserts && FitToMaxLength(QString(Key)).isEmpty()) {
    QApplication::beep();
    return;
  }
  if (Source && Code != u'\n' && TypedCharacters(*Source) == QString(Key)) {
    // The text control does with the key what it always does: insert,
    // delete backwards, cut, copy, paste, undo.
    TextControlKey(Source);
  } else if (Code == u'\b') {
    textCursor().deletePreviousChar();
  } else if (Inserts) {
    insertPlainText(QString(Key));
  }
}

}  // namespace MGrids
