#pragma once
// The up to four bands by which two pixel rectangles differ, all zero where
// there is none; redrawing them redraws exactly what a selection change
// uncovered.

#include "platform/Types.h"

#include <array>

namespace MGrids {

std::array<Platform::TRect, 4> RectDifferenceBands(const Platform::TRect& R1, const Platform::TRect& R2);

}  // namespace MGrids
