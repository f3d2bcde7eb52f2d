// Showing, placing and hiding the in-place editor.

#include "MGrids.h"

namespace MGrids {

// The grid has no in-place editor yet: there is nothing to open, close or
// move, and the editor mode never turns on.
void TMCustomGrid::UpdateInplaceEditor() {}
void TMCustomGrid::OpenEditor() {}
void TMCustomGrid::CloseEditor() {}

void TMCustomGrid::SetEditorMode(bool Value) {
  if (Value) {
    OpenEditor();
  } else {
    CloseEditor();
  }
}

// The character is for the editor, which takes it once it exists; until
// then typing only turns the editor mode on.
void TMCustomGrid::OpenEditorWithChar(QChar Ch) {
  (void)Ch;
  FEditorMode = true;
}

}  // namespace MGrids
