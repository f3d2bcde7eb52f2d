/*
 * Keeps a format id for every cell, row and column as runs of equal ids, and these ids index the
 * format table. Cells sit in a run map over rows whose values are shared, immutable per-row run
 * maps of column ids, so rows with equal runs hold one copy; rows and columns each have a plain
 * run map. Each method that alters ids calls Touched, which empties the cache that Effective fills
 * lazily from a key packing the column, row and cell ids. A reference from Effective therefore
 * lasts only until the next change. CompactWhenCrowded marks the ids still held, compacts the
 * table and sends every id through Remap.
 */
#include "formats/FormatStore.h"

#include <climits>
#include <memory>
#include <vector>

namespace MGrids {

namespace {

// Calls Change once per distinct id of a call: a block of many runs of a
// few formats interns each new format once.
class TMemoChange {
 public:
  explicit TMemoChange(const TFormatStore::TIdChange& AChange) : Change(AChange) {}
  // The map entry is made with 0 and filled by Change on the first sight of Old, so later cells
  // with the same old id reuse that result.
  TFormatId operator()(TFormatId Old) {
    const auto [Found, Added] = Done.try_emplace(Old, 0);
    if (Added) Found->second = Change(Old);
    if (Found->second != Old) Changed = true;
    return Found->second;
  }
  // Set as soon as any id maps to a different one, and kept across all later calls.
  bool Changed = false;

 private:
  // Held by reference, so the caller's function must outlive the memo.
  const TFormatStore::TIdChange& Change;
  std::unordered_map<TFormatId, TFormatId> Done;
};

// Each of the three ids takes 16 bits of the key: column in bits 32 to 47, row in 16 to 31, cell
// in 0 to 15. Ids must fit in 16 bits for the key to keep them apart.
constexpr std::uint64_t IdBits = 16;

}  // namespace

// A row that no cell format reaches is a null pointer and reads as id 0.
TFormatId TFormatStore::CellId(int ACol, int ARow) const {
  const TSharedRuns& Row = FCells.At(ARow);
  return Row ? Row->At(ACol) : 0;
}

// For example, column id 2, row id 0 and cell id 5 give (2 << 32) | 5 = 8589934597.
std::uint64_t TFormatStore::EffectiveKey(int ACol, int ARow) const {
  return (std::uint64_t{ColId(ACol)} << (2 * IdBits)) | (std::uint64_t{RowId(ARow)} << IdBits) |
         CellId(ACol, ARow);
}

// Decodes the three ids from Key and hands out a reference into the mutable cache or the table.
const TCellFormat& TFormatStore::Effective(std::uint64_t Key) const {
  constexpr std::uint64_t Mask = (std::uint64_t{1} << IdBits) - 1;
  const auto Col = static_cast<TFormatId>(Key >> (2 * IdBits));
  const auto Row = static_cast<TFormatId>((Key >> IdBits) & Mask);
  const auto Cell = static_cast<TFormatId>(Key & Mask);
  // Most formatted cells have a format of their own and none from their
  // lines: theirs is the table's entry itself.
  if (Col == 0 && Row == 0) return FTable.At(Cell);
  const auto [Found, Added] = FEffective.try_emplace(Key);
  // The column is at the bottom and the cell on top, so a cell's own setting beats its row's, and
  // a row's beats its column's.
  if (Added) Found->second = OverlayFormat(OverlayFormat(FTable.At(Col), FTable.At(Row)), FTable.At(Cell));
  return Found->second;
}

// Done is keyed by the old row pointer, null included, so Change runs once for each distinct
// shared row, and rows that shared before get the same new pointer.
bool TFormatStore::ChangeRowsOfCells(int First, int Last,
                                     const std::function<TLineRuns(const TLineRuns&)>& Change) {
  // Rows that shared their runs before share the changed ones.
  std::unordered_map<const TLineRuns*, TSharedRuns> Done;
  bool Changed = false;
  FCells.Transform(First, Last, [&](const TSharedRuns& Old) {
    const auto [Found, Added] = Done.try_emplace(Old.get());
    if (Added) {
      TLineRuns New = Change(Old ? *Old : TLineRuns{});
      // The row is unchanged if the result equals its runs, or, for a row with none, if the result
      // is still empty. An empty result leaves the entry null.
      if (Old ? New == *Old : New.Empty()) {
        Found->second = Old;
      } else {
        Changed = true;
        // Trimmed before it is shared, since the shared row is const from here on.
        New.ShrinkToFit();
        if (!New.Empty()) Found->second = std::make_shared<const TLineRuns>(std::move(New));
      }
    }
    return Found->second;
  });
  if (Changed) Touched();
  return Changed;
}

// One memo serves every row of the block, so Change runs once per distinct old id in the whole
// block and not once per row.
bool TFormatStore::ChangeCells(const TGridRect& Block, const TIdChange& Change) {
  TMemoChange Memo(Change);
  return ChangeRowsOfCells(Block.Top, Block.Bottom, [&](const TLineRuns& Row) {
    TLineRuns New = Row;
    New.Transform(Block.Left, Block.Right, Memo);
    return New;
  });
}

// Touched only when some id really changed.
bool TFormatStore::ChangeRows(int First, int Last, const TIdChange& Change) {
  TMemoChange Memo(Change);
  FRows.Transform(First, Last, Memo);
  if (Memo.Changed) Touched();
  return Memo.Changed;
}

bool TFormatStore::ChangeCols(int First, int Last, const TIdChange& Change) {
  TMemoChange Memo(Change);
  FCols.Transform(First, Last, Memo);
  if (Memo.Changed) Touched();
  return Memo.Changed;
}

// The table is emptied too, so ids start afresh along with the runs that held them.
void TFormatStore::Clear() {
  FCells = {};
  FRows = {};
  FCols = {};
  FTable = {};
  Touched();
}

// The column moves inside every row of cells first, and rows that shared runs keep sharing; column
// formats then follow.
void TFormatStore::MoveColumn(int From, int To) {
  ChangeRowsOfCells(0, INT_MAX, [=](const TLineRuns& Row) {
    TLineRuns New = Row;
    New.MoveIndex(From, To);
    return New;
  });
  FCols.MoveIndex(From, To);
  Touched();
}

// Rows of cells move as whole pointers and no runs are copied.
void TFormatStore::MoveRow(int From, int To) {
  FCells.MoveIndex(From, To);
  FRows.MoveIndex(From, To);
  Touched();
}

// Every old row is read before any is written, because Sources holds offsets from First into the
// old order. For example, First 10 with Sources {1, 0} swaps rows 10 and 11.
void TFormatStore::PermuteRows(int First, const std::vector<int>& Sources, int Left, int Right,
                               bool WithRowFormats) {
  const std::size_t Count = Sources.size();
  std::vector<TSharedRuns> OldCells(Count);
  std::vector<TFormatId> OldRows(Count);
  for (std::size_t I = 0; I < Count; ++I) {
    OldCells[I] = FCells.At(First + static_cast<int>(I));
    OldRows[I] = FRows.At(First + static_cast<int>(I));
  }
  // Rows taken whole share their runs; otherwise a row keeps its own runs
  // outside the columns and takes the source's inside them.
  const bool WholeRows = Left == 0 && Right == INT_MAX;
  std::vector<TSharedRuns> NewCells(Count);
  std::vector<TFormatId> NewRows(Count);
  for (std::size_t I = 0; I < Count; ++I) {
    const std::size_t From = static_cast<std::size_t>(Sources[I]);
    NewRows[I] = WithRowFormats ? OldRows[From] : OldRows[I];
    const TSharedRuns& Source = OldCells[From];
    const TSharedRuns& Kept = OldCells[I];
    // Whole rows take the source's pointer, and a row with neither source nor kept runs stays
    // null.
    if (WholeRows || (!Source && !Kept)) {
      NewCells[I] = WholeRows ? Source : nullptr;
      continue;
    }
    TLineRuns Row = Kept ? *Kept : TLineRuns{};
    const TLineRuns Empty;
    (Source ? *Source : Empty).ForRuns(Left, Right, [&](int Lo, int Hi, TFormatId Id) {
      Row.Transform(Lo, Hi, [Id](TFormatId) { return Id; });
    });
    Row.ShrinkToFit();
    if (!Row.Empty()) NewCells[I] = std::make_shared<const TLineRuns>(std::move(Row));
  }
  FCells.Assign(First, NewCells);
  FRows.Assign(First, NewRows);
  Touched();
}

// Live is indexed by id. Ids held by rows, by columns and by each stored row of cells are marked
// before the table compacts and returns the new id of each old one.
void TFormatStore::CompactWhenCrowded() {
  if (FTable.Count() <= TFormatTable::Capacity / 2) return;
  std::vector<bool> Live(FTable.Count(), false);
  const auto Mark = [&Live](int, int, TFormatId Id) { Live[Id] = true; };
  FRows.ForStoredRuns(Mark);
  FCols.ForStoredRuns(Mark);
  FCells.ForStoredRuns([&](int, int, const TSharedRuns& Row) { Row->ForStoredRuns(Mark); });
  Remap(FTable.Compact(Live));
}

// Goes through the change methods, so shared rows stay shared after the remap.
void TFormatStore::Remap(const std::vector<TFormatId>& NewIds) {
  const TIdChange ToNew = [&NewIds](TFormatId Old) { return NewIds[Old]; };
  ChangeCells({0, 0, INT_MAX, INT_MAX}, ToNew);
  ChangeRows(0, INT_MAX, ToNew);
  ChangeCols(0, INT_MAX, ToNew);
  Touched();
}

// A shared row is counted once, together with an allowance of two pointers for its shared control
// block.
std::size_t TFormatStore::Bytes() const {
  std::size_t Total = sizeof(*this) + FCells.Bytes() + FRows.Bytes() + FCols.Bytes();
  std::unordered_map<const TLineRuns*, bool> Counted;
  FCells.ForStoredRuns([&](int, int, const TSharedRuns& Row) {
    // A shared row is counted once, with what make_shared adds to it.
    if (Counted.try_emplace(Row.get(), true).second)
      Total += sizeof(TLineRuns) + 2 * sizeof(void*) + Row->Bytes();
  });
  return Total;
}

// A run of rows sharing one pointer is reported as one block spanning Top to Bottom.
void TFormatStore::ForFormattedCells(const std::function<void(const TGridRect&, TFormatId)>& Visit) const {
  FCells.ForStoredRuns([&](int Top, int Bottom, const TSharedRuns& Row) {
    Row->ForStoredRuns([&](int Left, int Right, TFormatId Id) { Visit({Left, Top, Right, Bottom}, Id); });
  });
}

void TFormatStore::ForFormattedRows(const std::function<void(int, int, TFormatId)>& Visit) const {
  FRows.ForStoredRuns(Visit);
}

void TFormatStore::ForFormattedCols(const std::function<void(int, int, TFormatId)>& Visit) const {
  FCols.ForStoredRuns(Visit);
}

}  // namespace MGrids
