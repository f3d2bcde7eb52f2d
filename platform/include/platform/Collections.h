#pragma once
// An owning, ordered collection of items of one kind, each of which knows its
// collection and its position. The collection tells its owner about changes
// through Update, batched by BeginUpdate/EndUpdate.

#include "platform/Classes.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

class TCollection;

class TCollectionItem : public TPersistent {
 public:
  explicit TCollectionItem(TCollection* Collection) : FCollection(Collection) {}

  TCollection* Collection() const { return FCollection; }
  // The item's position in its collection; -1 before the collection adopts it.
  int Index() const { return FIndex; }

 protected:
  // Tells the collection that this item (or, with AllItems, every item) changed.
  void Changed(bool AllItems);

 private:
  friend class TCollection;
  TCollection* FCollection;
  int FIndex = -1;
};

class TCollection : public TPersistent {
 public:
  using TItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection&)>;

  explicit TCollection(TItemFactory ItemFactory);
  ~TCollection() override;

  int Count() const { return static_cast<int>(FItems.size()); }
  // Raises EListError outside 0 .. Count - 1.
  TCollectionItem* Items(int Index) const;

  // Appends a new item made by the factory and returns it.
  TCollectionItem* Add();
  // Raises EListError outside 0 .. Count - 1; later items move down one index.
  void Delete(int Index);
  void Clear();
  // Removes every item the predicate selects in one pass; the others keep
  // their order and get their new indexes.
  void DeleteIf(const std::function<bool(const TCollectionItem&)>& Predicate);

  void BeginUpdate() { ++FUpdateCount; }
  // Leaving the outermost update reports one change of all items.
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

 protected:
  // Called after each change while no update is open; Item is the changed
  // item, or null when the change concerns the collection as a whole.
  virtual void Update(TCollectionItem* Item) { (void)Item; }

 private:
  friend class TCollectionItem;
  void Changed(TCollectionItem* Item);
  void RenumberFrom(int First);

  TItemFactory FItemFactory;
  std::vector<std::unique_ptr<TCollectionItem>> FItems;
  int FUpdateCount = 0;
};

}  // namespace Platform
