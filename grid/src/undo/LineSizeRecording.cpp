// Recording new sizes of columns or rows as one undo step holding each
// line's size before and after.

#include "mgrids/StringGrid.h"

#include <QUndoStack>

#include <utility>

namespace MGrids {

class TLineSizesCommand : public QUndoCommand {
 public:
  TLineSizesCommand(const QString& ActionText, TMStringGrid& Grid, bool Cols, TMStringGrid::TLineSizes Before,
                    TMStringGrid::TLineSizes After)
      : QUndoCommand(ActionText),
        FGrid(&Grid),
        FCols(Cols),
        FBefore(std::move(Before)),
        FAfter(std::move(After)) {}

  void undo() override { Replay(FBefore); }
  // The sizes are already set when the command is pushed.
  void redo() override {
    if (std::exchange(FPushed, false)) return;
    Replay(FAfter);
  }

 private:
  void Replay(const TMStringGrid::TLineSizes& Sizes) {
    if (FGrid) FGrid->PutLineSizes(FCols, Sizes);
  }

  // The stack may outlive the grid; then its commands do nothing.
  QPointer<TMStringGrid> FGrid;
  bool FCols;
  TMStringGrid::TLineSizes FBefore;
  TMStringGrid::TLineSizes FAfter;
  bool FPushed = true;
};

void TMStringGrid::SetLineSizes(const QString& ActionText, bool Cols, const TLineSizes& Sizes) {
  // A typing session under way is its own, earlier step.
  FinishCellEditSession();
  if (Sizes.empty()) return;
  TLineSizes Before;
  Before.reserve(Sizes.size());
  for (const auto& [Index, Size] : Sizes)
    Before.emplace_back(Index, Cols ? ColWidths(Index) : RowHeights(Index));
  PutLineSizes(Cols, Sizes);
  if (FUndoStack) FUndoStack->push(new TLineSizesCommand(ActionText, *this, Cols, std::move(Before), Sizes));
}

void TMStringGrid::PutLineSizes(bool Cols, const TLineSizes& Sizes) {
  TExtentArray& Extents = Cols ? FColWidths : FRowHeights;
  const int Count = Cols ? FColCount : FRowCount;
  if (!Extents.Present()) SetExtentCount(Extents, Count, Cols ? FDefaultColWidth : FDefaultRowHeight);
  for (const auto& [Index, Size] : Sizes)
    if (Index < Count) Extents.Set(Index, Size);
  // Setting the sizes one by one would update the scroll bars and the
  // editor once per line.
  InvalidateAllCells();
  if (Cols) {
    DoColWidthsChanged();
  } else {
    DoRowHeightsChanged();
  }
}

}  // namespace MGrids
