// Showing, placing and hiding the in-place editor.

#include "MGrids.h"

namespace MGrids {

// The grid has no in-place editor yet: there is nothing to open, close or
// move, and the editor mode never turns on.
void TMCustomGrid::UpdateInplaceEditor() {}
void TMCustomGrid::OpenEditor() {}
void TMCustomGrid::CloseEditor() {}

}  // namespace MGrids
