// Moving a column or row of the string grid moves its cell data and
// formats with it.
// Views stay bound to their positions and merged areas stay where they are:
// an area shows whatever text now lies in its top-left cell.

#include "formats/FormatStore.h"
#include "mgrids/SparseStorage.h"
#include "mgrids/StringGrid.h"

#include <limits>

namespace MGrids {

namespace {

// The row lists refuse these indexes one by one; checking them before the
// first row moves keeps a refused move from moving some rows only.
void CheckMoveIndex(int Index) {
  if (Index < 0 || Index == std::numeric_limits<int>::max()) Platform::ListIndexError(Index);
}

}  // namespace

void TMStringGrid::DoColumnMoved(int FromIndex, int ToIndex) {
  CheckMoveIndex(FromIndex);
  CheckMoveIndex(ToIndex);
  FData->ForAll([=](int, void* Row) {
    static_cast<TStringSparseList*>(Row)->Move(FromIndex, ToIndex);
    return 0;
  });
  if (FFormats) FFormats->MoveColumn(FromIndex, ToIndex);
  Invalidate();
  TMDrawGrid::DoColumnMoved(FromIndex, ToIndex);
}

void TMStringGrid::DoRowMoved(int FromIndex, int ToIndex) {
  FData->Move(FromIndex, ToIndex);
  if (FFormats) FFormats->MoveRow(FromIndex, ToIndex);
  Invalidate();
  TMDrawGrid::DoRowMoved(FromIndex, ToIndex);
}

}  // namespace MGrids
