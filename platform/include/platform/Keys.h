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

// Virtual-key codes. Letters and digits are their upper-case ASCII codes.
inline constexpr Word VK_BACK = 0x08;
inline constexpr Word VK_TAB = 0x09;
inline constexpr Word VK_RETURN = 0x0D;
inline constexpr Word VK_SHIFT = 0x10;
inline constexpr Word VK_CONTROL = 0x11;
inline constexpr Word VK_MENU = 0x12;
inline constexpr Word VK_PAUSE = 0x13;
inline constexpr Word VK_CAPITAL = 0x14;
inline constexpr Word VK_ESCAPE = 0x1B;
inline constexpr Word VK_SPACE = 0x20;
inline constexpr Word VK_PRIOR = 0x21;
inline constexpr Word VK_NEXT = 0x22;
inline constexpr Word VK_END = 0x23;
inline constexpr Word VK_HOME = 0x24;
inline constexpr Word VK_LEFT = 0x25;
inline constexpr Word VK_UP = 0x26;
inline constexpr Word VK_RIGHT = 0x27;
inline constexpr Word VK_DOWN = 0x28;
inline constexpr Word VK_INSERT = 0x2D;
inline constexpr Word VK_DELETE = 0x2E;
inline constexpr Word VK_F1 = 0x70;
inline constexpr Word VK_F2 = 0x71;
inline constexpr Word VK_F24 = 0x87;

// What a control answers when asked which keys it wants for itself.
inline constexpr int DLGC_WANTARROWS = 0x0001;
inline constexpr int DLGC_WANTTAB = 0x0002;
inline constexpr int DLGC_WANTCHARS = 0x0080;

using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;

// The virtual-key code of a Qt key, 0 for a key that has none.
Word VirtualKeyOf(int QtKey);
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
