// A heading area in the fixed row, scrolled partly under the fixed column,
// while the left button is held (when merged areas are kept out of the grid
// lines) and after it is released: the fixed column's line beside the area
// is drawn all the way down either way.

#include "ShownGrid.h"

#include <QTest>

namespace MGridsTest {
namespace {

using MGrids::gdsClassic;

constexpr QRgb Black = 0xFF000000;

// Six by eight cells of 64 x 24 pixels, one fixed column and row, classic
// style: the fixed column's line is at x = 64, row r starts at 25 r.
TEST(HeadingAreaLines, AScrolledHeadingAreaLeavesTheFixedColumnsLine) {
  ShownGrid Shown;
  PaintGrid& Grid = *Shown.Grid;
  Grid.SetDrawingStyle(gdsClassic);
  Grid.SetColCount(6);
  Grid.SetRowCount(8);
  ASSERT_EQ(Grid.MergeCells(2, 0, 3, 0), 0);
  Grid.SetLeftCol(3);
  const auto FixedColumnLine = [&](const char* When) {
    const QImage Image = Shown.Shot();
    for (int Y = 0; Y < 200; ++Y) EXPECT_EQ(Image.pixel(64, Y), Black) << When << ", y " << Y;
    // Cell (3, 0) shows the area's part right of the fixed column, with no
    // line of its own at its left.
    EXPECT_EQ(Image.pixel(65, 10), Rgb(Grid.FixedColor())) << When;
  };
  const QPoint Cell(150, 60);
  QTest::mousePress(Grid.viewport(), Qt::LeftButton, Qt::NoModifier, Cell);
  ASSERT_TRUE(Grid.FMouseButtonLeft);
  FixedColumnLine("button held");
  QTest::mouseRelease(Grid.viewport(), Qt::LeftButton, Qt::NoModifier, Cell);
  FixedColumnLine("button released");
}

}  // namespace
}  // namespace MGridsTest
