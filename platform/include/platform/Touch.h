#pragma once
// Touch settings of a control: which interactive gestures it takes and how
// panning behaves. Only panning reaches the grid; the platform turns it on by
// grabbing Qt's pan gesture.

#include "platform/Types.h"

namespace Platform {

enum TInteractiveGesture { igZoom, igPan, igRotate, igTwoFingerTap, igPressAndTap };
using TInteractiveGestures = TSet<TInteractiveGesture>;

enum TInteractiveGestureOption {
  igoPanSingleFingerHorizontal,
  igoPanSingleFingerVertical,
  igoPanInertia,
  igoPanGutter,
  igoParentPassthrough
};
using TInteractiveGestureOptions = TSet<TInteractiveGestureOption>;

// The touch properties a stream may hold.
enum TTouchProperty { tpInteractiveGestures, tpInteractiveGestureOptions };

}  // namespace Platform
