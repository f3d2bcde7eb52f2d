// Scroll bars and moving the view.

#include "MGrids.h"

namespace MGrids {

// The scroll bars follow the view once the scrolling code lands; until then
// the view never scrolls, so there is no range to show.
void TMCustomGrid::UpdateScrollRanges() {}

}  // namespace MGrids
