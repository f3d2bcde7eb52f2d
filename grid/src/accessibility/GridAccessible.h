#pragma once
// The grid as assistive technology sees it: a table whose cells are the
// grid's cells, except that a merged area is one cell spanning its rows and
// columns, which every position it covers answers with.

#include "mgrids/CustomGrid.h"

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QMetaObject>

#include <map>
#include <utility>

namespace MGrids {

class TGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TGridAccessible(TMCustomGrid* Grid);
  ~TGridAccessible() override;

  // Makes QAccessible::queryAccessibleInterface answer for Grid, which is
  // being constructed, with its table.
  static void Attach(TMCustomGrid& Grid);

  // What the grid tells assistive technology, each where the change happens.
  static void CurrentCellMoved(TMCustomGrid& Grid, TGridCoord OldCurrent, const TGridRect& OldSelection);
  static void CountsChanged(TMCustomGrid& Grid, TGridCoord OldCounts);
  static void FixedLinesChanged(TMCustomGrid& Grid);
  // The grid took the keyboard focus: its current cell is announced after
  // the grid itself.
  static void FocusEntered(TMCustomGrid& Grid);

  // What the cells ask of the grid.
  TMCustomGrid* Grid() const;
  // The cell that starts the area covering Cell, or Cell itself.
  TGridCoord AnchorOf(TGridCoord Cell) const;
  TGridRect AreaOf(TGridCoord Cell) const;
  QString CellText(TGridCoord Cell) const;
  QRect ScreenRect(const TGridRect& Area) const;
  bool IsCurrent(const TGridRect& Area) const;
  bool IsSelected(const TGridRect& Area) const;
  QAccessible::Role RoleAt(TGridCoord Cell) const;
  // The interface of the cell at Cell's area, kept until the area changes or
  // leaves the grid, or for as long as the table.
  QAccessibleInterface* CellInterface(TGridCoord Cell) const;
  // Whether Cell is one of the cells this table keeps.
  bool Keeps(const QAccessibleInterface* Cell) const;

  // QAccessibleInterface.
  void* interface_cast(QAccessible::InterfaceType Type) override;
  int childCount() const override;
  QAccessibleInterface* child(int Index) const override;
  int indexOfChild(const QAccessibleInterface* Child) const override;
  QAccessibleInterface* childAt(int X, int Y) const override;
  QAccessibleInterface* focusChild() const override;

  // QAccessibleTableInterface.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int Row, int Column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int Column) const override;
  QString rowDescription(int Row) const override;
  // Whole lines are not selected apart from their cells.
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // The table has brought its cells up to date before it tells of a change.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // A cell handed out, with what a reader may have cached of it.
  struct TKeptCell {
    QAccessible::Id Id;
    TGridRect Area;
    QAccessible::Role Role;
  };

  bool InGrid(TGridCoord Cell) const;
  // The table of Grid that a reader was given, or, while assistive
  // technology listens, a new one: a change matters only to a reader.
  static TGridAccessible* Of(TMCustomGrid& Grid);
  // Drops the cells a change removed, covered or turned into headings, tells
  // of the areas whose span it changed, then of the change itself.
  void TableChanged(QAccessibleTableModelChangeEvent& Event);
  // The viewport, which holds the in-place editor, is the child after the
  // cells.
  QAccessibleInterface* Viewport() const;
  // Changes the grid reports by signal.
  void AreasChanged();
  void CellTextChanged(int Col, int Row);
  void SendSelectionChanges(const TGridRect& OldSelection);
  // Announces the current cell as focused; Always even when it was the last
  // one announced.
  void AnnounceCurrent(bool Always);

  mutable std::map<std::pair<int, int>, TKeptCell> FCells;
  QMetaObject::Connection FAreasConnection;
  QMetaObject::Connection FTextConnection;
  // The cell last announced as focused, which an area is once however its
  // positions are walked.
  TGridCoord FAnnounced{-1, -1};
  // The grid's key among the tables, which outlives the widget's pointer.
  const TMCustomGrid* FGrid;
};

}  // namespace MGrids
