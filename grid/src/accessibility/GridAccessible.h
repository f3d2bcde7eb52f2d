#pragma once
// The grid as assistive technology sees it: a table whose cells are the
// grid's cells, except that a merged area is one cell spanning its rows and
// columns and the cells it covers are no children of their own.

#include "mgrids/CustomGrid.h"

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <cstdint>
#include <map>

namespace MGrids {

// Numbers the table's children: the cells in row-major order, counting each
// merged area once, at its top-left cell.
class TAccessibleCellIndex {
 public:
  explicit TAccessibleCellIndex(const TMCustomGrid& Grid);

  int ChildCount() const;
  // The child showing the cell, which for a covered cell is its area's.
  int ChildOf(TGridCoord Cell) const;
  // The cell a child starts at; (-1, -1) for an index out of range.
  TGridCoord CellOf(int Child) const;

 private:
  // How many cells before row-major position Position are covered, that is
  // lie in an area without being its top-left cell.
  std::int64_t CoveredBefore(std::int64_t Position) const;

  int FColCount;
  int FRowCount;
  std::vector<TGridRect> FAreas;
};

class TGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TGridAccessible(TMCustomGrid* Grid);
  ~TGridAccessible() override;

  // Makes QAccessible::queryAccessibleInterface answer for Grid, which is
  // being constructed, with its table.
  static void Attach(TMCustomGrid& Grid);
  // Tells assistive technology that the current cell or the selection moved.
  static void CurrentCellMoved(TMCustomGrid& Grid, bool CurrentMoved, bool SelectionMoved);

  // What the cells ask of the grid.
  TMCustomGrid* Grid() const;
  // The cell that starts the area covering Cell, or Cell itself.
  TGridCoord AnchorOf(TGridCoord Cell) const;
  TGridRect AreaOf(TGridCoord Cell) const;
  QString CellText(TGridCoord Cell) const;
  QRect ScreenRect(const TGridRect& Area) const;
  bool IsCurrent(const TGridRect& Area) const;
  bool IsSelected(const TGridRect& Area) const;
  // The interface of the cell at Cell's area, kept for as long as the table.
  QAccessibleInterface* CellInterface(TGridCoord Cell) const;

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
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  bool InGrid(TGridCoord Cell) const;

  // The cell interfaces handed out, by the cell they start at.
  mutable std::map<std::pair<int, int>, QAccessible::Id> FCells;
};

class TGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  TGridCellAccessible(TGridAccessible* Table, TGridCoord Anchor);

  // QAccessibleInterface.
  void* interface_cast(QAccessible::InterfaceType Type) override;
  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text Kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

  // QAccessibleTableCellInterface.
  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return FAnchor.X; }
  int rowIndex() const override { return FAnchor.Y; }
  int columnExtent() const override;
  int rowExtent() const override;
  QAccessibleInterface* table() const override { return FTable; }

  TGridCoord Anchor() const { return FAnchor; }

 private:
  TGridRect Area() const;

  TGridAccessible* FTable;
  TGridCoord FAnchor;
};

}  // namespace MGrids
