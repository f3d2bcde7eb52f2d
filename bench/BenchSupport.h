#pragma once
// What the benchmark programs share: the lattice of merged blocks they spread
// over a grid, and running the registered benchmarks headless.

#include <MGrids.h>

#include <benchmark/benchmark.h>
#include <QApplication>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// The top-left cells of Count blocks on an even lattice over a Cols x Rows
// grid: as many blocks per band of rows as keeps the lattice's cells about
// square.
inline std::vector<MGrids::TGridCoord> SpreadBlocks(int Count, int Cols, int Rows) {
  const int PerBand = std::max(1, static_cast<int>(std::lround(std::sqrt(double(Count) * Cols / Rows))));
  const int Bands = (Count + PerBand - 1) / PerBand;
  const int ColStep = Cols / PerBand;
  const int RowStep = Rows / Bands;
  std::vector<MGrids::TGridCoord> Corners;
  for (int I = 0; I < Count; ++I)
    Corners.push_back({1 + (I % PerBand) * ColStep, 1 + (I / PerBand) * RowStep});
  return Corners;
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
