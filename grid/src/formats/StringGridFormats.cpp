// The string grid's cell formats: setting, reading and clearing them, and
// the repaint and signal that a change brings.

#include "formats/FormatStore.h"

#include "mgrids/MergedRegistry.h"
#include "mgrids/StringGrid.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace MGrids {

namespace {

// Only a negative index is refused here; nothing checks it against the grid's size.
void CheckIndex(int Index) {
  if (Index < 0) Platform::ListIndexError(Index);
}

void CheckFormat(const TCellFormat& Format) {
  if (const QString Problem = FormatProblem(Format); !Problem.isEmpty())
    RaiseGridError(QStringLiteral("Invalid cell format: %1").arg(Problem));
}

// QRect's right() and bottom() are inclusive, so QRect(2, 3, 1, 1) becomes {2, 3, 2, 3}; only the
// left and top are checked for negatives.
TGridRect GridRectOf(const QRect& Block) {
  CheckIndex(Block.left());
  CheckIndex(Block.top());
  return {Block.left(), Block.top(), Block.right(), Block.bottom()};
}

QRect QRectOf(const TGridRect& Block) {
  return QRect(QPoint(Block.Left, Block.Top), QPoint(Block.Right, Block.Bottom));
}

// The id change that lays Format onto a cell's format.
TFormatStore::TIdChange ApplyChange(TFormatTable& Table, const TCellFormat& Format, TFormatApply Apply) {
  // Table and Format are captured by reference, so the change must not outlive the caller's format
  // or the store. faReplace interns Format itself; any other mode interns the overlay of Format on
  // the old id's format.
  return [&Table, &Format, Apply](TFormatId Old) {
    return Table.Intern(Apply == faReplace ? Format : OverlayFormat(Table.At(Old), Format));
  };
}

}  // namespace

// The store is made on first use, so a grid that never had a format holds none.
TFormatStore& TMStringGrid::FormatStore() {
  if (!FFormats) FFormats = std::make_unique<TFormatStore>();
  FFormats->CompactWhenCrowded();
  return *FFormats;
}

bool TMStringGrid::HasFormats() const { return FFormats && !FFormats->Empty(); }

bool TMStringGrid::HasCellFormats() const { return HasFormats(); }

bool TMStringGrid::HasCellBorders() const { return HasFormats() && FFormats->Table().HasBorders(); }

// Unlike the getters below, negative coordinates give nullptr here instead of raising, and key 0
// means no format applies, also reported as nullptr.
const TCellFormat* TMStringGrid::ShownCellFormat(int ACol, int ARow) const {
  if (!FFormats || ACol < 0 || ARow < 0) return nullptr;
  const TGridCoord Cell = ShownTextCell({ACol, ARow});
  const std::uint64_t Key = FFormats->EffectiveKey(Cell.X, Cell.Y);
  return Key == 0 ? nullptr : &FFormats->Effective(Key);
}

// Reads only the cell's own id, at the cell ShownTextCell gives; EffectiveCellFormat reads through
// EffectiveKey instead.
TCellFormat TMStringGrid::CellFormat(int ACol, int ARow) const {
  CheckIndex(ACol);
  CheckIndex(ARow);
  if (!FFormats) return {};
  const TGridCoord Cell = ShownTextCell({ACol, ARow});
  return FFormats->Table().At(FFormats->CellId(Cell.X, Cell.Y));
}

TCellFormat TMStringGrid::RowFormat(int ARow) const {
  CheckIndex(ARow);
  return FFormats ? FFormats->Table().At(FFormats->RowId(ARow)) : TCellFormat{};
}

TCellFormat TMStringGrid::ColFormat(int ACol) const {
  CheckIndex(ACol);
  return FFormats ? FFormats->Table().At(FFormats->ColId(ACol)) : TCellFormat{};
}

TCellFormat TMStringGrid::EffectiveCellFormat(int ACol, int ARow) const {
  CheckIndex(ACol);
  CheckIndex(ARow);
  if (!FFormats) return {};
  const TGridCoord Cell = ShownTextCell({ACol, ARow});
  return FFormats->Effective(FFormats->EffectiveKey(Cell.X, Cell.Y));
}

void TMStringGrid::SetCellFormat(int ACol, int ARow, const TCellFormat& Format, TFormatApply Apply) {
  SetCellFormats(QRect(ACol, ARow, 1, 1), Format, Apply);
}

void TMStringGrid::SetCellFormats(const QRect& Block, const TCellFormat& Format, TFormatApply Apply) {
  const TGridRect Cells = GridRectOf(Block);
  // Coordinates and format are checked before the empty-block return, so bad input raises even
  // when nothing would change.
  CheckFormat(Format);
  if (Block.isEmpty()) return;
  // Nothing to clear in a grid that never had a format.
  if (!FFormats && Apply == faReplace && Format.IsEmpty()) return;
  TGridRect Shown = Cells;
  if (ChangeCellFormats(Cells, Format, Apply, Shown)) FormatsChanged(Shown);
}

// Changes ids without repainting or signalling; Shown grows to cover every merged area the cells
// meet, and the result tells whether any id changed.
bool TMStringGrid::ChangeCellFormats(const TGridRect& Cells, const TCellFormat& Format, TFormatApply Apply,
                                     TGridRect& Shown) {
  TFormatStore& Store = FormatStore();
  const TFormatStore::TIdChange Change = ApplyChange(Store.Table(), Format, Apply);
  // An area the block meets takes the change in its top-left cell; one that
  // starts inside the block has it already.
  std::vector<TGridCoord> AreaCorners;
  for (const std::uint32_t Position : FMergedObjects->AreasIntersecting(Cells)) {
    const TGridRect& Area = BlockOf(*FMergedObjects->ItemAt(static_cast<int>(Position)));
    // For example, an area over columns and rows 0..2 met by a block over columns 1..3 of row 1
    // has its corner (0, 0) outside the block, so that corner is changed on its own.
    if (!CellInGridRect(Area.Left, Area.Top, Cells)) AreaCorners.push_back(Area.TopLeft());
    Shown = {std::min(Shown.Left, Area.Left), std::min(Shown.Top, Area.Top),
             std::max(Shown.Right, Area.Right), std::max(Shown.Bottom, Area.Bottom)};
  }
  bool Changed = Store.ChangeCells(Cells, Change);
  for (const TGridCoord& Corner : AreaCorners)
    Changed = Store.ChangeCells({Corner.X, Corner.Y, Corner.X, Corner.Y}, Change) || Changed;
  return Changed;
}

void TMStringGrid::SetBlockOutline(const QRect& Block, const TCellBorder& Border) {
  const TGridRect Cells = GridRectOf(Block);
  TCellFormat Edge;
  // This four-sided format is built only so Border is validated once.
  for (std::optional<TCellBorder>& Side : Edge.Borders) Side = Border;
  CheckFormat(Edge);
  if (Block.isEmpty()) return;
  // One format per side, each laid onto the line of cells along that side;
  // a merged area on a side takes that side's edge as its own.
  struct TSide {
    TCellEdge Edge;
    TGridRect Line;
  };
  // For a one-cell block all four lines are that cell, and faMerge keeps the sides laid before it.
  const TSide Sides[] = {{ceLeft, {Cells.Left, Cells.Top, Cells.Left, Cells.Bottom}},
                         {ceTop, {Cells.Left, Cells.Top, Cells.Right, Cells.Top}},
                         {ceRight, {Cells.Right, Cells.Top, Cells.Right, Cells.Bottom}},
                         {ceBottom, {Cells.Left, Cells.Bottom, Cells.Right, Cells.Bottom}}};
  TGridRect Shown = Cells;
  bool Changed = false;
  for (const TSide& Side : Sides) {
    TCellFormat OneEdge;
    OneEdge.Borders[Side.Edge] = Border;
    Changed = ChangeCellFormats(Side.Line, OneEdge, faMerge, Shown) || Changed;
  }
  if (Changed) FormatsChanged(Shown);
}

void TMStringGrid::SetRowFormat(int ARow, const TCellFormat& Format, TFormatApply Apply) {
  CheckIndex(ARow);
  CheckFormat(Format);
  if (!FFormats && Apply == faReplace && Format.IsEmpty()) return;
  TFormatStore& Store = FormatStore();
  // The whole row is repainted; max with 0 keeps the range valid in a grid with no columns.
  if (Store.ChangeRows(ARow, ARow, ApplyChange(Store.Table(), Format, Apply)))
    FormatsChanged({0, ARow, std::max(FColCount - 1, 0), ARow});
}

void TMStringGrid::SetColFormat(int ACol, const TCellFormat& Format, TFormatApply Apply) {
  CheckIndex(ACol);
  CheckFormat(Format);
  if (!FFormats && Apply == faReplace && Format.IsEmpty()) return;
  TFormatStore& Store = FormatStore();
  if (Store.ChangeCols(ACol, ACol, ApplyChange(Store.Table(), Format, Apply)))
    FormatsChanged({ACol, 0, ACol, std::max(FRowCount - 1, 0)});
}

void TMStringGrid::ClearCellFormats(const QRect& Block) { SetCellFormats(Block, {}, faReplace); }

void TMStringGrid::ClearAllFormats() {
  if (!HasFormats()) return;
  FFormats->Clear();
  FormatsChanged({0, 0, std::max(FColCount - 1, 0), std::max(FRowCount - 1, 0)});
}

void TMStringGrid::FormatsChanged(const TGridRect& Block) {
  // A border is drawn once between two cells, the heavier of theirs, so the
  // cells around the block may show it differently too.
  const auto Past = [](int Last, int Count) {
    // Widened to 64 bits so Last + 1 cannot overflow at INT_MAX; for example Right 5 with 6
    // columns stays 5.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{Last} + 1, Count - 1));
  };
  const TGridRect Around{std::max(Block.Left - 1, 0), std::max(Block.Top - 1, 0),
                         Past(Block.Right, FColCount), Past(Block.Bottom, FRowCount)};
  // With no columns or rows Past gives -1, so nothing is invalidated, but the signal below still
  // goes out, carrying the block itself rather than the widened one.
  if (Around.Left <= Around.Right && Around.Top <= Around.Bottom) {
    InvalidateRange(Around);
    if (!FUpdating) ShowChangedCells();
  }
  Q_EMIT cellFormatsChanged(QRectOf(Block));
}

}  // namespace MGrids
