// Following the model: changed data repaints its cells, a changed structure
// reads counts and spans again while the current cell rides on its item.

#include "mgrids/ModelGrid.h"

#include "platform/Exceptions.h"

namespace MGrids {

void TMModelGrid::ConnectModel() {
  if (!FModel) return;
  QAbstractItemModel* Model = FModel;
  // Signals come from outside any event the grid handles: what goes wrong is
  // handed to the application's handler here, never thrown into the model.
  // Signals come from outside any event the grid handles: what goes wrong is
  // handed to the application's handler here, never thrown into the model.
  const auto Structure = [&](auto Signal, auto Slot) {
    FModelConnections.push_back(
        connect(Model, Signal, this, [this, Slot] { Platform::Guarded([&] { (this->*Slot)(); }); }));
  };
  FModelConnections.push_back(connect(Model, &QAbstractItemModel::dataChanged, this,
                                      [this](const QModelIndex& TopLeft, const QModelIndex& BottomRight) {
                                        Platform::Guarded([&] { RepaintModelBlock(TopLeft, BottomRight); });
                                      }));
  FModelConnections.push_back(connect(Model, &QAbstractItemModel::headerDataChanged, this,
                                      [this](Qt::Orientation Orientation, int First, int Last) {
                                        Platform::Guarded([&] { RepaintHeaders(Orientation, First, Last); });
                                      }));
  Structure(&QAbstractItemModel::rowsAboutToBeInserted, &TMModelGrid::BeginStructureChange);
  Structure(&QAbstractItemModel::rowsAboutToBeRemoved, &TMModelGrid::BeginStructureChange);
  Structure(&QAbstractItemModel::rowsAboutToBeMoved, &TMModelGrid::BeginStructureChange);
  Structure(&QAbstractItemModel::columnsAboutToBeInserted, &TMModelGrid::BeginStructureChange);
  Structure(&QAbstractItemModel::columnsAboutToBeRemoved, &TMModelGrid::BeginStructureChange);
  Structure(&QAbstractItemModel::columnsAboutToBeMoved, &TMModelGrid::BeginStructureChange);
  Structure(&QAbstractItemModel::layoutAboutToBeChanged, &TMModelGrid::BeginStructureChange);
  Structure(&QAbstractItemModel::rowsInserted, &TMModelGrid::EndStructureChange);
  Structure(&QAbstractItemModel::rowsRemoved, &TMModelGrid::EndStructureChange);
  Structure(&QAbstractItemModel::rowsMoved, &TMModelGrid::EndStructureChange);
  Structure(&QAbstractItemModel::columnsInserted, &TMModelGrid::EndStructureChange);
  Structure(&QAbstractItemModel::columnsRemoved, &TMModelGrid::EndStructureChange);
  Structure(&QAbstractItemModel::columnsMoved, &TMModelGrid::EndStructureChange);
  Structure(&QAbstractItemModel::layoutChanged, &TMModelGrid::EndStructureChange);
  Structure(&QAbstractItemModel::modelAboutToBeReset, &TMModelGrid::HideInplaceEditor);
  Structure(&QAbstractItemModel::modelReset, &TMModelGrid::ResetToModel);
  // A model destroyed before the grid leaves an empty grid, not one that
  // asks a dead model.
  FModelConnections.push_back(connect(Model, &QObject::destroyed, this, [this] {
    Platform::Guarded([&] {
      for (const QMetaObject::Connection& Connection : FModelConnections) disconnect(Connection);
      FModelConnections.clear();
      FModel = nullptr;
      SetSelectionModel(nullptr);
      delete FOwnSelectionModel;
      FOwnSelectionModel = nullptr;
      ResetToModel();
    });
  }));
}

void TMModelGrid::RepaintModelBlock(const QModelIndex& TopLeft, const QModelIndex& BottomRight) {
  if (!TopLeft.isValid() || !BottomRight.isValid()) return;
  const TGridCoord First = CellOf(TopLeft);
  const TGridCoord Last = CellOf(BottomRight);
  if (First.X < 0 || Last.X < 0) return;
  InvalidateShownBlock(MakeGridRect(First.X, First.Y, Last.X, Last.Y));
  // The editor shows the current item's text; a change made elsewhere reaches
  // it unless the person is typing there.
  if (!FEditorMode || FCommittingEdit || FInplaceCol < 0) return;
  const TGridCoord Edited = ItemCell(FInplaceCol, FInplaceRow);
  if (CellInGridRect(Edited.X, Edited.Y, MakeGridRect(First.X, First.Y, Last.X, Last.Y))) ReloadEditor();
}

void TMModelGrid::RepaintHeaders(Qt::Orientation Orientation, int First, int Last) {
  if (FHeaderLines == 0 || Last < First) return;
  if (Orientation == Qt::Horizontal) {
    InvalidateShownBlock(MakeGridRect(First + FHeaderLines, 0, Last + FHeaderLines, 0));
  } else {
    InvalidateShownBlock(MakeGridRect(0, First + FHeaderLines, 0, Last + FHeaderLines));
  }
}

void TMModelGrid::BeginStructureChange() {
  // A burst of changes (a filter removes its rows range by range) is taken in
  // once: the items captured before its first change ride through the rest.
  if (FStructurePending) return;
  // What the person typed is in the model already; the editor closes on the
  // item it was opened for.
  HideInplaceEditor();
  FCurrentItem = IndexAt(FCurrent.X, FCurrent.Y);
  FAnchorItem = IndexAt(FAnchor.X, FAnchor.Y);
}

void TMModelGrid::EndStructureChange() {
  if (FStructurePending) return;
  FStructurePending = true;
  QMetaObject::invokeMethod(
      this, [this] { Platform::Guarded([&] { ApplyStructureChange(); }); }, Qt::QueuedConnection);
}

void TMModelGrid::ApplyStructureChange() {
  if (!FStructurePending) return;
  FStructurePending = false;
  ForgetSpans();
  const TGridRect OldSelection = Selection();
  const TGridCoord OldCurrent = FCurrent;
  MatchCountsToModel();
  // Items that went leave the current cell where the counts clamped it.
  const TGridCoord Current = CellOf(FCurrentItem);
  if (Current.X >= 0) {
    FCurrent = Current;
    const TGridCoord Anchor = CellOf(FAnchorItem);
    FAnchor = Anchor.X >= 0 ? Anchor : Current;
  }
  FCurrentItem = QPersistentModelIndex();
  FAnchorItem = QPersistentModelIndex();
  ClampTopLeftToCounts();
  ReadSpansUpFront();
  InvalidateAllCells();
  NotifyCurrentCellChanged(OldCurrent, OldSelection);
  WriteSelectionToModel();
  if (FEditorMode) UpdateInplaceEditor();
}

}  // namespace MGrids
