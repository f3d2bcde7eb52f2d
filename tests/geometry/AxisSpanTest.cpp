// The pixel span of a run of lines on one axis: stored sizes are summed, the
// lines past them have the default size, and a run reaching the last index
// an int can hold is measured at once and exactly.

#include "mgrids/GridMetrics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

using namespace MGrids;

// Three lines of 5, 7 and 9 pixels stored, 10 by default, lines 1 wide.
class AxisSpan : public testing::Test {
 protected:
  void SetUp() override {
    SetExtentCount(Sizes, 3, 10);
    Sizes.Set(0, 5);
    Sizes.Set(1, 7);
    Sizes.Set(2, 9);
    Axis.LineWidth = 1;
    Axis.CellExtent = TExtentLookup(&Sizes, 3, 10);
  }

  TExtentArray Sizes;
  TAxisMetrics Axis;
};

TEST_F(AxisSpan, SumsStoredLinesAndTakesTheDefaultPastThem) {
  struct TCase {
    int First;
    int Last;
    std::int64_t Span;
  };
  const TCase Cases[] = {
      {0, 2, 6 + 8 + 10},
      {1, 1, 8},
      {2, 4, 10 + 11 + 11},
      {5, 6, 22},
      {-2, 0, 11 + 11 + 6},
      {3, 2, 0},
      {0, INT_MAX, 24 + (std::int64_t{INT_MAX} - 2) * 11},
      {INT_MAX, INT_MAX, 11},
  };
  for (const TCase& C : Cases) EXPECT_EQ(Axis.SpanOf(C.First, C.Last), C.Span) << C.First << ".." << C.Last;
}

TEST_F(AxisSpan, ADefaultSizeAxisIsOneProduct) {
  Axis.CellExtent = TExtentLookup(nullptr, 0, 10);
  EXPECT_EQ(Axis.SpanOf(0, INT_MAX), (std::int64_t{INT_MAX} + 1) * 11);
}

}  // namespace
