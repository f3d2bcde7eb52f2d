// The accessible table of a grid: its children, its cells and their areas.

#include "GridAccessible.h"

#include "AccessibleCellIndex.h"
#include "GridCellAccessible.h"

#include "mgrids/StringGrid.h"

#include <mutex>
#include <set>
#include <unordered_map>

namespace MGrids {

namespace {

// Gives each grid an accessible table whose children are its cells, numbered by position, followed
// by the grid's viewport. Attach installs a factory once, and through it Qt builds a
// TGridAccessible for any TMCustomGrid. The constructor records the table in a per-grid map, which
// Of reads before asking Qt. Cell interfaces are made only when first asked for, one per area and
// keyed by the area's top-left anchor. Each is registered with Qt and kept with its area and role
// until the table is destroyed. Selection, current cell and text are always read from the grid as
// it is now.
QAccessibleInterface* GridFactory(const QString&, QObject* Object) {
  auto* Grid = qobject_cast<TMCustomGrid*>(Object);
  return Grid ? new TGridAccessible(Grid) : nullptr;
}

// The table each grid has, while it has one.
std::unordered_map<const TMCustomGrid*, TGridAccessible*>& Tables() {
  // Lives as long as the program; a grid's entry is removed only by the table the entry still
  // points to.
  static std::unordered_map<const TMCustomGrid*, TGridAccessible*> Map;
  return Map;
}

}  // namespace

TGridAccessible::TGridAccessible(TMCustomGrid* Grid)
    : QAccessibleWidget(Grid, QAccessible::Table), FGrid(Grid) {
  // A newer table for the same grid replaces the entry; the destructor's check then leaves that
  // newer entry alone.
  Tables()[Grid] = this;
  FAreasConnection = QObject::connect(Grid, &TMCustomGrid::mergedAreasChanged, [this] { AreasChanged(); });
}

TGridAccessible::~TGridAccessible() {
  // Erasing without the pointer check would drop a later table's entry for this grid.
  if (const auto Found = Tables().find(FGrid); Found != Tables().end() && Found->second == this)
    Tables().erase(Found);
  QObject::disconnect(FAreasConnection);
  QObject::disconnect(FTextConnection);
  // Each kept cell was registered by CellInterface and is deleted here through its Id.
  for (const auto& [Cell, Kept] : FCells) QAccessible::deleteAccessibleInterface(Kept.Id);
}

void TGridAccessible::Attach(TMCustomGrid& Grid) {
  // The factory is installed on the first Attach of any grid, once per process.
  static std::once_flag Installed;
  std::call_once(Installed, [] { QAccessible::installFactory(GridFactory); });
  // While assistive technology listens, the widget's constructor may already
  // have been asked for an interface, when the object was no grid yet: that
  // plain widget interface gives way to the table.
  if (!QAccessible::isActive()) return;
  // Deleting a plain widget interface here lets the next query reach the factory, which now sees a
  // grid.
  QAccessibleInterface* Existing = QAccessible::queryAccessibleInterface(&Grid);
  if (Existing && !dynamic_cast<TGridAccessible*>(Existing))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Existing));
}

// While assistive technology is inactive and no table exists, this returns null, so the change
// notifications do nothing.
TGridAccessible* TGridAccessible::Of(TMCustomGrid& Grid) {
  if (const auto Found = Tables().find(&Grid); Found != Tables().end()) return Found->second;
  if (!QAccessible::isActive()) return nullptr;
  return dynamic_cast<TGridAccessible*>(QAccessible::queryAccessibleInterface(&Grid));
}

TMCustomGrid* TGridAccessible::Grid() const { return static_cast<TMCustomGrid*>(widget()); }

bool TGridAccessible::InGrid(TGridCoord Cell) const {
  return Cell.X >= 0 && Cell.Y >= 0 && Cell.X < Grid()->ColCount() && Cell.Y < Grid()->RowCount();
}

TGridRect TGridAccessible::AreaOf(TGridCoord Cell) const {
  const TGridRect Area = Grid()->MergedAreaAt(Cell.X, Cell.Y);
  // A cell outside any merged area is its own area: cell (2,3) gives {2,3,2,3}.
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

// Fixed rows are checked first. With one fixed row and one fixed column, (0,0) is a ColumnHeader,
// (0,2) a RowHeader and (2,2) a Cell.
QAccessible::Role TGridAccessible::RoleAt(TGridCoord Cell) const {
  if (Cell.Y < Grid()->FixedRows()) return QAccessible::ColumnHeader;
  if (Cell.X < Grid()->FixedCols()) return QAccessible::RowHeader;
  return QAccessible::Cell;
}

// Every position in an area yields the same interface, the one kept under the area's anchor;
// positions outside the grid yield null.
QAccessibleInterface* TGridAccessible::CellInterface(TGridCoord Cell) const {
  if (!InGrid(Cell)) return nullptr;
  const TGridCoord Anchor = AnchorOf(Cell);
  const auto Key = std::make_pair(Anchor.X, Anchor.Y);
  const auto Found = FCells.find(Key);
  if (Found != FCells.end()) return QAccessible::accessibleInterface(Found->second.Id);
  // Text changes matter from the first cell a reader holds; the grid is
  // whole by then, so a string grid shows as one.
  if (!FTextConnection) {
    if (auto* Strings = qobject_cast<TMStringGrid*>(Grid())) {
      auto* Self = const_cast<TGridAccessible*>(this);
      Self->FTextConnection = QObject::connect(Strings, &TMStringGrid::cellTextChanged,
                                               [Self](int Col, int Row) { Self->CellTextChanged(Col, Row); });
    }
  }
  // The area and role stored with the Id let TableChanged spot a cell that has been respanned,
  // covered or turned into a header.
  auto* Interface = new TGridCellAccessible(const_cast<TGridAccessible*>(this), Anchor);
  FCells.emplace(
      Key, TKeptCell{QAccessible::registerAccessibleInterface(Interface), AreaOf(Anchor), RoleAt(Anchor)});
  return Interface;
}

// True only while the kept Id still leads to this very object and its anchor still anchors an area
// inside the grid.
bool TGridAccessible::Keeps(const QAccessibleInterface* Cell) const {
  const auto* Ours = dynamic_cast<const TGridCellAccessible*>(Cell);
  if (!Ours) return false;
  const TGridCoord Anchor = Ours->Anchor();
  const auto Found = FCells.find({Anchor.X, Anchor.Y});
  return Found != FCells.end() && QAccessible::accessibleInterface(Found->second.Id) == Cell &&
         InGrid(Anchor) && AnchorOf(Anchor) == Anchor;
}

QAccessibleInterface* TGridAccessible::Viewport() const {
  return QAccessible::queryAccessibleInterface(Grid()->viewport());
}

void* TGridAccessible::interface_cast(QAccessible::InterfaceType Type) {
  if (Type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(Type);
}

// With 3 columns and 4 rows, cells take 0..11, the viewport takes 12, and the count is 13.
int TGridAccessible::childCount() const { return TAccessibleCellIndex(*Grid()).CellCount() + 1; }

QAccessibleInterface* TGridAccessible::child(int Index) const {
  const TAccessibleCellIndex Cells(*Grid());
  if (Index == Cells.CellCount()) return Viewport();
  // A number past the cells gives (-1, -1) from CellOf, and CellInterface then returns null.
  return CellInterface(Cells.CellOf(Index));
}

int TGridAccessible::indexOfChild(const QAccessibleInterface* Child) const {
  if (!Child) return -1;
  const TAccessibleCellIndex Cells(*Grid());
  if (Child->object() && Child->object() == Grid()->viewport()) return Cells.CellCount();
  const auto* Cell = dynamic_cast<const TGridCellAccessible*>(Child);
  // A cell of another table, or one that is no longer valid, has no number here.
  if (!Cell || Cell->table() != this || !Cell->isValid()) return -1;
  return Cells.IndexOf(Cell->Anchor());
}

QAccessibleInterface* TGridAccessible::childAt(int X, int Y) const {
  const QPoint Local = Grid()->viewport()->mapFromGlobal(QPoint(X, Y));
  // An open editor lies over the cells.
  if (Grid()->viewport()->childAt(Local)) return Viewport();
  // MouseCoord's position goes through CellInterface, which returns null for a point off the grid.
  return CellInterface(Grid()->MouseCoord(Local.x(), Local.y()));
}

QAccessibleInterface* TGridAccessible::focusChild() const {
  const QWidget* Focused = QApplication::focusWidget();
  // While the editor or another viewport child has the focus, the viewport is the focused child.
  if (Focused && Grid()->viewport()->isAncestorOf(Focused)) return Viewport();
  return CellInterface(Grid()->FCurrent);
}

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
      // An area that lies only partly inside the selection is still listed, once, through its
      // anchor.
      if (!Listed.insert({Anchor.X, Anchor.Y}).second) continue;
      if (QAccessibleInterface* Cell = CellInterface(Anchor)) Cells.append(Cell);
    }
  return Cells;
}

// The whole list is built just to count it, so each selected area gets an interface.
int TGridAccessible::selectedCellCount() const { return static_cast<int>(selectedCells().size()); }

QString TGridAccessible::columnDescription(int Column) const {
  // The heading row nearest the cells names the column.
  return Grid()->FixedRows() > 0 ? CellText({Column, Grid()->FixedRows() - 1}) : QString();
}

QString TGridAccessible::rowDescription(int Row) const {
  // The heading column nearest the cells names the row.
  return Grid()->FixedCols() > 0 ? CellText({Grid()->FixedCols() - 1, Row}) : QString();
}

// Column and row counts include fixed lines, matching the numbering of the children.
int TGridAccessible::columnCount() const { return Grid()->ColCount(); }

int TGridAccessible::rowCount() const { return Grid()->RowCount(); }

}  // namespace MGrids
