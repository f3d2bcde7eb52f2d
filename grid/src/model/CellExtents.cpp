// Column widths and row heights of the grid, and their stream properties.

#include "mgrids/CustomGrid.h"

#include "platform/Stream.h"

namespace MGrids {

namespace {
// Reads the stored extent only when the table exists and Index is inside the grid's count;
// anything else gives the default, so a read never raises.
int StoredOrDefault(const TExtentArray& Extents, int Index, int Count, int Default) {
  return Extents.Present() && Index >= 0 && Index < Count ? Extents[Index] : Default;
}
}  // namespace

int TMCustomGrid::ColWidths(int Index) const {
  return StoredOrDefault(FColWidths, Index, FColCount, FDefaultColWidth);
}

int TMCustomGrid::RowHeights(int Index) const {
  return StoredOrDefault(FRowHeights, Index, FRowCount, FDefaultRowHeight);
}

void TMCustomGrid::SetColWidths(int Index, int Value) {
  // The first write makes the table real, filled with the default for every line, so lines not yet
  // set keep reading the same.
  if (!FColWidths.Present()) SetExtentCount(FColWidths, FColCount, FDefaultColWidth);
  if (Index < 0 || Index >= FColCount) RaiseGridError(SIndexOutOfRange);
  // An unchanged value returns before any repaint or scroll-range update.
  if (Value == FColWidths[Index]) return;
  // The hook sees the old and the new size before the store; then the scroll ranges and the
  // in-place editor follow the new size.
  ColWidthChanging(Index, FColWidths[Index], Value);
  FColWidths.Set(Index, Value);
  DoColWidthsChanged();
}

void TMCustomGrid::SetRowHeights(int Index, int Value) {
  if (!FRowHeights.Present()) SetExtentCount(FRowHeights, FRowCount, FDefaultRowHeight);
  if (Index < 0 || Index >= FRowCount) RaiseGridError(SIndexOutOfRange);
  if (Value == FRowHeights[Index]) return;
  RowHeightChanging(Index, FRowHeights[Index], Value);
  FRowHeights.Set(Index, Value);
  DoRowHeightsChanged();
}

void TMCustomGrid::ColWidthChanging(int Index, int OldSize, int NewSize) {
  (void)Index;
  (void)OldSize;
  (void)NewSize;
  InvalidateAllCells();
}

void TMCustomGrid::RowHeightChanging(int Index, int OldSize, int NewSize) {
  (void)Index;
  (void)OldSize;
  (void)NewSize;
  InvalidateAllCells();
}

void TMCustomGrid::DoColWidthsChanged() {
  UpdateScrollRanges();
  UpdateInplaceEditor();
}

void TMCustomGrid::DoRowHeightsChanged() {
  UpdateScrollRanges();
  UpdateInplaceEditor();
}

void TMCustomGrid::SetDefaultColWidth(int Value) {
  // Dropping the table makes every column read the new default; it is rebuilt on the next
  // SetColWidths.
  FColWidths.Free();
  FDefaultColWidth = Value;
  DoColWidthsChanged();
  InvalidateAllCells();
}

void TMCustomGrid::SetDefaultRowHeight(int Value) {
  FRowHeights.Free();
  FDefaultRowHeight = Value;
  DoRowHeightsChanged();
  InvalidateAllCells();
}

bool TMCustomGrid::IsTabStop(int ACol) const {
  // Without a table every column is a tab stop; with one, a zero entry or a column outside it is
  // not.
  if (!FTabStops.Present()) return true;
  return ACol >= 0 && ACol < FTabStops.Count() && FTabStops[ACol] != 0;
}

void TMCustomGrid::WriteColWidths(Platform::TWriter& Writer) {
  Writer.WriteListBegin();
  // One integer per column, defaults included, so the list always holds FColCount values.
  for (int I = 0; I < FColCount; ++I) Writer.WriteInteger(ColWidths(I));
  Writer.WriteListEnd();
}

void TMCustomGrid::WriteRowHeights(Platform::TWriter& Writer) {
  Writer.WriteListBegin();
  for (int I = 0; I < FRowCount; ++I) Writer.WriteInteger(RowHeights(I));
  Writer.WriteListEnd();
}

void TMCustomGrid::ReadColWidths(Platform::TReader& Reader) {
  Reader.ReadListBegin();
  // Exactly FColCount values are read, so ColCount must be set before this; each value goes
  // through SetColWidths and repaints only when it differs.
  for (int I = 0; I < FColCount; ++I) SetColWidths(I, Reader.ReadInteger());
  Reader.ReadListEnd();
}

void TMCustomGrid::ReadRowHeights(Platform::TReader& Reader) {
  Reader.ReadListBegin();
  for (int I = 0; I < FRowCount; ++I) SetRowHeights(I, Reader.ReadInteger());
  Reader.ReadListEnd();
}

}  // namespace MGrids
