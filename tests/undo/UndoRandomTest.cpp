// A long random run of every recorded kind of change, formats among them,
// undone to the first state and redone to the last one exactly.

#include "UndoGrid.h"

#include <random>

namespace {

using namespace UndoTest;
using namespace MGrids;

class UndoRandom : public UndoFixture, public testing::WithParamInterface<unsigned> {
 protected:
  // Both bounds are inclusive, so Pick(0, 3) yields 0, 1, 2 or 3. Every draw comes from Random, so
  // a seed gives the same run each time on the same standard library.
  int Pick(int Lowest, int Highest) { return std::uniform_int_distribution<int>(Lowest, Highest)(Random); }

  TGridRect RandomBlock() {
    const int Left = Pick(0, Grid->ColCount() - 1);
    const int Top = Pick(0, Grid->RowCount() - 1);
    // Each side spans one to four lines and is cut at the last line. For example, on 8 columns, a
    // Left of 6 plus a pick of 3 gives min(7, 9) = 7.
    return MakeGridRect(Left, Top, std::min(Grid->ColCount() - 1, Left + Pick(0, 3)),
                        std::min(Grid->RowCount() - 1, Top + Pick(0, 3)));
  }

  // A paste as the clipboard makes it: the areas meeting the target go, the
  // texts are written, the pasted areas merged, the target selected and the
  // grid grown when the block reaches past it.
  void Paste() {
    const TGridRect Target = RandomBlock();
    // Widens the target by up to two columns, so it may reach past the last column and make the
    // paste grow the grid.
    const TGridRect Grown = MakeGridRect(Target.Left, Target.Top, Target.Right + Pick(0, 2), Target.Bottom);
    Grid->RecordBlockChange(QStringLiteral("Paste"), Grown, [&] {
      // Columns grow only while the new count stays within the 14 columns that State() reads. With
      // 8 columns and a Grown.Right of 9 the grid gets 10; a Grown.Right of 14 leaves the count
      // alone, and Placed is then cut back to the last column.
      if (Grown.Right >= Grid->ColCount() && Grown.Right < 14) Grid->SetColCount(Grown.Right + 1);
      const TGridRect Placed =
          MakeGridRect(Grown.Left, Grown.Top, std::min(Grown.Right, Grid->ColCount() - 1), Grown.Bottom);
      // Taking away the areas that meet the block first means the merge below starts from cells
      // that no area covers.
      Grid->SplitCells(Placed);
      // When Pick(0, 3) gives 0, about one cell in four is written empty, so undo must restore
      // cleared texts as well as written ones.
      for (int Row = Placed.Top; Row <= Placed.Bottom; ++Row)
        for (int Col = Placed.Left; Col <= Placed.Right; ++Col)
          Grid->SetCells(Col, Row, Pick(0, 3) ? QStringLiteral("p%1").arg(Pick(0, 99)) : QString());
      // Writes a pointer made from a number 1 to 9 as the object of the top-left cell; StateOf
      // compares objects by value, so they take part in the undo check.
      Grid->SetObjects(Placed.Left, Placed.Top,
                       reinterpret_cast<Platform::TObject*>(std::intptr_t{Pick(1, 9)}));
      // Merges only the first row of the block, and only when that row spans two or more columns.
      if (Placed.Right > Placed.Left) Grid->MergeCells(Placed.Left, Placed.Top, Placed.Right, Placed.Top);
      // In half of the pastes, the block's formats are also replaced within the same step.
      if (Pick(0, 1)) Grid->SetCellFormats(QRectOf(Placed), RandomFormat(), faReplace);
      Grid->SetSelection(Placed);
    });
  }

  // QRect built from two corner points is inclusive, so Left 2 to Right 4 makes a rect 3 wide.
  static QRect QRectOf(const TGridRect& Block) {
    return QRect(QPoint(Block.Left, Block.Top), QPoint(Block.Right, Block.Bottom));
  }

  TCellFormat RandomFormat() {
    const std::vector<TCellFormat> Formats = SampleFormats();
    return Formats[static_cast<std::size_t>(Pick(0, static_cast<int>(Formats.size()) - 1))];
  }

  // A format change of cells, an outline, a row or a column, recorded alone
  // or with a text.
  void Format() {
    const TGridRect Block = RandomBlock();
    Grid->RecordBlockChange(QStringLiteral("Format"), Block, [&] {
      // Cases 0 to 3 change formats alone. Case 4 writes a text and falls through, so one step
      // holds both the text and the formats. Case 5 only formats.
      switch (Pick(0, 5)) {
        case 0:
          Grid->SetBlockOutline(QRectOf(Block),
                                TCellBorder{static_cast<TBorderLineStyle>(Pick(0, 6)), Qt::red});
          break;
        case 1:
          Grid->SetRowFormat(Block.Top, RandomFormat(), Pick(0, 1) ? faMerge : faReplace);
          break;
        case 2:
          Grid->SetColFormat(Block.Left, RandomFormat(), Pick(0, 1) ? faMerge : faReplace);
          break;
        case 3:
          Grid->ClearCellFormats(QRectOf(Block));
          break;
        case 4:
          Grid->SetCells(Block.Left, Block.Top, QStringLiteral("g%1").arg(Pick(0, 99)));
          [[fallthrough]];
        default:
          Grid->SetCellFormats(QRectOf(Block), RandomFormat(), Pick(0, 1) ? faMerge : faReplace);
      }
    });
  }

  // A block that carries formats, pasted as the clipboard pastes it.
  void PasteFormattedBlock() {
    TCellBlock Pasted = TCellBlock::OfSize(Pick(1, 3), Pick(1, 3));
    Pasted.Formats = SampleFormats();
    // An empty format goes at index 0 ahead of the four samples, so the place values 0 to 4 picked
    // below each name one of these five.
    Pasted.Formats.insert(Pasted.Formats.begin(), TCellFormat{});
    for (std::size_t I = 0; I < Pasted.Texts.size(); ++I) {
      Pasted.Texts[I] = QStringLiteral("c%1").arg(Pick(0, 99));
      // One place is pushed per text, so FormatPlaces has one entry per cell of the block.
      Pasted.FormatPlaces.push_back(static_cast<std::uint16_t>(Pick(0, 4)));
    }
    // Merges the first two columns of the block's top row, which needs at least two columns.
    if (Pasted.ColCount > 1) Pasted.Areas = {{0, 0, 1, 0}};
    // Target coordinates start at 1, so row 0 and column 0 are never pasted onto.
    Grid->PasteCellBlock(Pasted, {Pick(1, Grid->ColCount() - 1), Pick(1, Grid->RowCount() - 1)});
  }

  void Operate() {
    // Ten kinds with equal odds; a draw of 9 falls to the default, a recorded fill of one cell.
    switch (Pick(0, 9)) {
      case 0:
        Grid->MergeCells(RandomBlock());
        break;
      case 1:
        Grid->SplitCells(RandomBlock());
        break;
      case 2:
        // Clearing every area happens in only one case-2 draw out of four, so areas pile up
        // between clears.
        if (Pick(0, 3) == 0) Grid->ClearMergedCells();
        break;
      case 3:
        // Typed at the current cell, which only recorded changes move.
        if (Grid->FCurrent.X >= Grid->FixedCols() && Grid->FCurrent.Y >= Grid->FixedRows())
          TypeIntoCurrentCell(QStringLiteral("t%1").arg(Pick(0, 999)));
        break;
      case 4:
        Paste();
        break;
      case 5:
        // From and To may be equal; such a move records no step, as UndoStepsTest checks.
        Grid->Move(MCol, Pick(0, Grid->ColCount() - 1), Pick(0, Grid->ColCount() - 1));
        break;
      case 6:
        Grid->Move(MRow, Pick(0, Grid->RowCount() - 1), Pick(0, Grid->RowCount() - 1));
        break;
      case 7:
        Format();
        break;
      case 8:
        PasteFormattedBlock();
        break;
      default: {
        const TGridRect Block = RandomBlock();
        Grid->RecordBlockChange(QStringLiteral("Fill"), Block, [&] {
          Grid->SetCells(Block.Left, Block.Top, QStringLiteral("f%1").arg(Pick(0, 99)));
        });
      }
    }
  }

  std::mt19937 Random{GetParam()};
};

TEST_P(UndoRandom, TwoHundredChangesUndoToTheFirstStateAndRedoToTheLast) {
  for (int Col = 1; Col < 8; ++Col)
    for (int Row = 1; Row < 10; ++Row)
      if (Pick(0, 2) == 0) Grid->SetCells(Col, Row, QStringLiteral("s%1%2").arg(Col).arg(Row));
  // QRect(2, 2, 3, 4) takes a width and a height, so it covers columns 2 to 4 and rows 2 to 5.
  Grid->SetCellFormats(QRect(2, 2, 3, 4), RandomFormat());
  Grid->SetRowFormat(5, RandomFormat());
  ASSERT_EQ(Stack.count(), 0) << "writes by code record nothing";
  const TUndoState First = State();

  for (int Step = 0; Step < 200; ++Step) Operate();
  const TUndoState Last = State();
  // Some draws record nothing (moves onto the same line, skipped clears, typing skipped on a fixed
  // cell), so only more than 50 steps out of 200 draws is required.
  ASSERT_GT(Stack.count(), 50);
  const int Steps = Stack.count();

  while (Stack.canUndo()) Stack.undo();
  // Compares the whole state, including counts, current cell, anchor and line formats, not just
  // the texts.
  EXPECT_EQ(State(), First) << CellDifferences(State(), First, StateCols);
  EXPECT_EQ(Stack.count(), Steps) << "undoing records nothing";
  while (Stack.canRedo()) Stack.redo();
  EXPECT_EQ(State(), Last) << CellDifferences(State(), Last, StateCols);
  EXPECT_EQ(Stack.count(), Steps);
}

// Three seeds give three different runs.
INSTANTIATE_TEST_SUITE_P(Seeds, UndoRandom, testing::Values(1u, 2u, 3u));

}  // namespace
