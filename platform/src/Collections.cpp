/*
 * Keeps an ordered list of owned items, each knowing its collection and its own index. Add makes
 * items through the factory given at construction; Delete, Clear and DeleteIf remove items,
 * renumber those that follow and report a change. Changes reach Update only while the update count
 * is zero, and EndUpdate reports one as it lowers the count.
 */
#include "platform/Collections.h"

#include "platform/Exceptions.h"

#include <algorithm>

namespace Platform {

void TCollectionItem::Changed(bool AllItems) {
  // A null item tells the collection that the change concerns all items, not just this one.
  if (FCollection) FCollection->Changed(AllItems ? nullptr : this);
}

TCollection::TCollection(TItemFactory ItemFactory) : FItemFactory(std::move(ItemFactory)) {}

TCollection::~TCollection() = default;

TCollectionItem* TCollection::Items(int Index) const {
  if (Index < 0 || Index >= Count()) ListIndexError(Index);
  return FItems[static_cast<std::size_t>(Index)].get();
}

TCollectionItem* TCollection::Add() {
  std::unique_ptr<TCollectionItem> Item = FItemFactory(*this);
  Item->FCollection = this;
  Item->FIndex = Count();
  TCollectionItem* Result = Item.get();
  FItems.push_back(std::move(Item));
  Changed(nullptr);
  return Result;
}

void TCollection::Delete(int Index) {
  if (Index < 0 || Index >= Count()) ListIndexError(Index);
  // The item leaves the collection before it is destroyed, so nothing it does
  // while dying can see it half removed.
  std::unique_ptr<TCollectionItem> Removed = std::move(FItems[static_cast<std::size_t>(Index)]);
  FItems.erase(FItems.begin() + Index);
  // Items after the removed one move down a place, so their indexes are rewritten from Index on:
  // deleting 1 of 4 turns the old 2 and 3 into 1 and 2.
  RenumberFrom(Index);
  Removed.reset();
  Changed(nullptr);
}

void TCollection::Clear() {
  if (FItems.empty()) return;
  std::vector<std::unique_ptr<TCollectionItem>> Removed;
  // The items are moved out first, so FItems is already empty while they are destroyed.
  Removed.swap(FItems);
  Removed.clear();
  Changed(nullptr);
}

void TCollection::DeleteIf(const std::function<bool(const TCollectionItem&)>& Predicate) {
  // The predicate runs for every item before anything moves, so an exception
  // from it leaves the collection untouched.
  std::vector<bool> Doomed(FItems.size());
  std::transform(FItems.begin(), FItems.end(), Doomed.begin(),
                 [&](const auto& Item) { return Predicate(*Item); });
  const auto FirstDoomed = std::find(Doomed.begin(), Doomed.end(), true);
  if (FirstDoomed == Doomed.end()) return;

  // Reserved up front so that nothing can fail once items start moving.
  std::vector<std::unique_ptr<TCollectionItem>> Removed;
  Removed.reserve(static_cast<std::size_t>(std::count(FirstDoomed, Doomed.end(), true)));
  // Items before the first doomed one stay where they are, and compaction starts there: with flags
  // F,T,F,T, item 2 moves to slot 1 and slots from 2 on are erased.
  auto Kept = FItems.begin() + (FirstDoomed - Doomed.begin());
  for (auto Item = Kept; Item != FItems.end(); ++Item) {
    if (Doomed[static_cast<std::size_t>(Item - FItems.begin())]) {
      Removed.push_back(std::move(*Item));
    } else {
      *Kept++ = std::move(*Item);
    }
  }
  const int FirstMoved = static_cast<int>(FirstDoomed - Doomed.begin());
  FItems.erase(Kept, FItems.end());
  RenumberFrom(FirstMoved);
  Removed.clear();
  Changed(nullptr);
}

void TCollection::EndUpdate() {
  // An EndUpdate with no update in progress does nothing.
  if (FUpdateCount == 0) return;
  --FUpdateCount;
  Changed(nullptr);
}

void TCollection::Changed(TCollectionItem* Item) {
  if (FUpdateCount == 0) Update(Item);
}

void TCollection::RenumberFrom(int First) {
  for (int I = First; I < Count(); ++I) FItems[static_cast<std::size_t>(I)]->FIndex = I;
}

}  // namespace Platform
