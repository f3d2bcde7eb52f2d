// The sparse string list: which writes keep an item and which make it absent,
// when OnChange fires, ownership of the items, and a randomized comparison
// with a plain vector of optional items.

#include "SparseTestSupport.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <vector>

using MGrids::SPALarge;
using MGrids::SPASmall;
using MGrids::TSPAQuantum;
using MGrids::TStringSparseList;
using MGrids::TStrItem;
using Platform::EListError;
using Platform::TObject;
using SparseTest::TListProbe;

namespace {

// Three distinct objects whose addresses serve as item objects; only their identity is compared.
// Obj(K) needs K in 0..2.
std::array<TObject, 3> Objects;
TObject* Obj(int K) { return &Objects[static_cast<std::size_t>(K)]; }

// Tells an absent item from a present one with empty text, which Get alone cannot: both read as an
// empty string.
bool Present(const TStringSparseList& List, int Index) { return List.List().GetItem(Index) != nullptr; }

TEST(StringSparseList, EmptyTextKeepsAnItemOnlyWhileItHoldsAnObject) {
  TStringSparseList List(SPASmall);
  List.Put(0, "a");
  List.Put(1, "b");
  List.PutObject(1, Obj(0));

  List.Put(0, "");
  EXPECT_FALSE(Present(List, 0));
  List.Put(1, "");
  ASSERT_TRUE(Present(List, 1));
  EXPECT_EQ(List.Get(1), "");
  EXPECT_EQ(List.GetObject(1), Obj(0));

  List.Insert(0, "");
  EXPECT_TRUE(Present(List, 0)) << "Insert always stores an item";
  List.PutObject(5, nullptr);
  EXPECT_FALSE(Present(List, 5));
  // The item from index 1 moved to 2 with the insert at 0, and a nil PutObject at 5 stored nothing
  // and did not extend the list, so Count is 3.
  EXPECT_EQ(List.Count(), 3);
}

// The item's address stays the same, so the object is set on the existing item and its text
// survives.
TEST(StringSparseList, PutObjectChangesAPresentItemInPlace) {
  TStringSparseList List(SPASmall);
  List.Put(2, "text");
  const void* Item = List.List().GetItem(2);
  List.PutObject(2, Obj(1));
  EXPECT_EQ(List.List().GetItem(2), Item);
  EXPECT_EQ(List.Get(2), "text");
  EXPECT_EQ(List.GetObject(2), Obj(1));
}

TEST(StringSparseList, NegativeIndexesRaiseAndChangeNothing) {
  // Each operation gets one negative index; Exchange and Move refuse even when only one of their
  // two indexes is negative.
  const std::function<void(TStringSparseList&)> Operations[] = {
      [](TStringSparseList& L) { L.Get(-1); },         [](TStringSparseList& L) { L.GetObject(-1); },
      [](TStringSparseList& L) { L.Put(-1, "x"); },    [](TStringSparseList& L) { L.PutObject(-1, Obj(0)); },
      [](TStringSparseList& L) { L.Insert(-1, "x"); }, [](TStringSparseList& L) { L.Delete(-1); },
      [](TStringSparseList& L) { L.Exchange(0, -1); }, [](TStringSparseList& L) { L.Move(-1, 0); },
  };
  for (std::size_t K = 0; K < std::size(Operations); ++K) {
    SCOPED_TRACE(K);
    TStringSparseList List(SPASmall);
    List.Put(0, "keep");
    int Changes = 0;
    // Must stay zero: a refused call may not notify, not even before it throws.
    List.SetOnChange([&](TObject*) { ++Changes; });
    EXPECT_THROW(Operations[K](List), EListError);
    EXPECT_EQ(List.Count(), 1);
    EXPECT_EQ(List.Get(0), "keep");
    EXPECT_EQ(Changes, 0);
  }
}

// Expected notifications, each starting from "a" at 0 and "b" with Obj(0) at 1. Writes that store
// nothing, such as a nil PutObject or a Delete past the end, still fire once, while Exchange fires
// none.
TEST(StringSparseList, OnChangeFiresOncePerChangeExceptForExchange) {
  const struct {
    const char* Operation;
    std::function<void(TStringSparseList&)> Run;
    int Changes;
  } Cases[] = {
      {"Put over a text", [](TStringSparseList& L) { L.Put(0, "x"); }, 1},
      {"Put an empty text", [](TStringSparseList& L) { L.Put(0, ""); }, 1},
      {"Put beyond the end", [](TStringSparseList& L) { L.Put(9, "x"); }, 1},
      {"PutObject on a present item", [](TStringSparseList& L) { L.PutObject(0, Obj(2)); }, 1},
      {"PutObject on an absent item", [](TStringSparseList& L) { L.PutObject(3, Obj(2)); }, 1},
      {"PutObject nil on an absent item", [](TStringSparseList& L) { L.PutObject(3, nullptr); }, 1},
      {"Insert", [](TStringSparseList& L) { L.Insert(1, "x"); }, 1},
      {"Delete a present item", [](TStringSparseList& L) { L.Delete(0); }, 1},
      {"Delete beyond the end", [](TStringSparseList& L) { L.Delete(9); }, 1},
      {"Clear", [](TStringSparseList& L) { L.Clear(); }, 1},
      {"InsertObject is Insert and PutObject", [](TStringSparseList& L) { L.InsertObject(0, "x", Obj(2)); },
       2},
      {"Exchange", [](TStringSparseList& L) { L.Exchange(0, 1); }, 0},
      {"reads",
       [](TStringSparseList& L) {
         L.Get(1);
         L.GetObject(1);
         L.IndexOf("b");
       },
       0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Operation);
    TStringSparseList List(SPASmall);
    List.Put(0, "a");
    List.Put(1, "b");
    List.PutObject(1, Obj(0));
    int Changes = 0;
    // The handler also checks that the list passes itself as the sender.
    List.SetOnChange([&](TObject* Sender) {
      EXPECT_EQ(Sender, &List);
      ++Changes;
    });
    Case.Run(List);
    EXPECT_EQ(Changes, Case.Changes);
  }
}

// Destruction clears the list and so fires OnChange once. An exception thrown by the handler at
// that point must not leave the destructor.
TEST(StringSparseList, DestructionClearsThroughOnChangeAndSurvivesAThrowingHandler) {
  int Changes = 0;
  {
    TStringSparseList List(SPASmall);
    List.Put(4, "x");
    List.SetOnChange([&](TObject*) { ++Changes; });
  }
  EXPECT_EQ(Changes, 1);

  auto List = std::make_unique<TStringSparseList>(SPASmall);
  List->Put(4, "x");
  List->SetOnChange([](TObject*) { throw Platform::Exception("handler failed"); });
  EXPECT_NO_THROW(List.reset());
}

// --- against a plain vector ---

// The string list in plain terms: the vector's size is Count; an empty
// optional is an absent item.
class TReferenceStrings {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  // The last index that holds an item, or -1 when none does.
  int HighBound() const {
    for (int Index = Count() - 1; Index >= 0; --Index)
      if (At(Index)) return Index;
    return -1;
  }
  // Indexes at or past Count read as one static empty optional, so reads never grow the vector.
  const std::optional<TStrItem>& At(int Index) const {
    static const std::optional<TStrItem> Absent;
    return Index < Count() ? FItems[static_cast<std::size_t>(Index)] : Absent;
  }
  QString Get(int Index) const { return At(Index) ? At(Index)->FString : QString(); }
  TObject* GetObject(int Index) const { return At(Index) ? At(Index)->FObject : nullptr; }

  // The existing object is kept. An empty text with no object makes the item absent; with an
  // object, the item stays and holds the empty text.
  void Put(int Index, const QString& S) {
    TObject* Object = GetObject(Index);
    Store(Index, S.isEmpty() && !Object ? std::nullopt : std::optional<TStrItem>({Object, S}));
  }
  // A present item gets the object in place. An absent one becomes an item with empty text only
  // for a non-null object; nil on an absent index changes nothing.
  void PutObject(int Index, TObject* AObject) {
    if (Index < Count() && FItems[static_cast<std::size_t>(Index)])
      FItems[static_cast<std::size_t>(Index)]->FObject = AObject;
    else if (AObject)
      Store(Index, TStrItem{AObject, QString()});
  }
  // Pads with absent items up to Index, then always inserts a present item. For example, with
  // Count 2, Insert(5, "x") grows the vector to 5 and then to 6, with the item at 5.
  void Insert(int Index, const QString& S) {
    if (Index > Count()) FItems.resize(static_cast<std::size_t>(Index));
    FItems.insert(FItems.begin() + Index, TStrItem{nullptr, S});
  }
  // Past Count nothing happens; otherwise later items shift down by one.
  void Delete(int Index) {
    if (Index < Count()) FItems.erase(FItems.begin() + Index);
  }
  // Both items are read before either store, because the first Store may trim the vector that the
  // second index reads from.
  void Exchange(int Index1, int Index2) {
    const std::optional<TStrItem> Item1 = At(Index1);
    const std::optional<TStrItem> Item2 = At(Index2);
    Store(Index1, Item2);
    Store(Index2, Item1);
  }
  // A move takes text and object out and inserts them as a new item.
  void Move(int CurIndex, int NewIndex) {
    // For a non-trivial move, the Insert stores a present item even when the source was absent, so
    // the target then holds an item with empty text and no object.
    if (CurIndex == NewIndex) return;
    const QString S = Get(CurIndex);
    TObject* Object = GetObject(CurIndex);
    Delete(CurIndex);
    Insert(NewIndex, S);
    PutObject(NewIndex, Object);
  }
  void Clear() { FItems.clear(); }

 private:
  // Like a write into the sparse list: Count becomes one past the last present item.
  void Store(int Index, std::optional<TStrItem> Item) {
    // Grows the vector to reach Index, writes the item, then trims trailing absent items. For
    // example, with items at 1 and 4, storing absent at 4 leaves size 2.
    if (Index >= Count()) FItems.resize(static_cast<std::size_t>(Index) + 1);
    FItems[static_cast<std::size_t>(Index)] = std::move(Item);
    FItems.resize(static_cast<std::size_t>(HighBound() + 1));
  }

  std::vector<std::optional<TStrItem>> FItems;
};

// Clear must stay last: the random draw picks among the first six by Random() % 6.
enum class TOperation { Put, PutObject, Insert, Delete, Exchange, Move, Clear };

// A is the index of every operation. B is the second index of Exchange and Move. Text feeds Put
// and Insert, and Object feeds PutObject.
struct TStep {
  TOperation Operation;
  int A;
  int B;
  QString Text;
  TObject* Object;
};

// Sends one step to the real list or to the reference through the same member names.
template <typename TList>
void Apply(TList& List, const TStep& Step) {
  switch (Step.Operation) {
    case TOperation::Put:
      return List.Put(Step.A, Step.Text);
    case TOperation::PutObject:
      return List.PutObject(Step.A, Step.Object);
    case TOperation::Insert:
      return List.Insert(Step.A, Step.Text);
    case TOperation::Delete:
      return List.Delete(Step.A);
    case TOperation::Exchange:
      return List.Exchange(Step.A, Step.B);
    case TOperation::Move:
      return List.Move(Step.A, Step.B);
    case TOperation::Clear:
      return List.Clear();
  }
}

// Steps the real list must reject with EListError; these are never applied to the reference. A
// Move between equal indexes passes even when they are negative, matching the reference's early
// return.
bool Refused(const TStep& Step) {
  switch (Step.Operation) {
    case TOperation::Exchange:
      return Step.A < 0 || Step.B < 0;
    case TOperation::Move:
      return Step.A != Step.B && Step.A < 0;
    case TOperation::Clear:
      return false;
    default:
      return Step.A < 0;
  }
}

std::string Describe(const TStep& Step) {
  // Indexed by the operation's value, so the order must follow TOperation.
  static const char* const Names[] = {"Put", "PutObject", "Insert", "Delete", "Exchange", "Move", "Clear"};
  return std::string(Names[static_cast<int>(Step.Operation)]) + "(" + std::to_string(Step.A) + ", " +
         std::to_string(Step.B) + ", \"" + Step.Text.toStdString() + "\", " +
         (Step.Object ? "object" : "nil") + ")";
}

class StringSparseListRandomTest : public testing::TestWithParam<TSPAQuantum> {};

TEST_P(StringSparseListRandomTest, BehavesLikeAVectorOfOptionalItems) {
  const QString Texts[] = {"", "a", "b", "long enough not to be stored inline by any string class"};
  // Indexes reach a section and a half plus 8, so steps cross from the first section into the
  // second. If SectionSize were 16, Highest would be 16 + 8 + 8 = 32.
  const int SectionSize = SparseTest::TProbeArray(GetParam()).SectionSize();
  const int Highest = SectionSize + SectionSize / 2 + 8;
  for (unsigned Seed = 1; Seed <= 150; ++Seed) {
    std::mt19937 Random(Seed);
    // Draws from -2 to Highest inclusive, so some steps use negative indexes and get refused.
    auto Index = [&] { return std::uniform_int_distribution<int>(-2, Highest)(Random); };
    TStringSparseList List(GetParam());
    TReferenceStrings Reference;
    for (int StepNumber = 0; StepNumber < 120; ++StepNumber) {
      // About one step in 60 is a Clear; the others take one of the first six operations.
      const auto Operation = Random() % 60 == 0 ? TOperation::Clear : static_cast<TOperation>(Random() % 6);
      // A braced list evaluates its elements left to right, so each seed draws the same steps in
      // the same order. About one step in three gets a nil object.
      TStep Step{Operation, Index(), Index(), Texts[Random() % std::size(Texts)],
                 Random() % 3 == 0 ? nullptr : Obj(static_cast<int>(Random() % Objects.size()))};
      // A move to a negative index is the base list's business, not this one's.
      if (Operation == TOperation::Move) Step.B = std::abs(Step.B);
      SCOPED_TRACE(testing::Message()
                   << "seed " << Seed << ", step " << StepNumber << ": " << Describe(Step));
      if (Refused(Step)) {
        EXPECT_THROW(Apply(List, Step), EListError);
      } else {
        Apply(List, Step);
        Apply(Reference, Step);
      }
      // After every step, refused or not, Count, the underlying array's HighBound and each index
      // up to Count must agree. Checking one past the end covers absent reads.
      ASSERT_EQ(List.Count(), Reference.Count());
      ASSERT_EQ(TListProbe::ArrayOf(List.List()).HighBound(), Reference.HighBound());
      for (int At = 0; At <= Reference.Count(); ++At) {
        ASSERT_EQ(Present(List, At), Reference.At(At).has_value()) << At;
        ASSERT_EQ(List.Get(At), Reference.Get(At)) << At;
        ASSERT_EQ(List.GetObject(At), Reference.GetObject(At)) << At;
      }
    }
  }
}

// Runs the comparison once for each quantum, with test names taken from QuantumName.
INSTANTIATE_TEST_SUITE_P(Quanta, StringSparseListRandomTest, testing::Values(SPASmall, SPALarge),
                         SparseTest::QuantumName);

}  // namespace
