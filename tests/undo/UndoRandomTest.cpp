// A long random run of every recorded kind of change, undone to the first
// state and redone to the last one exactly.

#include "UndoGrid.h"

#include <random>

namespace {

using namespace UndoTest;
using namespace MGrids;

class UndoRandom : public UndoFixture, public testing::WithParamInterface<unsigned> {
 protected:
  int Pick(int Lowest, int Highest) { return std::uniform_int_distribution<int>(Lowest, Highest)(Random); }

  TGridRect RandomBlock() {
    const int Left = Pick(0, Grid->ColCount() - 1);
    const int Top = Pick(0, Grid->RowCount() - 1);
    return MakeGridRect(Left, Top, std::min(Grid->ColCount() - 1, Left + Pick(0, 3)),
                        std::min(Grid->RowCount() - 1, Top + Pick(0, 3)));
  }

  // A paste as the clipboard makes it: the areas meeting the target go, the
  // texts are written, the pasted areas merged, the target selected and the
  // grid grown when the block reaches past it.
  void Paste() {
    const TGridRect Target = RandomBlock();
    const TGridRect Grown = MakeGridRect(Target.Left, Target.Top, Target.Right + Pick(0, 2), Target.Bottom);
    Grid->RecordBlockChange(QStringLiteral("Paste"), Grown, [&] {
      if (Grown.Right >= Grid->ColCount() && Grown.Right < 14) Grid->SetColCount(Grown.Right + 1);
      const TGridRect Placed =
          MakeGridRect(Grown.Left, Grown.Top, std::min(Grown.Right, Grid->ColCount() - 1), Grown.Bottom);
      Grid->SplitCells(Placed);
      for (int Row = Placed.Top; Row <= Placed.Bottom; ++Row)
        for (int Col = Placed.Left; Col <= Placed.Right; ++Col)
          Grid->SetCells(Col, Row, Pick(0, 3) ? QStringLiteral("p%1").arg(Pick(0, 99)) : QString());
      Grid->SetObjects(Placed.Left, Placed.Top,
                       reinterpret_cast<Platform::TObject*>(std::intptr_t{Pick(1, 9)}));
      if (Placed.Right > Placed.Left) Grid->MergeCells(Placed.Left, Placed.Top, Placed.Right, Placed.Top);
      Grid->SetSelection(Placed);
    });
  }

  void Operate() {
    switch (Pick(0, 7)) {
      case 0:
        Grid->MergeCells(RandomBlock());
        break;
      case 1:
        Grid->SplitCells(RandomBlock());
        break;
      case 2:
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
        Grid->Move(MCol, Pick(0, Grid->ColCount() - 1), Pick(0, Grid->ColCount() - 1));
        break;
      case 6:
        Grid->Move(MRow, Pick(0, Grid->RowCount() - 1), Pick(0, Grid->RowCount() - 1));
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
  ASSERT_EQ(Stack.count(), 0) << "writes by code record nothing";
  const TUndoState First = State();

  for (int Step = 0; Step < 200; ++Step) Operate();
  const TUndoState Last = State();
  ASSERT_GT(Stack.count(), 50);
  const int Steps = Stack.count();

  while (Stack.canUndo()) Stack.undo();
  EXPECT_EQ(State(), First) << CellDifferences(State(), First, StateCols);
  EXPECT_EQ(Stack.count(), Steps) << "undoing records nothing";
  while (Stack.canRedo()) Stack.redo();
  EXPECT_EQ(State(), Last) << CellDifferences(State(), Last, StateCols);
  EXPECT_EQ(Stack.count(), Steps);
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoRandom, testing::Values(1u, 2u, 3u));

}  // namespace
