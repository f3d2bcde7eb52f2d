#pragma once
// One cell of a grid's accessible table: a plain cell, a heading cell or a
// whole merged area.

#include "GridAccessible.h"

#include <QAccessibleInterface>

namespace MGrids {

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

// What a reader says of an area's span: "spans 3 columns, 2 rows"; nothing
// for a single cell.
QString SpanDescription(const TGridRect& Area);

}  // namespace MGrids
