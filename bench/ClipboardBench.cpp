// Copying a block of 100 columns by 1,000 rows that holds 10,000 merged
// areas to the clipboard, and pasting it back, on a shown grid: the time a
// person waits from the key to the repainted grid.
//
// The paste lands once on cells of its own and once back over the copied
// block, where the 10,000 areas there are split before the pasted ones are
// merged. With an undo stack the paste is also recorded as one step.

#include "BenchSupport.h"

#include "MGrids.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUndoStack>

#include <memory>

namespace {

using MGrids::TGridCoord;
using MGrids::TGridRect;

constexpr int BlockCols = 100;
constexpr int BlockRows = 1000;
constexpr int AreaCount = 10'000;
// The copied block; the other place a paste lands lies right of it.
constexpr TGridRect Source{1, 1, BlockCols, BlockRows};
constexpr TGridCoord Elsewhere{BlockCols + 2, 1};

class BenchGrid : public MGrids::TMStringGrid {
 public:
  BenchGrid() {
    SetColCount(2 * BlockCols + 4);
    SetRowCount(BlockRows + 2);
    resize(1200, 900);
    show();
    // Every cell holds a text; 2 x 2 areas tile the block in a pattern that
    // leaves 6,000 of its 2 x 2 squares unmerged.
    for (int Row = Source.Top; Row <= Source.Bottom; ++Row) {
      MGrids::TStringSparseList& Stored = RowStore(Row);
      for (int Col = Source.Left; Col <= Source.Right; ++Col)
        Stored.Put(Col, QStringLiteral("%1,%2").arg(Col).arg(Row));
    }
    int Placed = 0;
    for (int Square = 0; Placed < AreaCount; ++Square)
      if (Square % 5 < 2) {
        const int Col = Source.Left + 2 * (Square % (BlockCols / 2));
        const int Row = Source.Top + 2 * (Square / (BlockCols / 2));
        MergeCells(Col, Row, Col + 1, Row + 1);
        ++Placed;
      }
    QApplication::processEvents();
  }

  void PasteAt(TGridCoord At) {
    FAnchor = FCurrent = At;
    if (!PasteFromClipboard()) qFatal("paste failed: %s", qPrintable(LastPasteError()));
    // The one repaint the paste asked for.
    QApplication::processEvents();
  }
};

std::unique_ptr<BenchGrid> Grid;

BenchGrid& SharedGrid() {
  if (!Grid) Grid = std::make_unique<BenchGrid>();
  return *Grid;
}

void BM_CopyBlock(benchmark::State& State) {
  BenchGrid& G = SharedGrid();
  for (auto _ : State) G.CopyToClipboard(Source);
  State.counters["areas"] = static_cast<double>(G.CellBlockOf(Source).Areas.size());
}

void BM_PasteBlock(benchmark::State& State) {
  BenchGrid& G = SharedGrid();
  G.CopyToClipboard(Source);
  const TGridCoord Target = State.range(0) ? Source.TopLeft() : Elsewhere;
  QUndoStack Stack;
  if (State.range(1)) G.SetUndoStack(&Stack);
  const TGridRect Beside{Elsewhere.X, Elsewhere.Y, Elsewhere.X + BlockCols - 1, Elsewhere.Y + BlockRows - 1};
  for (auto _ : State) {
    if (!State.range(0)) {
      // Each paste beside the block lands on cells without areas.
      State.PauseTiming();
      G.SplitCells(Beside);
      QApplication::processEvents();
      State.ResumeTiming();
    }
    G.PasteAt(Target);
  }
  G.SetUndoStack(nullptr);
  State.counters["areas"] = static_cast<double>(G.MergedAreas().size());
}

BENCHMARK(BM_CopyBlock)->Unit(benchmark::kMillisecond);
// Arguments: over the copied block (1) or beside it (0); with an undo stack.
BENCHMARK(BM_PasteBlock)
    ->ArgNames({"over", "undo"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksOffscreen(argc, argv, [] { Grid.reset(); });
}
