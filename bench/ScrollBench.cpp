// A one-row scroll of a 1,000,000-row grid, including the paint of what it
// uncovers, against a full repaint of the same view, in one run. The scroll
// moves the pixels on screen and paints only the uncovered strip, so it
// should cost well under a full repaint (the target is a quarter); far jumps
// of the thumb should cost no more for a million rows than for a few.
//
// The cells draw their coordinates, as a string grid draws its texts. The
// argument says whether a cell outside the region being painted skips its
// text (1) or draws it into the clip anyway (0); the counter "cells" is the
// number of cells the grid asked to draw in one iteration.

#include "BenchSupport.h"

#include "MGrids.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

constexpr int Rows = 1'000'000;
constexpr int Cols = 30;

class ScrollGrid : public MGrids::TMDrawGrid {
 public:
  ScrollGrid() {
    SetColCount(Cols);
    SetRowCount(Rows);
    OnDrawCell = [this](Platform::TObject*, int ACol, int ARow, Platform::TRect Rect,
                        MGrids::TGridDrawState) {
      ++DrawnCells;
      if (SkipUnseen && !Canvas()->RectVisible(Rect)) return;
      Canvas()->TextLine({Rect.Left + 2, Rect.Top + 2, Rect.Right - 2, Rect.Bottom},
                         QStringLiteral("%1:%2").arg(ACol).arg(ARow), Qt::AlignLeft, false);
    };
    resize(1000, 700);
    show();
    // Offscreen windows are exposed at once; the answer adds nothing here.
    (void)QTest::qWaitForWindowExposed(this);
    QApplication::processEvents();
  }

  bool SkipUnseen = false;
  int DrawnCells = 0;
};

// Built once and shared; main releases it while the application exists.
std::unique_ptr<ScrollGrid> SharedGrid;

ScrollGrid& GridFor(const benchmark::State& State) {
  if (!SharedGrid) SharedGrid = std::make_unique<ScrollGrid>();
  SharedGrid->SkipUnseen = State.range(0) != 0;
  SharedGrid->SetTopRow(Rows / 2);
  SharedGrid->Update();
  return *SharedGrid;
}

// One row down, then back up on the next iteration, so the view stays in
// the middle of the grid; each move is painted before it counts as done.
void BM_OneRowScrollWithPaint(benchmark::State& State) {
  ScrollGrid& Grid = GridFor(State);
  int Step = 1;
  for (auto _ : State) {
    Grid.DrawnCells = 0;
    Grid.SetTopRow(Grid.TopRow() + Step);
    Grid.Update();
    Step = -Step;
  }
  State.counters["cells"] = Grid.DrawnCells;
}
BENCHMARK(BM_OneRowScrollWithPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State& State) {
  ScrollGrid& Grid = GridFor(State);
  for (auto _ : State) {
    Grid.DrawnCells = 0;
    // Repaint is paced to the screen's frames; this paints every time.
    Grid.Invalidate();
    Grid.Update();
  }
  State.counters["cells"] = Grid.DrawnCells;
}
BENCHMARK(BM_FullRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The thumb dragged to the bottom and back to the top: far jumps, each
// repainted whole, that must not walk the rows in between.
void BM_ThumbJumpWithPaint(benchmark::State& State) {
  ScrollGrid& Grid = GridFor(State);
  QScrollBar* Bar = Grid.verticalScrollBar();
  int Pos = 127;
  for (auto _ : State) {
    Bar->setSliderDown(true);
    Bar->setSliderPosition(Pos);
    Bar->setSliderDown(false);
    Grid.Update();
    Pos = 127 - Pos;
  }
}
BENCHMARK(BM_ThumbJumpWithPaint)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksOffscreen(argc, argv, [] { SharedGrid.reset(); });
}
