// Applying a row permutation to a block of a string grid, all its parts in
// one pass and one repaint.

#include "tools/RowPermutation.h"

#include "formats/FormatStore.h"
#include "mgrids/MergedRegistry.h"
#include "mgrids/SparseStorage.h"
#include "mgrids/StringGrid.h"

#include <climits>
#include <tuple>

namespace MGrids {

std::vector<int> TRowPermutation::Inverse(const std::vector<int>& Sources) {
  std::vector<int> Back(Sources.size());
  for (std::size_t I = 0; I < Sources.size(); ++I)
    Back[static_cast<std::size_t>(Sources[I])] = static_cast<int>(I);
  return Back;
}

bool TRowPermutation::TakesWholeRows(const TMStringGrid& Grid, const TGridRect& Block) {
  // The heading columns stay where they are: they name the rows' places,
  // not what the rows hold.
  return Block.Left <= Grid.FFixedCols && Block.Right >= Grid.FColCount - 1;
}

void TRowPermutation::Apply(TMStringGrid& Grid, const TGridRect& Block, const std::vector<int>& Sources) {
  MoveTexts(Grid, Block, Sources);
  const bool WholeRows = TakesWholeRows(Grid, Block);
  if (Grid.FFormats) {
    // Cells past the last column move with their rows too when every
    // column does, so the rows' runs are moved whole.
    const bool AllColumns = Block.Left == 0 && Block.Right >= Grid.FColCount - 1;
    Grid.FFormats->PermuteRows(Block.Top, Sources, Block.Left, AllColumns ? INT_MAX : Block.Right, WholeRows);
  }
  const bool AreasMoved = MoveAreas(Grid, Block, Sources);
  const bool HeightsMoved = WholeRows && MoveHeights(Grid, Block, Sources);

  Grid.InvalidateRange({0, Block.Top, Grid.FColCount - 1, Block.Bottom});
  if (AreasMoved) Q_EMIT Grid.mergedAreasChanged();
  if (Grid.FFormats)
    Grid.FormatsChanged(WholeRows ? TGridRect{0, Block.Top, Grid.FColCount - 1, Block.Bottom} : Block);
  if (HeightsMoved) Grid.DoRowHeightsChanged();
  Q_EMIT Grid.rowsSorted(QRect(QPoint(Block.Left, Block.Top), QPoint(Block.Right, Block.Bottom)));
  // An open editor shows what its cell holds now.
  if (Grid.FEditorMode) Grid.ReloadEditor();
}

void TRowPermutation::MoveTexts(TMStringGrid& Grid, const TGridRect& Block, const std::vector<int>& Sources) {
  const std::size_t Count = Sources.size();
  if (Block.Left == 0 && Block.Right >= Grid.FColCount - 1) {
    // Whole rows: their lists change places, whatever they hold.
    std::vector<void*> Rows(Count);
    for (std::size_t I = 0; I < Count; ++I) Rows[I] = Grid.FData->GetItem(Block.Top + static_cast<int>(I));
    for (std::size_t I = 0; I < Count; ++I)
      Grid.FData->SetItem(Block.Top + static_cast<int>(I), Rows[static_cast<std::size_t>(Sources[I])]);
    return;
  }
  // Part of each row: the stored cells of the block's columns are taken
  // out, then written to the rows they go to.
  using TTaken = std::tuple<int, QString, Platform::TObject*>;
  std::vector<std::vector<TTaken>> Taken(Count);
  for (std::size_t I = 0; I < Count; ++I) {
    TStringSparseList* Row = Grid.ExistingRow(Block.Top + static_cast<int>(I));
    if (!Row) continue;
    Row->List().ForAll([&](int Col, void* Item) {
      if (Col > Block.Right) return 1;
      if (Col >= Block.Left)
        Taken[I].emplace_back(Col, static_cast<TStrItem*>(Item)->FString,
                              static_cast<TStrItem*>(Item)->FObject);
      return 0;
    });
    for (const auto& [Col, Text, Object] : Taken[I]) {
      // Without its object first, the emptied item is dropped from the row.
      Row->PutObject(Col, nullptr);
      Row->Put(Col, QString());
    }
  }
  for (std::size_t I = 0; I < Count; ++I) {
    const std::vector<TTaken>& Cells = Taken[static_cast<std::size_t>(Sources[I])];
    if (Cells.empty()) continue;
    TStringSparseList& Row = Grid.RowStore(Block.Top + static_cast<int>(I));
    for (const auto& [Col, Text, Object] : Cells) {
      Row.Put(Col, Text);
      Row.PutObject(Col, Object);
    }
  }
}

bool TRowPermutation::MoveAreas(TMStringGrid& Grid, const TGridRect& Block, const std::vector<int>& Sources) {
  TMergedObjects& Registry = *Grid.FMergedObjects;
  const std::vector<std::uint32_t> Positions = Registry.AreasIntersecting(Block);
  if (Positions.empty()) return false;
  const std::vector<int> Targets = Inverse(Sources);
  std::vector<std::pair<TGridRect, TTextAlign>> Moved;
  Moved.reserve(Positions.size());
  for (const std::uint32_t Position : Positions) {
    const TMergedCellsItem& Item = *Registry.ItemAt(static_cast<int>(Position));
    TGridRect Rect = Item.FMergedGridRect;
    // The rows of an area move together, as far as its top row does.
    const int Shift = Targets[static_cast<std::size_t>(Rect.Top - Block.Top)] - (Rect.Top - Block.Top);
    Rect.Top += Shift;
    Rect.Bottom += Shift;
    Moved.emplace_back(Rect, Item.FTextAlign);
  }
  Registry.DeleteAreasIn(Block);
  for (const auto& [Rect, Align] : Moved) {
    Registry.AddArea(Rect);
    Registry.ItemAt(Registry.Count() - 1)->FTextAlign = Align;
  }
  return true;
}

bool TRowPermutation::MoveHeights(TMStringGrid& Grid, const TGridRect& Block,
                                  const std::vector<int>& Sources) {
  TExtentArray& Heights = Grid.FRowHeights;
  if (!Heights.Present()) return false;
  std::vector<int> Old(Sources.size());
  for (std::size_t I = 0; I < Sources.size(); ++I) Old[I] = Heights[Block.Top + static_cast<int>(I)];
  bool Changed = false;
  for (std::size_t I = 0; I < Sources.size(); ++I) {
    const int Height = Old[static_cast<std::size_t>(Sources[I])];
    if (Height == Old[I]) continue;
    Heights.Set(Block.Top + static_cast<int>(I), Height);
    Changed = true;
  }
  return Changed;
}

}  // namespace MGrids
