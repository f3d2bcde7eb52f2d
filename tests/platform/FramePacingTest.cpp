// The pacer that keeps immediate repaints to one a frame, on the test's own
// tick count.

#include "platform/Clock.h"
#include "platform/FramePacing.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class FramePacing : public testing::Test {
 protected:
  FramePacing() {
    Platform::SetTickCountSource([this] { return Now; });
  }
  ~FramePacing() override { Platform::SetTickCountSource({}); }

  quint32 Now = 5000;
  Platform::TFramePacer Pacer;
};

TEST_F(FramePacing, TheFirstPaintIsDueAndTheNextOneAFrameLater) {
  EXPECT_TRUE(Pacer.PaintDue(16));
  Pacer.Painted();
  EXPECT_FALSE(Pacer.PaintDue(16));
  Now += 15;
  EXPECT_FALSE(Pacer.PaintDue(16));
  Now += 1;
  EXPECT_TRUE(Pacer.PaintDue(16));
}

TEST_F(FramePacing, AFrameStillEndsWhenTheTickCountWrapsAround) {
  Now = std::numeric_limits<quint32>::max() - 5;
  Pacer.Painted();
  Now += 10;  // wraps to 4
  EXPECT_FALSE(Pacer.PaintDue(16));
  Now += 6;
  EXPECT_TRUE(Pacer.PaintDue(16));
}

}  // namespace
