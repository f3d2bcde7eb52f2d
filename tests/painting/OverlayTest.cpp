// Lines drawn over the painted grid outside Paint: toggled on they invert the
// pixels under them, toggled off the grid shows as before.

#include "ShownGrid.h"

namespace MGridsTest {
namespace {

TEST(Overlay, ToggledLineInvertsItsPixelsUntilToggledAgain) {
  ShownGrid Shown;
  Shown.Grid->SetDrawingStyle(MGrids::gdsClassic);
  const QImage Before = Shown.Shot();
  const Platform::TOverlayLine Line{{100, 0}, {100, 150}, 5, Platform::psSolid};

  Shown.Grid->ToggleOverlayLine(Line);
  const QImage Shown1 = Shown.Shot();
  // Width 5 centred on x = 100: columns 98 .. 102, rows 0 .. 149.
  for (int X = 96; X <= 104; ++X) {
    const bool Inside = X >= 98 && X <= 102;
    EXPECT_EQ(Shown1.pixel(X, 40), Inside ? (Before.pixel(X, 40) ^ 0x00FFFFFF) : Before.pixel(X, 40)) << X;
  }
  EXPECT_EQ(Shown1.pixel(100, 150), Before.pixel(100, 150));

  Shown.Grid->ToggleOverlayLine(Line);
  EXPECT_TRUE(Shown.Grid->OverlayLines().empty());
  EXPECT_EQ(Shown.Shot(), Before);
}

}  // namespace
}  // namespace MGridsTest
