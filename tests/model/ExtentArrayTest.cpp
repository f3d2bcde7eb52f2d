// Growing, shrinking, moving and comparing size tables, including the errors
// that must leave a table untouched.

#include "ExtentValues.h"
#include "TestGrid.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace MGrids;
using MGridsTest::EntriesOf;
using MGridsTest::GridErrorOf;
using MGridsTest::MakeExtents;

// Any value unlike the entries 1, 2, 3 would do. It makes reset and appended entries stand out in
// the expectations.
constexpr int D = 9;  // the default entry of every case below

// One ResizeExtents case. Error is compared with GridErrorOf's result, which is the empty string
// when nothing is raised.
struct TResizeCase {
  std::vector<int> Before;
  int Index;
  int Amount;
  std::vector<int> After;  // equal to Before when an error is expected
  std::string Error;
};

// Names the case in gtest output by its table, index and amount.
void PrintTo(const TResizeCase& C, std::ostream* Out) {
  *Out << testing::PrintToString(C.Before) << " at " << C.Index << " by " << C.Amount;
}

class ResizeExtentsTest : public testing::TestWithParam<TResizeCase> {};

// Checks the entries and whether the table is present. An empty result must mean an absent table.
// For example, {1,2,3} at 1 by +1 gives four entries, and everything from index 1 on becomes D:
// {1,D,D,D}.
TEST_P(ResizeExtentsTest, ResetsEveryEntryFromIndexOnOrRaisesWithoutChange) {
  const TResizeCase& C = GetParam();
  TExtentArray Extents = MakeExtents(C.Before);
  EXPECT_EQ(GridErrorOf([&] { ResizeExtents(Extents, C.Index, C.Amount, D); }), C.Error);
  EXPECT_EQ(EntriesOf(Extents), C.After);
  EXPECT_EQ(Extents.Present(), !C.After.empty());
}

// Removing shrinks the count, and entries from Index on are reset only while Index is below the
// new count. So {1,2,3} at 1 by -1 gives {1,D}, while at 3 by -1 it gives {1,2}.
INSTANTIATE_TEST_SUITE_P(
    Changes, ResizeExtentsTest,
    testing::Values(TResizeCase{{1, 2, 3}, 1, +1, {1, D, D, D}, ""},
                    TResizeCase{{1, 2, 3}, 1, -1, {1, D}, ""},
                    TResizeCase{{1, 2, 3}, 3, +2, {1, 2, 3, D, D}, ""},
                    TResizeCase{{1, 2, 3}, 0, +1, {D, D, D, D}, ""},
                    // Removing from the end: the index lies beyond the new count,
                    // so no entry is reset.
                    TResizeCase{{1, 2, 3}, 3, -1, {1, 2}, ""}, TResizeCase{{1, 2, 3}, 2, -2, {1}, ""},
                    TResizeCase{{1, 2, 3}, 3, -3, {}, ""}, TResizeCase{{1, 2, 3}, 0, -3, {}, ""},
                    TResizeCase{{}, 0, +3, {D, D, D}, ""},
                    // Amount 0 changes nothing and checks nothing.
                    TResizeCase{{}, 0, 0, {}, ""}, TResizeCase{{1, 2, 3}, 7, 0, {1, 2, 3}, ""}));

// Index must lie in 0..Count, so 4 fails for three entries. Removing more than Count raises
// STooManyDeleted. Reaching MaxExtentCount in total raises SGridTooLarge, and so does adding
// INT_MAX, which must not wrap into a valid count. Every failure leaves the table as it was.
INSTANTIATE_TEST_SUITE_P(
    Errors, ResizeExtentsTest,
    testing::Values(TResizeCase{{1, 2, 3}, 4, +1, {1, 2, 3}, SIndexOutOfRange},
                    TResizeCase{{1, 2, 3}, -1, +1, {1, 2, 3}, SIndexOutOfRange},
                    TResizeCase{{}, 1, +1, {}, SIndexOutOfRange},
                    // The index is checked before the count.
                    TResizeCase{{1, 2, 3}, 5, -10, {1, 2, 3}, SIndexOutOfRange},
                    TResizeCase{{1, 2, 3}, 1, -4, {1, 2, 3}, STooManyDeleted},
                    TResizeCase{{}, 0, -1, {}, STooManyDeleted},
                    TResizeCase{{}, 0, MaxExtentCount, {}, SGridTooLarge},
                    TResizeCase{{1, 2, 3}, 3, MaxExtentCount - 3, {1, 2, 3}, SGridTooLarge},
                    TResizeCase{{1, 2, 3}, 0, std::numeric_limits<int>::max(), {1, 2, 3}, SGridTooLarge}));

// One SetExtentCount case: the new count, the entries expected after, and the expected error, with
// empty meaning none.
struct TCountCase {
  std::vector<int> Before;
  int NewCount;
  std::vector<int> After;
  std::string Error;
};

void PrintTo(const TCountCase& C, std::ostream* Out) {
  *Out << testing::PrintToString(C.Before) << " to " << C.NewCount;
}

class SetExtentCountTest : public testing::TestWithParam<TCountCase> {};

// SetExtentCount keeps the leading entries and pads with D or cuts from the end. A negative count
// raises STooManyDeleted and a count of MaxExtentCount raises SGridTooLarge, both leaving the
// entries unchanged.
TEST_P(SetExtentCountTest, AppendsDefaultsOrCutsAtTheEnd) {
  const TCountCase& C = GetParam();
  TExtentArray Extents = MakeExtents(C.Before);
  EXPECT_EQ(GridErrorOf([&] { SetExtentCount(Extents, C.NewCount, D); }), C.Error);
  EXPECT_EQ(EntriesOf(Extents), C.After);
}

INSTANTIATE_TEST_SUITE_P(Counts, SetExtentCountTest,
                         testing::Values(TCountCase{{1, 2, 3}, 5, {1, 2, 3, D, D}, ""},
                                         TCountCase{{1, 2, 3}, 2, {1, 2}, ""},
                                         TCountCase{{1, 2, 3}, 3, {1, 2, 3}, ""},
                                         TCountCase{{1, 2, 3}, 0, {}, ""},
                                         TCountCase{{}, 4, {D, D, D, D}, ""}, TCountCase{{}, 0, {}, ""},
                                         TCountCase{{1, 2, 3}, -1, {1, 2, 3}, STooManyDeleted},
                                         TCountCase{{1, 2, 3}, MaxExtentCount, {1, 2, 3}, SGridTooLarge}));

struct TMoveCase {
  std::vector<int> Before;
  int From;  // element positions: line index + 1
  int To;
  std::vector<int> After;
};

void PrintTo(const TMoveCase& C, std::ostream* Out) {
  *Out << testing::PrintToString(C.Before) << " from " << C.From << " to " << C.To;
}

class MoveExtentEntryTest : public testing::TestWithParam<TMoveCase> {};

// The entry at From is taken out and put back at To, and the rest shift. For example, 2 to 4 in
// {1,2,3,4,5} gives {1,3,4,2,5}. Positions outside 1..Count change nothing.
TEST_P(MoveExtentEntryTest, MovesOneEntryAndKeepsTheOthersInOrder) {
  const TMoveCase& C = GetParam();
  TExtentArray Extents = MakeExtents(C.Before);
  MoveExtentEntry(Extents, C.From, C.To);
  EXPECT_EQ(EntriesOf(Extents), C.After);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveExtentEntryTest,
                         testing::Values(TMoveCase{{1, 2, 3, 4, 5}, 2, 4, {1, 3, 4, 2, 5}},
                                         TMoveCase{{1, 2, 3, 4, 5}, 4, 2, {1, 4, 2, 3, 5}},
                                         TMoveCase{{1, 2, 3, 4, 5}, 1, 5, {2, 3, 4, 5, 1}},
                                         TMoveCase{{1, 2, 3, 4, 5}, 5, 1, {5, 1, 2, 3, 4}},
                                         TMoveCase{{1, 2, 3, 4, 5}, 3, 3, {1, 2, 3, 4, 5}},
                                         TMoveCase{{}, 1, 2, {}},
                                         // Positions outside the table carry no line.
                                         TMoveCase{{1, 2, 3}, 0, 2, {1, 2, 3}},
                                         TMoveCase{{1, 2, 3}, 4, 1, {1, 2, 3}}));

struct TSameCase {
  std::vector<int> A;
  std::vector<int> B;
  bool Same;
};

void PrintTo(const TSameCase& C, std::ostream* Out) {
  *Out << testing::PrintToString(C.A) << " and " << testing::PrintToString(C.B);
}

class SameExtentsTest : public testing::TestWithParam<TSameCase> {};

// Each pair is compared in both orders, so the result must not depend on which side is absent or
// shorter.
TEST_P(SameExtentsTest, NeedsTheSameCountAndEntriesOrBothAbsent) {
  const TSameCase& C = GetParam();
  EXPECT_EQ(SameExtents(MakeExtents(C.A), MakeExtents(C.B)), C.Same);
  EXPECT_EQ(SameExtents(MakeExtents(C.B), MakeExtents(C.A)), C.Same);
}

// An absent table differs from one holding {64}, even though 64 is the default column width
// elsewhere.
INSTANTIATE_TEST_SUITE_P(Pairs, SameExtentsTest,
                         testing::Values(TSameCase{{}, {}, true}, TSameCase{{}, {64}, false},
                                         TSameCase{{1, 2}, {1, 2}, true}, TSameCase{{1, 2}, {1, 3}, false},
                                         TSameCase{{1, 2}, {1, 2, 3}, false}));

}  // namespace
