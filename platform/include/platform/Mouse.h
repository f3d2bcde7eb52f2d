#pragma once
// Mouse buttons and moves as the grid receives them: the button, the shift
// state with the buttons held, and the position in client coordinates.

#include "platform/Classes.h"
#include "platform/Keys.h"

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

}  // namespace Platform
