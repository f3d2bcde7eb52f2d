// Taking the formats of a part of a string grid out as values and putting
// them back.

#include "saving/SavedFormats.h"

#include "formats/FormatStore.h"

#include "mgrids/AreaRules.h"
#include "mgrids/StringGrid.h"

#include <algorithm>
#include <unordered_map>

namespace MGrids {

namespace {

// The store's blocks come row by row, a run of rows that share their blocks
// at a time. Clipped to a region, or stored apart although equal, rows next
// to one another may hold the same blocks: they become one run, so that
// equal formats are always taken as equal values.
template <typename TCells>
std::vector<TCells> JoinEqualRows(const std::vector<TCells>& Cells) {
  std::vector<TCells> Joined;
  std::size_t Last = 0;  // where the last run of rows begins in Joined
  for (std::size_t Start = 0; Start < Cells.size();) {
    std::size_t End = Start;
    while (End < Cells.size() && Cells[End].Block.Top == Cells[Start].Block.Top) ++End;
    const auto SameColumns = [&] {
      if (Joined.size() - Last != End - Start) return false;
      for (std::size_t I = 0; I < End - Start; ++I) {
        const TCells& A = Joined[Last + I];
        const TCells& B = Cells[Start + I];
        if (A.Block.Left != B.Block.Left || A.Block.Right != B.Block.Right || A.Format != B.Format)
          return false;
      }
      return true;
    };
    if (!Joined.empty() && Joined[Last].Block.Bottom + 1 == Cells[Start].Block.Top && SameColumns()) {
      for (std::size_t I = Last; I < Joined.size(); ++I) Joined[I].Block.Bottom = Cells[Start].Block.Bottom;
    } else {
      Last = Joined.size();
      Joined.insert(Joined.end(), Cells.begin() + static_cast<std::ptrdiff_t>(Start),
                    Cells.begin() + static_cast<std::ptrdiff_t>(End));
    }
    Start = End;
  }
  return Joined;
}

}  // namespace

TSavedFormats TSavedFormats::Take(const TMStringGrid& Grid, const TGridRect& Region) {
  TSavedFormats Saved;
  Saved.FRegion = Region;
  if (!Grid.FFormats || IsEmptyBlock(Region)) return Saved;
  const TFormatStore& Store = *Grid.FFormats;
  std::unordered_map<TFormatId, int> Places;
  const auto PlaceOf = [&](TFormatId Id) {
    const auto [Found, Added] = Places.try_emplace(Id, static_cast<int>(Saved.FFormats.size()) + 1);
    if (Added) Saved.FFormats.push_back(Store.Table().At(Id));
    return Found->second;
  };
  std::vector<TCells> Cells;
  Store.ForFormattedCells([&](const TGridRect& Block, TFormatId Id) {
    const TGridRect Part = Intersection(Block, Region);
    if (!IsEmptyBlock(Part)) Cells.push_back({Part, PlaceOf(Id)});
  });
  Saved.FCells = JoinEqualRows(Cells);
  const auto LinesIn = [&](int First, int Last, std::vector<TLines>& Lines) {
    return [&, First, Last](int From, int To, TFormatId Id) {
      if (To >= First && From <= Last)
        Lines.push_back({std::max(From, First), std::min(To, Last), PlaceOf(Id)});
    };
  };
  Store.ForFormattedRows(LinesIn(Region.Top, Region.Bottom, Saved.FRows));
  Store.ForFormattedCols(LinesIn(Region.Left, Region.Right, Saved.FCols));
  return Saved;
}

void TSavedFormats::Restore(TMStringGrid& Grid) const {
  if ((!Grid.FFormats && Empty()) || IsEmptyBlock(FRegion)) return;
  if (Take(Grid, FRegion) == *this) return;
  TFormatStore& Store = Grid.FormatStore();
  // Every format is in the table before a cell changes: a full table stops
  // the restore before it begins.
  std::vector<TFormatId> Ids{0};
  for (const TCellFormat& Format : FFormats) Ids.push_back(Store.Table().Intern(Format));
  Store.ChangeCells(FRegion, TFormatStore::AllTo(0));
  for (const TCells& Cells : FCells) Store.ChangeCells(Cells.Block, TFormatStore::AllTo(Ids[Cells.Format]));
  Store.ChangeRows(FRegion.Top, FRegion.Bottom, TFormatStore::AllTo(0));
  for (const TLines& Row : FRows) Store.ChangeRows(Row.First, Row.Last, TFormatStore::AllTo(Ids[Row.Format]));
  Store.ChangeCols(FRegion.Left, FRegion.Right, TFormatStore::AllTo(0));
  for (const TLines& Col : FCols) Store.ChangeCols(Col.First, Col.Last, TFormatStore::AllTo(Ids[Col.Format]));
  const TGridRect Shown = Intersection(FRegion, {0, 0, Grid.ColCount() - 1, Grid.RowCount() - 1});
  if (!IsEmptyBlock(Shown)) Grid.FormatsChanged(Shown);
}

}  // namespace MGrids
