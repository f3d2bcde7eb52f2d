// Shift with the moving keys grows or shrinks a spreadsheet's selection: the
// end away from the current cell steps, as a drag moves it, and the current
// cell stays where the person put it.

#include "interaction/IndexClamp.h"
#include "mgrids/CustomGrid.h"

#include <algorithm>

namespace MGrids {

using namespace Platform;

bool TMCustomGrid::ExtendSelectionByKey(Word Key, TShiftState Shift, const TGridMetrics& Metrics) {
  if (!FSpreadsheetBehaviour || !RangeSelectionOn() || FOptions.Contains(goRowSelect) ||
      !Shift.Contains(ssShift) || Shift.Contains(ssAlt))
    return false;
  const bool Ctrl = Shift.Contains(ssCtrl);
  const int PageWidth = std::max(1, Metrics.Horz.LastFullCell - FTopLeft.X);
  const int PageHeight = std::max(1, Metrics.Vert.LastFullCell - FTopLeft.Y);
  TGridCoord End = FAnchor;
  TGridCoord TopLeft = FTopLeft;
  switch (Key) {
    case VK_LEFT:
    case VK_RIGHT: {
      const int DX = (Key == VK_RIGHT) != UseRightToLeftAlignment() ? 1 : -1;
      if (Ctrl) {
        End.X += DX * PageWidth;
        TopLeft.X += DX * PageWidth;
      } else {
        End = StepOverArea(End, DX, 0);
      }
      break;
    }
    case VK_UP:
    case VK_DOWN:
      // Ctrl with Up or Down moves only the view.
      if (Ctrl) return false;
      End = StepOverArea(End, 0, Key == VK_DOWN ? 1 : -1);
      break;
    case VK_PRIOR:
    case VK_NEXT:
      if (Ctrl) {
        End.Y = Key == VK_PRIOR ? FTopLeft.Y : Metrics.Vert.LastFullCell;
      } else {
        const int Step = Key == VK_NEXT ? PageHeight : -PageHeight;
        End.Y += Step;
        TopLeft.Y += Step;
      }
      break;
    case VK_HOME:
      End = Ctrl ? TGridCoord{FFixedCols, FFixedRows} : TGridCoord{FFixedCols, End.Y};
      break;
    case VK_END:
      End = Ctrl ? TGridCoord{FColCount - 1, FRowCount - 1} : TGridCoord{FColCount - 1, End.Y};
      break;
    default:
      return false;
  }
  const TGridCoord Max = MaxTopLeft({FColCount - 1, FRowCount - 1}, Metrics);
  TopLeft = {ClampIndex(TopLeft.X, FFixedCols, Max.X), ClampIndex(TopLeft.Y, FFixedRows, Max.Y)};
  if (TopLeft != FTopLeft) SetTopLeftCell(TopLeft.X, TopLeft.Y);
  End = {ClampIndex(End.X, FFixedCols, FColCount - 1), ClampIndex(End.Y, FFixedRows, FRowCount - 1)};
  if (End != FAnchor) ExtendSelection(End);
  return true;
}

}  // namespace MGrids
