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

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

using MGrids::TGridCoord;

constexpr int Cols = 1000;
constexpr int Rows = 1'000'000;
// A window of cells the size a paint of a large screen covers.
constexpr int WindowCols = 20;
constexpr int WindowRows = 50;

class BenchGrid : public MGrids::TMCustomGrid {
 public:
  BenchGrid() {
    SetColCount(Cols);
    SetRowCount(Rows);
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
    Register(*Grid, SpreadBlocks(Count, Cols, Rows));
  }
  return *Grid;
}

// Walks windows of cells placed over areas all across the grid, every cell
// of a window in turn, as painting does.
void BM_LookupPaintWindow(benchmark::State& State) {
  const int Count = static_cast<int>(State.range(0));
  BenchGrid& Grid = GridWith(Count);
  const std::vector<TGridCoord> Areas = SpreadBlocks(Count, Cols, Rows);
  std::size_t Next = 0;
  int Found = 0;
  for (auto _ : State) {
    const TGridCoord Area = Areas[Next++ % Areas.size()];
    const int Left = std::clamp(Area.X - WindowCols / 2, 0, Cols - WindowCols);
    const int Top = std::clamp(Area.Y - WindowRows / 2, 0, Rows - WindowRows);
    for (int Col = Left; Col < Left + WindowCols; ++Col)
      for (int Row = Top; Row < Top + WindowRows; ++Row) Found += Grid.IsMergedCell(Col, Row);
    benchmark::DoNotOptimize(Found);
  }
  State.SetItemsProcessed(State.iterations() * WindowCols * WindowRows);
}

void BM_LookupRandomCells(benchmark::State& State) {
  BenchGrid& Grid = GridWith(static_cast<int>(State.range(0)));
  std::mt19937 Random(7);
  std::vector<TGridCoord> Cells(1 << 16);
  for (TGridCoord& C : Cells)
    C = {std::uniform_int_distribution<int>(0, Cols - 1)(Random),
         std::uniform_int_distribution<int>(0, Rows - 1)(Random)};
  std::size_t Next = 0;
  int Found = 0;
  for (auto _ : State) {
    const TGridCoord C = Cells[Next++ & (Cells.size() - 1)];
    Found += Grid.IsMergedCell(C.X, C.Y);
    benchmark::DoNotOptimize(Found);
  }
  State.SetItemsProcessed(State.iterations());
}

void BM_RegisterAreas(benchmark::State& State) {
  const std::vector<TGridCoord> Corners = SpreadBlocks(static_cast<int>(State.range(0)), Cols, Rows);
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
