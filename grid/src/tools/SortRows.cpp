// Sorting the rows of a block: the order is found on the row groups' keys,
// then applied as one permutation, recorded as one undo step that applies
// its inverse.

#include "mgrids/SortOptions.h"
#include "mgrids/StringGrid.h"

#include "tools/RowGroups.h"
#include "tools/RowPermutation.h"
#include "tools/SortKeys.h"
#include "undo/GridSnapshot.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace MGrids {

namespace {

// Undo step for one sort. It holds the block and the permutation applied, and undoes by applying
// the inverse.
class TSortRowsCommand : public QUndoCommand {
 public:
  TSortRowsCommand(TMStringGrid& Grid, const TGridRect& Block, std::vector<int> Sources)
      : QUndoCommand(TMStringGrid::tr("Sort Rows")),
        FGrid(&Grid),
        FBlock(Block),
        FSources(std::move(Sources)) {}

  void undo() override { Replay(TRowPermutation::Inverse(FSources)); }
  void redo() override {
    // QUndoStack::push calls redo at once, but SortRows has already applied the permutation, so
    // that first call only clears FPushed.
    if (std::exchange(FPushed, false)) return;
    Replay(FSources);
  }

 private:
  void Replay(const std::vector<int>& Sources) {
    // FGrid is a QPointer, so once the grid is gone, undo and redo do nothing.
    if (!FGrid) return;
    TUnrecordedScope Unrecorded(*FGrid);
    TRowPermutation::Apply(*FGrid, FBlock, Sources);
  }

  QPointer<TMStringGrid> FGrid;
  TGridRect FBlock;
  std::vector<int> FSources;
  bool FPushed = true;
};

// Raises when the block lies above the fixed rows or outside the grid's counts, has no keys, or
// has a key column outside its columns. Block.Left may lie in the fixed columns.
void CheckSortRequest(const TGridRect& Block, const TSortOptions& Options, int FixedRows, TGridCoord Counts) {
  if (Block.Left < 0 || Block.Top < FixedRows || Block.Right < Block.Left || Block.Bottom < Block.Top ||
      Block.Right >= Counts.X || Block.Bottom >= Counts.Y)
    RaiseGridError(
        QStringLiteral("Cannot sort rows: the block %1 does not lie in the scrolled rows of the grid")
            .arg(BlockName(Block)));
  if (Options.Keys.empty()) RaiseGridError(QStringLiteral("Cannot sort rows: no key column given"));
  for (const TSortKey& Key : Options.Keys)
    if (Key.Col < Block.Left || Key.Col > Block.Right)
      RaiseGridError(QStringLiteral("Cannot sort rows: the key column %1 lies outside the block %2")
                         .arg(Key.Col)
                         .arg(BlockName(Block)));
}

}  // namespace

void TMStringGrid::SortRows(const TGridRect& Block, const TSortOptions& Options) {
  // A typing session under way is a step of its own, before the sort's.
  FinishCellEditSession();
  CheckSortRequest(Block, Options, FFixedRows, {FColCount, FRowCount});
  // Refusals caused by merged areas are raised here, before anything changes.
  const std::vector<TRowGroup> Groups = RowGroupsOf(*FMergedObjects, Block, Options.Policy);
  std::vector<int> KeyRows;
  KeyRows.reserve(Groups.size());
  // Each group is keyed by its top row, so a merged group sorts on what its first row shows.
  for (const TRowGroup& Group : Groups) KeyRows.push_back(Group.Top);
  const TSortKeys Keys(*this, KeyRows, Options);
  std::vector<int> Order(Groups.size());
  std::iota(Order.begin(), Order.end(), 0);
  // The stable sort keeps groups with equal keys in their old order.
  std::stable_sort(Order.begin(), Order.end(), [&Keys](int A, int B) { return Keys.Less(A, B); });

  std::vector<int> Sources;
  Sources.reserve(static_cast<std::size_t>(Block.Bottom - Block.Top + 1));
  // Example: Block rows 5..8 with groups {5}, {6..7}, {8} ordered [2, 0, 1] give Sources [3, 0, 1,
  // 2]. Row 5 takes row 8, and rows 6 to 8 take rows 5 to 7.
  for (const int Index : Order) {
    const TRowGroup& Group = Groups[static_cast<std::size_t>(Index)];
    for (int Row = Group.Top; Row <= Group.Bottom; ++Row) Sources.push_back(Row - Block.Top);
  }
  // Rows already in order change nothing and record nothing.
  if (std::is_sorted(Sources.begin(), Sources.end())) return;

  TRowPermutation::Apply(*this, Block, Sources);
  // Without an undo stack the sort is applied but not recorded.
  if (FUndoStack) FUndoStack->push(new TSortRowsCommand(*this, Block, std::move(Sources)));
}

void TMStringGrid::SortRows(const TSortOptions& Options) {
  // Sorts every scrolled row across every scrolled column.
  SortRows({FFixedCols, FFixedRows, FColCount - 1, FRowCount - 1}, Options);
}

}  // namespace MGrids
