#pragma once
// The string grid under test, with the window messages that a scroll bar, a
// timer and a touch screen deliver reachable, so that steps can send them as
// the platform does.

#include "MGrids.h"

namespace Fuzz {

class FuzzGrid : public MGrids::TMStringGrid {
 public:
  using TMStringGrid::TMStringGrid;

  using TMStringGrid::DoGesture;
  using TMStringGrid::MouseTimerID;
  using TMStringGrid::WMHScroll;
  using TMStringGrid::WMTimer;
  using TMStringGrid::WMVScroll;
};

}  // namespace Fuzz
