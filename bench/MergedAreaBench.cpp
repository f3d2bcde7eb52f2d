// Merged areas at scale, each measure beside its floor in the same run, so
// that only the ratio matters, not the machine:
//
// - measuring a merged area of default-sized rows 100,000 lines long, far
//   scrolled on a grid of 1,000,000 rows (long), against a two-row area in
//   view (short): the ratio long/short should stay near 1, whatever the
//   number of lines the area spans or that lie before the view;
// - painting a 1600 x 900 view of a 1001 x 1001 grid whose every data cell
//   is merged into 2 x 2 areas, plain, with the left button held, and with
//   the editor open: held/plain and editing/plain should stay near 1, since
//   only the areas on screen are kept out of the grid lines, not all
//   250,000. Walking every area made them over twenty.

#include "BenchSupport.h"

#include "MGrids.h"

#include <benchmark/benchmark.h>
#include <QImage>

#include <memory>

namespace {

using MGrids::TGridRect;

// A grid with the measuring and the button and editor state reachable.
class ScaleGrid : public MGrids::TMDrawGrid {
 public:
  using TMCustomGrid::FEditorMode;
  using TMCustomGrid::FMouseButtonLeft;
  using TMCustomGrid::IsMergedCell;
  using TMCustomGrid::MergedAreaRect;
  using TMCustomGrid::SetTopLeftCell;
};

// Built once each and shared; main releases them while the application
// exists.
std::unique_ptr<ScaleGrid> TallGrid;
std::unique_ptr<ScaleGrid> MergedGrid;

constexpr TGridRect LongArea{1, 100'000, 2, 199'999};
constexpr TGridRect ShortArea{3, 150'000, 3, 150'001};

ScaleGrid& Tall() {
  if (TallGrid) return *TallGrid;
  TallGrid = std::make_unique<ScaleGrid>();
  TallGrid->SetColCount(5);
  TallGrid->SetRowCount(1'000'000);
  ShowWithClientSize(*TallGrid, 300, 130);
  TallGrid->MergeCells(LongArea);
  TallGrid->MergeCells(ShortArea);
  TallGrid->SetTopLeftCell(1, 150'000);
  return *TallGrid;
}

void BM_MeasureMergedArea(benchmark::State& State) {
  ScaleGrid& Grid = Tall();
  const TGridRect Area = State.range(0) != 0 ? LongArea : ShortArea;
  Grid.IsMergedCell(Area.Left, Area.Top);
  MGrids::TRect R;
  for (auto _ : State) {
    Grid.MergedAreaRect(MGrids::TGridMetrics{}, false, Grid.LeftCol(), Grid.TopRow(), R);
    benchmark::DoNotOptimize(R);
  }
}
BENCHMARK(BM_MeasureMergedArea)->ArgName("long")->Arg(0)->Arg(1);

ScaleGrid& Merged() {
  if (MergedGrid) return *MergedGrid;
  MergedGrid = std::make_unique<ScaleGrid>();
  ScaleGrid& Grid = *MergedGrid;
  Grid.SetColCount(1001);
  Grid.SetRowCount(1001);
  for (int Row = 1; Row < 1000; Row += 2)
    for (int Col = 1; Col < 1000; Col += 2) Grid.MergeCells(Col, Row, Col + 1, Row + 1);
  ShowWithClientSize(Grid, 1600, 900);
  Grid.SetLeftCol(400);
  Grid.SetTopRow(400);
  return Grid;
}

enum TPaintState { psPlain, psButtonHeld, psEditing };

void BM_PaintManyAreas(benchmark::State& State) {
  ScaleGrid& Grid = Merged();
  Grid.FMouseButtonLeft = State.range(0) == psButtonHeld;
  Grid.FEditorMode = State.range(0) == psEditing;
  QImage Image(Grid.viewport()->size(), QImage::Format_RGB32);
  for (auto _ : State) Grid.viewport()->render(&Image);
  Grid.FMouseButtonLeft = false;
  Grid.FEditorMode = false;
}
BENCHMARK(BM_PaintManyAreas)
    ->ArgName("plain_held_editing")
    ->Arg(psPlain)
    ->Arg(psButtonHeld)
    ->Arg(psEditing)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksOffscreen(argc, argv, [] {
    TallGrid.reset();
    MergedGrid.reset();
  });
}
