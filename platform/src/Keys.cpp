// Key events translated into virtual-key codes and characters, and the keys a
// control claims from focus navigation and shortcuts.

#include "platform/Controls.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace Platform {

namespace {

// Keys of the numeric keypad whose codes differ from the main keyboard's;
// with Num Lock off the keypad reports Home, arrows and so on, which keep
// their ordinary codes.
Word KeypadKeyOf(int QtKey) {
  if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9) return static_cast<Word>(VK_NUMPAD0 + (QtKey - Qt::Key_0));
  switch (QtKey) {
    case Qt::Key_Asterisk:
      return VK_MULTIPLY;
    case Qt::Key_Plus:
      return VK_ADD;
    case Qt::Key_Minus:
      return VK_SUBTRACT;
    case Qt::Key_Period:
    case Qt::Key_Comma:
      return VK_DECIMAL;
    case Qt::Key_Slash:
      return VK_DIVIDE;
    default:
      return 0;
  }
}

// Qt names the symbol a key typed, virtual-key codes name the key: a shifted
// symbol maps to the key that carries it on a US keyboard.
Word SymbolKeyOf(int QtKey) {
  switch (QtKey) {
    case Qt::Key_ParenRight:
      return '0';
    case Qt::Key_Exclam:
      return '1';
    case Qt::Key_At:
      return '2';
    case Qt::Key_NumberSign:
      return '3';
    case Qt::Key_Dollar:
      return '4';
    case Qt::Key_Percent:
      return '5';
    case Qt::Key_AsciiCircum:
    case Qt::Key_Dead_Circumflex:
      return '6';
    case Qt::Key_Ampersand:
      return '7';
    case Qt::Key_Asterisk:
      return '8';
    case Qt::Key_ParenLeft:
      return '9';
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      return VK_OEM_1;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
      return VK_OEM_PLUS;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return VK_OEM_COMMA;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return VK_OEM_MINUS;
    case Qt::Key_Period:
    case Qt::Key_Greater:
      return VK_OEM_PERIOD;
    case Qt::Key_Slash:
    case Qt::Key_Question:
      return VK_OEM_2;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
    case Qt::Key_Dead_Grave:
    case Qt::Key_Dead_Tilde:
      return VK_OEM_3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return VK_OEM_4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
      return VK_OEM_5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return VK_OEM_6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
    case Qt::Key_Dead_Acute:
    case Qt::Key_Dead_Diaeresis:
      return VK_OEM_7;
    // The key left of 1 on a UK keyboard, whose shifted symbol is the not sign.
    case Qt::Key_notsign:
      return VK_OEM_8;
    default:
      return 0;
  }
}

// Keys without a character: editing, locks, system, browser and media keys.
Word CommandKeyOf(int QtKey) {
  if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24) return static_cast<Word>(VK_F1 + (QtKey - Qt::Key_F1));
  switch (QtKey) {
    case Qt::Key_Cancel:
      return VK_CANCEL;
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Clear:
      return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return VK_MENU;
    case Qt::Key_Pause:
      return VK_PAUSE;
    case Qt::Key_CapsLock:
      return VK_CAPITAL;
    case Qt::Key_Kana_Lock:
    case Qt::Key_Katakana:
    case Qt::Key_Hiragana_Katakana:
    case Qt::Key_Hangul:
      return VK_KANA;
    case Qt::Key_Kanji:
    case Qt::Key_Hangul_Hanja:
      return VK_KANJI;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Henkan:
      return VK_CONVERT;
    case Qt::Key_Muhenkan:
      return VK_NONCONVERT;
    case Qt::Key_Mode_switch:
      return VK_MODECHANGE;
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
    case Qt::Key_Select:
      return VK_SELECT;
    case Qt::Key_Printer:
      return VK_PRINT;
    case Qt::Key_Execute:
      return VK_EXECUTE;
    case Qt::Key_Print:
    case Qt::Key_SysReq:
      return VK_SNAPSHOT;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_Help:
      return VK_HELP;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
      return VK_LWIN;
    case Qt::Key_Super_R:
      return VK_RWIN;
    case Qt::Key_Menu:
      return VK_APPS;
    case Qt::Key_Sleep:
      return VK_SLEEP;
    case Qt::Key_NumLock:
      return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
      return VK_SCROLL;
    case Qt::Key_Back:
      return VK_BROWSER_BACK;
    case Qt::Key_Forward:
      return VK_BROWSER_FORWARD;
    case Qt::Key_Refresh:
      return VK_BROWSER_REFRESH;
    case Qt::Key_Stop:
      return VK_BROWSER_STOP;
    case Qt::Key_Search:
      return VK_BROWSER_SEARCH;
    case Qt::Key_Favorites:
      return VK_BROWSER_FAVORITES;
    case Qt::Key_HomePage:
      return VK_BROWSER_HOME;
    case Qt::Key_VolumeMute:
      return VK_VOLUME_MUTE;
    case Qt::Key_VolumeDown:
      return VK_VOLUME_DOWN;
    case Qt::Key_VolumeUp:
      return VK_VOLUME_UP;
    case Qt::Key_MediaNext:
      return VK_MEDIA_NEXT_TRACK;
    case Qt::Key_MediaPrevious:
      return VK_MEDIA_PREV_TRACK;
    case Qt::Key_MediaStop:
      return VK_MEDIA_STOP;
    case Qt::Key_MediaTogglePlayPause:
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaPause:
      return VK_MEDIA_PLAY_PAUSE;
    case Qt::Key_LaunchMail:
      return VK_LAUNCH_MAIL;
    case Qt::Key_LaunchMedia:
      return VK_LAUNCH_MEDIA_SELECT;
    case Qt::Key_Launch0:
      return VK_LAUNCH_APP1;
    case Qt::Key_Launch1:
      return VK_LAUNCH_APP2;
    case Qt::Key_Play:
      return VK_PLAY;
    case Qt::Key_Zoom:
      return VK_ZOOM;
    default:
      return 0;
  }
}

}  // namespace

Word VirtualKeyOf(const QKeyEvent& Event) {
  const int QtKey = Event.key();
  if (Event.modifiers() & Qt::KeypadModifier) {
    if (const Word Key = KeypadKeyOf(QtKey)) return Key;
  }
  if ((QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) || (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9))
    return static_cast<Word>(QtKey);
  if (const Word Key = CommandKeyOf(QtKey)) return Key;
  if (const Word Key = SymbolKeyOf(QtKey)) return Key;
  // Letters of other alphabets and symbols of other layouts still reach the
  // key handlers, as the character they type.
  if (QtKey != Qt::Key_unknown && !Event.text().isEmpty()) return VK_PACKET;
  return 0;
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
    Word Key = VirtualKeyOf(*Event);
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
    Word Key = VirtualKeyOf(*Event);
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
