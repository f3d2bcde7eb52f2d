#pragma once
// A draw grid shown in a window of the offscreen screen, with its painting
// state reachable, rendered to images whose unpainted pixels keep a marker
// colour, and a record of the cells that OnDrawCell was raised for.

#include "Artifacts.h"
#include "MGrids.h"
#include "Printers.h"
#include "ShownWindow.h"

#include "platform/Text.h"

#include <gtest/gtest.h>
#include <QImage>

#include <functional>
#include <map>
#include <ostream>
#include <utility>

namespace MGridsTest {

class PaintGrid : public MGrids::TMDrawGrid {
 public:
  using TMDrawGrid::TMDrawGrid;

  using TMDrawGrid::CellRect;
  using TMDrawGrid::FCanvasMirrored;
  using TMDrawGrid::FEditorMode;
  using TMDrawGrid::FHotTrackCell;
  using TMDrawGrid::FMouseButtonLeft;
  using TMDrawGrid::GoToCell;
  using TMDrawGrid::IsActiveGrid;

  // A descendant's own cell drawing, run before the draw grid raises
  // OnDrawCell, while the canvas is still mirrored in right-to-left mode.
  std::function<void(int ACol, int ARow)> DrawOwnContent;

 protected:
  void PaintCell(int ACol, int ARow, const MGrids::TRect& ARect, MGrids::TGridDrawState AState) override {
    if (DrawOwnContent) DrawOwnContent(ACol, ARow);
    TMDrawGrid::PaintCell(ACol, ARow, ARect, AState);
  }
};

// Pixels that no paint touched keep this colour.
inline constexpr QRgb Unpainted = 0xFFFF00FF;

inline QRgb Rgb(Platform::TColor Color) { return Platform::ToQColor(Color).rgb(); }

// How many pixels of R (half-open) satisfy Test.
template <typename F>
int CountPixels(const QImage& Image, const MGrids::TRect& R, F&& Test) {
  int Count = 0;
  for (int Y = R.Top; Y < R.Bottom; ++Y)
    for (int X = R.Left; X < R.Right; ++X)
      if (Test(Image.pixel(X, Y))) ++Count;
  return Count;
}

class ShownGrid : public TShownWindow<PaintGrid> {
 public:
  struct TDrawn {
    int Calls = 0;
    MGrids::TRect Rect;
    MGrids::TGridDrawState State;
  };

  ShownGrid(int Width = 420, int Height = 200) : TShownWindow({Width, Height}) {
    WithoutFrame();
    EXPECT_TRUE(Show());
    // Showing may hand the grid the focus; a test that wants an active grid
    // says so with Activate.
    Grid->clearFocus();
    // Every OnDrawCell call is counted by cell, with the rectangle of the
    // last one; a test adds its own drawing through Draw.
    Grid->OnDrawCell = [this](Platform::TObject*, int ACol, int ARow, MGrids::TRect Rect,
                              MGrids::TGridDrawState State) {
      TDrawn& Cell = Drawn[{ACol, ARow}];
      ++Cell.Calls;
      Cell.Rect = Rect;
      Cell.State = State;
      if (Draw) Draw(ACol, ARow, Rect, State);
    };
  }

  // Paints the client area into an image; the draw record starts afresh.
  QImage Shot() {
    Drawn.clear();
    QImage Image(Grid->viewport()->size(), QImage::Format_RGB32);
    Image.fill(Unpainted);
    Grid->viewport()->render(&Image);
    return Image;
  }

  // What the last OnDrawCell call for the cell received.
  const TDrawn& At(int ACol, int ARow) { return Drawn[{ACol, ARow}]; }

  int Calls(int ACol, int ARow) const {
    const auto Found = Drawn.find({ACol, ARow});
    return Found == Drawn.end() ? 0 : Found->second.Calls;
  }

  // How many cells the paints since the last Shot drew: a paint that walks
  // lines off the view, or lines that take no room, draws more than the
  // view holds.
  int CellsDrawn() const {
    int Count = 0;
    for (const auto& Cell : Drawn) Count += Cell.second.Calls;
    return Count;
  }

  // Writes "column,row" into every cell, centred, the way a person would
  // label cells to look at a screenshot.
  void LabelCells() {
    Draw = [this](int ACol, int ARow, MGrids::TRect Rect, MGrids::TGridDrawState) {
      const MGrids::TRect Inset{Rect.Left + 2, Rect.Top + 2, Rect.Right - 2, Rect.Bottom};
      Platform::DrawText(*Grid->Canvas(), QStringLiteral("%1,%2").arg(ACol).arg(ARow), Inset,
                         Platform::DT_CENTER);
    };
  }

  // The scene the screenshots show: fixed cells, a merged area in the
  // scrolled cells and one in the fixed row, a selection, labelled cells.
  void StageScreenshotScene() {
    Grid->SetColCount(7);
    Grid->SetRowCount(8);
    Grid->MergeCells(2, 3, 3, 4);
    Grid->MergeCells(1, 0, 2, 0);
    Grid->SetSelection(MGrids::MakeGridRect(4, 1, 5, 2));
    LabelCells();
  }

  // Whether Image, the last Shot of the staged scene, shows it: the merged
  // areas without the grid lines between their cells, the selection in
  // another colour than the cells around it, and the labels. Positions come
  // from the rectangles the cells were drawn with, so the check holds right
  // to left and in every drawing style.
  testing::AssertionResult ShowsScreenshotScene(const QImage& Image) {
    // The area (2, 3)-(3, 4) is drawn once, as its bottom-right cell; rows
    // are 24 pixels high, so its cells' line would lie 24 below its top.
    const MGrids::TRect Area = At(3, 4).Rect;
    const int X = Area.Left + 10;
    if (Image.pixel(X, Area.Top + 24) != Image.pixel(X, Area.Top + 20))
      return testing::AssertionFailure() << "a grid line crosses the merged area";
    const MGrids::TRect Below = At(2, 5).Rect;
    if (Image.pixel(Below.Left + 10, Below.Bottom) == Image.pixel(Below.Left + 10, Below.Bottom - 4))
      return testing::AssertionFailure() << "no grid line below a plain cell";
    // The heading area (1, 0)-(2, 0): columns are 64 wide; its label is
    // centred at the top, over where the line would be.
    const MGrids::TRect Heading = At(2, 0).Rect;
    const int Y = Heading.Bottom - 3;
    if (Image.pixel(Heading.Left + 64, Y) != Image.pixel(Heading.Left + 60, Y))
      return testing::AssertionFailure() << "a grid line crosses the heading area";
    const MGrids::TRect Selected = At(4, 1).Rect;
    const MGrids::TRect Plain = At(4, 3).Rect;
    if (Image.pixel(Selected.Left + 3, Selected.Bottom - 3) == Image.pixel(Plain.Left + 3, Plain.Bottom - 3))
      return testing::AssertionFailure() << "the selection looks like the cells around it";
    const auto IsInk = [](QRgb Pixel) { return qGray(Pixel) < 128; };
    if (CountPixels(Image, At(5, 6).Rect, IsInk) == 0)
      return testing::AssertionFailure() << "a label is missing";
    return testing::AssertionSuccess();
  }

  // Fills the rectangle OnDrawCell receives for the cell with Color.
  void FillCell(int ACol, int ARow, Platform::TColor Color) {
    Draw = [this, ACol, ARow, Color](int C, int R, MGrids::TRect Rect, MGrids::TGridDrawState) {
      if (C != ACol || R != ARow) return;
      Grid->Canvas()->Brush().SetColor(Color);
      Grid->Canvas()->FillRect(Rect);
    };
  }

  std::map<std::pair<int, int>, TDrawn> Drawn;
  std::function<void(int, int, MGrids::TRect, MGrids::TGridDrawState)> Draw;
};

}  // namespace MGridsTest
