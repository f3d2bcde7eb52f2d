// The string grid's cells as a table model, and the string grid's side of it:
// making the model and telling it of count changes.

#include "modelgrid/StringGridModel.h"

#include "platform/Exceptions.h"

#include <algorithm>

namespace MGrids {

QAbstractItemModel* TMStringGrid::model() {
  if (!FItemModel) FItemModel = new TMStringGridModel(*this);
  return FItemModel;
}

void TMStringGrid::DoSizeChanged(int OldColCount, int OldRowCount) {
  TMDrawGrid::DoSizeChanged(OldColCount, OldRowCount);
  if (FItemModel) FItemModel->FollowCounts();
}

TMStringGridModel::TMStringGridModel(TMStringGrid& Grid)
    : QAbstractTableModel(&Grid), FGrid(Grid), FRows(Grid.RowCount()), FCols(Grid.ColCount()) {
  connect(&Grid, &TMStringGrid::cellTextChanged, this, [this](int Col, int Row) {
    if (Col < FCols && Row < FRows)
      Q_EMIT dataChanged(index(Row, Col), index(Row, Col), {Qt::DisplayRole, Qt::EditRole});
  });
  connect(&Grid, &TMStringGrid::rowsSorted, this, [this](QRect Block) {
    Block &= QRect(0, 0, FCols, FRows);
    if (!Block.isEmpty())
      Q_EMIT dataChanged(index(Block.top(), Block.left()), index(Block.bottom(), Block.right()),
                         {Qt::DisplayRole, Qt::EditRole});
  });
  connect(&Grid, &TMCustomGrid::mergedAreasChanged, this, [this] { FollowAreas(); });
  connect(&Grid, &TMCustomGrid::rowMoved, this, [this](int From, int To) { FollowLineMove(true, From, To); });
  connect(&Grid, &TMCustomGrid::columnMoved, this,
          [this](int From, int To) { FollowLineMove(false, From, To); });
}

int TMStringGridModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : FRows; }

int TMStringGridModel::columnCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : FCols; }

QVariant TMStringGridModel::data(const QModelIndex& Index, int Role) const {
  if (!checkIndex(Index, CheckIndexOption::IndexIsValid)) return {};
  if (Role != Qt::DisplayRole && Role != Qt::EditRole) return {};
  // Past a count that shrank, before the model told of it, cells read empty.
  return FGrid.Cells(Index.column(), Index.row());
}

bool TMStringGridModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
  if (!checkIndex(Index, CheckIndexOption::IndexIsValid) || Role != Qt::EditRole) return false;
  if (Index.column() >= FGrid.ColCount() || Index.row() >= FGrid.RowCount()) return false;
  // A write the grid refuses reaches the application's handler, not the
  // view that asked.
  bool Written = false;
  Platform::Guarded([&] {
    FGrid.SetCells(Index.column(), Index.row(), Value.toString());
    Written = true;
  });
  return Written;
}

Qt::ItemFlags TMStringGridModel::flags(const QModelIndex& Index) const {
  if (!checkIndex(Index, CheckIndexOption::IndexIsValid)) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QSize TMStringGridModel::span(const QModelIndex& Index) const {
  if (!checkIndex(Index, CheckIndexOption::IndexIsValid)) return {1, 1};
  const TGridRect Area = FGrid.MergedAreaAt(Index.column(), Index.row());
  // An area is declared at its top-left cell, and only as far as the model's
  // lines reach: an area may outlast counts that shrank.
  if (Area == NoMergedRect || Area.Left != Index.column() || Area.Top != Index.row()) return {1, 1};
  return {std::min(Area.Right, FCols - 1) - Area.Left + 1, std::min(Area.Bottom, FRows - 1) - Area.Top + 1};
}

void TMStringGridModel::FollowCounts() {
  const auto Follow = [this](int& Known, int Now, bool Rows) {
    if (Now > Known) {
      Rows ? beginInsertRows({}, Known, Now - 1) : beginInsertColumns({}, Known, Now - 1);
      Known = Now;
      Rows ? endInsertRows() : endInsertColumns();
    } else if (Now < Known) {
      Rows ? beginRemoveRows({}, Now, Known - 1) : beginRemoveColumns({}, Now, Known - 1);
      Known = Now;
      Rows ? endRemoveRows() : endRemoveColumns();
    }
  };
  Follow(FRows, FGrid.RowCount(), true);
  Follow(FCols, FGrid.ColCount(), false);
}

void TMStringGridModel::FollowLineMove(bool Rows, int From, int To) {
  // The grid has moved the line already; persistent indexes are carried to
  // where their cells went, as a sort carries them.
  Q_EMIT layoutAboutToBeChanged(
      {}, Rows ? QAbstractItemModel::VerticalSortHint : QAbstractItemModel::HorizontalSortHint);
  const QModelIndexList Before = persistentIndexList();
  QModelIndexList After;
  After.reserve(Before.size());
  for (const QModelIndex& Index : Before) {
    int Line = Rows ? Index.row() : Index.column();
    if (Line == From) {
      Line = To;
    } else if (From < To && Line > From && Line <= To) {
      --Line;
    } else if (From > To && Line >= To && Line < From) {
      ++Line;
    }
    After.push_back(Rows ? index(Line, Index.column()) : index(Index.row(), Line));
  }
  changePersistentIndexList(Before, After);
  Q_EMIT layoutChanged({},
                       Rows ? QAbstractItemModel::VerticalSortHint : QAbstractItemModel::HorizontalSortHint);
}

void TMStringGridModel::FollowAreas() {
  // Spans have no signal of their own; a layout change without moves makes
  // views ask for them again. Loading a file or undoing a step changes texts
  // in one batch with the areas, so every item is announced too.
  Q_EMIT layoutAboutToBeChanged();
  Q_EMIT layoutChanged();
  if (FRows > 0 && FCols > 0) Q_EMIT dataChanged(index(0, 0), index(FRows - 1, FCols - 1));
}

}  // namespace MGrids
