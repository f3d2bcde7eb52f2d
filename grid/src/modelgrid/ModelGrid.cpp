// The model a grid shows, the heading lines and the way between grid cells
// and model indexes.

#include "mgrids/ModelGrid.h"

#include "mgrids/MergedRegistry.h"

#include <algorithm>

namespace MGrids {

TMModelGrid::TMModelGrid(QWidget* AOwner) : TMCustomDrawGrid(AOwner) {
  connect(this, &TMCustomGrid::currentCellChanged, this, [this] { WriteSelectionToModel(); });
  connect(this, &TMCustomGrid::selectionChanged, this, [this] { WriteSelectionToModel(); });
  ResetToModel();
}

TMModelGrid::~TMModelGrid() {
  // The model may outlive the grid: its signals must not reach a grid
  // half destroyed.
  for (const QMetaObject::Connection& Connection : FModelConnections) disconnect(Connection);
  disconnect(FSelectionConnection);
}

void TMModelGrid::SetModel(QAbstractItemModel* Model) {
  if (Model == FModel) return;
  HideInplaceEditor();
  for (const QMetaObject::Connection& Connection : FModelConnections) disconnect(Connection);
  FModelConnections.clear();
  FModel = Model;
  QItemSelectionModel* OldOwn = FOwnSelectionModel;
  FOwnSelectionModel = Model ? new QItemSelectionModel(Model, this) : nullptr;
  SetSelectionModel(FOwnSelectionModel);
  delete OldOwn;
  ConnectModel();
  ResetToModel();
}

void TMModelGrid::SetShowHeaders(bool Value) {
  const int Lines = Value ? 1 : 0;
  if (Lines == FHeaderLines) return;
  HideInplaceEditor();
  // Areas are in grid cells, which the heading lines shift: they are read
  // again for the new layout.
  ForgetSpans();
  FHeaderLines = Lines;
  if (Lines > 0) MatchCountsToModel();
  SetFixedCols(Lines);
  SetFixedRows(Lines);
  MatchCountsToModel();
  ReadSpansUpFront();
  InvalidateAllCells();
}

void TMModelGrid::SetSpanLookback(int Lines) { FSpanLookback = std::max(0, Lines); }

QModelIndex TMModelGrid::IndexAt(int ACol, int ARow) const {
  if (!FModel || ACol < FHeaderLines || ARow < FHeaderLines) return {};
  // Past the model's end lies only the blank line an empty model leaves.
  if (!FModel->hasIndex(ARow - FHeaderLines, ACol - FHeaderLines)) return {};
  return FModel->index(ARow - FHeaderLines, ACol - FHeaderLines);
}

TGridCoord TMModelGrid::CellOf(const QModelIndex& Index) const {
  if (!Index.isValid() || Index.model() != FModel) return {-1, -1};
  return {Index.column() + FHeaderLines, Index.row() + FHeaderLines};
}

void TMModelGrid::MatchCountsToModel() {
  // A grid keeps one scrolled line on each axis, so an empty model shows one
  // blank cell that no index stands behind.
  const int Rows = FModel ? FModel->rowCount() : 0;
  const int Cols = FModel ? FModel->columnCount() : 0;
  SetColCount(std::max(Cols, 1) + FHeaderLines);
  SetRowCount(std::max(Rows, 1) + FHeaderLines);
}

void TMModelGrid::ResetToModel() {
  HideInplaceEditor();
  FStructurePending = false;
  FCurrentItem = QPersistentModelIndex();
  FAnchorItem = QPersistentModelIndex();
  ForgetSpans();
  MatchCountsToModel();
  const TGridRect OldSelection = Selection();
  const TGridCoord OldCurrent = FCurrent;
  FCurrent = {FFixedCols, FFixedRows};
  FAnchor = FCurrent;
  SetTopLeftCell(FFixedCols, FFixedRows);
  ReadSpansUpFront();
  InvalidateAllCells();
  NotifyCurrentCellChanged(OldCurrent, OldSelection);
  WriteSelectionToModel();
}

}  // namespace MGrids
