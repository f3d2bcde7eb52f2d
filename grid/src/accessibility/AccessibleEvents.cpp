// What the grid tells assistive technology as it changes: the focused cell,
// the selection, cell texts and the table's shape.

#include "GridAccessible.h"

#include <QAccessibleEvent>
#include <QApplication>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace MGrids {

namespace {

// The editor stands in for the grid while it has the focus.
bool FocusWithin(const TMCustomGrid& Grid) {
  const QWidget* Focused = QApplication::focusWidget();
  return Focused && (Focused == &Grid || Grid.isAncestorOf(Focused));
}

std::int64_t CellsIn(const TGridRect& R) {
  return std::max<std::int64_t>(0, std::int64_t{R.Right} - R.Left + 1) *
         std::max<std::int64_t>(0, std::int64_t{R.Bottom} - R.Top + 1);
}

// A selection change over more cells than a reader could speak one by one
// is told as one change of the table's selection.
constexpr std::int64_t MaxCellsToldOneByOne = 4096;

void Send(QAccessibleInterface* Interface, QAccessible::Event Type) {
  if (!Interface) return;
  QAccessibleEvent Event(Interface, Type);
  QAccessible::updateAccessibility(&Event);
}

}  // namespace

void TGridAccessible::CurrentCellMoved(TMCustomGrid& Grid, TGridCoord OldCurrent,
                                       const TGridRect& OldSelection) {
  TGridAccessible* Table = Of(Grid);
  if (!Table) return;
  if (Grid.Selection() != OldSelection) Table->SendSelectionChanges(OldSelection);
  if (Grid.FCurrent != OldCurrent) Table->AnnounceCurrent(false);
}

void TGridAccessible::FocusEntered(TMCustomGrid& Grid) {
  // Qt announces the grid itself once the focus has arrived, after this
  // handler: the cell comes after it, or the grid would be heard last.
  QMetaObject::invokeMethod(
      &Grid,
      [&Grid] {
        if (TGridAccessible* Table = Of(Grid)) Table->AnnounceCurrent(true);
      },
      Qt::QueuedConnection);
}

void TGridAccessible::AnnounceCurrent(bool Always) {
  TMCustomGrid& G = *Grid();
  if (!FocusWithin(G)) return;
  const TGridCoord Anchor = AnchorOf(G.FCurrent);
  if (!Always && Anchor == FAnnounced) return;
  FAnnounced = Anchor;
  Send(CellInterface(Anchor), QAccessible::Focus);
}

void TGridAccessible::SendSelectionChanges(const TGridRect& OldSelection) {
  const TGridRect NewSelection = Grid()->Selection();
  if (CellsIn(OldSelection) + CellsIn(NewSelection) > MaxCellsToldOneByOne) {
    QAccessibleEvent Event(Grid(), QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&Event);
    return;
  }
  // Each cell, an area once, whose selected state differs between the two.
  std::set<std::pair<int, int>> Seen;
  std::vector<std::pair<TGridCoord, bool>> Changed;
  for (const TGridRect& S : {OldSelection, NewSelection})
    for (int Row = S.Top; Row <= S.Bottom; ++Row)
      for (int Col = S.Left; Col <= S.Right; ++Col) {
        if (!InGrid({Col, Row}) || RoleAt({Col, Row}) != QAccessible::Cell) continue;
        const TGridRect Area = AreaOf({Col, Row});
        if (!Seen.insert({Area.Left, Area.Top}).second) continue;
        const bool Was = GridRectsMeet(OldSelection, Area);
        const bool Is = GridRectsMeet(NewSelection, Area);
        if (Was != Is) Changed.push_back({Area.TopLeft(), Is});
      }
  for (const auto& [Anchor, Selected] : Changed)
    Send(CellInterface(Anchor), Selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
}

void TGridAccessible::CellTextChanged(int Col, int Row) {
  if (!InGrid({Col, Row})) return;
  // Only a cell a reader was given can be known to it by its old text.
  const TGridCoord Anchor = AnchorOf({Col, Row});
  const auto Found = FCells.find({Anchor.X, Anchor.Y});
  if (Found == FCells.end()) return;
  Send(QAccessible::accessibleInterface(Found->second.Id), QAccessible::NameChanged);
}

void TGridAccessible::AreasChanged() {
  QAccessibleTableModelChangeEvent Event(Grid(), QAccessibleTableModelChangeEvent::ModelReset);
  TableChanged(Event);
}

void TGridAccessible::CountsChanged(TMCustomGrid& Grid, TGridCoord OldCounts) {
  TGridAccessible* Table = Of(Grid);
  if (!Table) return;
  using TChange = QAccessibleTableModelChangeEvent;
  const auto Tell = [&](TChange::ModelChangeType Type, int First, int Last, bool Columns) {
    TChange Event(&Grid, Type);
    if (Columns) {
      Event.setFirstColumn(First);
      Event.setLastColumn(Last);
    } else {
      Event.setFirstRow(First);
      Event.setLastRow(Last);
    }
    Table->TableChanged(Event);
  };
  const int Cols = Grid.ColCount();
  const int Rows = Grid.RowCount();
  if (Cols > OldCounts.X) Tell(TChange::ColumnsInserted, OldCounts.X, Cols - 1, true);
  if (Cols < OldCounts.X) Tell(TChange::ColumnsRemoved, Cols, OldCounts.X - 1, true);
  if (Rows > OldCounts.Y) Tell(TChange::RowsInserted, OldCounts.Y, Rows - 1, false);
  if (Rows < OldCounts.Y) Tell(TChange::RowsRemoved, Rows, OldCounts.Y - 1, false);
}

void TGridAccessible::FixedLinesChanged(TMCustomGrid& Grid) {
  if (TGridAccessible* Table = Of(Grid)) {
    QAccessibleTableModelChangeEvent Event(&Grid, QAccessibleTableModelChangeEvent::ModelReset);
    Table->TableChanged(Event);
  }
}

void TGridAccessible::TableChanged(QAccessibleTableModelChangeEvent& Event) {
  // Whatever the change, a kept cell is checked against the grid as it is
  // now: a numbering by position leaves nothing else to shift.
  std::vector<QAccessible::Id> Gone;
  std::vector<QAccessible::Id> Respanned;
  for (auto It = FCells.begin(); It != FCells.end();) {
    const TGridCoord Anchor{It->first.first, It->first.second};
    TKeptCell& Kept = It->second;
    if (!InGrid(Anchor) || AnchorOf(Anchor) != Anchor || RoleAt(Anchor) != Kept.Role) {
      Gone.push_back(Kept.Id);
      It = FCells.erase(It);
      continue;
    }
    if (const TGridRect Area = AreaOf(Anchor); Area != Kept.Area) {
      Kept.Area = Area;
      Respanned.push_back(Kept.Id);
    }
    ++It;
  }
  for (QAccessible::Id Id : Gone) QAccessible::deleteAccessibleInterface(Id);
  QAccessible::updateAccessibility(&Event);
  // A reader may hold the description of the old span.
  for (QAccessible::Id Id : Respanned)
    Send(QAccessible::accessibleInterface(Id), QAccessible::DescriptionChanged);
  // The focused cell a reader knew may be gone, or the current cell now
  // lies in another area.
  if (AnchorOf(Grid()->FCurrent) != FAnnounced || !FCells.contains({FAnnounced.X, FAnnounced.Y}))
    AnnounceCurrent(true);
}

}  // namespace MGrids
