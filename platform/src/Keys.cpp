// Key events translated into virtual-key codes and characters, and the keys a
// control claims from focus navigation and shortcuts.

#include "platform/Controls.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace Platform {

Word VirtualKeyOf(int QtKey) {
  if ((QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) || (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9))
    return static_cast<Word>(QtKey);
  if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24) return static_cast<Word>(VK_F1 + (QtKey - Qt::Key_F1));
  switch (QtKey) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Pause:
      return VK_PAUSE;
    case Qt::Key_CapsLock:
      return VK_CAPITAL;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    default:
      return 0;
  }
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers) {
  TShiftState Shift;
  if (Modifiers & Qt::ShiftModifier) Shift += ssShift;
  if (Modifiers & Qt::AltModifier) Shift += ssAlt;
  if (Modifiers & Qt::ControlModifier) Shift += ssCtrl;
  return Shift;
}

QString CharactersOf(const QKeyEvent& Event) {
  const TShiftState Shift = ShiftStateOf(Event.modifiers());
  const bool Ctrl = Shift.Contains(ssCtrl);
  const bool Alt = Shift.Contains(ssAlt);
  // Alt with a key is a menu command, not typing; Ctrl and Alt together are
  // how some keyboards reach their third characters.
  if (Alt && !Ctrl) return {};
  if (Ctrl && !Alt) {
    const int Key = Event.key();
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z) return QString(QChar(Key - Qt::Key_A + 1));
    return {};
  }
  return Event.text();
}

bool IsTabNavigation(const QKeyEvent& Event) {
  const int Key = Event.key();
  return (Key == Qt::Key_Tab || Key == Qt::Key_Backtab) &&
         !(Event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool DialogCodeWantsKey(int DlgCode, const QKeyEvent& Event) {
  switch (Event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      return DlgCode & DLGC_WANTARROWS;
    default:
      break;
  }
  if (IsTabNavigation(Event)) return DlgCode & DLGC_WANTTAB;
  const QString Typed = CharactersOf(Event);
  return (DlgCode & DLGC_WANTCHARS) && !Typed.isEmpty() && Typed.front().isPrint();
}

void TCustomControl::KeyDown(Word& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TCustomControl::KeyPress(QChar& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

void TCustomControl::KeyUp(Word& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TCustomControl::WMChar(QChar& Ch) { KeyPress(Ch); }

void TCustomControl::keyPressEvent(QKeyEvent* Event) {
  bool Used = true;
  Guarded([this, Event, &Used] {
    Word Key = VirtualKeyOf(Event->key());
    if (Key != 0) KeyDown(Key, ShiftStateOf(Event->modifiers()));
    // The characters come whatever KeyDown did with the key, as character
    // messages follow key messages.
    bool CharUsed = false;
    for (QChar Ch : CharactersOf(*Event)) {
      WMChar(Ch);
      CharUsed = CharUsed || Ch.unicode() == 0;
    }
    Used = Key == 0 || CharUsed;
  });
  // Enter and Escape that the control left alone belong to its window: a
  // dialog's default and cancel buttons.
  const bool DialogKey =
      Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter || Event->key() == Qt::Key_Escape;
  if (DialogKey && !Used) Event->ignore();
}

void TCustomControl::keyReleaseEvent(QKeyEvent* Event) {
  Guarded([this, Event] {
    Word Key = VirtualKeyOf(Event->key());
    if (Key != 0) KeyUp(Key, ShiftStateOf(Event->modifiers()));
  });
}

bool TCustomControl::event(QEvent* Event) {
  if (Event->type() == QEvent::ShortcutOverride) {
    // A key the control claims is not a shortcut of its window.
    if (DialogCodeWantsKey(WMGetDlgCode(), *static_cast<QKeyEvent*>(Event))) {
      Event->accept();
      return true;
    }
  } else if (Event->type() == QEvent::KeyPress) {
    auto* Key = static_cast<QKeyEvent*>(Event);
    // Tab either belongs to the control or moves the focus; it never does
    // both, even when there is nowhere else for the focus to go.
    if (IsTabNavigation(*Key)) {
      if (WMGetDlgCode() & DLGC_WANTTAB) {
        keyPressEvent(Key);
      } else {
        focusNextPrevChild(Key->key() == Qt::Key_Tab && !(Key->modifiers() & Qt::ShiftModifier));
      }
      return true;
    }
  }
  return QAbstractScrollArea::event(Event);
}

void TCustomControl::inputMethodEvent(QInputMethodEvent* Event) {
  Guarded([this, Event] {
    for (QChar Ch : Event->commitString()) WMChar(Ch);
  });
  Event->accept();
}

}  // namespace Platform
