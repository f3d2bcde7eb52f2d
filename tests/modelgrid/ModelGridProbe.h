#pragma once
// A model grid shown frameless in a window of the offscreen screen, its
// protected state reachable, with the pixels of its cells at hand.

#include "ShownWindow.h"
#include "SpanTableModel.h"

#include "MGrids.h"
#include "Printers.h"

#include <gtest/gtest.h>
#include <QImage>

#include <algorithm>
#include <vector>

namespace MGridsTest {

class ModelGridProbe : public MGrids::TMModelGrid {
 public:
  using TMModelGrid::CellRect;
  using TMModelGrid::FAnchor;
  using TMModelGrid::FCurrent;
  using TMModelGrid::GoToCell;
  using TMModelGrid::TMModelGrid;

  std::vector<MGrids::TGridRect> SortedAreas() const {
    std::vector<MGrids::TGridRect> Areas = MergedAreas();
    std::sort(Areas.begin(), Areas.end(),
              [](const auto& A, const auto& B) { return std::tie(A.Top, A.Left) < std::tie(B.Top, B.Left); });
    return Areas;
  }

  // The text of the item the current cell shows.
  QString CurrentText() const { return IndexAt(FCurrent.X, FCurrent.Y).data().toString(); }
};

// Nine rows of four columns (a swapped axis shows), every cell holding a text
// from the start, in a window that shows them all.
class ShownModelGrid : public testing::Test {
 protected:
  ShownModelGrid() {
    Shown.WithoutFrame();
    Grid->SetModel(&Model);
  }

  // Paints the grid as it is now and keeps the picture.
  QImage Picture() {
    QApplication::processEvents();
    return Grid->grab().toImage();
  }

  // Whether the area shows as one piece in its span colour: the pixel where
  // the grid line between its first two cells would run has its colour.
  bool ShowsAsOneArea(const QImage& Image, const MGrids::TGridRect& Area, QColor Color) {
    const MGrids::TRect First = Grid->CellRect(Area.Left, Area.Top);
    const int X = Area.Right > Area.Left ? First.Right : (First.Left + First.Right) / 2;
    const int Y = Area.Bottom > Area.Top ? First.Bottom : First.Bottom - 3;
    return Image.pixelColor(X, Y) == Color;
  }

  SpanTableModel Model{9, 4};
  TShownWindow<ModelGridProbe> Shown{QSize(420, 300)};
  ModelGridProbe* Grid = Shown.Grid;
};

}  // namespace MGridsTest
