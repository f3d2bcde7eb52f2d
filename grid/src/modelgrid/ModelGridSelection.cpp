// The grid's current cell and selection as a QItemSelectionModel, which the
// application may share with other views.

#include "mgrids/ModelGrid.h"

#include "platform/Exceptions.h"

#include <QScopedValueRollback>

namespace MGrids {

void TMModelGrid::SetSelectionModel(QItemSelectionModel* SelectionModel) {
  if (SelectionModel && SelectionModel->model() != FModel) return;
  disconnect(FSelectionConnection);
  FSelectionModel = SelectionModel;
  if (!SelectionModel) return;
  FSelectionConnection = connect(
      SelectionModel, &QItemSelectionModel::currentChanged, this,
      [this](const QModelIndex& Current) { Platform::Guarded([&] { FollowCurrentIndex(Current); }); });
  WriteSelectionToModel();
}

void TMModelGrid::WriteSelectionToModel() {
  if (!FSelectionModel || !FModel) return;
  // The flag makes FollowCurrentIndex ignore the currentChanged that setCurrentIndex below sends
  // back, so the grid does not move itself.
  const QScopedValueRollback<bool> Writing(FWritingSelection, true);
  const TGridRect Block = Selection();
  const QModelIndex First = IndexAt(Block.Left, Block.Top);
  const QModelIndex Last = IndexAt(Block.Right, Block.Bottom);
  const TGridCoord Item = ItemCell(FCurrent.X, FCurrent.Y);
  // A cell inside a merged area reports the area's top-left item as current; NoUpdate leaves the
  // selection to the steps below.
  FSelectionModel->setCurrentIndex(IndexAt(Item.X, Item.Y), QItemSelectionModel::NoUpdate);
  // A corner in a heading line, or in the blank cell of an empty model, has no index, so the
  // model's selection is cleared.
  if (First.isValid() && Last.isValid()) {
    FSelectionModel->select(QItemSelection(First, Last), QItemSelectionModel::ClearAndSelect);
  } else {
    FSelectionModel->clearSelection();
  }
}

void TMModelGrid::FollowCurrentIndex(const QModelIndex& Current) {
  if (FWritingSelection) return;
  const TGridCoord Cell = CellOf(Current);
  // CellOf gives -1, -1 for an invalid index or one from another model, which the X test turns
  // away.
  if (Cell.X < 0 || Cell.X >= FColCount || Cell.Y >= FRowCount) return;
  GoToCell(Cell.X, Cell.Y, true);
}

}  // namespace MGrids
