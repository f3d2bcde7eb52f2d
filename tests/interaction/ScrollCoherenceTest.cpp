// The strongest check of the pixel moves: after every step of a long random
// walk over the scroll operations, the picture on screen (the window's
// backing store) equals a fresh full paint of the same state, pixel for
// pixel. Any strip that a move should have uncovered and did not, or pixels
// moved by the wrong distance, show up as a difference.

#include "Artifacts.h"
#include "InteractionGrid.h"
#include "OnScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace InteractionTest;
using namespace Platform;

using MGridsTest::DifferenceOf;
using MGridsTest::FreshPaint;
using MGridsTest::OnScreen;

// A grid with fixed rows and columns, lines of different sizes and merged
// areas inside the scrolled cells and across both fixed boundaries, whose
// cells draw a pattern that shows any misplaced pixel.
class ScrollCoherence : public testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(40);
    Grid.SetRowCount(80);
    Grid.SetFixedCols(2);
    Grid.SetFixedRows(2);
    for (int C = 0; C < 40; C += 3) Grid.SetColWidths(C, 40 + (C * 7) % 50);
    for (int R = 0; R < 80; R += 4) Grid.SetRowHeights(R, 18 + (R * 5) % 20);
    for (const TGridRect& Area : Areas) ASSERT_EQ(Grid.MergeCells(Area), 0);
    // A merged area is drawn at whichever of its cells the painter reaches;
    // its look comes from the area, so every one of those paints agrees.
    Grid.OnDrawCell = [this](TObject*, int ACol, int ARow, TRect Rect, MGrids::TGridDrawState) {
      for (const TGridRect& Area : Areas)
        if (MGrids::CellInGridRect(ACol, ARow, Area)) {
          ACol = Area.Left;
          ARow = Area.Top;
        }
      TCanvas& Canvas = *Grid.Canvas();
      Canvas.Brush().SetColor(RGB((ACol * 53) % 256, (ARow * 29) % 256, ((ACol + ARow) * 17) % 256));
      Canvas.FillRect({Rect.Left + 2, Rect.Top + 2, Rect.Right - 2, Rect.Bottom - 2});
      // Marks every few pixels along the top and left edges show a shift
      // by even one pixel; they are axis-aligned so that clipping a paint
      // to a strip does not change how they are rasterised.
      Canvas.Brush().SetColor(clBlack);
      for (int X = Rect.Left + 2; X < Rect.Right - 2; X += 9)
        Canvas.FillRect({X, Rect.Top + 2, X + 2, Rect.Top + 4});
      for (int Y = Rect.Top + 4; Y < Rect.Bottom - 2; Y += 7)
        Canvas.FillRect({Rect.Left + 2, Y, Rect.Left + 4, Y + 2});
      Canvas.TextLine({Rect.Left + 5, Rect.Top + 4, Rect.Right, Rect.Bottom},
                      QStringLiteral("%1:%2").arg(ACol).arg(ARow), Qt::AlignLeft, false);
    };
    Grid.ShowWithSize(420, 260);
    // Unfocused, so there is no dotted focus frame: its dots lie on a
    // pattern fixed to the window, so a frame moved by an odd distance is out
    // of step with a fresh one, which says nothing about the moves. The first
    // paint, made with the focus, is redone.
    Grid.setFocusPolicy(Qt::NoFocus);
    Grid.clearFocus();
    Grid.Invalidate();
  }

  void Line(QScrollBar* Bar, QAbstractSlider::SliderAction Action) { Bar->triggerAction(Action); }

  // Runs Steps random scroll operations and compares the screen with a fresh
  // paint after each; stops at the first difference.
  void Walk(int Steps, unsigned Seed) {
    QScrollBar* H = Grid.horizontalScrollBar();
    QScrollBar* V = Grid.verticalScrollBar();
    struct TStep {
      const char* Name;
      std::function<void(std::mt19937&)> Run;
    };
    const std::vector<TStep> Operations{
        {"line down", [&](auto&) { Line(V, QAbstractSlider::SliderSingleStepAdd); }},
        {"line up", [&](auto&) { Line(V, QAbstractSlider::SliderSingleStepSub); }},
        {"page down", [&](auto&) { Line(V, QAbstractSlider::SliderPageStepAdd); }},
        {"page up", [&](auto&) { Line(V, QAbstractSlider::SliderPageStepSub); }},
        {"column right", [&](auto&) { Line(H, QAbstractSlider::SliderSingleStepAdd); }},
        {"column left", [&](auto&) { Line(H, QAbstractSlider::SliderSingleStepSub); }},
        {"page right", [&](auto&) { Line(H, QAbstractSlider::SliderPageStepAdd); }},
        {"page left", [&](auto&) { Line(H, QAbstractSlider::SliderPageStepSub); }},
        {"vertical thumb", [&](auto& Random) { DragThumb(V, static_cast<int>(Random() % 128)); }},
        {"horizontal thumb", [&](auto& Random) { DragThumb(H, static_cast<int>(Random() % 128)); }},
        {"wheel down", [&](auto&) { TurnWheel(Grid, -1); }},
        {"wheel up", [&](auto&) { TurnWheel(Grid, 1); }},
    };
    std::mt19937 Random(Seed);
    for (int Step = 0; Step < Steps; ++Step) {
      const TStep& Operation = Operations[Random() % Operations.size()];
      Operation.Run(Random);
      const QImage Screen = OnScreen(Grid);
      const QImage Fresh = FreshPaint(Grid);
      const MGridsTest::TDifference D = DifferenceOf(Screen, Fresh);
      if (D.Pixels == 0) continue;
      const QString Name = QStringLiteral("coherence-%1-step%2").arg(Seed).arg(Step);
      MGridsTest::SaveScreenshot(Screen, Name + QStringLiteral("-screen"));
      MGridsTest::SaveScreenshot(Fresh, Name + QStringLiteral("-fresh"));
      ADD_FAILURE() << "step " << Step << " (" << Operation.Name << ") to top-left (" << Grid.LeftCol()
                    << ", " << Grid.TopRow() << "), current (" << Grid.Col() << ", " << Grid.Row()
                    << "): " << D.Pixels << " pixels differ within (" << D.Box.left() << ", " << D.Box.top()
                    << ", " << D.Box.right() + 1 << ", " << D.Box.bottom() + 1 << ")";
      return;
    }
  }

  std::vector<TGridRect> Areas{{1, 0, 5, 0}, {0, 1, 0, 6},     {3, 1, 8, 1},   {0, 9, 1, 12},
                               {4, 4, 6, 7}, {10, 10, 12, 11}, {15, 3, 15, 30}};
  InteractionGrid Grid;
};

TEST_F(ScrollCoherence, ScreenEqualsAFreshPaintAfterEveryStep) { Walk(300, 7); }

TEST_F(ScrollCoherence, WithAreasOnlyInScrolledCellsScreenEqualsAFreshPaintAfterEveryStep) {
  // Without areas reaching out of the fixed lines, a paint below the rows
  // it needs skips the rows above: tall and wide areas, and areas in the
  // fixed corner, column and row, test that nothing they show is skipped.
  Grid.ClearMergedCells();
  Areas = {{0, 0, 1, 1},    {2, 0, 4, 1},   {0, 3, 1, 5},     {4, 4, 6, 7},    {10, 10, 12, 11},
           {15, 3, 15, 30}, {5, 12, 9, 40}, {20, 20, 21, 21}, {2, 50, 30, 52}, {25, 2, 26, 79}};
  for (const TGridRect& Area : Areas) ASSERT_EQ(Grid.MergeCells(Area), 0);
  Grid.Invalidate();
  Walk(300, 13);
}

TEST_F(ScrollCoherence, WithShortAreasOnlyScreenEqualsAFreshPaintAfterEveryStep) {
  // With no area taller than three rows, a paint also skips the rows well
  // below it: areas straddling every strip edge test that it skips none
  // that reach up into the paint.
  Grid.ClearMergedCells();
  Areas.clear();
  for (int R = 2; R + 2 < 80; R += 3)
    for (int C = 2 + R % 4; C + 2 < 40; C += 5) Areas.push_back({C, R, C + 1 + R % 2, R + 1 + R % 3 / 2});
  for (const TGridRect& Area : Areas) ASSERT_EQ(Grid.MergeCells(Area), 0);
  Grid.Invalidate();
  Walk(300, 17);
}

TEST_F(ScrollCoherence, RightToLeftScreenEqualsAFreshPaintAfterEveryStep) {
  Grid.setLayoutDirection(Qt::RightToLeft);
  Walk(300, 11);
}

}  // namespace
