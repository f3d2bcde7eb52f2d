// Marking cells, ranges or the whole control for repainting.

#include "MGrids.h"

namespace MGrids {

void TMCustomGrid::InvalidateAllCells() { Invalidate(); }

}  // namespace MGrids
