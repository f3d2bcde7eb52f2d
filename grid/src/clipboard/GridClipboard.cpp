// Copying blocks of a string grid to the clipboard and pasting them back,
// merged areas included. Pasting writes the cell store and the registry
// directly and repaints once: a cell write or a merge each repaint at once,
// which a block of a hundred thousand cells cannot afford.

#include "mgrids/AreaRules.h"
#include "mgrids/CellBlock.h"
#include "mgrids/MergedRegistry.h"
#include "mgrids/SparseStorage.h"
#include "mgrids/StringGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <climits>

namespace MGrids {

namespace {

// The part of Block inside the grid's cells; empty (Right < Left) when none.
TGridRect InsideCells(const TGridRect& Block, int ColCount, int RowCount) {
  return Intersection(Block, {0, 0, ColCount - 1, RowCount - 1});
}

// Texts and alignments for every cell, areas disjoint and inside the block.
bool IsWellFormed(const TCellBlock& Block) {
  const std::size_t Cells = std::size_t(Block.ColCount) * std::size_t(Block.RowCount);
  if (Block.ColCount < 0 || Block.RowCount < 0 || Block.Texts.size() != Cells || Block.Aligns.size() != Cells)
    return false;
  const TGridRect Whole{0, 0, Block.ColCount - 1, Block.RowCount - 1};
  return std::all_of(Block.Areas.begin(), Block.Areas.end(),
                     [&](const TGridRect& Area) {
                       return !IsEmptyBlock(Area) && Intersection(Area, Whole) == Area;
                     }) &&
         AreasDisjoint(Block.Areas);
}

}  // namespace

TCellBlock TMStringGrid::CellBlockOf(const TGridRect& Requested) {
  const TGridRect Block = InsideCells(Requested, FColCount, FRowCount);
  if (IsEmptyBlock(Block)) return {};
  TCellBlock Result = TCellBlock::OfSize(Block.Right - Block.Left + 1, Block.Bottom - Block.Top + 1);
  for (int Row = 0; Row < Result.RowCount; ++Row)
    if (const TStringSparseList* Stored = ExistingRow(Block.Top + Row))
      for (int Col = 0; Col < Result.ColCount; ++Col) Result.Text(Col, Row) = Stored->Get(Block.Left + Col);

  // An area is copied as far as it lies in the block, its text at the first
  // cell of that part; the texts hidden under it are not copied.
  std::vector<bool> Covered(Result.Texts.size());
  for (int Index = 0; Index < FMergedObjects->Count(); ++Index) {
    const TMergedCellsItem& Item = *FMergedObjects->ItemAt(Index);
    const TGridRect Area = Item.FMergedGridRect;
    if (!GridRectsMeet(Area, Block)) continue;
    const TGridRect Part = Intersection(Area, Block);
    const TGridRect Relative{Part.Left - Block.Left, Part.Top - Block.Top, Part.Right - Block.Left,
                             Part.Bottom - Block.Top};
    for (int Row = Relative.Top; Row <= Relative.Bottom; ++Row)
      for (int Col = Relative.Left; Col <= Relative.Right; ++Col) {
        Result.Text(Col, Row).clear();
        Covered[std::size_t(Row) * Result.ColCount + Col] = true;
      }
    const TStringSparseList* Stored = ExistingRow(Area.Top);
    Result.Text(Relative.Left, Relative.Top) = Stored ? Stored->Get(Area.Left) : QString();
    TTextAlign Align = Item.FTextAlign;
    if (OnTextAlignChange) OnTextAlignChange(this, Area.Left, Area.Top, Align);
    Result.Align(Relative.Left, Relative.Top) = Align;
    if (Relative.Right > Relative.Left || Relative.Bottom > Relative.Top) Result.Areas.push_back(Relative);
  }
  // Cells outside areas have an alignment only when the application gives
  // them one.
  if (OnTextAlignChange)
    for (int Row = 0; Row < Result.RowCount; ++Row)
      for (int Col = 0; Col < Result.ColCount; ++Col)
        if (!Covered[std::size_t(Row) * Result.ColCount + Col])
          OnTextAlignChange(this, Block.Left + Col, Block.Top + Row, Result.Align(Col, Row));
  return Result;
}

std::unique_ptr<QMimeData> TMStringGrid::BlockMimeData(const TGridRect& Block) {
  return CellBlockToMimeData(CellBlockOf(Block));
}

void TMStringGrid::CopyToClipboard(const TGridRect& Block) {
  if (IsEmptyBlock(InsideCells(Block, FColCount, FRowCount))) return;
  QGuiApplication::clipboard()->setMimeData(BlockMimeData(Block).release());
}

void TMStringGrid::CopyToClipboard() { CopyToClipboard(WithWholeAreas(*FMergedObjects, Selection())); }

void TMStringGrid::CutToClipboard() {
  const TGridRect Block = WithWholeAreas(*FMergedObjects, Selection());
  CopyToClipboard(Block);
  RecordBlockChange(tr("Cut"), Block, [this, Block] { ClearTexts(Block); });
}

void TMStringGrid::ClearSelectedTexts() {
  const TGridRect Block = WithWholeAreas(*FMergedObjects, Selection());
  RecordBlockChange(tr("Delete"), Block, [this, Block] { ClearTexts(Block); });
}

void TMStringGrid::ClearTexts(const TGridRect& Requested) {
  const TGridRect Block = InsideCells(Requested, FColCount, FRowCount);
  for (int Row = Block.Top; Row <= Block.Bottom; ++Row) {
    TStringSparseList* Stored = ExistingRow(Row);
    if (!Stored) continue;
    for (int Col = Block.Left; Col <= Block.Right; ++Col) {
      if (Stored->Get(Col).isEmpty()) continue;
      Stored->Put(Col, QString());
      Q_EMIT cellTextChanged(Col, Row);
    }
  }
  Invalidate();
  const TGridCoord Shown = ShownTextCell(FCurrent);
  if (CellInGridRect(Shown.X, Shown.Y, Block)) ReloadEditor();
}

bool TMStringGrid::PasteFromClipboard() {
  const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
  if (!Data) {
    FLastPasteError = QStringLiteral("The clipboard is empty");
    return false;
  }
  return PasteMimeData(*Data);
}

bool TMStringGrid::PasteMimeData(const QMimeData& Data) {
  const TCellBlockReading Reading = CellBlockFromMimeData(Data);
  if (!Reading.Ok) {
    FLastPasteError = Reading.Error;
    return false;
  }
  // At the first cell of what is selected, which is a merged area's
  // top-left cell when the current cell lies in one.
  return PasteCellBlock(Reading.Block, WithWholeAreas(*FMergedObjects, Selection()).TopLeft());
}

bool TMStringGrid::PasteCellBlock(const TCellBlock& Block, TGridCoord At) {
  if (At.X < 0 || At.Y < 0 || At.X >= FColCount || At.Y >= FRowCount) {
    FLastPasteError = QStringLiteral("The paste target lies outside the grid");
    return false;
  }
  if (!IsWellFormed(Block) || Block.ColCount == 0 || Block.RowCount == 0) {
    FLastPasteError = QStringLiteral("There are no cells to paste");
    return false;
  }
  FLastPasteError.clear();
  // Far out, a block is cut where the coordinates end.
  const auto EdgeOf = [](int Start, int Count) {
    return static_cast<int>(std::min<long long>(static_cast<long long>(Start) + Count - 1, INT_MAX - 1));
  };
  TGridRect Target{At.X, At.Y, EdgeOf(At.X, Block.ColCount), EdgeOf(At.Y, Block.RowCount)};
  if (!FPasteGrowsGrid) Target = InsideCells(Target, FColCount, FRowCount);
  RecordBlockChange(tr("Paste"), Target, [this, &Block, Target] {
    if (Target.Right >= FColCount) SetColCount(Target.Right + 1);
    if (Target.Bottom >= FRowCount) SetRowCount(Target.Bottom + 1);
    PlaceCellBlock(Block, Target);
  });
  return true;
}

void TMStringGrid::PlaceCellBlock(const TCellBlock& Block, const TGridRect& Target) {
  const TGridRect CurrentArea = MergedAreaAt(FCurrent.X, FCurrent.Y);
  const int AreasBefore = FMergedObjects->Count();
  FMergedObjects->DeleteAreasIn(Target);
  bool AreasChanged = FMergedObjects->Count() != AreasBefore;

  for (int Row = Target.Top; Row <= Target.Bottom; ++Row) {
    TStringSparseList* Stored = ExistingRow(Row);
    for (int Col = Target.Left; Col <= Target.Right; ++Col) {
      const QString& Text = Block.Text(Col - Target.Left, Row - Target.Top);
      if (Text.isEmpty() && (!Stored || Stored->Get(Col).isEmpty())) continue;
      if (!Stored) Stored = &RowStore(Row);
      if (Stored->Get(Col) == Text) continue;
      Stored->Put(Col, Text);
      Q_EMIT cellTextChanged(Col, Row);
    }
  }

  for (const TGridRect& Area : Block.Areas) {
    const TGridRect Placed = Intersection(
        {Area.Left + Target.Left, Area.Top + Target.Top, Area.Right + Target.Left, Area.Bottom + Target.Top},
        Target);
    if (IsEmptyBlock(Placed) || (Placed.Left == Placed.Right && Placed.Top == Placed.Bottom)) continue;
    if (CrossesFixedLines(Placed, FFixedCols, FFixedRows)) continue;
    FMergedObjects->AddArea(Placed);
    const TTextAlign Align = Block.Align(Area.Left, Area.Top);
    FMergedObjects->ItemAt(FMergedObjects->Count() - 1)->FTextAlign =
        Align == TO_EDITCONTROL ? TO_TOPLEFT : Align;
    AreasChanged = true;
  }

  Invalidate();
  // The current cell may show a pasted text, or an area split or merged
  // around it.
  const TGridCoord Shown = ShownTextCell(FCurrent);
  if (CellInGridRect(Shown.X, Shown.Y, Target) || MergedAreaAt(FCurrent.X, FCurrent.Y) != CurrentArea)
    ReloadEditor();
  if (AreasChanged) Q_EMIT mergedAreasChanged();
}

}  // namespace MGrids
