// Sizes at the ends of the int range on a shown string grid: it paints,
// scrolls, merges and splits drawing no more than its view shows, in every
// drawing style and both directions, keeps the sizes as they were set, and
// its pixel arithmetic never overflows (a sanitizer build reports nothing).
// How long they take is LimitsBench's to measure.

#include "Counters.h"
#include "ShownWindow.h"

#include "platform/Themes.h"

#include <QScrollBar>
#include <QTest>

#include <climits>
#include <functional>
#include <optional>
#include <utility>

namespace MGridsTest {
namespace {

using namespace MGrids;

struct TExtremeSize {
  const char* Name;
  std::function<void(TMStringGrid&)> Apply;
  std::function<bool(TMStringGrid&)> Kept;
};

const TExtremeSize Sizes[] = {
    {"DefaultColWidth INT_MAX", [](TMStringGrid& G) { G.SetDefaultColWidth(INT_MAX); },
     [](TMStringGrid& G) { return G.DefaultColWidth() == INT_MAX; }},
    {"DefaultRowHeight INT_MAX", [](TMStringGrid& G) { G.SetDefaultRowHeight(INT_MAX); },
     [](TMStringGrid& G) { return G.DefaultRowHeight() == INT_MAX; }},
    {"DefaultColWidth INT_MIN", [](TMStringGrid& G) { G.SetDefaultColWidth(INT_MIN); },
     [](TMStringGrid& G) { return G.DefaultColWidth() == INT_MIN; }},
    {"GridLineWidth INT_MAX", [](TMStringGrid& G) { G.SetGridLineWidth(INT_MAX); },
     [](TMStringGrid& G) { return G.GridLineWidth() == INT_MAX; }},
    {"ColWidths[0] INT_MIN", [](TMStringGrid& G) { G.SetColWidths(0, INT_MIN); },
     [](TMStringGrid& G) { return G.ColWidths(0) == INT_MIN; }},
    {"ColWidths[1] INT_MAX", [](TMStringGrid& G) { G.SetColWidths(1, INT_MAX); },
     [](TMStringGrid& G) { return G.ColWidths(1) == INT_MAX; }},
    {"ColWidths[2] INT_MIN", [](TMStringGrid& G) { G.SetColWidths(2, INT_MIN); },
     [](TMStringGrid& G) { return G.ColWidths(2) == INT_MIN; }},
    {"RowHeights[0] INT_MIN", [](TMStringGrid& G) { G.SetRowHeights(0, INT_MIN); },
     [](TMStringGrid& G) { return G.RowHeights(0) == INT_MIN; }},
    {"RowHeights[1] INT_MAX", [](TMStringGrid& G) { G.SetRowHeights(1, INT_MAX); },
     [](TMStringGrid& G) { return G.RowHeights(1) == INT_MAX; }},
};

struct TLook {
  TGridDrawingStyle Style;
  bool RightToLeft;
};

const TLook Looks[] = {{gdsClassic, false}, {gdsClassic, true}, {gdsThemed, false}, {gdsGradient, true}};

// Everything a person does to a grid in a few moments: look at it, move
// around and scroll, merge, split, point at the lines.
void Exercise(TMStringGrid& Grid) {
  (void)Grid.grab();
  for (const Qt::Key Key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home})
    QTest::keyClick(&Grid, Key);
  QTest::keyClick(&Grid, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(&Grid, Qt::Key_Home, Qt::ControlModifier);
  Grid.MergeCells(0, 0, 2, 2);
  Grid.repaint();
  Grid.SplitCells(0, 0, 2, 2);
  Grid.MergeCells(1, 1, 3, 3);
  Grid.repaint();
  Grid.SplitCells(1, 1, 3, 3);
  for (const QPoint P : {QPoint(10, 10), QPoint(64, 30), QPoint(150, 100)})
    QTest::mouseMove(Grid.viewport(), P);
  Grid.SetLeftCol(2);
  Grid.SetTopRow(2);
  (void)Grid.grab();
}

// Runs Action on a shown grid; fails when its paints drew more cells than
// the view has pixels, as a paint that walked the lines off the view, or
// the lines that take no room, would.
testing::AssertionResult PaintsOnlyWhatTheViewShows(TMStringGrid& Grid, const std::function<void()>& Action) {
  int Cells = 0;
  Grid.OnDrawCell = [&Cells](Platform::TObject*, int, int, TRect, TGridDrawState) { ++Cells; };
  PaintCounter Paints;
  Paints.Watch(Grid.viewport());
  Action();
  Grid.OnDrawCell = nullptr;
  const int ViewPixels = Grid.viewport()->width() * Grid.viewport()->height();
  if (Cells <= Paints.Paints * ViewPixels) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Cells << " cells drawn by " << Paints.Paints
                                     << " paints of a view of " << ViewPixels << " pixels";
}

TEST(ExtremeSizes, AShownGridPaintsAndScrollsWithSizesAtTheIntLimits) {
  Platform::SetThemeControlOverride(true);
  for (const TExtremeSize& Size : Sizes) {
    for (const TLook& Look : Looks) {
      SCOPED_TRACE(testing::Message()
                   << Size.Name << ", style " << Look.Style << (Look.RightToLeft ? ", right to left" : ""));
      TShownWindow<TMStringGrid> Shown({300, 190});
      TMStringGrid* Grid = Shown.Grid;
      Grid->SetColCount(8);
      Grid->SetRowCount(8);
      Grid->SetDrawingStyle(Look.Style);
      if (Look.RightToLeft) Grid->setLayoutDirection(Qt::RightToLeft);
      for (int Col = 0; Col < 8; ++Col)
        for (int Row = 0; Row < 8; ++Row) Grid->SetCells(Col, Row, QStringLiteral("%1,%2").arg(Col).arg(Row));
      ASSERT_TRUE(Shown.Show());
      Grid->setFocus();
      EXPECT_TRUE(PaintsOnlyWhatTheViewShows(*Grid, [&] {
        Size.Apply(*Grid);
        Exercise(*Grid);
      }));
      EXPECT_TRUE(Size.Kept(*Grid));
      EXPECT_EQ(Grid->Cells(3, 3), "3,3");
    }
  }
  Platform::SetThemeControlOverride(std::nullopt);
}

// Lines of no size, or of a size the grid line takes back, on a grid of two
// billion lines: nothing carries a walk over the lines to the view's edge,
// and still a paint and what a person does next draw only what shows.
TEST(ExtremeSizes, LinesThatTakeNoRoomOnAHugeGridPaintOnlyWhatShows) {
  const std::pair<const char*, std::function<void(TMStringGrid&)>> Cases[] = {
      {"no width, no lines",
       [](TMStringGrid& G) {
         G.SetGridLineWidth(0);
         G.SetDefaultColWidth(0);
       }},
      {"no height", [](TMStringGrid& G) { G.SetDefaultRowHeight(0); }},
      {"a billion fixed columns of no width",
       [](TMStringGrid& G) {
         G.SetFixedCols(1 << 30);
         G.SetDefaultColWidth(0);
       }},
      {"lines taking back the width", [](TMStringGrid& G) { G.SetGridLineWidth(-G.DefaultColWidth()); }},
      {"lines taking back more", [](TMStringGrid& G) { G.SetGridLineWidth(-100); }},
      // A size table of forty million rows, every row but one hidden:
      // the walks pass the hidden runs without visiting each row. Without
      // lines the last row shows at the top, under every hidden one.
      {"hidden rows in a table, no lines",
       [](TMStringGrid& G) {
         G.SetRowCount(40'000'000);
         G.SetDefaultRowHeight(0);
         G.SetRowHeights(39'999'000, 99);
         G.SetGridLineWidth(0);
       }},
      {"hidden rows in a table, lines",
       [](TMStringGrid& G) {
         G.SetRowCount(40'000'000);
         G.SetDefaultRowHeight(0);
         G.SetRowHeights(43, 30);
       }},
      {"rows in a table the lines take back",
       [](TMStringGrid& G) {
         G.SetRowCount(40'000'000);
         G.SetRowHeights(39'999'000, 99);
         G.SetGridLineWidth(-G.DefaultRowHeight());
       }},
  };
  for (const auto& [Name, Apply] : Cases) {
    SCOPED_TRACE(Name);
    TShownWindow<TMStringGrid> Shown({300, 190});
    TMStringGrid* Grid = Shown.Grid;
    Grid->SetColCount(INT_MAX);
    Grid->SetRowCount(INT_MAX);
    ASSERT_TRUE(Shown.Show());
    Grid->setFocus();
    EXPECT_TRUE(PaintsOnlyWhatTheViewShows(*Grid, [&] {
      Apply(*Grid);
      Exercise(*Grid);
      for (QScrollBar* Bar : {Grid->verticalScrollBar(), Grid->horizontalScrollBar()})
        for (const auto Action : {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderPageStepAdd,
                                  QAbstractSlider::SliderSingleStepSub})
          Bar->triggerAction(Action);
    }));
  }
}

}  // namespace
}  // namespace MGridsTest
