#pragma once
// Keys as the grid reads them: virtual-key codes with a shift state, typed
// characters, and the dialog codes by which a control claims keys that its
// window would otherwise use for focus navigation or shortcuts.

#include "platform/Classes.h"
#include "platform/Types.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <functional>

class QKeyEvent;

namespace Platform {

using Word = std::uint16_t;

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

// Virtual-key codes. Letters and digits are their upper-case ASCII codes;
// the main keyboard's symbol keys are the VK_OEM_ codes, named here by the
// symbols they carry on a US keyboard.
inline constexpr Word VK_CANCEL = 0x03;
inline constexpr Word VK_BACK = 0x08;
inline constexpr Word VK_TAB = 0x09;
inline constexpr Word VK_CLEAR = 0x0C;
inline constexpr Word VK_RETURN = 0x0D;
inline constexpr Word VK_SHIFT = 0x10;
inline constexpr Word VK_CONTROL = 0x11;
inline constexpr Word VK_MENU = 0x12;
inline constexpr Word VK_PAUSE = 0x13;
inline constexpr Word VK_CAPITAL = 0x14;
inline constexpr Word VK_KANA = 0x15;   // also VK_HANGUL
inline constexpr Word VK_KANJI = 0x19;  // also VK_HANJA
inline constexpr Word VK_ESCAPE = 0x1B;
inline constexpr Word VK_CONVERT = 0x1C;
inline constexpr Word VK_NONCONVERT = 0x1D;
inline constexpr Word VK_MODECHANGE = 0x1F;
inline constexpr Word VK_SPACE = 0x20;
inline constexpr Word VK_PRIOR = 0x21;
inline constexpr Word VK_NEXT = 0x22;
inline constexpr Word VK_END = 0x23;
inline constexpr Word VK_HOME = 0x24;
inline constexpr Word VK_LEFT = 0x25;
inline constexpr Word VK_UP = 0x26;
inline constexpr Word VK_RIGHT = 0x27;
inline constexpr Word VK_DOWN = 0x28;
inline constexpr Word VK_SELECT = 0x29;
inline constexpr Word VK_PRINT = 0x2A;
inline constexpr Word VK_EXECUTE = 0x2B;
inline constexpr Word VK_SNAPSHOT = 0x2C;
inline constexpr Word VK_INSERT = 0x2D;
inline constexpr Word VK_DELETE = 0x2E;
inline constexpr Word VK_HELP = 0x2F;
inline constexpr Word VK_LWIN = 0x5B;
inline constexpr Word VK_RWIN = 0x5C;
inline constexpr Word VK_APPS = 0x5D;
inline constexpr Word VK_SLEEP = 0x5F;
inline constexpr Word VK_NUMPAD0 = 0x60;  // .. VK_NUMPAD9 = 0x69
inline constexpr Word VK_MULTIPLY = 0x6A;
inline constexpr Word VK_ADD = 0x6B;
inline constexpr Word VK_SUBTRACT = 0x6D;
inline constexpr Word VK_DECIMAL = 0x6E;
inline constexpr Word VK_DIVIDE = 0x6F;
inline constexpr Word VK_F1 = 0x70;
inline constexpr Word VK_F2 = 0x71;
inline constexpr Word VK_F13 = 0x7C;
inline constexpr Word VK_F24 = 0x87;
inline constexpr Word VK_NUMLOCK = 0x90;
inline constexpr Word VK_SCROLL = 0x91;
inline constexpr Word VK_BROWSER_BACK = 0xA6;
inline constexpr Word VK_BROWSER_FORWARD = 0xA7;
inline constexpr Word VK_BROWSER_REFRESH = 0xA8;
inline constexpr Word VK_BROWSER_STOP = 0xA9;
inline constexpr Word VK_BROWSER_SEARCH = 0xAA;
inline constexpr Word VK_BROWSER_FAVORITES = 0xAB;
inline constexpr Word VK_BROWSER_HOME = 0xAC;
inline constexpr Word VK_VOLUME_MUTE = 0xAD;
inline constexpr Word VK_VOLUME_DOWN = 0xAE;
inline constexpr Word VK_VOLUME_UP = 0xAF;
inline constexpr Word VK_MEDIA_NEXT_TRACK = 0xB0;
inline constexpr Word VK_MEDIA_PREV_TRACK = 0xB1;
inline constexpr Word VK_MEDIA_STOP = 0xB2;
inline constexpr Word VK_MEDIA_PLAY_PAUSE = 0xB3;
inline constexpr Word VK_LAUNCH_MAIL = 0xB4;
inline constexpr Word VK_LAUNCH_MEDIA_SELECT = 0xB5;
inline constexpr Word VK_LAUNCH_APP1 = 0xB6;
inline constexpr Word VK_LAUNCH_APP2 = 0xB7;
inline constexpr Word VK_OEM_1 = 0xBA;       // ;:
inline constexpr Word VK_OEM_PLUS = 0xBB;    // =+
inline constexpr Word VK_OEM_COMMA = 0xBC;   // ,<
inline constexpr Word VK_OEM_MINUS = 0xBD;   // -_
inline constexpr Word VK_OEM_PERIOD = 0xBE;  // .>
inline constexpr Word VK_OEM_2 = 0xBF;       // /?
inline constexpr Word VK_OEM_3 = 0xC0;       // `~
inline constexpr Word VK_OEM_4 = 0xDB;       // [{
inline constexpr Word VK_OEM_5 = 0xDC;       // \|
inline constexpr Word VK_OEM_6 = 0xDD;       // ]}
inline constexpr Word VK_OEM_7 = 0xDE;       // '"
inline constexpr Word VK_OEM_8 = 0xDF;
// A character typed by a key that has no code of its own.
inline constexpr Word VK_PACKET = 0xE7;
inline constexpr Word VK_PLAY = 0xFA;
inline constexpr Word VK_ZOOM = 0xFB;

// What a control answers when asked which keys it wants for itself.
inline constexpr int DLGC_WANTARROWS = 0x0001;
inline constexpr int DLGC_WANTTAB = 0x0002;
inline constexpr int DLGC_WANTCHARS = 0x0080;

using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;

// The virtual-key code of a key event: keypad keys get their keypad codes,
// symbols the code of the key that carries them on a US keyboard, and any
// other key that types a character VK_PACKET; 0 only for keys Qt cannot name.
Word VirtualKeyOf(const QKeyEvent& Event);
TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers);
// The characters a key press types, as character messages carry them: with
// Ctrl a letter becomes its control code; with Alt alone nothing is typed.
QString CharactersOf(const QKeyEvent& Event);
// True for Tab and Shift+Tab without Ctrl or Alt: the keys that move the
// focus between controls unless the focused control claims them.
bool IsTabNavigation(const QKeyEvent& Event);
// Whether a control answering DlgCode claims this key from its window's
// shortcuts and focus navigation.
bool DialogCodeWantsKey(int DlgCode, const QKeyEvent& Event);

}  // namespace Platform
