#pragma once
// The mouse wheel and the pan gesture as the grid receives them: wheel notches
// going down or up, and the steps of a pan with the touch position.

#include "platform/Classes.h"
#include "platform/Keys.h"
#include "platform/Types.h"

#include <functional>

namespace Platform {

// One notch of the wheel, in the units of its rotation.
inline constexpr int WHEEL_DELTA = 120;

// The lines one notch scrolls, as the desktop sets it.
int WheelScrollLines();

using TMouseWheelUpDownEvent =
    std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;

// The pan gesture's identifier; the only gesture the platform reports.
inline constexpr int igiPan = 260;

enum TInteractiveGestureFlag { gfBegin, gfInertia, gfEnd };
using TInteractiveGestureFlags = TSet<TInteractiveGestureFlag>;

// One step of a gesture: Location is the touch position in client
// coordinates.
struct TGestureEventInfo {
  int GestureID = 0;
  TPoint Location;
  TInteractiveGestureFlags Flags;
};

}  // namespace Platform
