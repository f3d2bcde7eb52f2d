// One cell of the accessible table: a plain cell, a heading cell or a whole
// merged area.

#include "GridCellAccessible.h"

#include <QCoreApplication>
#include <QWindow>

#include <set>

namespace MGrids {

namespace {

// The distinct cells, listed by their areas' interfaces, of the block of Table.
QList<QAccessibleInterface*> CellsOfBlock(const TGridAccessible& Table, const TGridRect& Block) {
  // A merged area answers for every position it covers with the same interface, so the set keeps
  // only its first appearance in row order, and positions with no interface are skipped. A heading
  // area over columns 2 to 4, met across a block of those columns, is listed once.
  QList<QAccessibleInterface*> Cells;
  std::set<QAccessibleInterface*> Listed;
  for (int Row = Block.Top; Row <= Block.Bottom; ++Row)
    for (int Col = Block.Left; Col <= Block.Right; ++Col)
      if (QAccessibleInterface* Cell = Table.CellInterface({Col, Row}); Cell && Listed.insert(Cell).second)
        Cells.append(Cell);
  return Cells;
}

// The singular text carries no placeholder; only the plural is given N, through its %1.
QString Count(int N, const char* One, const char* Many) {
  return N == 1 ? QCoreApplication::translate("MGrids", One)
                : QCoreApplication::translate("MGrids", Many).arg(N);
}

}  // namespace

// An area from column 2 to 4 and row 1 to 2 gives Cols 3 and Rows 2, so "spans 3 columns, 2 rows".
QString SpanDescription(const TGridRect& Area) {
  const int Cols = Area.Right - Area.Left + 1;
  const int Rows = Area.Bottom - Area.Top + 1;
  if (Cols == 1 && Rows == 1) return {};
  return QCoreApplication::translate("MGrids", "spans %1, %2")
      .arg(Count(Cols, QT_TR_NOOP("1 column"), QT_TR_NOOP("%1 columns")),
           Count(Rows, QT_TR_NOOP("1 row"), QT_TR_NOOP("%1 rows")));
}

TGridCellAccessible::TGridCellAccessible(TGridAccessible* Table, TGridCoord Anchor)
    : FTable(Table), FAnchor(Anchor) {}

TGridRect TGridCellAccessible::Area() const { return FTable->AreaOf(FAnchor); }

void* TGridCellAccessible::interface_cast(QAccessible::InterfaceType Type) {
  return Type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                 : nullptr;
}

bool TGridCellAccessible::isValid() const {
  // A cell that a merge has since covered, or a count change removed, is gone.
  return FTable->Keeps(this);
}

QWindow* TGridCellAccessible::window() const { return FTable->window(); }

QAccessibleInterface* TGridCellAccessible::parent() const { return FTable; }

QString TGridCellAccessible::text(QAccessible::Text Kind) const {
  switch (Kind) {
    case QAccessible::Name:
    case QAccessible::Value:
      // An area's text is the text of its anchor cell, so name and value are the same.
      return FTable->CellText(FAnchor);
    case QAccessible::Description:
      return SpanDescription(Area());
    default:
      return {};
  }
}

QRect TGridCellAccessible::rect() const { return FTable->ScreenRect(Area()); }

QAccessible::Role TGridCellAccessible::role() const { return FTable->RoleAt(FAnchor); }

QAccessible::State TGridCellAccessible::state() const {
  QAccessible::State State;
  // Any role but Cell gets an empty state: not selectable, focusable, selected or focused.
  if (role() != QAccessible::Cell) return State;
  State.selectable = true;
  State.focusable = true;
  State.selected = isSelected();
  State.focused = FTable->IsCurrent(Area());
  return State;
}

bool TGridCellAccessible::isSelected() const {
  return role() == QAccessible::Cell && FTable->IsSelected(Area());
}

QList<QAccessibleInterface*> TGridCellAccessible::columnHeaderCells() const {
  const int FixedRows = FTable->Grid()->FixedRows();
  // With no fixed rows the block runs from row 0 to row -1, so CellsOfBlock's loop never runs and
  // the list is empty. Otherwise a cell over columns 3 to 5 with two fixed rows gets the distinct
  // heading cells of columns 3 to 5, rows 0 to 1.
  if (FAnchor.Y < FixedRows) return {};
  const TGridRect A = Area();
  return CellsOfBlock(*FTable, {A.Left, 0, A.Right, FixedRows - 1});
}

QList<QAccessibleInterface*> TGridCellAccessible::rowHeaderCells() const {
  const int FixedCols = FTable->Grid()->FixedCols();
  if (FAnchor.X < FixedCols) return {};
  const TGridRect A = Area();
  return CellsOfBlock(*FTable, {0, A.Top, FixedCols - 1, A.Bottom});
}

int TGridCellAccessible::columnExtent() const {
  const TGridRect A = Area();
  // A plain cell's area is the cell itself, so its extent is 1.
  return A.Right - A.Left + 1;
}

int TGridCellAccessible::rowExtent() const {
  const TGridRect A = Area();
  return A.Bottom - A.Top + 1;
}

}  // namespace MGrids
