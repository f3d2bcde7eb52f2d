// Work at the ends of the ranges, each beside its floor measured in the same
// run, so that only the ratio matters, not the machine. Every ratio should
// stay near 1: the cost follows what is stored or shown, never how large the
// numbers are.
//
// - ShiftBelowFarItem: 20 inserts at index 0 and 20 deletes there, in a
//   sparse string list whose one other item lies at the highest index a
//   grid line can have (far = 1), against one at index 1000 (far = 0).
// - HiddenLinesPaintAndKeys: a paint of a 300 x 190 view, Ctrl+End and
//   Ctrl+Home on a grid of the largest column count with columns of no
//   width (huge = 1), against 8 such columns (huge = 0).
// - ExtremeSizesPaintAndKeys: a paint, Ctrl+End and Ctrl+Home of an 8 x 8
//   string grid with one size at the end of the int range, against the same
//   grid with default sizes (size = 0).
// - HugeHeadingThemedPaint: a themed paint of a view whose heading is far
//   larger than the view, against the same grid with default sizes
//   (heading = 0).

#include "BenchSupport.h"

#include "MGrids.h"

#include <benchmark/benchmark.h>
#include <QImage>
#include <QTest>

#include <climits>
#include <functional>
#include <iterator>
#include <memory>

namespace {

using MGrids::TMStringGrid;

constexpr int Shifts = 20;

void BM_ShiftBelowFarItem(benchmark::State& State) {
  const auto Quantum = static_cast<MGrids::TSPAQuantum>(State.range(0));
  MGrids::TStringSparseList List(Quantum);
  List.Put(State.range(1) != 0 ? MGrids::MaxStreamedLines - 1 : 1000, QStringLiteral("far"));
  for (auto _ : State) {
    for (int I = 0; I < Shifts; ++I) List.Insert(0, QStringLiteral("near"));
    for (int I = 0; I < Shifts; ++I) List.Delete(0);
  }
}
BENCHMARK(BM_ShiftBelowFarItem)
    ->ArgNames({"large_sections", "far"})
    ->ArgsProduct({{MGrids::SPASmall, MGrids::SPALarge}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A string grid shown as a window of its own with a 300 x 190 client area.
std::unique_ptr<TMStringGrid> ShownGrid() {
  auto Grid = std::make_unique<TMStringGrid>();
  ShowWithClientSize(*Grid, 300, 190);
  return Grid;
}

// What a person does first with a grid: look at it, go to its far end and
// back.
void PaintAndWalk(TMStringGrid& Grid, QImage& Image) {
  Grid.viewport()->render(&Image);
  QTest::keyClick(&Grid, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(&Grid, Qt::Key_Home, Qt::ControlModifier);
}

void RunPaintAndWalk(benchmark::State& State, TMStringGrid& Grid) {
  QImage Image(Grid.viewport()->size(), QImage::Format_RGB32);
  for (auto _ : State) PaintAndWalk(Grid, Image);
}

void BM_HiddenLinesPaintAndKeys(benchmark::State& State) {
  const auto Grid = ShownGrid();
  Grid->SetDefaultColWidth(0);
  Grid->SetColCount(State.range(0) != 0 ? MGrids::MaxExtentCount - 1 : 8);
  RunPaintAndWalk(State, *Grid);
}
BENCHMARK(BM_HiddenLinesPaintAndKeys)->ArgName("huge")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

using TShape = std::function<void(TMStringGrid&)>;

const TShape ExtremeSizes[] = {
    [](TMStringGrid&) {},
    [](TMStringGrid& G) { G.SetDefaultColWidth(INT_MAX); },
    [](TMStringGrid& G) { G.SetDefaultRowHeight(INT_MAX); },
    [](TMStringGrid& G) { G.SetGridLineWidth(INT_MAX); },
    [](TMStringGrid& G) { G.SetColWidths(1, INT_MAX); },
    [](TMStringGrid& G) { G.SetRowHeights(0, INT_MIN); },
};

void BM_ExtremeSizesPaintAndKeys(benchmark::State& State) {
  const auto Grid = ShownGrid();
  Grid->SetColCount(8);
  Grid->SetRowCount(8);
  for (int Col = 0; Col < 8; ++Col)
    for (int Row = 0; Row < 8; ++Row) Grid->SetCells(Col, Row, QStringLiteral("%1,%2").arg(Col).arg(Row));
  ExtremeSizes[State.range(0)](*Grid);
  RunPaintAndWalk(State, *Grid);
}
BENCHMARK(BM_ExtremeSizesPaintAndKeys)
    ->ArgName("size")
    ->DenseRange(0, static_cast<int>(std::size(ExtremeSizes)) - 1)
    ->Unit(benchmark::kMicrosecond);

const TShape HugeHeadings[] = {
    [](TMStringGrid&) {},
    [](TMStringGrid& G) {
      G.SetColWidths(0, 100000);
      G.SetRowHeights(0, 100000);
    },
    [](TMStringGrid& G) {
      G.SetColCount(100002);
      G.MergeCells(1, 0, 100001, 0);
    },
    [](TMStringGrid& G) {
      G.SetRowCount(4);
      G.SetFixedRows(2);
      G.SetRowHeights(0, 100000);
      G.SetRowHeights(1, 100000);
    },
};

void BM_HugeHeadingThemedPaint(benchmark::State& State) {
  Platform::SetThemeControlOverride(true);
  const auto Grid = ShownGrid();
  Grid->SetDrawingStyle(MGrids::gdsThemed);
  HugeHeadings[State.range(0)](*Grid);
  QImage Image(Grid->viewport()->size(), QImage::Format_RGB32);
  for (auto _ : State) Grid->viewport()->render(&Image);
  Platform::SetThemeControlOverride(std::nullopt);
}
BENCHMARK(BM_HugeHeadingThemedPaint)
    ->ArgName("heading")
    ->DenseRange(0, static_cast<int>(std::size(HugeHeadings)) - 1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksOffscreen(argc, argv, [] {});
}
