// The corner between the scroll bars, and where the form designer passes the
// mouse to the grid.

#include "InteractionGrid.h"

#include <gtest/gtest.h>

namespace {

using namespace InteractionTest;

class DesignGrid : public InteractionGrid {
 public:
  using InteractionGrid::CMDesignHitTest;
};

TEST(ScrollCorner, TakesTheGridsColour) {
  InteractionGrid Grid;
  Grid.SetColCount(30);
  Grid.SetRowCount(30);
  Grid.ShowWithSize(300, 200);
  Grid.SetColor(Platform::clRed);
  QWidget* Corner = Grid.cornerWidget();
  ASSERT_NE(Corner, nullptr);
  ASSERT_TRUE(Corner->isVisible()) << "both bars show";
  const QImage Shot = Grid.grab().toImage();
  const QPoint Middle = Corner->geometry().center();
  EXPECT_EQ(Shot.pixelColor(Middle), QColor(Qt::red));
}

TEST(DesignHitTest, PassesTheMouseOnlyOverSizingZones) {
  DesignGrid Grid;
  Grid.SetBorderStyle(Platform::bsNone);
  Grid.SetScrollBars(Platform::ssNone);
  Grid.SetComponentState({Platform::TComponentStateFlag::csDesigning});
  Grid.ShowWithSize(300, 130);
  struct TCase {
    Platform::TPoint P;
    int Expected;
  };
  // The designer sizes lines even when the grid's options do not.
  const TCase Cases[] = {{{129, 10}, -1}, {{100, 10}, 0}, {{10, 49}, -1}, {{100, 60}, 0}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.P.X << ", " << Case.P.Y);
    EXPECT_EQ(Grid.CMDesignHitTest(Case.P), Case.Expected);
  }
}

}  // namespace
