// What the base grids answer to the editor: the base grid holds no cell data
// and answers with nothing; the draw grid lets its events supply the answers
// and hear of the edits.

#include "mgrids/DrawGrid.h"

namespace MGrids {

QString TMCustomGrid::CellEditText(int, int) { return {}; }

void TMCustomGrid::CommitEditText(int, int, const QString&) {}

int TMCustomGrid::EditorMaxLength() { return 0; }

QString TMCustomGrid::CellEditMask(int, int) { return {}; }

TEditStyle TMCustomGrid::CellEditStyle(int, int) { return esSimple; }

void TMCustomGrid::EditSessionEnded() {}

void TMCustomGrid::CellButtonClicked() {
  if (OnCellButtonClick) OnCellButtonClick(this);
  Q_EMIT cellButtonClicked(FCurrent.X, FCurrent.Y);
}

QString TMCustomDrawGrid::AskEditEvent(const TGetEditEvent& Event, int ACol, int ARow, QString Value) {
  if (Event) Event(this, ACol, ARow, Value);
  return Value;
}

QString TMCustomDrawGrid::CellEditText(int ACol, int ARow) {
  return AskEditEvent(OnGetEditText, ACol, ARow, TMCustomGrid::CellEditText(ACol, ARow));
}

void TMCustomDrawGrid::CommitEditText(int ACol, int ARow, const QString& Value) {
  if (OnSetEditText) OnSetEditText(this, ACol, ARow, Value);
}

QString TMCustomDrawGrid::CellEditMask(int ACol, int ARow) {
  return AskEditEvent(OnGetEditMask, ACol, ARow, TMCustomGrid::CellEditMask(ACol, ARow));
}

}  // namespace MGrids
