// Editing a model's items in the grid's in-place editor: flags decide where
// the editor opens, setData takes what the person types.

#include "mgrids/ModelGrid.h"

#include <QScopedValueRollback>

namespace MGrids {

bool TMModelGrid::EditorCanShow() {
  if (!TMCustomDrawGrid::EditorCanShow()) return false;
  const TGridCoord Item = ItemCell(FCurrent.X, FCurrent.Y);
  const QModelIndex Index = IndexAt(Item.X, Item.Y);
  return Index.isValid() && Index.flags().testFlag(Qt::ItemIsEditable);
}

QString TMModelGrid::CellEditText(int ACol, int ARow) {
  const TGridCoord Item = ItemCell(ACol, ARow);
  const QModelIndex Index = IndexAt(Item.X, Item.Y);
  return AskEditEvent(OnGetEditText, ACol, ARow,
                      Index.isValid() ? Index.data(Qt::EditRole).toString() : QString());
}

void TMModelGrid::CommitEditText(int ACol, int ARow, const QString& Value) {
  const TGridCoord Item = ItemCell(ACol, ARow);
  const QModelIndex Index = IndexAt(Item.X, Item.Y);
  if (!Index.isValid() || !Index.flags().testFlag(Qt::ItemIsEditable)) return;
  {
    const QScopedValueRollback<bool> Committing(FCommittingEdit, true);
    // A refused value stays in the editor and is offered again when it
    // closes; the application hears why.
    if (!FModel->setData(Index, Value, Qt::EditRole))
      RaiseGridError(
          tr("The model refused the value for row %1, column %2.").arg(Index.row()).arg(Index.column()));
  }
  TMCustomDrawGrid::CommitEditText(ACol, ARow, Value);
}

}  // namespace MGrids
