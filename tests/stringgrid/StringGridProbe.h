#pragma once
// A string grid with its protected operations and fields reachable, a shown
// one rendered to images for pixel tests, and the ink finder those tests
// share.

#include "MGrids.h"
#include "ShownGrid.h"
#include "ShownWindow.h"
#include "TestGrid.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace StringGridTest {

using MGrids::TGridRect;
using MGrids::TRect;

class StringGridProbe : public MGrids::TMStringGrid {
 public:
  using TMStringGrid::TMStringGrid;

  using TMStringGrid::CellButtonClicked;
  using TMStringGrid::CellEditMask;
  using TMStringGrid::CellEditStyle;
  using TMStringGrid::CellEditText;
  using TMStringGrid::CellRect;
  using TMStringGrid::CommitEditText;
  using TMStringGrid::DoColumnMoved;
  using TMStringGrid::DoRowMoved;
  using TMStringGrid::EditorMaxLength;
  using TMStringGrid::IsMergedCell;

  using TMStringGrid::FCurrent;
  using TMStringGrid::FEditUpdate;
  using TMStringGrid::FInplaceCol;
  using TMStringGrid::FInplaceRow;
  using TMStringGrid::FMergedItem;
  using TMStringGrid::FMergedObjects;
  using TMStringGrid::FMergedSelection;
  using TMStringGrid::FNeedsUpdating;
  using TMStringGrid::FUpdating;

  void SetAreaAlign(int Area, MGrids::TTextAlign Align) { FMergedObjects->ItemAt(Area)->FTextAlign = Align; }
};

// The message of the exception of type E that Action raises; empty when it
// raises none. A std::string, so that a failing comparison prints text.
template <typename E, typename F>
std::string MessageOf(F&& Action) {
  try {
    Action();
  } catch (const E& Error) {
    return Error.Message().toStdString();
  }
  return {};
}

// A string grid without frame in a shown window, with cells large enough to
// tell the alignments apart.
class ShownStringGrid : public MGridsTest::TShownWindow<StringGridProbe> {
 public:
  ShownStringGrid(int ColCount, int RowCount, int ColWidth, int RowHeight)
      : TShownWindow({ColCount * (ColWidth + 1), RowCount * (RowHeight + 1)}) {
    Grid->SetBorderStyle(Platform::bsNone);
    Grid->SetColCount(ColCount);
    // The current cell is drawn highlighted, which would hide its text: it
    // goes to a spare row of no height below the cells under test.
    Grid->SetRowCount(RowCount + 1);
    Grid->SetFixedCols(0);
    Grid->SetFixedRows(0);
    Grid->SetDefaultColWidth(ColWidth);
    Grid->SetDefaultRowHeight(RowHeight);
    Grid->SetRowHeights(RowCount, 0);
    Grid->SetRow(RowCount);
    EXPECT_TRUE(Show());
  }

  QImage Shot() {
    QImage Image(Grid->viewport()->size(), QImage::Format_RGB32);
    // What the grid leaves unpainted stays white, never ink.
    Image.fill(Qt::white);
    Grid->viewport()->render(&Image);
    return Image;
  }
};

// A shown string grid whose cells take their alignment from a table, through
// the event.
class AlignedGrid : public ShownStringGrid {
 public:
  AlignedGrid(int ColCount, int RowCount, int ColWidth, int RowHeight)
      : ShownStringGrid(ColCount, RowCount, ColWidth, RowHeight) {
    Grid->OnTextAlignChange = [this](Platform::TObject*, int ACol, int ARow, MGrids::TTextAlign& Align) {
      const auto Found = Aligns.find({ACol, ARow});
      if (Found != Aligns.end()) Align = Found->second;
    };
  }

  std::map<std::pair<int, int>, MGrids::TTextAlign> Aligns;
};

// Text is drawn black on light cells between light lines: ink is what is dark.
inline bool IsInk(QRgb Pixel) { return qGray(Pixel) < 128; }

// The bounding box of the ink inside R, if there is any.
inline std::optional<TRect> InkBox(const QImage& Image, const TRect& R) {
  std::optional<TRect> Box;
  for (int Y = R.Top; Y < R.Bottom; ++Y)
    for (int X = R.Left; X < R.Right; ++X) {
      if (!IsInk(Image.pixel(X, Y))) continue;
      if (!Box) Box = TRect{X, Y, X + 1, Y + 1};
      Box = TRect{std::min(Box->Left, X), std::min(Box->Top, Y), std::max(Box->Right, X + 1),
                  std::max(Box->Bottom, Y + 1)};
    }
  return Box;
}

inline int LineHeight(const MGrids::TMStringGrid& Grid) { return QFontMetrics(Grid.font()).height(); }

}  // namespace StringGridTest
