// Selecting cells with the mouse: the press on a scrolled cell, and the
// anchor stepping on while the pointer is held beyond the cells.

#include "mgrids/CustomGrid.h"

namespace MGrids {

void TMCustomGrid::PressScrolledCell(TGridCoord Cell, Platform::TShiftState Shift) {
  if (FOptions.Contains(goEditing) && !FSpreadsheetBehaviour) {
    // With editing on, a press goes to the cell, or opens the editor on the
    // current one; it selects no range. A spreadsheet selects on every press
    // and edits on a double click instead.
    if (Cell == FCurrent) {
      OpenEditor();
    } else {
      SetCurrentCell(Cell.X, Cell.Y, true, true);
      UpdateInplaceEditor();
    }
    Click();
    return;
  }
  FGridState = gsSelecting;
  SetTimer(MouseTimerID, MouseTimerInterval);
  if (Shift.Contains(Platform::ssShift)) {
    ExtendSelection(Cell);
  } else {
    SetCurrentCell(Cell.X, Cell.Y, true, true);
  }
}

void TMCustomGrid::StepSelectionAnchor(int Directions) {
  TGridCoord N = FAnchor;
  if ((Directions & 1) && FAnchor.X > FFixedCols) --N.X;
  if ((Directions & 2) && FAnchor.X < FColCount - 1) ++N.X;
  if ((Directions & 4) && FAnchor.Y > FFixedRows) --N.Y;
  if ((Directions & 8) && FAnchor.Y < FRowCount - 1) ++N.Y;
  if (N != FAnchor) ExtendSelection(N);
}

}  // namespace MGrids
