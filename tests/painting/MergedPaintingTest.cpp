// Merged areas on real pixels: painted once at their paint cell, kept out of
// the fixed regions, moved with scrolling and pinned at the fixed boundary.

#include "ShownGrid.h"

namespace MGridsTest {
namespace {

using MGrids::gdsClassic;
using MGrids::TRect;
using Platform::clRed;

constexpr QRgb Black = 0xFF000000;

// Six by six cells of 64 x 24 pixels with one-pixel lines, one fixed column
// and row, classic style: column c starts at 65 c, row r at 25 r.
class MergedPainting : public ::testing::Test {
 protected:
  MergedPainting() {
    Grid().SetDrawingStyle(gdsClassic);
    Grid().SetColCount(6);
    Grid().SetRowCount(8);
  }
  PaintGrid& Grid() { return *Shown.Grid; }
  ShownGrid Shown;
};

TEST_F(MergedPainting, AreaInScrollingRegionIsOneCellWithOneFocusRectangle) {
  Grid().MergeCells(2, 2, 3, 3);
  EXPECT_TRUE(Shown.Activate());
  Grid().GoToCell(2, 2, true);
  const TRect Area{130, 50, 259, 99};

  const QImage Image = Shown.Shot();
  SaveScreenshot(Image, QStringLiteral("painting-merged-focused"));

  // Only the bottom-right cell is drawn, with the whole area's rectangle.
  EXPECT_EQ(Shown.Calls(3, 3), 1);
  for (auto [Col, Row] : {std::pair{2, 2}, {3, 2}, {2, 3}})
    EXPECT_EQ(Shown.Calls(Col, Row), 0) << Col << "," << Row;
  EXPECT_EQ(Shown.At(3, 3).Rect, Area);
  EXPECT_TRUE(Shown.At(3, 3).State.Contains(MGrids::gdFocused));
  EXPECT_EQ(Grid().Selection(), MGrids::MakeGridRect(2, 2, 3, 3));
  EXPECT_EQ(Grid().CaretPos(), (Platform::TPoint{130, 50}));
  EXPECT_EQ(Grid().inputMethodQuery(Qt::ImCursorRectangle).toRect().topLeft(), QPoint(130, 50));

  // One plain background over the inner lines: the focused area is not
  // highlighted.
  const QRgb Window = Rgb(Platform::clWindow);
  for (auto [X, Y] : {std::pair{194, 60}, {160, 74}, {194, 74}, {240, 90}})
    EXPECT_EQ(Image.pixel(X, Y), Window) << X << "," << Y;

  // The dotted focus frame inverts every other pixel of the area's border
  // and nothing else in the scrolling region.
  const auto Inverted = [](QRgb P) { return P == Black; };
  const int OnTop = CountPixels(Image, {Area.Left, Area.Top, Area.Right, Area.Top + 1}, Inverted);
  EXPECT_NEAR(OnTop, Area.Width() / 2, 1);
  const int OnBorder = CountPixels(Image, Area, Inverted);
  EXPECT_NEAR(OnBorder, Area.Width() + Area.Height() - 2, 2);
  EXPECT_EQ(CountPixels(Image, {65, 25, 390, 199}, Inverted), OnBorder);
}

TEST_F(MergedPainting, LinesCrossAnAreaOnlyUntilTheLeftButtonWasPressed) {
  // Without default drawing no background covers the lines, so what the
  // line pass left inside the area shows.
  Grid().SetDefaultDrawing(false);
  Grid().MergeCells(2, 2, 3, 3);
  const struct {
    bool LeftButtonPressed;
    QRgb InnerLine;
  } Cases[] = {{false, Rgb(Platform::clSilver)}, {true, Unpainted}};
  for (const auto& Case : Cases) {
    Grid().FMouseButtonLeft = Case.LeftButtonPressed;
    const QImage Image = Shown.Shot();
    EXPECT_EQ(Image.pixel(194, 60), Case.InnerLine) << Case.LeftButtonPressed;
    EXPECT_EQ(Image.pixel(160, 74), Case.InnerLine) << Case.LeftButtonPressed;
    // Lines outside the area are drawn either way.
    EXPECT_EQ(Image.pixel(194, 30), Rgb(Platform::clSilver)) << Case.LeftButtonPressed;
  }
}

// While the button is held every area with a cell on screen keeps the lines
// out of it: areas partly scrolled out, areas in the partly shown last
// column, in the fixed row and in the fixed column, from every position.
TEST_F(MergedPainting, AHeldButtonKeepsEveryAreaOnScreenOutOfTheLines) {
  Grid().SetDefaultDrawing(false);
  Grid().SetColCount(14);
  Grid().SetRowCount(14);
  const MGrids::TGridRect Areas[] = {
      MGrids::MakeGridRect(2, 2, 3, 3),   MGrids::MakeGridRect(4, 5, 6, 6),
      MGrids::MakeGridRect(7, 1, 8, 2),   MGrids::MakeGridRect(9, 3, 10, 4),
      MGrids::MakeGridRect(11, 6, 12, 9), MGrids::MakeGridRect(5, 9, 6, 11),
      MGrids::MakeGridRect(4, 0, 6, 0),   MGrids::MakeGridRect(9, 0, 10, 0),
      MGrids::MakeGridRect(0, 3, 0, 5),   MGrids::MakeGridRect(0, 9, 0, 12),
  };
  for (const MGrids::TGridRect& A : Areas) ASSERT_EQ(Grid().MergeCells(A), 0);
  Grid().FMouseButtonLeft = true;
  for (int LeftCol = 1; LeftCol <= 8; ++LeftCol) {
    for (int TopRow = 1; TopRow <= 6; ++TopRow) {
      Grid().SetLeftCol(LeftCol);
      Grid().SetTopRow(TopRow);
      const QImage Image = Shown.Shot();
      SCOPED_TRACE(testing::Message() << "LeftCol " << LeftCol << ", TopRow " << TopRow);
      const auto Line = [&](int X, int Y, QRgb Expected, const char* What) {
        if (X < Image.width() && Y < Image.height())
          EXPECT_EQ(Image.pixel(X, Y), Expected) << What << " " << X << "," << Y;
      };
      for (const MGrids::TGridRect& A : Areas) {
        for (int Col = A.Left; Col <= A.Right; ++Col) {
          for (int Row = A.Top; Row <= A.Bottom; ++Row) {
            const TRect Cell = Grid().CellRect(Col, Row);
            if (Cell.IsEmpty()) continue;
            if (Col < A.Right) Line(Cell.Right, Cell.Top + 5, Unpainted, "inner vertical line");
            if (Row < A.Bottom) Line(Cell.Left + 5, Cell.Bottom, Unpainted, "inner horizontal line");
          }
        }
      }
      // Lines between cells outside the areas are drawn.
      int PlainLines = 0;
      for (int Col = LeftCol; Col < LeftCol + 4; ++Col) {
        for (int Row = TopRow; Row < TopRow + 6; ++Row) {
          if (Grid().MergedAreaAt(Col, Row) != MGrids::NoMergedRect ||
              Grid().MergedAreaAt(Col + 1, Row) != MGrids::NoMergedRect)
            continue;
          const TRect Cell = Grid().CellRect(Col, Row);
          Line(Cell.Right, Cell.Top + 5, Rgb(Platform::clSilver), "plain line");
          ++PlainLines;
        }
      }
      EXPECT_GT(PlainLines, 0);
    }
  }
}

TEST_F(MergedPainting, AreaScrolledUnderFixedRowsIsCutAtTheBoundary) {
  Grid().MergeCells(2, 2, 3, 4);
  Shown.FillCell(3, 4, clRed);
  Grid().SetTopRow(3);

  const QImage Image = Shown.Shot();
  // Rows 2 .. 4 from y = 0: the area moved up with the scrolled rows.
  EXPECT_EQ(Shown.Calls(3, 4), 1);
  EXPECT_EQ(Shown.At(3, 4).Rect, (TRect{130, 0, 259, 74}));
  EXPECT_EQ(Image.pixel(140, 30), Rgb(clRed));
  EXPECT_EQ(Image.pixel(250, 70), Rgb(clRed));
  // The fixed row above it keeps its own look.
  EXPECT_EQ(Image.pixel(160, 10), Rgb(Grid().FixedColor()));
  EXPECT_EQ(Image.pixel(160, 24), Black);
}

// A heading area in the fixed row reaching from fixed column 1 into the
// scrolled columns 2 and 3; two fixed columns end at x = 130.
TEST_F(MergedPainting, HeadingAreaAcrossFixedColumnsMovesAndIsPinned) {
  Grid().SetColCount(9);
  Grid().SetFixedCols(2);
  Grid().SetCtl3D(false);  // no raised edges over the area's own pixels
  ASSERT_EQ(Grid().MergeCells(1, 0, 3, 0), 0);
  const struct {
    int LeftCol;
    MGrids::TGridCoord PaintCell;
    TRect Rect;
    int RedFrom, RedTo;  // the red pixels of row 0
  } Cases[] = {
      {2, {3, 0}, {65, 0, 259, 24}, 65, 259},
      {3, {3, 0}, {0, 0, 194, 24}, 65, 194},
      {4, {1, 0}, {-65, 0, 129, 24}, 65, 129},
      {6, {1, 0}, {-65, 0, 129, 24}, 65, 129},
  };
  for (const auto& Case : Cases) {
    Grid().SetLeftCol(Case.LeftCol);
    Shown.Draw = [&](int C, int R, TRect Rect, MGrids::TGridDrawState) {
      if (R != 0 || C < 1 || C > 3) return;
      Grid().Canvas()->Brush().SetColor(clRed);
      Grid().Canvas()->FillRect(Rect);
    };
    const QImage Image = Shown.Shot();
    const auto& Drawn = Shown.Drawn;
    EXPECT_EQ(Shown.Calls(Case.PaintCell.X, Case.PaintCell.Y), 1) << Case.LeftCol;
    EXPECT_EQ(Shown.Calls(1, 0) + Shown.Calls(2, 0) + Shown.Calls(3, 0), 1) << Case.LeftCol;
    EXPECT_EQ(Drawn.at({Case.PaintCell.X, Case.PaintCell.Y}).Rect, Case.Rect) << Case.LeftCol;
    const int Red = CountPixels(Image, {0, 10, 420, 11}, [](QRgb P) { return P == Rgb(clRed); });
    EXPECT_EQ(Red, Case.RedTo - Case.RedFrom) << Case.LeftCol;
    EXPECT_EQ(Image.pixel(Case.RedFrom, 10), Rgb(clRed)) << Case.LeftCol;
    // Fixed column 0 left of the area's own edge is never covered.
    EXPECT_EQ(Image.pixel(30, 10), Rgb(Grid().FixedColor())) << Case.LeftCol;
  }
}

TEST_F(MergedPainting, EveryVisibleCellOutsideAreasIsDrawnOnce) {
  Grid().MergeCells(2, 2, 3, 3);
  Grid().MergeCells(0, 4, 0, 6);
  Shown.Shot();
  for (int Row = 0; Row < 8; ++Row) {
    for (int Col = 0; Col < 6; ++Col) {
      const bool Covered = (Col >= 2 && Col <= 3 && Row >= 2 && Row <= 3 && !(Col == 3 && Row == 3)) ||
                           (Col == 0 && (Row == 4 || Row == 5));
      EXPECT_EQ(Shown.Calls(Col, Row), Covered ? 0 : 1) << Col << "," << Row;
    }
  }
}

}  // namespace
}  // namespace MGridsTest
