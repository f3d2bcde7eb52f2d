// Selecting cells with the mouse: the press on a scrolled cell, and the
// anchor stepping on while the pointer is held beyond the cells.

#include "mgrids/CustomGrid.h"

#include <algorithm>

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
  const int DX = ((Directions & 2) ? 1 : 0) - ((Directions & 1) ? 1 : 0);
  const int DY = ((Directions & 8) ? 1 : 0) - ((Directions & 4) ? 1 : 0);
  // A spreadsheet's selection grows over whole areas, so a tick that only
  // walked the anchor through one would show nothing.
  const TGridCoord Step =
      FSpreadsheetBehaviour ? StepOverArea(FAnchor, DX, DY) : TGridCoord{FAnchor.X + DX, FAnchor.Y + DY};
  TGridCoord N = FAnchor;
  if (DX < 0 && FAnchor.X > FFixedCols) N.X = std::max(Step.X, FFixedCols);
  if (DX > 0 && FAnchor.X < FColCount - 1) N.X = std::min(Step.X, FColCount - 1);
  if (DY < 0 && FAnchor.Y > FFixedRows) N.Y = std::max(Step.Y, FFixedRows);
  if (DY > 0 && FAnchor.Y < FRowCount - 1) N.Y = std::min(Step.Y, FRowCount - 1);
  if (N != FAnchor) ExtendSelection(N);
}

}  // namespace MGrids
