// Undoing and redoing a large paste: a 1,000 x 100 block of texts whose
// 10,000 merged areas were replaced by 10,000 others, on a shown grid, each
// measured with the one repaint that follows it.

#include "BenchSupport.h"

#include <QUndoStack>

#include <memory>

namespace {

using namespace MGrids;

constexpr int BlockCols = 1000;
constexpr int BlockRows = 100;
const TGridRect Block{1, 1, BlockCols, BlockRows};

// Areas of Width x Height tiling the block: 10,000 of them for 2 x 5 or 5 x 2.
void MergeTiles(TMStringGrid& Grid, int Width, int Height) {
  for (int Top = Block.Top; Top + Height - 1 <= Block.Bottom; Top += Height)
    for (int Left = Block.Left; Left + Width - 1 <= Block.Right; Left += Width)
      Grid.MergeCells(Left, Top, Left + Width - 1, Top + Height - 1);
}

void FillTexts(TMStringGrid& Grid, const QString& Prefix) {
  for (int Row = Block.Top; Row <= Block.Bottom; ++Row)
    for (int Col = Block.Left; Col <= Block.Right; ++Col)
      Grid.SetCells(Col, Row, Prefix + QString::number(Col));
}

struct TPastedGrid {
  QUndoStack Stack;
  std::unique_ptr<TMStringGrid> Grid = std::make_unique<TMStringGrid>();

  TPastedGrid() {
    Grid->resize(1200, 800);
    Grid->SetColCount(BlockCols + 1);
    Grid->SetRowCount(BlockRows + 1);
    FillTexts(*Grid, QStringLiteral("before "));
    MergeTiles(*Grid, 2, 5);
    Grid->SetUndoStack(&Stack);
    Grid->RecordBlockChange(QStringLiteral("Paste"), Block, [this] {
      Grid->SplitCells(Block);
      FillTexts(*Grid, QStringLiteral("pasted "));
      MergeTiles(*Grid, 5, 2);
    });
    // Shown once built: every merge repaints a shown grid at once.
    Grid->show();
    Grid->repaint();
  }
};

std::unique_ptr<TPastedGrid> Shared;

TPastedGrid& Pasted() {
  if (!Shared) Shared = std::make_unique<TPastedGrid>();
  return *Shared;
}

void BM_UndoPaste(benchmark::State& State) {
  TPastedGrid& P = Pasted();
  for (auto _ : State) {
    P.Stack.undo();
    P.Grid->repaint();
    State.PauseTiming();
    P.Stack.redo();
    P.Grid->repaint();
    State.ResumeTiming();
  }
  State.counters["areas"] = static_cast<double>(P.Grid->MergedAreas().size());
}

void BM_RedoPaste(benchmark::State& State) {
  TPastedGrid& P = Pasted();
  for (auto _ : State) {
    State.PauseTiming();
    P.Stack.undo();
    P.Grid->repaint();
    State.ResumeTiming();
    P.Stack.redo();
    P.Grid->repaint();
  }
}

BENCHMARK(BM_UndoPaste)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_RedoPaste)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksOffscreen(argc, argv, [] { Shared.reset(); });
}
