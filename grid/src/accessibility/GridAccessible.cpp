// The accessible table of a grid and the events that follow its current cell.

#include "GridAccessible.h"

#include "mgrids/StringGrid.h"

#include <QAccessibleEvent>

#include <mutex>
#include <set>

namespace MGrids {

namespace {

QAccessibleInterface* GridFactory(const QString&, QObject* Object) {
  auto* Grid = qobject_cast<TMCustomGrid*>(Object);
  return Grid ? new TGridAccessible(Grid) : nullptr;
}

}  // namespace

TGridAccessible::TGridAccessible(TMCustomGrid* Grid) : QAccessibleWidget(Grid, QAccessible::Table) {}

TGridAccessible::~TGridAccessible() {
  for (const auto& [Cell, Id] : FCells) QAccessible::deleteAccessibleInterface(Id);
}

void TGridAccessible::Attach(TMCustomGrid& Grid) {
  static std::once_flag Installed;
  std::call_once(Installed, [] { QAccessible::installFactory(GridFactory); });
  // While assistive technology listens, the widget's constructor may already
  // have been asked for an interface, when the object was no grid yet: that
  // plain widget interface gives way to the table.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* Existing = QAccessible::queryAccessibleInterface(&Grid);
  if (Existing && !dynamic_cast<TGridAccessible*>(Existing))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Existing));
}

void TGridAccessible::CurrentCellMoved(TMCustomGrid& Grid, bool CurrentMoved, bool SelectionMoved) {
  if (!QAccessible::isActive()) return;
  if (SelectionMoved) {
    QAccessibleEvent Event(&Grid, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&Event);
  }
  if (CurrentMoved) {
    QAccessibleEvent Event(&Grid, QAccessible::Focus);
    Event.setChild(TAccessibleCellIndex(Grid).ChildOf(Grid.FCurrent));
    QAccessible::updateAccessibility(&Event);
  }
}

TMCustomGrid* TGridAccessible::Grid() const { return static_cast<TMCustomGrid*>(widget()); }

bool TGridAccessible::InGrid(TGridCoord Cell) const {
  return Cell.X >= 0 && Cell.Y >= 0 && Cell.X < Grid()->ColCount() && Cell.Y < Grid()->RowCount();
}

TGridRect TGridAccessible::AreaOf(TGridCoord Cell) const {
  const TGridRect Area = Grid()->MergedAreaAt(Cell.X, Cell.Y);
  return Area == NoMergedRect ? TGridRect{Cell.X, Cell.Y, Cell.X, Cell.Y} : Area;
}

TGridCoord TGridAccessible::AnchorOf(TGridCoord Cell) const { return AreaOf(Cell).TopLeft(); }

QString TGridAccessible::CellText(TGridCoord Cell) const {
  // A draw grid keeps no text of its own.
  const auto* Strings = qobject_cast<const TMStringGrid*>(Grid());
  return Strings && InGrid(Cell) ? Strings->Cells(Cell.X, Cell.Y) : QString();
}

QRect TGridAccessible::ScreenRect(const TGridRect& Area) const {
  TMCustomGrid* G = Grid();
  const TRect R = G->RangeRect(Area.Left, Area.Top, Area.Right, Area.Bottom);
  const QPoint TopLeft = G->viewport()->mapToGlobal(QPoint(R.Left, R.Top));
  return {TopLeft, QSize(R.Right - R.Left, R.Bottom - R.Top)};
}

bool TGridAccessible::IsCurrent(const TGridRect& Area) const {
  return CellInGridRect(Grid()->FCurrent.X, Grid()->FCurrent.Y, Area);
}

bool TGridAccessible::IsSelected(const TGridRect& Area) const {
  return GridRectsMeet(Grid()->Selection(), Area);
}

QAccessibleInterface* TGridAccessible::CellInterface(TGridCoord Cell) const {
  if (!InGrid(Cell)) return nullptr;
  const TGridCoord Anchor = AnchorOf(Cell);
  const auto Key = std::make_pair(Anchor.X, Anchor.Y);
  const auto Found = FCells.find(Key);
  if (Found != FCells.end()) return QAccessible::accessibleInterface(Found->second);
  auto* Interface = new TGridCellAccessible(const_cast<TGridAccessible*>(this), Anchor);
  FCells.emplace(Key, QAccessible::registerAccessibleInterface(Interface));
  return Interface;
}

void* TGridAccessible::interface_cast(QAccessible::InterfaceType Type) {
  if (Type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(Type);
}

int TGridAccessible::childCount() const { return TAccessibleCellIndex(*Grid()).ChildCount(); }

QAccessibleInterface* TGridAccessible::child(int Index) const {
  return CellInterface(TAccessibleCellIndex(*Grid()).CellOf(Index));
}

int TGridAccessible::indexOfChild(const QAccessibleInterface* Child) const {
  const auto* Cell = dynamic_cast<const TGridCellAccessible*>(Child);
  if (!Cell || Cell->table() != this || !Cell->isValid()) return -1;
  return TAccessibleCellIndex(*Grid()).ChildOf(Cell->Anchor());
}

QAccessibleInterface* TGridAccessible::childAt(int X, int Y) const {
  const QPoint Local = Grid()->viewport()->mapFromGlobal(QPoint(X, Y));
  return CellInterface(Grid()->MouseCoord(Local.x(), Local.y()));
}

QAccessibleInterface* TGridAccessible::focusChild() const { return CellInterface(Grid()->FCurrent); }

QAccessibleInterface* TGridAccessible::cellAt(int Row, int Column) const {
  return CellInterface({Column, Row});
}

QList<QAccessibleInterface*> TGridAccessible::selectedCells() const {
  QList<QAccessibleInterface*> Cells;
  std::set<std::pair<int, int>> Listed;
  const TGridRect S = Grid()->Selection();
  for (int Row = S.Top; Row <= S.Bottom; ++Row)
    for (int Col = S.Left; Col <= S.Right; ++Col) {
      const TGridCoord Anchor = AnchorOf({Col, Row});
      if (!Listed.insert({Anchor.X, Anchor.Y}).second) continue;
      if (QAccessibleInterface* Cell = CellInterface(Anchor)) Cells.append(Cell);
    }
  return Cells;
}

int TGridAccessible::selectedCellCount() const { return static_cast<int>(selectedCells().size()); }

QString TGridAccessible::columnDescription(int Column) const {
  // The heading row nearest the cells names the column.
  return Grid()->FixedRows() > 0 ? CellText({Column, Grid()->FixedRows() - 1}) : QString();
}

QString TGridAccessible::rowDescription(int Row) const {
  return Grid()->FixedCols() > 0 ? CellText({Grid()->FixedCols() - 1, Row}) : QString();
}

int TGridAccessible::columnCount() const { return Grid()->ColCount(); }

int TGridAccessible::rowCount() const { return Grid()->RowCount(); }

}  // namespace MGrids
