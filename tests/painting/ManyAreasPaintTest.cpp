// A grid whose every cell is merged paints the same cells while the left
// button is held, or the editor is open, as at any other time. How long such
// a paint takes (only the areas on screen are kept out of the grid lines,
// not every area of the grid) is MergedAreaBench's to measure.

#include "ShownGrid.h"

namespace MGridsTest {
namespace {

TEST(ManyAreasPaint, HoldingTheButtonOrEditingPaintsWhatAPlainPaintDoes) {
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
  const QImage Plain = Shown.Shot();
  const int PlainCells = Shown.CellsDrawn();
  Grid.FMouseButtonLeft = true;
  const QImage Held = Shown.Shot();
  EXPECT_EQ(Shown.CellsDrawn(), PlainCells);
  EXPECT_EQ(Held, Plain);
  Grid.FMouseButtonLeft = false;
  Grid.FEditorMode = true;
  const QImage Editing = Shown.Shot();
  EXPECT_EQ(Shown.CellsDrawn(), PlainCells);
  EXPECT_EQ(Editing, Plain);
}

}  // namespace
}  // namespace MGridsTest
