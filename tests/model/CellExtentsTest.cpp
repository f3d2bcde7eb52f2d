// Reading and writing column widths and row heights: the default sizes, the
// table that only a single write creates, and the table following the count.

#include "ExtentValues.h"
#include "GridAxis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace MGrids;
using namespace MGridsTest;

// Each test runs once per axis. Axis wraps a fresh five-line grid, so every expected vector below
// has five entries unless the count is changed.
class CellExtentsTest : public testing::TestWithParam<TGridAxis> {
 protected:
  AxisGrid Axis{GetParam()};
};

// Reading index Count(), one past the last line, still gives the default rather than an error. A
// new grid has no table at all.
TEST_P(CellExtentsTest, NewGridHasDefaultSizesAndNoTable) {
  const int Default = GetParam().InitialDefaultSize;
  EXPECT_EQ(Axis.DefaultSize(), Default);
  EXPECT_EQ(Axis.AllSizes(), std::vector<int>(5, Default));
  EXPECT_EQ(Axis.Size(Axis.Count()), Default) << "reading one past the last line";
  EXPECT_FALSE(Axis.Sizes().Present());
}

// Any successful SetSize creates the table, filled with the default for every line, even when the
// value written equals the default.
TEST_P(CellExtentsTest, WritingAnUnchangedSizeStillCreatesTheTable) {
  const int Default = Axis.DefaultSize();
  Axis.SetSize(2, Default);
  EXPECT_EQ(EntriesOf(Axis.Sizes()), std::vector<int>(5, Default));
}

TEST_P(CellExtentsTest, WritingChangesOnlyThatLine) {
  const int D = Axis.DefaultSize();
  Axis.SetSize(1, 80);
  Axis.SetSize(4, 7);
  EXPECT_EQ(Axis.AllSizes(), (std::vector<int>{D, 80, D, D, 7}));
  EXPECT_EQ(Axis.Size(5), D) << "reading past the table";
}

// Each out-of-range write raises SIndexOutOfRange, yet the table it created stays present with
// every entry at the default. This shows the table is created before the index is checked.
TEST_P(CellExtentsTest, WritingOutsideTheLinesRaisesButKeepsTheNewTable) {
  const int D = Axis.DefaultSize();
  for (int Index : {5, 6, -1}) {
    EXPECT_EQ(GridErrorOf([&] { Axis.SetSize(Index, 10); }), SIndexOutOfRange) << Index;
    EXPECT_EQ(EntriesOf(Axis.Sizes()), std::vector<int>(5, D)) << Index;
  }
}

// Changing the default drops the whole table, so the earlier 80 is lost and every line reads 50.
TEST_P(CellExtentsTest, NewDefaultSizeDropsIndividualSizes) {
  Axis.SetSize(1, 80);
  Axis.SetDefaultSize(50);
  EXPECT_FALSE(Axis.Sizes().Present());
  EXPECT_EQ(Axis.AllSizes(), std::vector<int>(5, 50));
}

// Growing appends defaults and shrinking cuts from the end. The 7 at index 4 is cut when the count
// goes to 3, and growing to 4 adds D there, not 7.
TEST_P(CellExtentsTest, CountChangesKeepTheTableInStep) {
  const int D = Axis.DefaultSize();
  Axis.SetSize(1, 80);
  Axis.SetSize(4, 7);
  Axis.SetCount(7);
  EXPECT_EQ(EntriesOf(Axis.Sizes()), (std::vector<int>{D, 80, D, D, 7, D, D}));
  Axis.SetCount(3);
  EXPECT_EQ(EntriesOf(Axis.Sizes()), (std::vector<int>{D, 80, D}));
  Axis.SetCount(4);
  EXPECT_EQ(EntriesOf(Axis.Sizes()), (std::vector<int>{D, 80, D, D})) << "a dropped size does not come back";
}

// Without an earlier write, count changes leave the table absent.
TEST_P(CellExtentsTest, CountChangesNeverCreateATable) {
  Axis.SetCount(8);
  Axis.SetCount(2);
  EXPECT_FALSE(Axis.Sizes().Present());
}

// Lines added by SetCount take the default in force at that moment (40), not the starting one.
TEST_P(CellExtentsTest, NewCountUsesTheDefaultOfThatMoment) {
  Axis.SetDefaultSize(40);
  Axis.SetSize(0, 30);
  Axis.SetCount(6);
  EXPECT_EQ(EntriesOf(Axis.Sizes()), (std::vector<int>{30, 40, 40, 40, 40, 40}));
}

// AxisName turns each instantiation's name into the axis name, Columns or Rows.
INSTANTIATE_TEST_SUITE_P(Axes, CellExtentsTest, testing::Values(ColumnAxis, RowAxis), AxisName);

// With no tab-stop table every column counts as a stop. SetExtentCount builds one filled with 1,
// column 3 is set to 0, and growing to seven columns appends 1s, so the new column 6 is a stop.
TEST(TabStopsTest, EveryColumnIsATabStopAndAPresentTableFollowsTheColumnCount) {
  TestGrid Grid;
  for (int Col = 0; Col < Grid.ColCount(); ++Col) EXPECT_TRUE(Grid.IsTabStop(Col)) << Col;
  Grid.SetColWidths(0, 10);
  EXPECT_FALSE(Grid.FTabStops.Present()) << "only tab stops create their table";

  SetExtentCount(Grid.FTabStops, Grid.ColCount(), 1);
  Grid.FTabStops.Set(3, 0);
  Grid.SetColCount(7);
  EXPECT_EQ(EntriesOf(Grid.FTabStops), (std::vector<int>{1, 1, 1, 0, 1, 1, 1}));
  EXPECT_FALSE(Grid.IsTabStop(3));
  EXPECT_TRUE(Grid.IsTabStop(6));
}

// Records the notifications around a size change, with the size the grid
// reports at that moment.
class NotifyingGrid : public TestGrid {
 public:
  // One recorded notification. SizeNow is the width the grid reports during the call, which shows
  // whether the new value has been stored yet.
  struct TCall {
    std::string What;
    int Index;
    int OldSize;
    int NewSize;
    int SizeNow;
    friend bool operator==(const TCall&, const TCall&) = default;
  };
  std::vector<TCall> Calls;

 protected:
  void ColWidthChanging(int Index, int OldSize, int NewSize) override {
    Calls.push_back({"changing", Index, OldSize, NewSize, ColWidths(Index)});
  }
  // The changed notification records column 1's width because the test below writes column 1; the
  // other fields are fixed placeholders.
  void DoColWidthsChanged() override { Calls.push_back({"changed", -1, 0, 0, ColWidths(1)}); }
};

// Lets gtest print a recorded call readably when the Calls comparison fails.
void PrintTo(const NotifyingGrid::TCall& C, std::ostream* Out) {
  *Out << C.What << "(" << C.Index << ", " << C.OldSize << " -> " << C.NewSize << ", now " << C.SizeNow
       << ")";
}

// 64 is the default column width. "changing" still sees 64 and "changed" sees 80, so the store
// happens between them. A new default width sends only "changed".
TEST(SizeNotificationsTest, ChangingComesBeforeTheStoreAndChangedAfterIt) {
  NotifyingGrid Grid;
  Grid.SetColWidths(1, 80);
  using TCall = NotifyingGrid::TCall;
  EXPECT_EQ(Grid.Calls, (std::vector<TCall>{{"changing", 1, 64, 80, 64}, {"changed", -1, 0, 0, 80}}));

  Grid.Calls.clear();
  Grid.SetColWidths(1, 80);
  EXPECT_TRUE(Grid.Calls.empty()) << "an unchanged size notifies nobody";

  Grid.SetDefaultColWidth(50);
  EXPECT_EQ(Grid.Calls, (std::vector<TCall>{{"changed", -1, 0, 0, 50}}));
}

}  // namespace
