#pragma once
// The zoom factors that the keys and the wheel step through, and the font
// of a view at a zoom.

#include "platform/Keys.h"

#include <QFont>

#include <optional>

namespace MGrids {

// The next factor in Direction (1 larger, -1 smaller) from Percent, which
// need not be one of the steps; Percent itself at either end.
int NextZoomStep(int Percent, int Direction);

// The zoom a Ctrl key takes Percent to: plus (main keyboard or keypad) a
// step up, minus a step down, zero back to 100 %; none for other keys.
std::optional<int> ZoomKeyTarget(Platform::Word Key, int Percent);

// Font as drawn at Percent: point sizes stay points and pixel sizes pixels,
// so the glyphs are laid out anew at their new size, never scaled as a
// picture.
QFont ScaledFont(const QFont& Font, int Percent);

}  // namespace MGrids
