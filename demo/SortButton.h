#pragma once
// The demo's sort button: sorts the marked block's rows by its first
// column, ascending or descending, numbers in the texts taken as numbers.
// With one cell marked it sorts every scrolled row by the current column.
// Merged areas of unequal heights are refused with a message naming the
// first, unless "Keep merged rows together" is checked.

#include <MGrids.h>

#include <QAction>
#include <QToolButton>

class TSortButton : public QToolButton {
 public:
  TSortButton(MGrids::TMStringGrid* Grid, QWidget* Parent);

  QAction* AscendingAction;
  QAction* DescendingAction;
  QAction* GroupsAction;

 private:
  void Sort(bool Descending);

  MGrids::TMStringGrid* FGrid;
};
