// Replacing found texts, each call one undo step.

#include "mgrids/FindOptions.h"
#include "mgrids/StringGrid.h"

#include "tools/CellFinder.h"

#include <algorithm>

namespace MGrids {

// Works on the cell that ShownTextCell gives for the current cell. When that cell does not match,
// nothing is written or recorded and false comes back.
bool TMStringGrid::Replace(const QString& Text, const QString& Replacement, const TFindOptions& Options) {
  const TTextMatcher Matcher(Text, Options);
  const TGridCoord Cell = ShownTextCell(FCurrent);
  if (!TCellFinder(*this, Matcher).MatchesShown(Cell.X, Cell.Y)) return false;
  // The undo block is that one cell, so each successful Replace is one step.
  RecordBlockChange(tr("Replace"), {Cell.X, Cell.Y, Cell.X, Cell.Y},
                    [&] { SetCells(Cell.X, Cell.Y, Matcher.Replaced(Cells(Cell.X, Cell.Y), Replacement)); });
  return true;
}

int TMStringGrid::ReplaceAll(const QString& Text, const QString& Replacement, const TFindOptions& Options) {
  const TTextMatcher Matcher(Text, Options);
  const std::vector<TGridCoord> Found = TCellFinder(*this, Matcher).All();
  if (Found.empty()) return 0;
  // The undo step holds the block the matches span, not every cell.
  TGridRect Block{Found.front().X, Found.front().Y, Found.front().X, Found.front().Y};
  for (const TGridCoord Cell : Found) {
    Block.Left = std::min(Block.Left, Cell.X);
    Block.Right = std::max(Block.Right, Cell.X);
    Block.Bottom = std::max(Block.Bottom, Cell.Y);
  }
  // Counts only the cells whose text really changes, not every match found.
  int Changed = 0;
  RecordBlockChange(tr("Replace All"), Block, [&] {
    // The changed cells are repainted together once all are written.
    struct TBatch {
      TMStringGrid& Grid;
      // The destructor turns updating off again even when SetCells throws out of the loop.
      explicit TBatch(TMStringGrid& AGrid) : Grid(AGrid) { Grid.SetCellsUpdating(true); }
      ~TBatch() { Grid.SetCellsUpdating(false); }
    } Batch(*this);
    for (const TGridCoord Cell : Found) {
      const QString Old = Cells(Cell.X, Cell.Y);
      const QString New = Matcher.Replaced(Old, Replacement);
      // A match whose replacement gives the same text, such as "a" replaced by "a", is neither
      // written nor counted. If no cell changes, the snapshots agree and RecordBlockChange pushes
      // no step.
      if (New == Old) continue;
      SetCells(Cell.X, Cell.Y, New);
      ++Changed;
    }
  });
  return Changed;
}

}  // namespace MGrids
