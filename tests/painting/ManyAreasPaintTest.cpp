// A grid whose every cell is merged paints as fast while the left button is
// held, or the editor is open, as at any other time: only the areas on
// screen are kept out of the grid lines, not every area of the grid.

#include "ShownGrid.h"

#include <algorithm>
#include <chrono>

namespace MGridsTest {
namespace {

using Clock = std::chrono::steady_clock;

// The best of a few rounds, so that other work on the machine does not
// decide the comparison.
Clock::duration BestPaintTime(ShownGrid& Shown) {
  Clock::duration Best = Clock::duration::max();
  for (int Round = 0; Round < 5; ++Round) {
    const Clock::time_point Start = Clock::now();
    for (int Paint = 0; Paint < 3; ++Paint) (void)Shown.Shot();
    Best = std::min(Best, Clock::now() - Start);
  }
  return Best;
}

TEST(ManyAreasPaint, HoldingTheButtonOrEditingDoesNotWalkEveryArea) {
  ShownGrid Shown(1600, 900);
  PaintGrid& Grid = *Shown.Grid;
  Grid.SetColCount(1001);
  Grid.SetRowCount(1001);
  Grid.hide();
  for (int Row = 1; Row < 1000; Row += 2)
    for (int Col = 1; Col < 1000; Col += 2) Grid.MergeCells(Col, Row, Col + 1, Row + 1);
  Grid.show();
  Grid.SetLeftCol(400);
  Grid.SetTopRow(400);
  const Clock::duration Plain = BestPaintTime(Shown);
  Grid.FMouseButtonLeft = true;
  const Clock::duration Held = BestPaintTime(Shown);
  Grid.FMouseButtonLeft = false;
  Grid.FEditorMode = true;
  const Clock::duration Editing = BestPaintTime(Shown);
  // Walking all 250,000 areas made such a paint over twenty times slower.
  EXPECT_LT(Held, 3 * Plain);
  EXPECT_LT(Editing, 3 * Plain);
}

}  // namespace
}  // namespace MGridsTest
