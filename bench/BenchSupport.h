#pragma once
// What the benchmark programs share: the lattice of merged blocks they spread
// over a grid, the two patterns the lookup benchmarks read cells in, and
// running the registered benchmarks headless.

#include <MGrids.h>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

// The top-left cells of Count 2 x 2 blocks on an even lattice over the Cols
// x Rows cells from cell (1, 1) on, as many blocks per band of rows as keeps
// the lattice's cells about square; empty when that many blocks would touch.
inline std::vector<MGrids::TGridCoord> SpreadBlocks(int Count, int Cols, int Rows) {
  std::vector<MGrids::TGridCoord> Corners;
  if (Count == 0) return Corners;
  const int PerBand = std::clamp(static_cast<int>(std::lround(std::sqrt(double(Count) * Cols / Rows))), 1,
                                 std::max(1, Cols / 2));
  const int Bands = (Count + PerBand - 1) / PerBand;
  const int ColStep = Cols / PerBand;
  const int RowStep = Rows / Bands;
  if (ColStep < 2 || RowStep < 2) return Corners;
  for (int I = 0; I < Count; ++I)
    Corners.push_back({1 + (I % PerBand) * ColStep, 1 + (I / PerBand) * RowStep});
  return Corners;
}

// The grid the cell lookup benchmarks work on.
constexpr int LookupCols = 1000;
constexpr int LookupRows = 1'000'000;

// Reads windows of cells the size a paint of a large screen covers, placed
// over Centres in turn, every cell of a window as painting does; Read(Col,
// Row) answers a number, summed so that no read can be optimised away.
template <typename F>
void ReadPaintWindows(benchmark::State& State, const std::vector<MGrids::TGridCoord>& Centres, F&& Read) {
  constexpr int WindowCols = 20;
  constexpr int WindowRows = 50;
  std::size_t Next = 0;
  std::int64_t Sum = 0;
  for (auto _ : State) {
    const MGrids::TGridCoord Centre = Centres[Next++ % Centres.size()];
    const int Left = std::clamp(Centre.X - WindowCols / 2, 0, LookupCols - WindowCols);
    const int Top = std::clamp(Centre.Y - WindowRows / 2, 0, LookupRows - WindowRows);
    for (int Col = Left; Col < Left + WindowCols; ++Col)
      for (int Row = Top; Row < Top + WindowRows; ++Row) Sum += Read(Col, Row);
    benchmark::DoNotOptimize(Sum);
  }
  State.SetItemsProcessed(State.iterations() * WindowCols * WindowRows);
}

// Reads cells strewn at random over the grid, the same ones every run.
template <typename F>
void ReadRandomCells(benchmark::State& State, F&& Read) {
  std::mt19937 Random(7);
  std::vector<MGrids::TGridCoord> Cells(1 << 16);
  for (MGrids::TGridCoord& C : Cells)
    C = {std::uniform_int_distribution<int>(0, LookupCols - 1)(Random),
         std::uniform_int_distribution<int>(0, LookupRows - 1)(Random)};
  std::size_t Next = 0;
  std::int64_t Sum = 0;
  for (auto _ : State) {
    const MGrids::TGridCoord C = Cells[Next++ & (Cells.size() - 1)];
    Sum += Read(C.X, C.Y);
    benchmark::DoNotOptimize(Sum);
  }
  State.SetItemsProcessed(State.iterations());
}

// Shows Grid as a window of its own whose client area is Width x Height:
// without border and scroll bars the client area is the window.
inline void ShowWithClientSize(MGrids::TMCustomGrid& Grid, int Width, int Height) {
  Grid.SetBorderStyle(Platform::bsNone);
  Grid.SetScrollBars(Platform::ssNone);
  Grid.resize(Width, Height);
  Grid.show();
  // Offscreen windows are exposed at once; the answer adds nothing here.
  (void)QTest::qWaitForWindowExposed(&Grid);
  QApplication::processEvents();
}

// Runs the registered benchmarks on Qt's offscreen platform unless another
// was chosen; BeforeExit frees widgets while the application still exists.
inline int RunBenchmarksOffscreen(int argc, char** argv, const std::function<void()>& BeforeExit) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  BeforeExit();
  return 0;
}

// Keeps the real time of every run, for the table.
class TTableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& Report) override {
    for (const Run& R : Report) Millis[R.benchmark_name()] = R.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(Report);
  }
  std::map<std::string, double> Millis;
};
