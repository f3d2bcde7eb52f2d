// A format change repaints its cells and the cells around them, whose
// shared borders may change with it, and nothing when it changed nothing.

#include "FormatsTestSupport.h"
#include "Printers.h"
#include "ShownWindow.h"
#include "WindowTests.h"

#include <gtest/gtest.h>

namespace {

using namespace FormatsTest;
using MGridsTest::OperationsOf;
using Platform::TWindowOperation;

class FormatRepaint : public testing::Test {
 protected:
  FormatRepaint() : Window({MGridsTest::ViewWidth, MGridsTest::ViewHeight}) {
    Window.WithoutFrame();
    Grid().SetColCount(9);
    Grid().SetRowCount(12);
    EXPECT_TRUE(Window.Show());
  }

  FormatsGrid& Grid() { return *Window.Grid; }

  // The screen rectangle of Block with its lines, as an invalidation asks
  // for it.
  MGrids::TRect ScreenOf(const MGrids::TGridRect& Block) {
    MGrids::TRect R;
    Grid().RangeToScreenRect(Block, R, true);
    return R;
  }

  // The rectangles the window was asked to repaint while Action ran.
  std::vector<MGrids::TRect> Invalidated(const std::function<void()>& Action) {
    std::vector<MGrids::TRect> Rects;
    for (const TWindowOperation& Op : OperationsOf(Grid(), Action))
      if (Op.Kind == TWindowOperation::TKind::InvalidateRect) Rects.push_back(Op.Rect);
    return Rects;
  }

  MGridsTest::TShownWindow<FormatsGrid> Window;
};

TEST_F(FormatRepaint, ACellChangeRepaintsTheCellAndTheCellsAroundIt) {
  EXPECT_EQ(Invalidated([&] { Grid().SetCellFormat(2, 3, BoldFormat()); }),
            std::vector<MGrids::TRect>{ScreenOf({1, 2, 3, 4})});
  // At the grid's first cells there is nothing before them to repaint.
  EXPECT_EQ(Invalidated([&] { Grid().SetCellFormat(0, 0, BoldFormat()); }),
            std::vector<MGrids::TRect>{ScreenOf({0, 0, 1, 1})});
}

TEST_F(FormatRepaint, AChangeOfAMergedAreaRepaintsTheWholeAreaAndAround) {
  ASSERT_EQ(Grid().MergeCells(2, 1, 3, 3), 0);
  EXPECT_EQ(Invalidated([&] { Grid().SetCellFormat(3, 3, FillFormat(Qt::red)); }),
            std::vector<MGrids::TRect>{ScreenOf({1, 0, 4, 4})});
}

TEST_F(FormatRepaint, AChangeThatChangesNothingRepaintsNothing) {
  Grid().SetCellFormats(QRect(1, 1, 3, 3), BoldFormat());
  EXPECT_TRUE(Invalidated([&] { Grid().SetCellFormats(QRect(2, 2, 2, 2), BoldFormat()); }).empty());
  EXPECT_TRUE(Invalidated([&] { Grid().ClearCellFormats(QRect(5, 5, 2, 2)); }).empty());
}

}  // namespace
