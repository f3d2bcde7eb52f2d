#pragma once
// The model page of the demo: a model grid over a generated table of a
// million rows with merged cells, sorted by a click on a heading and
// filtered from a search field through a QSortFilterProxyModel.

#include <MGrids.h>

#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QWidget>

// Keeps the rows whose city holds the search text. A new search drops the
// proxy's mapping and builds it afresh in one pass: announcing the removed
// rows range by range, as a changed filter does, takes Qt's proxy far longer
// over a million rows than mapping them again.
class TCityFilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;
  void SetSearch(const QString& Text);

 protected:
  bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

 private:
  QString FSearch;
};

class TModelDemoForm : public QWidget {
  Q_OBJECT

 public:
  explicit TModelDemoForm(QWidget* Parent = nullptr);

  MGrids::TMModelGrid* Grid() const { return FGrid; }
  QLineEdit* Search() const { return FSearch; }
  TCityFilter* Proxy() const { return FProxy; }

 private:
  void ApplyFilter();
  void SortBy(int Column);
  void ShowRowCount();

  QAbstractItemModel* FSource;
  TCityFilter* FProxy;
  MGrids::TMModelGrid* FGrid;
  QLineEdit* FSearch;
  QLabel* FCount;
  // Filtering a million rows takes a moment: it waits for a pause in typing.
  QTimer FFilterPause;
  int FSortColumn = -1;
  Qt::SortOrder FSortOrder = Qt::AscendingOrder;
};
