// One place hears of every move of the current cell and the selection, and
// tells Qt listeners and assistive technology, each only of what changed.

#include "GridAccessible.h"

namespace MGrids {

void TMCustomGrid::NotifyCurrentCellChanged(TGridCoord OldCurrent, const TGridRect& OldSelection) {
  const bool CurrentMoved = FCurrent != OldCurrent;
  const bool SelectionMoved = Selection() != OldSelection;
  if (CurrentMoved) Q_EMIT currentCellChanged(FCurrent.X, FCurrent.Y);
  if (SelectionMoved) Q_EMIT selectionChanged();
  TGridAccessible::CurrentCellMoved(*this, CurrentMoved, SelectionMoved);
}

}  // namespace MGrids
