// Themed cells whatever the view cuts off: a highlighted cell that the
// view's edge cuts draws the same pixels as when it shows whole, so
// scrolling it into view leaves nothing a fresh paint would not draw; and a
// heading far larger than the view is drawn as what the view shows of it
// (how long that takes is LimitsBench's to measure).

#include "OnScreen.h"
#include "ShownGrid.h"

#include "platform/Themes.h"

#include <optional>

namespace MGridsTest {
namespace {

using namespace MGrids;

class ThemedClipping : public ::testing::Test {
 protected:
  ThemedClipping() { Platform::SetThemeControlOverride(true); }
  ~ThemedClipping() override { Platform::SetThemeControlOverride(std::nullopt); }
};

TEST_F(ThemedClipping, AHighlightCutByTheViewScrollsInAsAFreshPaintDrawsIt) {
  ShownGrid Shown(300, 190);
  PaintGrid& Grid = *Shown.Grid;
  Grid.SetDrawingStyle(gdsThemed);
  Grid.SetColCount(10);
  Grid.SetRowCount(10);
  Grid.SetSelection(MakeGridRect(1, 1, 5, 9));
  (void)OnScreen(Grid);
  for (const int LeftCol : {2, 3, 1}) {
    Grid.SetLeftCol(LeftCol);
    const TDifference D = DifferenceOf(OnScreen(Grid), FreshPaint(Grid));
    EXPECT_EQ(D.Pixels, 0) << "LeftCol " << LeftCol << ", differing in x " << D.Box.left() << " .. "
                           << D.Box.right();
  }
  Grid.SetTopRow(3);
  EXPECT_EQ(DifferenceOf(OnScreen(Grid), FreshPaint(Grid)).Pixels, 0);
}

// A fixed cell, or a heading area, huge on one or both axes.
struct THugeHeading {
  const char* Name;
  std::function<void(PaintGrid&)> Build;
};

const THugeHeading HugeHeadings[] = {
    {"a fixed cell 100000 pixels square",
     [](PaintGrid& G) {
       G.SetColWidths(0, 100000);
       G.SetRowHeights(0, 100000);
     }},
    {"a heading area over 100000 columns",
     [](PaintGrid& G) {
       G.SetColCount(100002);
       ASSERT_EQ(G.MergeCells(1, 0, 100001, 0), 0);
     }},
    {"fixed rows 100000 pixels tall",
     [](PaintGrid& G) {
       G.SetRowCount(4);
       G.SetFixedRows(2);
       G.SetRowHeights(0, 100000);
       G.SetRowHeights(1, 100000);
     }},
};

TEST_F(ThemedClipping, AHugeHeadingPaintsOnlyTheCellsOfTheView) {
  // Cells of the default 64 x 24 that a 300 x 190 view holds, cut ones too.
  constexpr int ViewCells = 5 * 8;
  for (const THugeHeading& Heading : HugeHeadings) {
    SCOPED_TRACE(Heading.Name);
    ShownGrid Shown(300, 190);
    PaintGrid& Grid = *Shown.Grid;
    Grid.SetDrawingStyle(gdsThemed);
    Heading.Build(Grid);
    const QImage Image = Shown.Shot();
    EXPECT_LE(Shown.CellsDrawn(), ViewCells);
    Grid.SetLeftCol(2);
    (void)Shown.Shot();
    EXPECT_LE(Shown.CellsDrawn(), ViewCells);
    // The heading still shows as a themed header does, not as the window.
    EXPECT_NE(Image.pixel(30, 10), Rgb(Platform::ThemedListViewFillColor(&Grid)));
  }
}

// Headers no larger than the view are drawn exactly as before, also where a
// paint covers only part of one (the strip uncovered by a scroll).
TEST_F(ThemedClipping, APartlyRepaintedHeaderKeepsItsPixels) {
  ShownGrid Shown(300, 190);
  PaintGrid& Grid = *Shown.Grid;
  Grid.SetDrawingStyle(gdsThemed);
  Grid.SetColCount(10);
  Grid.SetColWidths(0, 150);
  Grid.SetRowHeights(0, 120);
  const QImage Whole = Shown.Shot();
  QImage Parts(Whole.size(), QImage::Format_RGB32);
  Parts.fill(Unpainted);
  for (const QRect& Part : {QRect(0, 0, 40, 190), QRect(40, 0, 260, 60), QRect(40, 60, 260, 130)})
    Grid.viewport()->render(&Parts, Part.topLeft(), QRegion(Part));
  EXPECT_EQ(DifferenceOf(Whole, Parts).Pixels, 0);
}

}  // namespace
}  // namespace MGridsTest
