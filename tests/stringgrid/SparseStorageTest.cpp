// The sectioned pointer array and the sparse list on top of it: allocation on
// demand, the high bound, the read cache, list shifting and index errors, and
// a randomized comparison of the list with a plain vector.

#include "SparseTestSupport.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <random>
#include <vector>

using MGrids::SPALarge;
using MGrids::SPASmall;
using MGrids::TSPAQuantum;
using MGrids::TSparseList;
using Platform::EListError;
using SparseTest::QuantumName;
using SparseTest::TListProbe;
using SparseTest::TProbeArray;

namespace {

// The tests only compare these addresses and never read through them, so P(K) is just a distinct,
// recognisable non-nil item; K must stay below the pool's 32 entries.
std::array<int, 32> Pool{};
void* P(int K) { return &Pool[static_cast<std::size_t>(K)]; }

// --- TSparsePointerArray ---

class SparseArrayTest : public testing::TestWithParam<TSPAQuantum> {};

// A fresh array reads nil everywhere, negative indexes and INT_MAX included, and ForAll visits
// nothing, so it returns 0 although the callback would return 1.
TEST_P(SparseArrayTest, NewArrayReadsNilAndAllocatesNothing) {
  TProbeArray Array(GetParam());
  EXPECT_EQ(Array.HighBound(), -1);
  for (int Index : {0, 1, 5000, INT_MAX, -1, INT_MIN}) EXPECT_EQ(Array.ValueAt(Index), nullptr) << Index;
  EXPECT_EQ(Array.DirectorySize(), 0u);
  EXPECT_EQ(Array.ForAll([](int, void*) { return 1; }), 0);
}

TEST_P(SparseArrayTest, SectionsAreAllocatedOnlyWhereWrittenAndDirectoryGrowsExactly) {
  TProbeArray Array(GetParam());
  const int Size = Array.SectionSize();
  EXPECT_EQ(Size, GetParam() == SPASmall ? 16 : 256);

  // Index 5 * Size + 3 lies in section 5 (83 / 16 = 5 with small sections), so the directory grows
  // to exactly six entries while only section 5 gets storage.
  Array.StoreAt(5 * Size + 3, P(0));
  EXPECT_EQ(Array.DirectorySize(), 6u);
  for (std::size_t Section = 0; Section < 5; ++Section) EXPECT_FALSE(Array.SectionAllocated(Section));
  EXPECT_TRUE(Array.SectionAllocated(5));

  // Size is the first index of section 1, inside the existing directory, so the directory keeps
  // six entries; Size - 1 is the last slot of unallocated section 0 and reads nil.
  Array.StoreAt(Size, P(1));
  EXPECT_EQ(Array.DirectorySize(), 6u);
  EXPECT_TRUE(Array.SectionAllocated(1));
  EXPECT_EQ(Array.ValueAt(Size), P(1));
  EXPECT_EQ(Array.ValueAt(Size - 1), nullptr);
  EXPECT_EQ(Array.ValueAt(5 * Size + 3), P(0));
  EXPECT_EQ(Array.HighBound(), 5 * Size + 3);
}

TEST_P(SparseArrayTest, StoringNilIntoAnAbsentSlotAllocatesNothing) {
  TProbeArray Array(GetParam());
  Array.StoreAt(3, P(0));
  // A nil store at section 40 must neither grow the directory past the one entry that index 3
  // needs nor raise the high bound.
  Array.StoreAt(40 * Array.SectionSize(), nullptr);
  EXPECT_EQ(Array.DirectorySize(), 1u);
  EXPECT_EQ(Array.HighBound(), 3);
}

TEST_P(SparseArrayTest, ClearingTheHighestItemLowersTheHighBoundAndKeepsTheSections) {
  TProbeArray Array(GetParam());
  // Far = 3 * Size + 1 sits in section 3, above both 2 and 40.
  const int Far = 3 * Array.SectionSize() + 1;
  for (int Index : {2, 40, Far}) Array.StoreAt(Index, P(0));
  Array.StoreAt(40, nullptr);
  EXPECT_EQ(Array.HighBound(), Far) << "clearing below the bound leaves it";

  // Clearing the highest item drops the bound to the next lower item, 2, and clearing that gives
  // -1; section 3 stays allocated because emptied sections are not freed.
  Array.StoreAt(Far, nullptr);
  EXPECT_EQ(Array.HighBound(), 2);
  Array.StoreAt(2, nullptr);
  EXPECT_EQ(Array.HighBound(), -1);
  EXPECT_TRUE(Array.SectionAllocated(3));
  EXPECT_EQ(Array.ForAll([](int, void*) { return 1; }), 0);
}

TEST_P(SparseArrayTest, IndexesFarApartNeverShareASlot) {
  // Section numbers past 65535 once wrapped around a 16-bit directory count.
  TProbeArray Array(GetParam());
  // Shift is the log2 of the section size, so K << Shift is the first index of section K.
  const int Shift = GetParam() == SPASmall ? 4 : 8;
  // Sections 65535, 65536 and 70000 lie across the 16-bit boundary, and (65536 << Shift) + 1
  // shares a section with 65536 << Shift but not a slot; 70000 << 8 is about 17.9 million, well
  // inside int.
  const std::vector<int> Indexes{0, 65535 << Shift, 65536 << Shift, (65536 << Shift) + 1, 70000 << Shift};
  for (std::size_t K = 0; K < Indexes.size(); ++K) Array.StoreAt(Indexes[K], P(static_cast<int>(K)));
  for (std::size_t K = 0; K < Indexes.size(); ++K)
    EXPECT_EQ(Array.ValueAt(Indexes[K]), P(static_cast<int>(K)));
  // The directory is sized to the highest section plus one, 70001.
  EXPECT_EQ(Array.DirectorySize(), static_cast<std::size_t>(70000 + 1));
  EXPECT_EQ(Array.HighBound(), 70000 << Shift);
}

TEST_P(SparseArrayTest, AFarSectionCostsOneChunkOfTheDirectory) {
  // A text at row 500,000 of a list made with small sections must not cost
  // a directory entry for every section before it.
  TProbeArray Array(GetParam());
  // Far lands in section 31250 for both quanta: 500,000 with small sections (500,000 / 16) and
  // 8,000,000 with large ones (8,000,000 / 256).
  const int Far = 500'000 * Array.SectionSize() / 16;
  Array.StoreAt(3, P(0));
  Array.StoreAt(Far, P(1));
  EXPECT_EQ(Array.DirectorySize(), static_cast<std::size_t>(Far / Array.SectionSize()) + 1);
  // Two chunks: one holding section 0 for index 3, one holding section 31250.
  EXPECT_EQ(Array.DirectoryChunksMade(), 2u);
  std::vector<int> Visited;
  Array.ForAll([&](int Index, void*) { return Visited.push_back(Index), 0; });
  EXPECT_EQ(Visited, (std::vector<int>{3, Far}));
}

TEST(SparseArray, TheHighestIndexIsStoredAndVisited) {
  TProbeArray Array(SPALarge);
  // INT_MAX must be storable, and the walk in ForAll must reach it without overflowing when it
  // steps past the last slot.
  Array.StoreAt(INT_MAX, P(0));
  EXPECT_EQ(Array.ValueAt(INT_MAX), P(0));
  EXPECT_EQ(Array.HighBound(), INT_MAX);
  int Visited = -1;
  Array.ForAll([&](int Index, void*) { return Visited = Index, 0; });
  EXPECT_EQ(Visited, INT_MAX);
}

TEST_P(SparseArrayTest, NegativeIndexesAreRefusedForWritesAndReadAsNil) {
  TProbeArray Array(GetParam());
  EXPECT_THROW(Array.SlotAt(-1), EListError);
  EXPECT_THROW(Array.StoreAt(INT_MIN, P(0)), EListError);
  // A nil store at a negative index is not refused, unlike SlotAt and a non-nil store, and like
  // any nil store into an absent slot it allocates nothing.
  Array.StoreAt(-7, nullptr);
  EXPECT_EQ(Array.DirectorySize(), 0u);
  EXPECT_EQ(Array.HighBound(), -1);
}

TEST_P(SparseArrayTest, ReadsAfterAWriteSeeTheWrite) {
  TProbeArray Array(GetParam());
  EXPECT_EQ(Array.ValueAt(5), nullptr);  // the miss is cached
  Array.StoreAt(5, P(0));
  EXPECT_EQ(Array.ValueAt(5), P(0));
  *Array.SlotAt(5) = P(1);
  EXPECT_EQ(Array.ValueAt(-1), nullptr) << "an emptied cache must not answer for index -1";
  EXPECT_EQ(Array.ValueAt(5), P(1));
  Array.StoreAt(5, nullptr);
  EXPECT_EQ(Array.ValueAt(5), nullptr);
}

TEST_P(SparseArrayTest, ForAllVisitsInAscendingOrderAndStopsAtTheFirstNonZeroResult) {
  TProbeArray Array(GetParam());
  const int Size = Array.SectionSize();
  const std::vector<int> Indexes{1, Size - 1, Size, 4 * Size + 2};
  // Storing in descending order shows that the ascending visit order comes from the array, not
  // from the order of stores; Size - 1 and Size are the last slot of section 0 and the first of
  // section 1.
  for (auto It = Indexes.rbegin(); It != Indexes.rend(); ++It) Array.StoreAt(*It, P(0));

  std::vector<int> Visited;
  EXPECT_EQ(Array.ForAll([&](int Index, void* Item) {
    EXPECT_EQ(Item, P(0));
    Visited.push_back(Index);
    return 0;
  }),
            0);
  EXPECT_EQ(Visited, Indexes);

  Visited.clear();
  EXPECT_EQ(Array.ForAll([&](int Index, void*) {
    Visited.push_back(Index);
    // The walk stops at the first non-zero callback result and ForAll returns that result, so 4 *
    // Size + 2 is never visited.
    return Index == Size ? 42 : 0;
  }),
            42);
  EXPECT_EQ(Visited, (std::vector<int>{1, Size - 1, Size}));
}

INSTANTIATE_TEST_SUITE_P(Quanta, SparseArrayTest, testing::Values(SPASmall, SPALarge), QuantumName);

// --- TSparseList ---

std::vector<void*> Items(const TSparseList& List) {
  std::vector<void*> Result;
  // Reading 0 .. Count - 1 through GetItem makes nil gaps show up as nullptr entries.
  for (int Index = 0; Index < List.Count(); ++Index) Result.push_back(List.GetItem(Index));
  return Result;
}

// A list holding P(0) .. P(N - 1).
void Fill(TSparseList& List, int N) {
  // Each insert lands at the current end, so P(K) ends at index K.
  for (int K = 0; K < N; ++K) List.Insert(K, P(K));
}

TEST(SparseList, InsertingBeyondTheEndLeavesANilGap) {
  TSparseList List(SPASmall);
  List.Insert(10, P(0));
  EXPECT_EQ(List.Count(), 11);
  for (int Index = 0; Index < 10; ++Index) EXPECT_EQ(List.GetItem(Index), nullptr);
  EXPECT_EQ(List.GetItem(10), P(0));
  EXPECT_EQ(List.GetItem(11), nullptr) << "reading past Count is no error";
}

TEST(SparseList, SetItemShrinksCountToOnePastTheLastItem) {
  TSparseList List(SPASmall);
  Fill(List, 3);
  // Insert keeps trailing nils in Count, while SetItem below trims Count to one past the last
  // non-nil item: 5 becomes 3, then nil at 2 gives 2.
  List.Insert(3, nullptr);
  List.Insert(4, nullptr);
  EXPECT_EQ(List.Count(), 5);
  List.SetItem(0, P(7));
  EXPECT_EQ(List.Count(), 3);
  List.SetItem(2, nullptr);
  EXPECT_EQ(List.Count(), 2);
}

TEST(SparseList, DeleteOutsideTheListChangesNothing) {
  TSparseList List(SPASmall);
  Fill(List, 3);
  // Delete ignores indexes outside [0, Count) instead of raising, unlike the operations in
  // RefusedIndexesRaiseAndChangeNothing.
  for (int Index : {-1, 3, INT_MIN, INT_MAX}) EXPECT_NO_THROW(List.Delete(Index));
  EXPECT_EQ(Items(List), (std::vector<void*>{P(0), P(1), P(2)}));
}

TEST(SparseList, MoveTakesTheItemOutAndInsertsItAtTheTarget) {
  TSparseList List(SPASmall);
  Fill(List, 5);
  List.Move(2, 2);
  EXPECT_EQ(Items(List), (std::vector<void*>{P(0), P(1), P(2), P(3), P(4)}));
  // Move deletes first and then inserts into the shortened list: [P1, P2, P3, P4] with P0 inserted
  // at 3 gives [P1, P2, P3, P0, P4].
  List.Move(0, 3);
  EXPECT_EQ(Items(List), (std::vector<void*>{P(1), P(2), P(3), P(0), P(4)}));
}

TEST(SparseList, ClearEmptiesTheList) {
  TSparseList List(SPASmall);
  Fill(List, 20);
  List.Clear();
  EXPECT_EQ(List.Count(), 0);
  EXPECT_EQ(List.GetItem(3), nullptr);
  EXPECT_EQ(TListProbe::ArrayOf(List).HighBound(), -1);
  // After Clear the list is reusable and Count follows the new item: index 17 gives 18.
  List.SetItem(17, P(1));
  EXPECT_EQ(List.Count(), 18);
}

TEST(SparseList, RefusedIndexesRaiseAndChangeNothing) {
  const struct {
    const char* Operation;
    std::function<void(TSparseList&)> Run;
    int ReportedIndex;
  } Cases[] = {
      {"GetItem(-1)", [](TSparseList& L) { L.GetItem(-1); }, -1},
      {"SetItem(-2)", [](TSparseList& L) { L.SetItem(-2, P(5)); }, -2},
      {"Insert(-3)", [](TSparseList& L) { L.Insert(-3, P(5)); }, -3},
      {"Exchange(-4, 0)", [](TSparseList& L) { L.Exchange(-4, 0); }, -4},
      {"Exchange(0, -5)", [](TSparseList& L) { L.Exchange(0, -5); }, -5},
      {"Move(-6, 0)", [](TSparseList& L) { L.Move(-6, 0); }, -6},
      {"Move(0, -7)", [](TSparseList& L) { L.Move(0, -7); }, -7},
      // Count is a 32-bit value: an item at INT_MAX could not be counted.
      {"SetItem(INT_MAX)", [](TSparseList& L) { L.SetItem(INT_MAX, P(5)); }, INT_MAX},
      {"Insert(INT_MAX)", [](TSparseList& L) { L.Insert(INT_MAX, P(5)); }, INT_MAX},
      {"Exchange(0, INT_MAX)", [](TSparseList& L) { L.Exchange(0, INT_MAX); }, INT_MAX},
      {"Move(0, INT_MAX)", [](TSparseList& L) { L.Move(0, INT_MAX); }, INT_MAX},
  };
  // Each case runs on a fresh three-item list; the message must name the offending argument, the
  // second one for Exchange(0, -5), and the items must be untouched.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Operation);
    TSparseList List(SPASmall);
    Fill(List, 3);
    try {
      Case.Run(List);
      // Reached only when Run returns without throwing.
      ADD_FAILURE() << "no EListError";
    } catch (const EListError& Error) {
      EXPECT_EQ(Error.Message(), QStringLiteral("List index out of bounds (%1)").arg(Case.ReportedIndex));
    }
    EXPECT_EQ(Items(List), (std::vector<void*>{P(0), P(1), P(2)}));
  }
}

// --- TSparseList against a plain vector ---

// The list's behaviour in plain terms: the vector's size is Count and every
// slot past it reads nil.
class TReferenceList {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  int HighBound() const {
    for (int Index = Count() - 1; Index >= 0; --Index)
      if (FItems[static_cast<std::size_t>(Index)]) return Index;
    return -1;
  }
  // Callers pass only non-negative indexes: refused steps never reach the reference, and Move
  // returns before reading when both indexes are equal.
  void* GetItem(int Index) const {
    return Index < Count() ? FItems[static_cast<std::size_t>(Index)] : nullptr;
  }
  // Grows to fit, writes, then trims trailing nils back to HighBound + 1, mirroring the list's
  // shrinking Count.
  void SetItem(int Index, void* Item) {
    if (Index >= Count()) FItems.resize(static_cast<std::size_t>(Index) + 1);
    FItems[static_cast<std::size_t>(Index)] = Item;
    FItems.resize(static_cast<std::size_t>(HighBound() + 1));
  }
  void Insert(int Index, void* Item) {
    // Pads with nils up to Index and never trims, so an inserted trailing nil still counts.
    if (Index > Count()) FItems.resize(static_cast<std::size_t>(Index));
    FItems.insert(FItems.begin() + Index, Item);
  }
  void Delete(int Index) {
    if (Index >= 0 && Index < Count()) FItems.erase(FItems.begin() + Index);
  }
  void Exchange(int Index1, int Index2) {
    // Both items are read before either write, because each SetItem may trim the vector.
    void* Item1 = GetItem(Index1);
    void* Item2 = GetItem(Index2);
    SetItem(Index1, Item2);
    SetItem(Index2, Item1);
  }
  void Move(int CurIndex, int NewIndex) {
    // Equal indexes are a no-op even when negative, which Refused matches.
    if (CurIndex == NewIndex) return;
    void* Item = GetItem(CurIndex);
    Delete(CurIndex);
    Insert(NewIndex, Item);
  }
  void Clear() { FItems.clear(); }

 private:
  std::vector<void*> FItems;
};

// The first five enumerators are drawn by Random() % 5 and Clear separately; Describe's name table
// follows this order.
enum class TOperation { Insert, Delete, SetItem, Exchange, Move, Clear };

struct TStep {
  TOperation Operation;
  int A;
  int B;
  void* Item;
};

// One template drives the sparse list and the reference with the same step.
template <typename TList>
void Apply(TList& List, const TStep& Step) {
  switch (Step.Operation) {
    case TOperation::Insert:
      return List.Insert(Step.A, Step.Item);
    case TOperation::Delete:
      return List.Delete(Step.A);
    case TOperation::SetItem:
      return List.SetItem(Step.A, Step.Item);
    case TOperation::Exchange:
      return List.Exchange(Step.A, Step.B);
    case TOperation::Move:
      return List.Move(Step.A, Step.B);
    case TOperation::Clear:
      return List.Clear();
  }
}

// Mirrors which steps the list raises EListError for; indexes here never exceed Highest, so the
// INT_MAX refusals do not arise.
bool Refused(const TStep& Step) {
  switch (Step.Operation) {
    case TOperation::Insert:
    case TOperation::SetItem:
      return Step.A < 0;
    case TOperation::Exchange:
      return Step.A < 0 || Step.B < 0;
    case TOperation::Move:
      return Step.A != Step.B && (Step.A < 0 || Step.B < 0);
    case TOperation::Delete:
    case TOperation::Clear:
      return false;
  }
  return false;
}

std::string Describe(const TStep& Step) {
  static const char* const Names[] = {"Insert", "Delete", "SetItem", "Exchange", "Move", "Clear"};
  return std::string(Names[static_cast<int>(Step.Operation)]) + "(" + std::to_string(Step.A) + ", " +
         std::to_string(Step.B) + ", " + (Step.Item ? "item" : "nil") + ")";
}

class SparseListRandomTest : public testing::TestWithParam<TSPAQuantum> {};

TEST_P(SparseListRandomTest, BehavesLikeAPlainVector) {
  // Indexes run from -2 past the second section, so shifts cross section
  // borders and inserts land beyond the end.
  const int SectionSize = TProbeArray(GetParam()).SectionSize();
  // Highest is 32 with small sections and 392 with large ones, one and a half sections plus eight.
  const int Highest = SectionSize + SectionSize / 2 + 8;
  // Each seed fixes the whole run, so the traced seed and step reproduce a failure.
  for (unsigned Seed = 1; Seed <= 150; ++Seed) {
    std::mt19937 Random(Seed);
    auto Index = [&] { return std::uniform_int_distribution<int>(-2, Highest)(Random); };
    // About a quarter of the items are nil; the rest are drawn from the pool's 32 addresses.
    auto Item = [&] { return Random() % 4 == 0 ? nullptr : P(static_cast<int>(Random() % Pool.size())); };
    TSparseList List(GetParam());
    TReferenceList Reference;
    for (int StepNumber = 0; StepNumber < 120; ++StepNumber) {
      // About one step in 60 clears the list; the rest pick uniformly among the other five
      // operations.
      const auto Operation = Random() % 60 == 0 ? TOperation::Clear : static_cast<TOperation>(Random() % 5);
      const TStep Step{Operation, Index(), Index(), Item()};
      SCOPED_TRACE(testing::Message()
                   << "seed " << Seed << ", step " << StepNumber << ": " << Describe(Step));
      // A refused step touches only the list, so the comparison below also shows that the throw
      // changed nothing.
      if (Refused(Step)) {
        EXPECT_THROW(Apply(List, Step), EListError);
      } else {
        Apply(List, Step);
        Apply(Reference, Step);
      }
      ASSERT_EQ(List.Count(), Reference.Count());
      ASSERT_EQ(TListProbe::ArrayOf(List).HighBound(), Reference.HighBound());
      // At runs to Count inclusive, so the slot one past the end must read nil too.
      for (int At = 0; At <= Reference.Count(); ++At)
        ASSERT_EQ(List.GetItem(At), Reference.GetItem(At)) << At;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Quanta, SparseListRandomTest, testing::Values(SPASmall, SPALarge), QuantumName);

}  // namespace
