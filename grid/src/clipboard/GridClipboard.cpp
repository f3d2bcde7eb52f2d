// Copying blocks of a string grid to the clipboard and pasting them back,
// merged areas and formats included. Pasting writes the cell store, the
// format store and the registry directly and repaints once: a cell write or
// a merge each repaint at once, which a block of a hundred thousand cells
// cannot afford.

#include "formats/FormatStore.h"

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
#include <unordered_map>

namespace MGrids {

namespace {

// The part of Block inside the grid's cells; empty (Right < Left) when none.
TGridRect InsideCells(const TGridRect& Block, int ColCount, int RowCount) {
  return Intersection(Block, {0, 0, ColCount - 1, RowCount - 1});
}

// Formats a grid can hold, and a place in them for every cell, or none.
bool FormatsWellFormed(const TCellBlock& Block, std::size_t Cells) {
  if (!Block.CarriesFormats()) return true;
  return Block.FormatPlaces.size() == Cells &&
         std::all_of(Block.FormatPlaces.begin(), Block.FormatPlaces.end(),
                     [&](std::uint16_t Place) { return Place < Block.Formats.size(); }) &&
         std::all_of(Block.Formats.begin(), Block.Formats.end(),
                     [](const TCellFormat& Format) { return FormatProblem(Format).isEmpty(); });
}

// Texts and alignments for every cell, areas disjoint and inside the block.
bool IsWellFormed(const TCellBlock& Block) {
  const std::size_t Cells = std::size_t(Block.ColCount) * std::size_t(Block.RowCount);
  if (Block.ColCount < 0 || Block.RowCount < 0 || Block.Texts.size() != Cells ||
      Block.Aligns.size() != Cells || !FormatsWellFormed(Block, Cells))
    return false;
  const TGridRect Whole{0, 0, Block.ColCount - 1, Block.RowCount - 1};
  return std::all_of(Block.Areas.begin(), Block.Areas.end(),
                     [&](const TGridRect& Area) {
                       return !IsEmptyBlock(Area) && Intersection(Area, Whole) == Area;
                     }) &&
         AreasDisjoint(Block.Areas);
}

bool HasAnyFormat(const TCellBlock& Block) {
  return std::any_of(Block.FormatPlaces.begin(), Block.FormatPlaces.end(),
                     [&](std::uint16_t Place) { return !Block.Formats[Place].IsEmpty(); });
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
  // Where each area's part begins in the block, and the area's own corner.
  std::vector<std::pair<TGridCoord, TGridCoord>> AreaParts;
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
    AreaParts.push_back({Relative.TopLeft(), Area.TopLeft()});
    if (Relative.Right > Relative.Left || Relative.Bottom > Relative.Top) Result.Areas.push_back(Relative);
  }
  // Cells outside areas have an alignment only when the application gives
  // them one.
  if (OnTextAlignChange)
    for (int Row = 0; Row < Result.RowCount; ++Row)
      for (int Col = 0; Col < Result.ColCount; ++Col)
        if (!Covered[std::size_t(Row) * Result.ColCount + Col])
          OnTextAlignChange(this, Block.Left + Col, Block.Top + Row, Result.Align(Col, Row));

  // Each cell carries the format it shows, an area's part the area's at its
  // first cell; the cells an area covers carry none, as they carry no text.
  Result.FormatPlaces.assign(Result.Texts.size(), 0);
  if (FFormats) {
    TCellFormatList Formats;
    // Cells that show the same formats of their own, row and column share
    // one key, so each is looked up once.
    std::unordered_map<std::uint64_t, int> Places;
    const auto PlaceOf = [&](TGridCoord Cell) {
      const std::uint64_t Key = FFormats->EffectiveKey(Cell.X, Cell.Y);
      const auto [Found, Added] = Places.try_emplace(Key, 0);
      // Beyond the formats a block names, a cell goes without its own.
      if (Added) Found->second = std::max(Formats.Place(FFormats->Effective(Key)), 0);
      return static_cast<std::uint16_t>(Found->second);
    };
    for (int Row = 0; Row < Result.RowCount; ++Row)
      for (int Col = 0; Col < Result.ColCount; ++Col)
        if (!Covered[std::size_t(Row) * Result.ColCount + Col])
          Result.FormatPlaces[std::size_t(Row) * Result.ColCount + Col] =
              PlaceOf({Block.Left + Col, Block.Top + Row});
    for (const auto& [Part, Corner] : AreaParts)
      Result.FormatPlaces[std::size_t(Part.Y) * Result.ColCount + Part.X] = PlaceOf(Corner);
    Result.Formats = Formats.Take();
  } else {
    Result.Formats.emplace_back();
  }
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
  // The block leaves with its formats as with its texts.
  RecordBlockChange(tr("Cut"), Block, [this, Block] {
    ClearTexts(Block);
    const TGridRect Inside = InsideCells(Block, FColCount, FRowCount);
    if (!IsEmptyBlock(Inside))
      ClearCellFormats(QRect(QPoint(Inside.Left, Inside.Top), QPoint(Inside.Right, Inside.Bottom)));
  });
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
  // The formats go into the table first, so that a table too full for them
  // refuses the paste before anything changes.
  if (Block.CarriesFormats() && (FFormats || HasAnyFormat(Block))) {
    try {
      TFormatTable& Table = FormatStore().Table();
      for (const TCellFormat& Format : Block.Formats) Table.Intern(Format);
    } catch (const EInvalidGridOperation& Error) {
      FLastPasteError = Error.Message();
      return false;
    }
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

void TMStringGrid::PlaceCellFormats(const TCellBlock& Block, const TGridRect& Target) {
  if (!Block.CarriesFormats() || (!FFormats && !HasAnyFormat(Block))) return;
  TFormatStore& Store = FormatStore();
  std::vector<TFormatId> Ids;
  for (const TCellFormat& Format : Block.Formats) Ids.push_back(Store.Table().Intern(Format));
  bool Changed = Store.ChangeCells(Target, TFormatStore::AllTo(0));
  const int Width = Target.Right - Target.Left + 1;
  const auto RowPlaces = [&](int Row) {
    return Block.FormatPlaces.begin() +
           static_cast<std::ptrdiff_t>(std::size_t(Row - Target.Top) * Block.ColCount);
  };
  // Rows of the same formats are set as one block, a run of cells of one
  // format at a time.
  for (int Top = Target.Top, Bottom = Top; Top <= Target.Bottom; Top = ++Bottom) {
    const auto Places = RowPlaces(Top);
    while (Bottom < Target.Bottom && std::equal(Places, Places + Width, RowPlaces(Bottom + 1))) ++Bottom;
    for (int Start = 0, End = 0; Start < Width; Start = End) {
      while (End < Width && Places[End] == Places[Start]) ++End;
      if (Places[Start] != 0)
        Changed = Store.ChangeCells({Target.Left + Start, Top, Target.Left + End - 1, Bottom},
                                    TFormatStore::AllTo(Ids[Places[Start]])) ||
                  Changed;
    }
  }
  if (Changed) FormatsChanged(Target);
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

  PlaceCellFormats(Block, Target);
  Invalidate();
  // The current cell may show a pasted text, or an area split or merged
  // around it.
  const TGridCoord Shown = ShownTextCell(FCurrent);
  if (CellInGridRect(Shown.X, Shown.Y, Target) || MergedAreaAt(FCurrent.X, FCurrent.Y) != CurrentArea)
    ReloadEditor();
  if (AreasChanged) Q_EMIT mergedAreasChanged();
}

}  // namespace MGrids
