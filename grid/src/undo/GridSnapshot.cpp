// Taking and putting back the state one recorded change can alter.

#include "undo/GridSnapshot.h"

#include "mgrids/AreaRules.h"
#include "mgrids/MergedRegistry.h"
#include "mgrids/SparseStorage.h"
#include "mgrids/StringGrid.h"

#include <algorithm>

namespace MGrids {

namespace {

// Visits the stored cells of Block, row by row: the walk follows the cells
// present, not the span of the block, so a huge block of few texts is cheap.
template <typename TVisit>
void ForStoredCells(const TSparseList& Rows, const TGridRect& Block, TVisit Visit) {
  if (IsEmptyBlock(Block)) return;
  Rows.ForAll([&](int Row, void* RowItem) {
    if (Row > Block.Bottom) return 1;
    if (Row < Block.Top) return 0;
    static_cast<TStringSparseList*>(RowItem)->List().ForAll([&](int Col, void* CellItem) {
      if (Col > Block.Right) return 1;
      if (Col >= Block.Left) Visit(Col, Row, *static_cast<TStrItem*>(CellItem));
      return 0;
    });
    return 0;
  });
}

}  // namespace

TGridSnapshot TGridSnapshot::Take(const TMStringGrid& Grid, const TGridRect& Block, TParts Parts) {
  TGridSnapshot Snapshot;
  Snapshot.FBlock = Block;
  Snapshot.FParts = Parts;
  Snapshot.FCounts = {Grid.FColCount, Grid.FRowCount};
  Snapshot.FCurrent = Grid.FCurrent;
  Snapshot.FAnchor = Grid.FAnchor;
  if (!IsEmptyBlock(Block)) {
    const TMergedObjects& Registry = *Grid.FMergedObjects;
    for (int Index = 0; Index < Registry.Count(); ++Index) {
      const TMergedCellsItem& Item = *Registry.ItemAt(Index);
      if (GridRectsMeet(Item.FMergedGridRect, Block))
        Snapshot.FAreas.push_back({Item.FMergedGridRect, Item.FTextAlign});
    }
  }
  if (Parts != AreasOnly)
    ForStoredCells(*Grid.FData, Block, [&](int Col, int Row, const TStrItem& Item) {
      Snapshot.FCells.push_back({Col, Row, Item.FString, Item.FObject});
    });
  if (Parts == CellsFormatsAndAreas) Snapshot.FFormats = TSavedFormats::Take(Grid, Block);
  return Snapshot;
}

void TGridSnapshot::Restore(TMStringGrid& Grid) const {
  TUnrecordedScope Unrecorded(Grid);
  // Counts first: the cells, areas and position restored next may lie
  // beyond the counts of the other state.
  if (Grid.FColCount != FCounts.X) Grid.SetColCount(FCounts.X);
  if (Grid.FRowCount != FCounts.Y) Grid.SetRowCount(FCounts.Y);
  if (FParts != AreasOnly) RestoreCells(Grid);
  if (FParts == CellsFormatsAndAreas) FFormats.Restore(Grid);
  RestoreAreas(Grid);
  RestorePosition(Grid);
  Grid.InvalidateAllCells();
  // An open editor shows what its cell holds now; loading it starts a new
  // typing session.
  if (Grid.FEditorMode) Grid.ReloadEditor();
}

void TGridSnapshot::RestoreCells(TMStringGrid& Grid) const {
  // Both lists run row by row: a stored cell that the snapshot does not
  // hold is emptied, every other one is written over once.
  std::vector<TGridCoord> Emptied;
  auto Next = FCells.begin();
  const auto Before = [](const TCell& Cell, int Col, int Row) {
    return Cell.Row < Row || (Cell.Row == Row && Cell.Col < Col);
  };
  ForStoredCells(*Grid.FData, FBlock, [&](int Col, int Row, const TStrItem&) {
    while (Next != FCells.end() && Before(*Next, Col, Row)) ++Next;
    if (Next == FCells.end() || Next->Col != Col || Next->Row != Row) Emptied.push_back({Col, Row});
  });
  for (const TGridCoord Cell : Emptied) {
    TStringSparseList& Row = Grid.RowStore(Cell.Y);
    // Without its object first, the emptied item is dropped from the store.
    Row.PutObject(Cell.X, nullptr);
    Row.Put(Cell.X, QString());
    Q_EMIT Grid.cellTextChanged(Cell.X, Cell.Y);
  }
  for (const TCell& Cell : FCells) {
    TStringSparseList& Row = Grid.RowStore(Cell.Row);
    Row.Put(Cell.Col, Cell.Text);
    Row.PutObject(Cell.Col, Cell.Object);
    Q_EMIT Grid.cellTextChanged(Cell.Col, Cell.Row);
  }
}

void TGridSnapshot::RestoreAreas(TMStringGrid& Grid) const {
  TMergedObjects& Registry = *Grid.FMergedObjects;
  if (Take(Grid, FBlock, AreasOnly).FAreas == FAreas) return;
  // Every area meeting the block is one this state or the other one holds:
  // the commands are undone and redone in order.
  Registry.DeleteAreasIn(FBlock);
  for (const TArea& Area : FAreas) {
    Registry.AddArea(Area.Rect);
    Registry.ItemAt(Registry.Count() - 1)->FTextAlign = Area.Align;
  }
  Q_EMIT Grid.mergedAreasChanged();
}

void TGridSnapshot::RestorePosition(TMStringGrid& Grid) const {
  if (Grid.FCurrent == FCurrent && Grid.FAnchor == FAnchor) return;
  const TGridRect OldSelection = Grid.Selection();
  const TGridCoord OldCurrent = Grid.FCurrent;
  Grid.FCurrent = FCurrent;
  Grid.FAnchor = FAnchor;
  Grid.RedrawSelectionChange(OldSelection);
  Grid.NotifyCurrentCellChanged(OldCurrent, OldSelection);
}

}  // namespace MGrids
