/*
 * Tests TStrings through a subclass that provides only the primitives (Get, GetCount, Insert,
 * Delete, Clear) and records each SetUpdateState call, which shows how nested
 * BeginUpdate/EndUpdate calls turn into state changes. A TStringList fixture counts OnChanging and
 * OnChange to fix how many events each operation fires. The tests also check that index errors
 * name the index and leave the list unchanged, that objects move with their strings, and how Text
 * splits and joins lines.
 */
#include "platform/Exceptions.h"
#include "platform/Strings.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Platform;

namespace {

// A list that supplies only the primitives, so the tests below exercise the
// base class's own algorithms the way derived lists will use them.
class TPrimitiveStrings : public TStrings {
 public:
  QString Get(int Index) const override { return FStrings.at(Index); }
  int GetCount() const override { return static_cast<int>(FStrings.size()); }
  void Insert(int Index, const QString& S) override {
    // Index may equal the count, which appends. Anything beyond that raises EListError through
    // ListIndexError; the failing Move at 808 depends on this check.
    if (Index < 0 || Index > GetCount()) ListIndexError(Index);
    FStrings.insert(FStrings.begin() + Index, S);
  }
  void Delete(int Index) override { FStrings.erase(FStrings.begin() + Index); }
  void Clear() override { FStrings.clear(); }

  // Records each SetUpdateState argument in order: true when the outermost update starts and false
  // when it ends.
  std::vector<bool> UpdateStates;

 protected:
  void SetUpdateState(bool Updating) override { UpdateStates.push_back(Updating); }

 private:
  std::vector<QString> FStrings;
};

// Objects are only compared by address.
TObject* const ObjectA = reinterpret_cast<TObject*>(0x10);
TObject* const ObjectB = reinterpret_cast<TObject*>(0x20);

QStringList Strings(const TStrings& List) { return List.ToStringList(); }

TEST(TStringsTest, PrimitivesCarryTheDerivedOperations) {
  TPrimitiveStrings List;
  // Add and AddObject return the index of the new string. This list keeps no objects, yet
  // AddObject still adds the string.
  EXPECT_EQ(List.Add(QStringLiteral("b")), 0);
  EXPECT_EQ(List.AddObject(QStringLiteral("d"), ObjectA), 1);
  List.InsertObject(0, QStringLiteral("a"), ObjectA);
  List.SetStrings(1, QStringLiteral("B"));
  EXPECT_EQ(Strings(List), (QStringList{"a", "B", "d"}));
  // Without object storage, objects read as null.
  EXPECT_EQ(List.Objects(0), nullptr);
  // IndexOf ignores case, so "D" finds "d".
  EXPECT_EQ(List.IndexOf(QStringLiteral("D")), 2);
  EXPECT_EQ(List.IndexOf(QStringLiteral("x")), -1);

  List.Exchange(0, 2);
  EXPECT_EQ(Strings(List), (QStringList{"d", "B", "a"}));
  // Move takes the string out and inserts it at the target index: d,B,a becomes B,a,d.
  List.Move(0, 2);
  EXPECT_EQ(Strings(List), (QStringList{"B", "a", "d"}));
  List.Move(2, 0);
  EXPECT_EQ(Strings(List), (QStringList{"d", "B", "a"}));
}

TEST(TStringsTest, UpdateStateChangesOnlyAtTheOutermostLevel) {
  TPrimitiveStrings List;
  List.BeginUpdate();
  List.BeginUpdate();
  // UpdateCount counts nesting, but only the first BeginUpdate reports true.
  EXPECT_EQ(List.UpdateCount(), 2);
  List.EndUpdate();
  EXPECT_EQ(List.UpdateStates, std::vector<bool>{true});
  List.EndUpdate();
  EXPECT_EQ(List.UpdateStates, (std::vector<bool>{true, false}));
  // An unmatched EndUpdate neither reports nor goes negative.
  List.EndUpdate();
  EXPECT_EQ(List.UpdateCount(), 0);
  EXPECT_EQ(List.UpdateStates.size(), 2u);
}

// Assign, Move, Exchange and SetText each run inside one update of their own, giving four
// true/false pairs. Source's SetText is recorded on Source, not on List.
TEST(TStringsTest, CompoundOperationsRunInsideOneUpdate) {
  TPrimitiveStrings Source;
  Source.SetText(QStringLiteral("x\r\ny\r\n"));
  TPrimitiveStrings List;
  List.Assign(Source);
  List.Move(0, 1);
  List.Exchange(0, 1);
  List.SetText(QStringLiteral("z"));
  EXPECT_EQ(List.UpdateStates, (std::vector<bool>{true, false, true, false, true, false, true, false}));
}

TEST(TStringsTest, FailedMoveRestoresTheTakenString) {
  TPrimitiveStrings List;
  List.SetText(QStringLiteral("a\nb\nc"));
  // Move removes "a" from index 0, and the insert at 7 then fails. Move puts "a" back in place and
  // still closes its update.
  EXPECT_THROW(List.Move(0, 7), EListError);
  EXPECT_EQ(Strings(List), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(List.UpdateCount(), 0);
}

// Text ends every line with "\r\n", including the last. SetText splits at "\r\n", "\n" or "\r".
// "\n\r" counts as two breaks and yields an empty line. A trailing break adds no empty line, so
// "\r\n" alone is a single empty line.
TEST(TStringsTest, TextJoinsWithLineBreaksAndSplitsAtAnyOfThem) {
  const struct {
    const char* Text;
    QStringList Lines;
  } Cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r\n", {""}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    TStringList List;
    List.SetText(QString::fromLatin1(Case.Text));
    EXPECT_EQ(Strings(List), Case.Lines);
    QString Joined;
    for (const QString& Line : Case.Lines) Joined += Line + QStringLiteral("\r\n");
    EXPECT_EQ(List.Text(), Joined);
  }
}

class TStringListTest : public testing::Test {
 protected:
  // "a", "b", "c" with object A on "b"; counts the change events.
  void SetUp() override {
    // The list is filled before the handlers are attached, so setup itself counts no events.
    List.SetText(QStringLiteral("a\nb\nc"));
    List.SetObjects(1, ObjectA);
    List.OnChanging = [this](TObject* Sender) {
      EXPECT_EQ(Sender, &List);
      ++Changing;
    };
    List.OnChange = [this](TObject* Sender) {
      EXPECT_EQ(Sender, &List);
      ++Change;
    };
  }

  TStringList List;
  int Changing = 0;
  int Change = 0;
};

// The message names the offending index: for Exchange(0, 5) that is 5, and Insert(4) fails because
// the count is 3. A failed operation fires no OnChange.
TEST_F(TStringListTest, IndexErrorsNameTheIndexAndChangeNothing) {
  const struct {
    const char* Operation;
    std::function<void(TStringList&)> Call;
    int Index;
  } Cases[] = {
      {"Strings", [](TStringList& L) { L.Strings(-1); }, -1},
      {"Strings", [](TStringList& L) { L.Strings(3); }, 3},
      {"Objects", [](TStringList& L) { L.Objects(3); }, 3},
      {"SetStrings", [](TStringList& L) { L.SetStrings(3, "x"); }, 3},
      {"SetObjects", [](TStringList& L) { L.SetObjects(-2, ObjectB); }, -2},
      {"Insert", [](TStringList& L) { L.Insert(4, "x"); }, 4},
      {"InsertObject", [](TStringList& L) { L.InsertObject(-1, "x", ObjectB); }, -1},
      {"Delete", [](TStringList& L) { L.Delete(3); }, 3},
      {"Exchange", [](TStringList& L) { L.Exchange(0, 5); }, 5},
      {"Move", [](TStringList& L) { L.Move(3, 0); }, 3},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Operation);
    try {
      Case.Call(List);
      ADD_FAILURE() << "no error raised";
    } catch (const EListError& E) {
      EXPECT_EQ(E.Message(), QStringLiteral("List index out of bounds (%1)").arg(Case.Index));
    }
    EXPECT_EQ(Strings(List), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(List.Objects(1), ObjectA);
  }
  EXPECT_EQ(Change, 0);
}

TEST_F(TStringListTest, ObjectsTravelWithTheirStrings) {
  // Move, Exchange and SetStrings all keep ObjectA attached to the string it came with.
  List.Move(1, 2);
  EXPECT_EQ(Strings(List), (QStringList{"a", "c", "b"}));
  EXPECT_EQ(List.Objects(2), ObjectA);
  List.Exchange(2, 0);
  EXPECT_EQ(List.Objects(0), ObjectA);
  List.SetStrings(0, QStringLiteral("B"));
  EXPECT_EQ(List.Objects(0), ObjectA);
  EXPECT_EQ(List.IndexOfObject(ObjectA), 0);
  EXPECT_EQ(List.IndexOfObject(ObjectB), -1);
}

TEST_F(TStringListTest, EachChangeOutsideAnUpdateFiresBothEventsInOrder) {
  QStringList SeenBefore, SeenAfter;
  List.OnChanging = [&](TObject*) { SeenBefore = Strings(List); };
  List.OnChange = [&](TObject*) { SeenAfter = Strings(List); };
  List.Add(QStringLiteral("d"));
  EXPECT_EQ(SeenBefore, (QStringList{"a", "b", "c"}));
  EXPECT_EQ(SeenAfter, (QStringList{"a", "b", "c", "d"}));
}

// AddObject fires two pairs of events while InsertObject fires one, so AddObject does not run as a
// single update.
TEST_F(TStringListTest, EventCountsPerOperation) {
  const struct {
    const char* Operation;
    std::function<void(TStringList&)> Call;
    int Events;
  } Cases[] = {
      {"Add", [](TStringList& L) { L.Add("x"); }, 1},
      {"AddObject", [](TStringList& L) { L.AddObject("x", ObjectB); }, 2},
      {"InsertObject", [](TStringList& L) { L.InsertObject(0, "x", ObjectB); }, 1},
      {"SetStrings", [](TStringList& L) { L.SetStrings(0, "x"); }, 1},
      {"Delete", [](TStringList& L) { L.Delete(0); }, 1},
      {"Exchange", [](TStringList& L) { L.Exchange(0, 2); }, 1},
      {"Clear", [](TStringList& L) { L.Clear(); }, 1},
      // Compound operations run inside one update: one pair of events.
      {"Move", [](TStringList& L) { L.Move(0, 2); }, 1},
      {"SetText", [](TStringList& L) { L.SetText("p\nq"); }, 1},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Operation);
    // The text is reset on each round because the previous case changed the list, and the counts
    // are cleared afterwards so that only Call is counted.
    List.SetText(QStringLiteral("a\nb\nc"));
    Changing = Change = 0;
    Case.Call(List);
    EXPECT_EQ(Changing, Case.Events);
    EXPECT_EQ(Change, Case.Events);
  }
  Changing = Change = 0;
  TStringList Empty;
  Empty.OnChange = List.OnChange;
  // Clearing an empty list is not a change, so no event fires.
  Empty.Clear();
  EXPECT_EQ(Change, 0);
}

// OnChanging fires at the outermost BeginUpdate and OnChange at the outermost EndUpdate. Changes
// made inside the update fire nothing.
TEST_F(TStringListTest, NestedUpdatesFireOncePerOutermostUpdate) {
  List.BeginUpdate();
  EXPECT_EQ(Changing, 1);
  List.BeginUpdate();
  List.Add(QStringLiteral("d"));
  List.Delete(0);
  List.EndUpdate();
  EXPECT_EQ(Change, 0);
  List.EndUpdate();
  EXPECT_EQ(Changing, 1);
  EXPECT_EQ(Change, 1);
}

TEST_F(TStringListTest, AssignCopiesStringsAndObjects) {
  TStringList Target;
  Target.Add(QStringLiteral("old"));
  // Assign replaces the target's "old" content and copies the objects too.
  Target.Assign(List);
  EXPECT_EQ(Strings(Target), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(Target.Objects(1), ObjectA);

  // Assigning a list to itself leaves it unchanged.
  List.Assign(List);
  EXPECT_EQ(Strings(List), (QStringList{"a", "b", "c"}));
  // Adding a list to itself appends one copy of the original three strings, not strings added
  // during the loop. The object on "b" is copied too, so index 4 carries ObjectA.
  List.AddStrings(List);
  EXPECT_EQ(Strings(List), (QStringList{"a", "b", "c", "a", "b", "c"}));
  EXPECT_EQ(List.Objects(4), ObjectA);
}

}  // namespace
