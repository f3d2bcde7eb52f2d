#pragma once
// A string grid's cells as a Qt table model: every cell, fixed lines
// included, with span() answering the merged areas, so the grid's data
// reaches Qt's item views, proxy models and QML.

#include "mgrids/StringGrid.h"

#include <QAbstractTableModel>

namespace MGrids {

class TMStringGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TMStringGridModel(TMStringGrid& Grid);

  int rowCount(const QModelIndex& Parent = {}) const override;
  int columnCount(const QModelIndex& Parent = {}) const override;
  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;
  QSize span(const QModelIndex& Index) const override;

  // The grid's counts changed: the lines past the smaller count come or go.
  void FollowCounts();

 private:
  void FollowLineMove(bool Rows, int From, int To);
  void FollowAreas();

  TMStringGrid& FGrid;
  // The counts as this model last announced them: between a count change and
  // the signals that tell of it, views see the lines they were told of.
  int FRows = 0;
  int FCols = 0;
};

}  // namespace MGrids
