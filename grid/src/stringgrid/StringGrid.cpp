// The string grid's cell store: a text and an object per cell in sparse row
// lists, the text of a merged area kept in its top-left cell, the row and
// column views, and the redrawing that a changed cell asks for.

#include "mgrids/StringGrid.h"
#include "formats/FormatStore.h"
#include "mgrids/MergedRegistry.h"
#include "mgrids/SparseStorage.h"

#include <QUndoCommand>

#include <algorithm>
#include <limits>
#include <memory>

namespace MGrids {

namespace {

// Section sizes are chosen from the counts when a list is created: large
// sections keep the directory of a long axis short.
constexpr int SmallRowLimit = 256;
constexpr int SmallColLimit = 512;

// More changed cells than this in one update repaint the whole grid.
constexpr std::size_t HeldBackCellLimit = 1024;

TSPAQuantum QuantumFor(int Count, int SmallLimit) { return Count > SmallLimit ? SPALarge : SPASmall; }

// Refused before anything is looked up or created, so that a refused write
// changes nothing and reads fail alike whether the row exists or not.
void CheckCellIndexes(int ACol, int ARow) {
  if (ARow < 0) Platform::ListIndexError(ARow);
  if (ACol < 0) Platform::ListIndexError(ACol);
}

// Hands Item over to List, which holds it untyped; the grid's destructor
// frees it.
template <typename T>
T& Adopt(TSparseList& List, int Index, std::unique_ptr<T> Item) {
  List.SetItem(Index, Item.get());
  return *Item.release();
}

template <typename T>
void FreeItems(TSparseList& List) {
  List.ForAll([](int, void* Item) {
    delete static_cast<T*>(Item);
    return 0;
  });
  List.Clear();
}

}  // namespace

TMStringGrid::TMStringGrid(QWidget* AOwner) : TMDrawGrid(AOwner) {
  InitStorage();
  FCellButtonStyle = btsAuto;
  FCellTextWidth = FDefaultColWidth;
  FCellTextHeight = FDefaultRowHeight;
}

TMStringGrid::~TMStringGrid() {
  FreeItems<TMStringGridStrings>(*FRows);
  FreeItems<TMStringGridStrings>(*FCols);
  FreeItems<TStringSparseList>(*FData);
}

void TMStringGrid::InitStorage() {
  if (!FCols) FCols = std::make_unique<TSparseList>(QuantumFor(FColCount, SmallColLimit));
  if (!FRows) FRows = std::make_unique<TSparseList>(QuantumFor(FRowCount, SmallRowLimit));
  if (!FData) FData = std::make_unique<TSparseList>(QuantumFor(FRowCount, SmallRowLimit));
  FTextAlign = TO_EDITCONTROL;
}

TStringSparseList* TMStringGrid::ExistingRow(int ARow) const {
  return static_cast<TStringSparseList*>(FData->GetItem(ARow));
}

TStringSparseList& TMStringGrid::RowStore(int ARow) {
  if (TStringSparseList* Row = ExistingRow(ARow)) return *Row;
  return Adopt(*FData, ARow, std::make_unique<TStringSparseList>(QuantumFor(FColCount, SmallColLimit)));
}

TMStringGridStrings& TMStringGrid::ViewFor(int Index, bool IsCol) {
  TSparseList& Views = IsCol ? *FCols : *FRows;
  if (auto* View = static_cast<TMStringGridStrings*>(Views.GetItem(Index))) return *View;
  // No list stores an item at the largest index, and the row view's own
  // index would overflow there.
  if (Index == std::numeric_limits<int>::max()) Platform::ListIndexError(Index);
  return Adopt(Views, Index, std::make_unique<TMStringGridStrings>(this, IsCol ? -Index - 1 : Index + 1));
}

QString TMStringGrid::Cells(int ACol, int ARow) const {
  CheckCellIndexes(ACol, ARow);
  const TGridCoord Cell = ShownTextCell({ACol, ARow});
  const TStringSparseList* Row = ExistingRow(Cell.Y);
  return Row ? Row->Get(Cell.X) : QString();
}

void TMStringGrid::SetCells(int ACol, int ARow, const QString& Value) {
  CheckCellIndexes(ACol, ARow);
  if (const TMergedLookup Found = FindMergedArea(ACol, ARow); Found.Found()) {
    ACol = Found.Rect().Left;
    ARow = Found.Rect().Top;
  }
  RowStore(ARow).Put(ACol, Value);
  ViewFor(ACol, true);
  ViewFor(ARow, false);
  CellChanged(ACol, ARow);
  // Between BeginUpdate and EndUpdate the batch is shown once, at its end.
  if (!FUpdating) ShowChangedCells();
  Q_EMIT cellTextChanged(ACol, ARow);
}

Platform::TObject* TMStringGrid::Objects(int ACol, int ARow) const {
  CheckCellIndexes(ACol, ARow);
  const TStringSparseList* Row = ExistingRow(ARow);
  return Row ? Row->GetObject(ACol) : nullptr;
}

void TMStringGrid::SetObjects(int ACol, int ARow, Platform::TObject* Value) {
  CheckCellIndexes(ACol, ARow);
  RowStore(ARow).PutObject(ACol, Value);
  ViewFor(ACol, true);
  ViewFor(ARow, false);
  CellChanged(ACol, ARow);
}

void TMStringGrid::CellChanged(int ACol, int ARow) {
  if (FUpdating) {
    // Held back until the update ends; a batch that touches more cells
    // than a screen shows has the whole grid repainted instead.
    FNeedsUpdating = true;
    if (FChangedCells.size() < HeldBackCellLimit) {
      FChangedCells.push_back({ACol, ARow});
    } else {
      FAllCellsChanged = true;
    }
  } else {
    InvalidateShownText(ACol, ARow);
  }
  // The editor's own commit must not reload the text being typed. Any other
  // write wins over the editor and reloads it, also one through another
  // cell of the current cell's area, which lands in the area's top-left
  // cell.
  if (FEditUpdate == 0 && ShownTextCell(FCurrent) == TGridCoord{ACol, ARow}) ReloadEditor();
}

TGridCoord TMStringGrid::ShownTextCell(TGridCoord Cell) const {
  // A paint reads every visible cell: the registry's index finds the area
  // without walking all areas, and leaves the lookup cache alone.
  const TMergedCellsItem* Area = FMergedObjects->AreaAt(Cell.X, Cell.Y);
  return Area ? TGridCoord{Area->FMergedGridRect.Left, Area->FMergedGridRect.Top} : Cell;
}

void TMStringGrid::InvalidateShownText(int ACol, int ARow) {
  if (!HandleAllocated() || ACol >= ColCount() || ARow >= RowCount()) return;
  const TMergedLookup Found = FindMergedArea(ACol, ARow);
  if (!Found.Found()) {
    InvalidateCellAt(ACol, ARow);
    return;
  }
  // An area's text is drawn across the whole area, wherever it is painted.
  InvalidateRect(PlaceMergedArea(Found, TGridMetrics{}, false, FTopLeft.X, FTopLeft.Y).Rect, false);
}

void TMStringGrid::SetCellsUpdating(bool Updating) {
  // Views nest among themselves: the update ends with the last of them.
  FUpdatingViews = Updating ? FUpdatingViews + 1 : std::max(FUpdatingViews - 1, 0);
  FUpdating = FUpdatingViews > 0;
  if (FUpdating || !FNeedsUpdating) return;
  if (FAllCellsChanged) {
    InvalidateAllCells();
  } else {
    for (const TGridCoord& Cell : FChangedCells) InvalidateShownText(Cell.X, Cell.Y);
  }
  FChangedCells.clear();
  FAllCellsChanged = false;
  FNeedsUpdating = false;
  ShowChangedCells();
}

void TMStringGrid::ShowChangedCells() {
  if (!Canvas()) UpdatePaced();
}

bool TMStringGrid::GetMergedInfo(int ACol, int ARow, TMrgedCellInfo& MrgedCellInfo) {
  const TMergedLookup Found = FindMergedArea(ACol, ARow);
  const bool Merged = Found.Found();
  if (Merged) {
    MrgedCellInfo.MergedRect = Found.Rect();
    MrgedCellInfo.MergedTextAlign = Found.Area.FTextAlign;
  } else {
    MrgedCellInfo.MergedRect = NoMergedRect;
    MrgedCellInfo.MergedTextAlign = FTextAlign;
  }
  // Judged on the queried cell: one area may reach from fixed into scrolled
  // cells.
  MrgedCellInfo.IsFixed = ACol < FFixedCols || ARow < FFixedRows;
  return Merged;
}

}  // namespace MGrids
