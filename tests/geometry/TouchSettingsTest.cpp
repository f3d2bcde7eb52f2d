// The grid's touch defaults and when they are written to a stream.

#include <MGrids.h>

#include <gtest/gtest.h>

using namespace MGrids;
using namespace Platform;

namespace {

TEST(TouchSettings, AGridPansByDefaultAndStoresOnlyChangedSettings) {
  TMDrawGrid Grid;
  // Reading the values through a TCustomControl reference checks the grid's defaults as the
  // base-class interface reports them, not only through the grid's own type.
  TCustomControl& Control = Grid;
  EXPECT_EQ(Control.InteractiveGestures(), (TInteractiveGestures{igPan, igPressAndTap}));
  EXPECT_EQ(Control.InteractiveGestureOptions(),
            (TInteractiveGestureOptions{igoPanSingleFingerHorizontal, igoPanSingleFingerVertical,
                                        igoPanInertia, igoPanGutter, igoParentPassthrough}));
  // Both settings still equal the grid's defaults, so neither is written to a stream.
  EXPECT_FALSE(Control.IsTouchPropertyStored(tpInteractiveGestures));
  EXPECT_FALSE(Control.IsTouchPropertyStored(tpInteractiveGestureOptions));

  // {igPan} drops igPressAndTap from the default set, so the value differs and is now stored.
  Control.SetInteractiveGestures({igPan});
  EXPECT_TRUE(Control.IsTouchPropertyStored(tpInteractiveGestures));
  Control.SetInteractiveGestureOptions({igoPanInertia});
  EXPECT_TRUE(Control.IsTouchPropertyStored(tpInteractiveGestureOptions));
}

// A plain control starts with an empty gesture set, so any non-empty set differs from its default
// and is stored.
TEST(TouchSettings, APlainControlTakesNoGesturesAndStoresThemOnceSet) {
  TCustomControl Control;
  EXPECT_TRUE(Control.InteractiveGestures().IsEmpty());
  EXPECT_FALSE(Control.IsTouchPropertyStored(tpInteractiveGestures));
  Control.SetInteractiveGestures({igPan});
  EXPECT_TRUE(Control.IsTouchPropertyStored(tpInteractiveGestures));
}

}  // namespace
