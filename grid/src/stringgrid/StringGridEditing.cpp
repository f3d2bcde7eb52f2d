// The string grid's side of editing: the editor starts with the cell's text
// and writes its text back into the cell, and a cell's button style and
// pick list come from the grid.

#include "mgrids/StringGrid.h"
#include "platform/Strings.h"

namespace MGrids {

QString TMStringGrid::CellEditText(int ACol, int ARow) {
  return AskEditEvent(OnGetEditText, ACol, ARow, Cells(ACol, ARow));
}

void TMStringGrid::CommitEditText(int ACol, int ARow, const QString& Value) {
  {
    // While the editor's text is written, the write does not reload the
    // editor; the count is restored also when the write fails.
    struct TEditUpdate {
      TMStringGrid& Grid;
      explicit TEditUpdate(TMStringGrid& AGrid) : Grid(AGrid) { Grid.BeginEditUpdate(); }
      ~TEditUpdate() { Grid.EndEditUpdate(); }
    } Update(*this);
    if (Value != Cells(ACol, ARow)) RecordCellEdit(ACol, ARow, Value);
  }
  TMDrawGrid::CommitEditText(ACol, ARow, Value);
}

TEditStyle TMStringGrid::CellEditStyle(int ACol, int ARow) {
  TCellButtonStyle Style = FCellButtonStyle;
  if (OnCellButtonStyleChange) OnCellButtonStyleChange(this, ACol, ARow, Style);
  switch (Style) {
    case btsAuto:
      return esSimple;
    case btsEllipsis:
      return esEllipsis;
    default:
      return esPickList;
  }
}

Platform::TStrings& TMStringGrid::PickList() {
  if (!FPickList) FPickList = std::make_unique<Platform::TStringList>();
  return *FPickList;
}

void TMStringGrid::SetPickList(const Platform::TStrings* Value) {
  if (Value) {
    PickList().Assign(*Value);
  } else {
    FPickList.reset();
  }
}

}  // namespace MGrids
