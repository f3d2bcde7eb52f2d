#pragma once
// Mouse buttons and moves as the grid receives them: the button, the shift
// state with the buttons held, and the position in client coordinates.

#include "platform/Classes.h"
#include "platform/Keys.h"
#include "platform/Types.h"

#include <Qt>

#include <functional>

class QMouseEvent;

namespace Platform {

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

TMouseButton MouseButtonOf(Qt::MouseButton Button);
// The keyboard modifiers and the held buttons of a mouse event.
TShiftState MouseShiftStateOf(const QMouseEvent& Event);

// The pointer's look over a control: the default arrow, or the double arrows
// over a place where a column (crHSplit) or a row (crVSplit) is resized.
enum TCursor { crDefault, crHSplit, crVSplit };
Qt::CursorShape CursorShapeOf(TCursor Cursor);

// Where the pointer is, in screen coordinates.
TPoint GetCursorPos();

}  // namespace Platform
