/*
 * Tests a collection whose items come from a factory, covering Add, Delete, DeleteIf, Clear,
 * indexed access, the Index each item keeps and the change notifications sent to Update. Each
 * tagged item counts itself in and out of a counter held by the recording collection, so a test
 * can see whether removed items were really destroyed. The recording collection gives each new
 * item the next tag and logs every Update argument: nullptr for a change to the whole collection,
 * the item itself for a change to one item. BeginUpdate and EndUpdate nest, and notifications wait
 * for the outermost EndUpdate.
 */
#include "platform/Collections.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Platform;

namespace {

class TTaggedItem : public TCollectionItem {
 public:
  // Counting in the constructor and out in the destructor makes Alive() equal constructions minus
  // destructions.
  TTaggedItem(TCollection* Collection, int Tag, int& Alive)
      : TCollectionItem(Collection), FTag(Tag), FAlive(Alive) {
    ++FAlive;
  }
  ~TTaggedItem() override { --FAlive; }
  int Tag() const { return FTag; }
  using TCollectionItem::Changed;

 private:
  int FTag;
  int& FAlive;
};

// Counts the items alive and records every change notification.
class TRecordingCollection : public TCollection {
 public:
  TRecordingCollection()
      : TCollection([this](TCollection& Owner) {
          // Tags follow creation order and are never reused, so after Delete(1) on five items the
          // tags read 0, 2, 3, 4.
          return std::make_unique<TTaggedItem>(&Owner, FNextTag++, FAlive);
        }) {}

  // The static_cast holds because the factory above creates nothing but TTaggedItem.
  TTaggedItem* Item(int Index) const { return static_cast<TTaggedItem*>(Items(Index)); }
  std::vector<int> Tags() const {
    std::vector<int> Result;
    for (int I = 0; I < Count(); ++I) Result.push_back(Item(I)->Tag());
    return Result;
  }
  int Alive() const { return FAlive; }

  std::vector<TCollectionItem*> Updates;

 protected:
  // Records nullptr for whole-collection changes and the item pointer for a single item's change.
  void Update(TCollectionItem* Item) override { Updates.push_back(Item); }

 private:
  int FNextTag = 0;
  int FAlive = 0;
};

class CollectionsTest : public testing::Test {
 protected:
  // Five items tagged 0..4.
  void SetUp() override {
    for (int I = 0; I < 5; ++I) Items.Add();
    // Each Add logged one nullptr, so clearing here leaves each test only its own notifications.
    Items.Updates.clear();
  }
  void ExpectIndexesArePositions() const {
    for (int I = 0; I < Items.Count(); ++I) EXPECT_EQ(Items.Items(I)->Index(), I);
  }

  TRecordingCollection Items;
};

TEST_F(CollectionsTest, AddAppendsAFactoryItemThatKnowsItsPlace) {
  TCollectionItem* Item = Items.Add();
  EXPECT_EQ(Items.Count(), 6);
  EXPECT_EQ(Item->Index(), 5);
  EXPECT_EQ(Item->Collection(), &Items);
  EXPECT_EQ(Items.Items(5), Item);
  EXPECT_EQ(Items.Updates, std::vector<TCollectionItem*>{nullptr});
}

TEST_F(CollectionsTest, DeleteFreesTheItemAndMovesLaterOnesDown) {
  Items.Delete(1);
  EXPECT_EQ(Items.Tags(), (std::vector<int>{0, 2, 3, 4}));
  EXPECT_EQ(Items.Alive(), 4);
  ExpectIndexesArePositions();
  EXPECT_EQ(Items.Updates.size(), 1u);
}

TEST_F(CollectionsTest, IndexErrorsNameTheIndexAndChangeNothing) {
  // -1 is below the range, 5 is one past the last of five items, and 1000 is far beyond it.
  for (int Bad : {-1, 5, 1000}) {
    SCOPED_TRACE(Bad);
    const QString Expected = QStringLiteral("List index out of bounds (%1)").arg(Bad);
    try {
      Items.Items(Bad);
      ADD_FAILURE() << "Items did not raise";
    } catch (const EListError& E) {
      EXPECT_EQ(E.Message(), Expected);
    }
    try {
      Items.Delete(Bad);
      ADD_FAILURE() << "Delete did not raise";
    } catch (const EListError& E) {
      EXPECT_EQ(E.Message(), Expected);
    }
  }
  EXPECT_EQ(Items.Tags(), (std::vector<int>{0, 1, 2, 3, 4}));
  // A failed Items or Delete call sends no notification.
  EXPECT_TRUE(Items.Updates.empty());
}

TEST_F(CollectionsTest, DeleteIfCompactsKeepingOrderAndRenumbering) {
  const struct {
    const char* Name;
    std::function<bool(int)> Doomed;
    std::vector<int> Kept;
  } Cases[] = {
      {"none", [](int) { return false; }, {0, 1, 2, 3, 4}},
      {"all", [](int) { return true; }, {}},
      {"even", [](int Tag) { return Tag % 2 == 0; }, {1, 3}},
      {"first", [](int Tag) { return Tag == 0; }, {1, 2, 3, 4}},
      {"last", [](int Tag) { return Tag == 4; }, {0, 1, 2, 3}},
      {"middle run", [](int Tag) { return Tag >= 1 && Tag <= 3; }, {0, 4}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TRecordingCollection C;
    for (int I = 0; I < 5; ++I) C.Add();
    C.Updates.clear();
    C.DeleteIf([&](const TCollectionItem& Item) {
      // The predicate receives the base type, so it downcasts to read the tag.
      return Case.Doomed(static_cast<const TTaggedItem&>(Item).Tag());
    });
    EXPECT_EQ(C.Tags(), Case.Kept);
    EXPECT_EQ(C.Alive(), static_cast<int>(Case.Kept.size()));
    for (int I = 0; I < C.Count(); ++I) EXPECT_EQ(C.Items(I)->Index(), I);
    // One notification for the whole pass, none when nothing went.
    EXPECT_EQ(C.Updates.size(), Case.Kept.size() == 5 ? 0u : 1u);
  }
}

TEST_F(CollectionsTest, DeleteIfWithAFailingPredicateChangesNothing) {
  // Three items are approved before the fourth throws, so the collection must restore all five in
  // order with their indexes.
  EXPECT_THROW(Items.DeleteIf([](const TCollectionItem& Item) {
    if (Item.Index() == 3) throw std::runtime_error("predicate failed");
    return true;
  }),
               std::runtime_error);
  EXPECT_EQ(Items.Tags(), (std::vector<int>{0, 1, 2, 3, 4}));
  ExpectIndexesArePositions();
}

TEST_F(CollectionsTest, UpdatesAreBatchedUntilTheOutermostEndUpdate) {
  Items.BeginUpdate();
  Items.BeginUpdate();
  EXPECT_EQ(Items.UpdateCount(), 2);
  // Add, Delete and Changed all fall inside two nested updates and stay silent until the count
  // returns to zero.
  Items.Add();
  Items.Delete(0);
  Items.Item(0)->Changed(false);
  Items.EndUpdate();
  EXPECT_TRUE(Items.Updates.empty());
  Items.EndUpdate();
  EXPECT_EQ(Items.UpdateCount(), 0);
  EXPECT_EQ(Items.Updates, std::vector<TCollectionItem*>{nullptr});
  // An EndUpdate without a BeginUpdate does not unbalance later updates.
  Items.EndUpdate();
  EXPECT_EQ(Items.UpdateCount(), 0);
}

TEST_F(CollectionsTest, ItemChangesReportTheItemOrTheWholeCollection) {
  // Changed(false) reports the item itself, while Changed(true) reports the whole collection as
  // nullptr.
  Items.Item(2)->Changed(false);
  Items.Item(2)->Changed(true);
  EXPECT_EQ(Items.Updates, (std::vector<TCollectionItem*>{Items.Items(2), nullptr}));
}

TEST_F(CollectionsTest, ClearFreesEveryItemWithOneNotification) {
  Items.Clear();
  EXPECT_EQ(Items.Count(), 0);
  EXPECT_EQ(Items.Alive(), 0);
  EXPECT_EQ(Items.Updates.size(), 1u);
  // Clearing an already empty collection sends no second notification, and the next Add starts
  // again at index 0.
  Items.Clear();
  EXPECT_EQ(Items.Updates.size(), 1u);
  EXPECT_EQ(Items.Add()->Index(), 0);
}

}  // namespace
