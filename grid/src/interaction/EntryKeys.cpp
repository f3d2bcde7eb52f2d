// The keys that end an entry as spreadsheets end it: Enter and Tab commit
// the editor's text and move on, whether the editor is open or not, and
// Escape takes the edit back.

#include "mgrids/CustomGrid.h"

namespace MGrids {

using namespace Platform;

bool TMCustomGrid::ApplyEntryKey(Word Key, TShiftState Shift) {
  const bool Backward = Shift.Contains(ssShift);
  // Ctrl and Alt with Enter break the line in the editor; with Tab they are
  // no step of an entry.
  const bool Plain = !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt);
  TGridCoord Target;
  switch (Key) {
    case VK_ESCAPE:
      if (!FEditorMode) return false;
      CancelEditor();
      return true;
    case VK_RETURN:
      if (!Plain) return false;
      Target = EntryStep(FCurrent, true, Backward);
      break;
    case VK_TAB:
      if (!Plain) return false;
      Target = EntryStep(FCurrent, false, Backward);
      // A descendant may leave columns out of the walk.
      for (int Lap = 0; Lap < FColCount && !IsTabStop(Target.X) && Target != FCurrent; ++Lap)
        Target = EntryStep(Target, false, Backward);
      break;
    default:
      return false;
  }
  if (Target != FCurrent) {
    GoToCell(Target.X, Target.Y, true);
  } else if (!FOptions.Contains(goAlwaysShowEditor)) {
    // A grid of one scrolled cell has nowhere to go; the entry ends anyway.
    CloseEditor();
  }
  return true;
}

TGridCoord TMCustomGrid::EntryStep(TGridCoord From, bool Vertical, bool Backward) {
  // A merged area is one cell: a step leaves it across its whole extent.
  TGridRect Area{From.X, From.Y, From.X, From.Y};
  if (const TMergedLookup Found = FindMergedArea(From.X, From.Y); Found.Found())
    Area = MergedAreaInGrid(Found.Rect());
  // Along is the axis of the step; Across the other, on which a wrap moves
  // one line on.
  struct TAxis {
    int& At;
    int First;
    int Last;
    int Near;
    int Far;
  };
  TGridCoord C = From;
  TAxis Cols{C.X, FFixedCols, FColCount - 1, Area.Left, Area.Right};
  TAxis Rows{C.Y, FFixedRows, FRowCount - 1, Area.Top, Area.Bottom};
  TAxis& Along = Vertical ? Rows : Cols;
  TAxis& Across = Vertical ? Cols : Rows;
  if (Backward) {
    Along.At = Along.Near - 1;
    if (Along.At < Along.First) {
      Along.At = Along.Last;
      Across.At = Across.Near - 1 < Across.First ? Across.Last : Across.Near - 1;
    }
  } else {
    Along.At = Along.Far + 1;
    if (Along.At > Along.Last) {
      Along.At = Along.First;
      Across.At = Across.Far + 1 > Across.Last ? Across.First : Across.Far + 1;
    }
  }
  return C;
}

}  // namespace MGrids
