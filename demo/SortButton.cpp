/*
 * Builds a menu with two sort actions and a checkable option. Sort turns the selection into a
 * block and a key column for the grid's SortRows. A refusal is caught, its cell names are
 * rewritten as headings, and it is rethrown as EInvalidGridOperation for Platform::Guarded to
 * report.
 */
#include "SortButton.h"

#include "Headings.h"

#include "platform/Exceptions.h"

#include <QMenu>

using namespace MGrids;

TSortButton::TSortButton(TMStringGrid* Grid, QWidget* Parent) : QToolButton(Parent), FGrid(Grid) {
  setText(QStringLiteral("Sort"));
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto* Menu = new QMenu(this);
  AscendingAction = Menu->addAction(QStringLiteral("Sort Ascending"));
  DescendingAction = Menu->addAction(QStringLiteral("Sort Descending"));
  Menu->addSeparator();
  GroupsAction = Menu->addAction(QStringLiteral("Keep merged rows together"));
  GroupsAction->setCheckable(true);
  setMenu(Menu);
  // A click opens the menu at once; the button itself runs no action.
  setPopupMode(QToolButton::InstantPopup);
  // A refused sort's message reaches the application's handler, which the
  // form shows.
  connect(AscendingAction, &QAction::triggered, this, [this] { Platform::Guarded([this] { Sort(false); }); });
  connect(DescendingAction, &QAction::triggered, this, [this] { Platform::Guarded([this] { Sort(true); }); });
}

void TSortButton::Sort(bool Descending) {
  TGridRect Block = FGrid->Selection();
  int KeyCol = Block.Left;
  // A single marked cell widens to all scrolled cells. With one fixed column and row in a 5 x 10
  // grid, the block is columns 1 to 4, rows 1 to 9, keyed on the current column.
  if (Block.TopLeft() == Block.BottomRight()) {
    Block = {FGrid->FixedCols(), FGrid->FixedRows(), FGrid->ColCount() - 1, FGrid->RowCount() - 1};
    KeyCol = FGrid->Col();
  }
  TSortOptions Options;
  Options.Keys = {{KeyCol, TSortCompare::Natural, Descending, false}};
  // When checked, merged rows move as groups; otherwise unequal merged areas make SortRows refuse.
  Options.Policy = GroupsAction->isChecked() ? TMergePolicy::MoveRowGroups : TMergePolicy::RefuseUneven;
  try {
    FGrid->SortRows(Block, Options);
  } catch (const ESortRefused& Error) {
    // The grid names cells from its first line; a person reads the headings.
    QString Message = Error.Message();
    // The refused area is replaced first, then the sorted block, each with names like "B4:B6".
    Message.replace(BlockName(Error.Area()), BlockHeading(*FGrid, Error.Area()));
    Message.replace(BlockName(Block), BlockHeading(*FGrid, Block));
    throw EInvalidGridOperation(Message);
  }
}
