// Cost of the merged-area lookup as the registry grows, and of registering
// many areas one after another.
//
// Lookups run on a 1,000 x 1,000,000 grid holding 10, 1,000 or 100,000 areas
// of 2 x 2 cells spread evenly over it, once over a window of cells as a
// paint walks it and once over cells scattered at random. The lookup should
// cost about the same whatever the number of areas.

#include "BenchSupport.h"

#include "MGrids.h"

#include <benchmark/benchmark.h>
#include <QApplication>

#include <map>
#include <memory>
#include <vector>

namespace {

using MGrids::TGridCoord;

class BenchGrid : public MGrids::TMCustomGrid {
 public:
  BenchGrid() {
    SetColCount(LookupCols);
    SetRowCount(LookupRows);
  }
  using TMCustomGrid::IsMergedCell;
};

void Register(BenchGrid& Grid, const std::vector<TGridCoord>& Corners) {
  for (const TGridCoord C : Corners) Grid.MergeCells(C.X, C.Y, C.X + 1, C.Y + 1);
}

// Grids are built once per area count and shared by the benchmarks; main
// releases them while the application still exists, as widgets require.
std::map<int, std::unique_ptr<BenchGrid>> SharedGrids;

BenchGrid& GridWith(int Count) {
  std::unique_ptr<BenchGrid>& Grid = SharedGrids[Count];
  if (!Grid) {
    Grid = std::make_unique<BenchGrid>();
    Register(*Grid, SpreadBlocks(Count, LookupCols, LookupRows));
  }
  return *Grid;
}

// Walks windows of cells placed over areas all across the grid, every cell
// of a window in turn, as painting does.
void BM_LookupPaintWindow(benchmark::State& State) {
  const int Count = static_cast<int>(State.range(0));
  BenchGrid& Grid = GridWith(Count);
  ReadPaintWindows(State, SpreadBlocks(Count, LookupCols, LookupRows),
                   [&](int Col, int Row) { return Grid.IsMergedCell(Col, Row); });
}

void BM_LookupRandomCells(benchmark::State& State) {
  BenchGrid& Grid = GridWith(static_cast<int>(State.range(0)));
  ReadRandomCells(State, [&](int Col, int Row) { return Grid.IsMergedCell(Col, Row); });
}

void BM_RegisterAreas(benchmark::State& State) {
  const std::vector<TGridCoord> Corners =
      SpreadBlocks(static_cast<int>(State.range(0)), LookupCols, LookupRows);
  for (auto _ : State) {
    State.PauseTiming();
    auto Grid = std::make_unique<BenchGrid>();
    State.ResumeTiming();
    Register(*Grid, Corners);
    State.PauseTiming();
    Grid.reset();
    State.ResumeTiming();
  }
  State.SetItemsProcessed(State.iterations() * State.range(0));
}

BENCHMARK(BM_LookupPaintWindow)->Arg(10)->Arg(1'000)->Arg(100'000);
BENCHMARK(BM_LookupRandomCells)->Arg(10)->Arg(1'000)->Arg(100'000);
BENCHMARK(BM_RegisterAreas)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksOffscreen(argc, argv, [] { SharedGrids.clear(); });
}
