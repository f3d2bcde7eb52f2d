// Finding cell texts: a walk over the scrolled cells, by rows or by
// columns, either way, that tests only the cells holding a text.

#include "mgrids/FindOptions.h"
#include "mgrids/MergedRegistry.h"
#include "mgrids/SparseStorage.h"
#include "mgrids/StringGrid.h"

#include "tools/CellFinder.h"

#include <algorithm>
#include <array>
#include <vector>

namespace MGrids {

TCellFinder::TCellFinder(const TMStringGrid& Grid, const TTextMatcher& Matcher)
    : FGrid(Grid), FMatcher(Matcher), FByRows(Matcher.Options().Order == TFindOrder::ByRows) {
  // Rows are the outer lines of a walk by rows, columns of one by columns.
  const TGridRect Scrolled{Grid.FFixedCols, Grid.FFixedRows, Grid.FColCount - 1, Grid.FRowCount - 1};
  FFirst = Along(Scrolled.TopLeft());
  FLast = Along(Scrolled.BottomRight());
}

TCellFinder::TPos TCellFinder::Along(TGridCoord Cell) const {
  return FByRows ? TPos{Cell.Y, Cell.X} : TPos{Cell.X, Cell.Y};
}

bool TCellFinder::Advance(TPos& Pos, int Step) const {
  Pos.Inner += Step;
  if (Pos.Inner >= FFirst.Inner && Pos.Inner <= FLast.Inner) return true;
  Pos.Outer += Step;
  Pos.Inner = Step > 0 ? FFirst.Inner : FLast.Inner;
  return Pos.Outer >= FFirst.Outer && Pos.Outer <= FLast.Outer;
}

bool TCellFinder::Shows(int ACol, int ARow, const QString& Text) const {
  if (!FMatcher.Matches(Text)) return false;
  // A merged area's other cells may hide texts of their own: only the
  // top-left cell's text is the area's.
  const TMergedCellsItem* Area = FGrid.FMergedObjects->AreaAt(ACol, ARow);
  return !Area || Area->FMergedGridRect.TopLeft() == TGridCoord{ACol, ARow};
}

bool TCellFinder::MatchesShown(int ACol, int ARow) const { return FMatcher.Matches(FGrid.Cells(ACol, ARow)); }

std::optional<TGridCoord> TCellFinder::NextAfter(TGridCoord Start) const {
  const int Step = FMatcher.Options().Backward ? -1 : 1;
  TPos From = Along(Start);
  From.Outer = std::clamp(From.Outer, FFirst.Outer, FLast.Outer);
  From.Inner = std::clamp(From.Inner, FFirst.Inner, FLast.Inner);
  const TPos Origin = From;
  const TPos End = Step > 0 ? FLast : FFirst;
  std::optional<TGridCoord> Found;
  const auto Stop = [&](TGridCoord Cell) {
    Found = Cell;
    return true;
  };
  if (Advance(From, Step) && Walk(From, End, Step, Stop)) return Found;
  if (FMatcher.Options().WrapAround) Walk(Step > 0 ? FFirst : FLast, Origin, Step, Stop);
  return Found;
}

std::vector<TGridCoord> TCellFinder::All() const {
  std::vector<TGridCoord> Cells;
  Walk(FFirst, FLast, 1, [&](TGridCoord Cell) {
    Cells.push_back(Cell);
    return false;
  });
  return Cells;
}

void TCellFinder::PrefetchRows(int First, int Last, int Step) const {
  std::array<const TStringSparseList*, RowsAhead> Rows{};
  std::size_t Count = 0;
  for (int ARow = First; Count < Rows.size(); ARow += Step) {
    Rows[Count++] = FGrid.ExistingRow(ARow);
    if (ARow == Last) break;
  }
  PrefetchLists(Rows.data(), Count);
}

bool TCellFinder::Walk(TPos From, TPos To, int Step, const std::function<bool(TGridCoord)>& OnMatch) const {
  for (int Outer = From.Outer;; Outer += Step) {
    // Each row's cells are reached through a few records of their own; the
    // memory for the rows ahead is asked for together.
    if (FByRows && (Outer - From.Outer) % static_cast<int>(RowsAhead) == 0)
      PrefetchRows(Outer, To.Outer, Step);
    const int First = Outer == From.Outer ? From.Inner : (Step > 0 ? FFirst.Inner : FLast.Inner);
    const int Last = Outer == To.Outer ? To.Inner : (Step > 0 ? FLast.Inner : FFirst.Inner);
    if (FByRows ? WalkRow(Outer, First, Last, Step, OnMatch) : WalkColumn(Outer, First, Last, Step, OnMatch))
      return true;
    if (Outer == To.Outer) return false;
  }
}

bool TCellFinder::WalkRow(int ARow, int First, int Last, int Step,
                          const std::function<bool(TGridCoord)>& OnMatch) const {
  const TStringSparseList* Row = FGrid.ExistingRow(ARow);
  if (!Row) return false;
  const int Low = std::min(First, Last);
  const int High = std::max(First, Last);
  // The row's stored cells are gathered in ascending order, without a call
  // per cell, and tested from the end the walk goes from. Each cell's text
  // lives in a heap item of its own: asking for them all while gathering
  // lets memory deliver them together rather than one wait per cell.
  FRowCells.clear();
  Row->List().ForEachPresent([&](int Col, void* Item) {
    if (Col > High) return true;
    if (Col >= Low) {
      __builtin_prefetch(Item);
      FRowCells.emplace_back(Col, static_cast<const TStrItem*>(Item));
    }
    return false;
  });
  const auto Test = [&](const std::pair<int, const TStrItem*>& Cell) {
    return Shows(Cell.first, ARow, Cell.second->FString) && OnMatch({Cell.first, ARow});
  };
  return Step > 0 ? std::any_of(FRowCells.begin(), FRowCells.end(), Test)
                  : std::any_of(FRowCells.rbegin(), FRowCells.rend(), Test);
}

bool TCellFinder::WalkColumn(int ACol, int First, int Last, int Step,
                             const std::function<bool(TGridCoord)>& OnMatch) const {
  for (int ARow = First;; ARow += Step) {
    if (const TStringSparseList* Row = FGrid.ExistingRow(ARow))
      if (const auto* Item = static_cast<const TStrItem*>(Row->List().GetItem(ACol)))
        if (Shows(ACol, ARow, Item->FString) && OnMatch({ACol, ARow})) return true;
    if (ARow == Last) return false;
  }
}

std::optional<TGridCoord> TMStringGrid::Find(const QString& Text, const TFindOptions& Options) {
  const TTextMatcher Matcher(Text, Options);
  const std::optional<TGridCoord> Found = TCellFinder(*this, Matcher).NextAfter(FCurrent);
  if (Found) SetCurrentCell(Found->X, Found->Y, true, true);
  return Found;
}

bool TMStringGrid::CellMatches(int ACol, int ARow, const TTextMatcher& Matcher) const {
  return TCellFinder(*this, Matcher).MatchesShown(ACol, ARow);
}

}  // namespace MGrids
