// The run map against a plain vector doing the same changes: every value
// read back, and the runs kept in their one canonical form.

#include "formats/RunMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using MGrids::TRunMap;

// Random indexes are drawn below Span - 5, so every change and move stays inside the modelled
// indexes, and the model keeps its size Span.
constexpr int Span = 40;

// The model: the values of indexes 0 .. Span - 1; every index beyond holds 0.
using TModel = std::vector<int>;

// Checks every modelled value and an index far beyond them. It also counts the stored runs against
// the places where a nonzero value starts, which only holds if zero runs are never stored and
// equal neighbours are joined.
void ExpectSame(const TRunMap<int>& Map, const TModel& Model) {
  for (int Index = 0; Index < Span; ++Index) ASSERT_EQ(Map.At(Index), Model[Index]) << "at " << Index;
  EXPECT_EQ(Map.At(INT_MAX), 0);
  // Neighbouring runs differ, so the map holds a run exactly where the
  // value changes.
  int Runs = 0;
  Map.ForStoredRuns([&](int First, int Last, int Value) {
    ++Runs;
    // Zero is what an unstored index reads, so a stored run of zeros would break the canonical
    // form.
    EXPECT_NE(Value, 0);
    EXPECT_LE(First, Last);
  });
  int Changes = 0;
  // For a model 1,1,2,0,2 the starts are at 0, 2 and 4, so the map must hold exactly three runs.
  for (int Index = 0; Index < Span; ++Index)
    if (Model[Index] != 0 && (Index == 0 || Model[Index - 1] != Model[Index])) ++Changes;
  EXPECT_EQ(Runs, Changes);
}

// About a third of the steps are moves and the rest are transforms of random closed ranges, each
// checked against the vector after every step.
TEST(RunMap, RandomChangesAndMovesReadBackAsAVectorHoldsThem) {
  std::mt19937 Random(27);
  for (int Episode = 0; Episode < 200; ++Episode) {
    TRunMap<int> Map;
    TModel Model(Span, 0);
    for (int Step = 0; Step < 30; ++Step) {
      const int A = static_cast<int>(Random() % (Span - 5));
      const int B = static_cast<int>(Random() % (Span - 5));
      if (Random() % 3 == 0) {
        // MoveIndex(A, B) is mirrored as an erase at A and an insert at B, so values 5,6,7 with
        // MoveIndex(0, 2) read 6,7,5.
        Map.MoveIndex(A, B);
        const int Moved = Model[A];
        Model.erase(Model.begin() + A);
        Model.insert(Model.begin() + B, Moved);
      } else {
        const int First = std::min(A, B);
        const int Last = std::max(A, B);
        // Values from a small set, so that runs meet and must join.
        const int Add = static_cast<int>(Random() % 3);
        // Add 0 clears the range, and otherwise values cycle through 0..3, so a value such as 3
        // plus 1 comes back to 0 and its run must disappear.
        const auto Change = [Add](int Old) { return Add == 0 ? 0 : (Old + Add) % 4; };
        Map.Transform(First, Last, Change);
        for (int Index = First; Index <= Last; ++Index) Model[Index] = Change(Model[Index]);
      }
      ASSERT_NO_FATAL_FAILURE(ExpectSame(Map, Model)) << "episode " << Episode << " step " << Step;
    }
  }
}

TEST(RunMap, AssignedValuesReadBackAsAVectorHoldsThem) {
  std::mt19937 Random(41);
  for (int Episode = 0; Episode < 200; ++Episode) {
    TRunMap<int> Map;
    TModel Model(Span, 0);
    for (int Step = 0; Step < 20; ++Step) {
      const int First = static_cast<int>(Random() % (Span - 5));
      // Count stays below Span - First so the values fit in the model; it may be 0, an assignment
      // of nothing.
      const int Count = static_cast<int>(Random() % (Span - First));
      std::vector<int> Values;
      // Runs of a few values, so that pieces join their neighbours and
      // the runs on either side.
      for (int I = 0; I < Count; ++I)
        Values.push_back(Random() % 2 == 0 ? (I > 0 ? Values.back() : 1) : static_cast<int>(Random() % 3));
      Map.Assign(First, Values);
      std::copy(Values.begin(), Values.end(), Model.begin() + First);
      ASSERT_NO_FATAL_FAILURE(ExpectSame(Map, Model)) << "episode " << Episode << " step " << Step;
    }
  }
  // Two values assigned from INT_MAX - 1 end exactly at INT_MAX, so the last index is reached
  // without computing past it.
  TRunMap<int> Last;
  Last.Assign(INT_MAX - 1, {2, 3});
  EXPECT_EQ(Last.At(INT_MAX - 2), 0);
  EXPECT_EQ(Last.At(INT_MAX - 1), 2);
  EXPECT_EQ(Last.At(INT_MAX), 3);
}

TEST(RunMap, EqualValuesMakeEqualMapsWhateverTheOrderOfChanges) {
  TRunMap<int> Whole;
  Whole.Transform(2, 9, [](int) { return 5; });
  TRunMap<int> Pieces;
  Pieces.Transform(6, 9, [](int) { return 5; });
  Pieces.Transform(0, 4, [](int) { return 5; });
  Pieces.Transform(5, 5, [](int) { return 5; });
  Pieces.Transform(0, 1, [](int) { return 0; });
  EXPECT_EQ(Whole, Pieces);
  Pieces.Transform(0, 20, [](int) { return 0; });
  EXPECT_TRUE(Pieces.Empty());
}

// Changes and moves that touch INT_MAX must neither overflow nor disturb values they do not move.
TEST(RunMap, TheLastIndexesTakeChangesAndMovesWithoutOverflow) {
  TRunMap<int> Map;
  Map.Transform(INT_MAX - 1, INT_MAX, [](int) { return 3; });
  EXPECT_EQ(Map.At(INT_MAX), 3);
  EXPECT_EQ(Map.At(INT_MAX - 2), 0);
  Map.MoveIndex(0, 5);
  EXPECT_EQ(Map.At(INT_MAX), 3);
  Map.Transform(0, 0, [](int) { return 7; });
  // Moving index 0 to INT_MAX - 2 shifts indexes 1..INT_MAX - 2 down by one, so 7 lands at INT_MAX
  // - 2 while INT_MAX - 1 keeps its 3.
  Map.MoveIndex(0, INT_MAX - 2);
  EXPECT_EQ(Map.At(0), 0);
  EXPECT_EQ(Map.At(INT_MAX - 3), 0);
  EXPECT_EQ(Map.At(INT_MAX - 2), 7);
  EXPECT_EQ(Map.At(INT_MAX - 1), 3);
  TRunMap<int> Last;
  Last.Transform(INT_MAX, INT_MAX, [](int) { return 4; });
  Last.MoveIndex(0, 1);
  EXPECT_EQ(Last.At(INT_MAX), 4);
  // Moving the last index to the front shifts every other index up by one, so the 0 that was at
  // INT_MAX - 1 now reads at INT_MAX.
  Last.MoveIndex(INT_MAX, 0);
  EXPECT_EQ(Last.At(0), 4);
  EXPECT_EQ(Last.At(INT_MAX), 0);
  Last.MoveIndex(0, INT_MAX);
  EXPECT_EQ(Last.At(0), 0);
  EXPECT_EQ(Last.At(INT_MAX), 4);
}

// The transform throws when it meets the 2 stored from index 5, partway through its range, and the
// map must still equal its copy taken before the call.
TEST(RunMap, AChangeThatThrowsLeavesTheMapAsItWas) {
  TRunMap<int> Map;
  Map.Transform(0, 9, [](int) { return 1; });
  Map.Transform(5, 9, [](int) { return 2; });
  const TRunMap<int> Before = Map;
  EXPECT_THROW(Map.Transform(3, 12,
                             [](int Old) {
                               if (Old == 2) throw std::runtime_error("refused");
                               return 9;
                             }),
               std::runtime_error);
  EXPECT_EQ(Map, Before);
}

}  // namespace
