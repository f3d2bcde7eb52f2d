// Cost of reading a string grid cell as the number of merged areas grows.
//
// A paint reads the text of every visible cell, and a read must find the
// merged area that holds the cell, if any. Reads run on a 1,000 x 1,000,000
// grid with 100,000 texts spread evenly over it, each the top-left cell of a
// 2 x 2 block; 10 or all 100,000 of the blocks are merged, so only the number
// of areas differs. Cells are read once over windows as a paint walks them
// and once scattered at random. The two area counts should cost about the
// same.

#include "BenchSupport.h"

#include "MGrids.h"

#include <benchmark/benchmark.h>
#include <QApplication>

#include <map>
#include <memory>
#include <vector>

namespace {

using MGrids::TGridCoord;

constexpr int Texts = 100'000;

// Count of the blocks, chosen evenly over the grid.
std::vector<TGridCoord> EveryNth(const std::vector<TGridCoord>& Blocks, int Count) {
  std::vector<TGridCoord> Chosen;
  for (std::size_t I = 0; I < Blocks.size(); I += Blocks.size() / Count) Chosen.push_back(Blocks[I]);
  return Chosen;
}

// Grids are built once per area count and shared by the benchmarks; main
// releases them while the application still exists, as widgets require.
std::map<int, std::unique_ptr<MGrids::TMStringGrid>> SharedGrids;

MGrids::TMStringGrid& GridWith(int Count) {
  std::unique_ptr<MGrids::TMStringGrid>& Grid = SharedGrids[Count];
  if (!Grid) {
    Grid = std::make_unique<MGrids::TMStringGrid>();
    Grid->SetColCount(LookupCols);
    Grid->SetRowCount(LookupRows);
    const std::vector<TGridCoord> Blocks = SpreadBlocks(Texts, LookupCols, LookupRows);
    for (const TGridCoord C : Blocks)
      Grid->SetCells(C.X, C.Y, QStringLiteral("text %1,%2").arg(C.X).arg(C.Y));
    for (const TGridCoord C : EveryNth(Blocks, Count)) Grid->MergeCells(C.X, C.Y, C.X + 1, C.Y + 1);
  }
  return *Grid;
}

// Reads windows of cells placed over blocks all across the grid, every cell
// of a window in turn, as painting does.
void BM_CellReadPaintWindow(benchmark::State& State) {
  const MGrids::TMStringGrid& Grid = GridWith(static_cast<int>(State.range(0)));
  ReadPaintWindows(State, SpreadBlocks(Texts, LookupCols, LookupRows),
                   [&](int Col, int Row) { return Grid.Cells(Col, Row).size(); });
}

void BM_CellReadRandomCells(benchmark::State& State) {
  const MGrids::TMStringGrid& Grid = GridWith(static_cast<int>(State.range(0)));
  ReadRandomCells(State, [&](int Col, int Row) { return Grid.Cells(Col, Row).size(); });
}

BENCHMARK(BM_CellReadPaintWindow)->Arg(10)->Arg(Texts);
BENCHMARK(BM_CellReadRandomCells)->Arg(10)->Arg(Texts);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksOffscreen(argc, argv, [] { SharedGrids.clear(); });
}
