#include "mgrids/SparseStorage.h"

#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace MGrids {

namespace {

// Per quantum: the index bits that pick a slot inside a section, and the shift
// that turns an index into its section number. A section has mask + 1 slots.
constexpr std::array<int, 2> IndexMasks{15, 255};
constexpr std::array<int, 2> SectionShifts{4, 8};

// Count is a 32-bit signed value, so the highest index a list can still count
// is one below its maximum.
constexpr int MaxListCount = std::numeric_limits<int>::max();

void CheckStoreIndex(int Index) {
  if (Index < 0 || Index >= MaxListCount) Platform::ListIndexError(Index);
}

// The sparse list keeps a TStringSparseList's items as untyped pointers that
// the string list owns.
TStrItem* AsItem(void* Item) { return static_cast<TStrItem*>(Item); }
void FreeItem(void* Item) { delete AsItem(Item); }

struct TStreamedItem {
  int Index;
  QString Text;
};

void CheckStreamed(int Value, int Limit, const char* What) {
  if (Value < 0 || Value > Limit)
    throw Platform::EReadError(QStringLiteral("Invalid \"List\" property: %1 %2 is outside 0..%3")
                                   .arg(QLatin1String(What))
                                   .arg(Value)
                                   .arg(Limit));
}

// Reads and checks the whole "List" value before anything is applied, so a
// damaged stream leaves the list as it was. Each item is inserted at its
// index, which the list refuses once it counts as many items as it can:
// that is checked here too, against the list's count before the read.
std::vector<TStreamedItem> ReadStreamedItems(Platform::TReader& Reader, int CountBefore) {
  const int Count = Reader.ReadInteger();
  CheckStreamed(Count, MaxStreamedLines, "item count");
  std::vector<TStreamedItem> Items;
  std::int64_t CountAfter = CountBefore;
  for (int Item = 0; Item < Count; ++Item) {
    const int Index = Reader.ReadInteger();
    CheckStreamed(Index, MaxStreamedLines - 1, "item index");
    CountAfter = std::max<std::int64_t>(CountAfter, Index) + 1;
    if (CountAfter > MaxListCount)
      throw Platform::EReadError(
          QStringLiteral("Invalid \"List\" property: item %1 does not fit into the list").arg(Index));
    Items.push_back({Index, Reader.ReadString()});
  }
  return Items;
}

}  // namespace

// --- TSparsePointerArray ---

TSparsePointerArray::TSparsePointerArray(TSPAQuantum Quantum)
    : indexMask(IndexMasks[Quantum]), secShift(SectionShifts[Quantum]), FSectionSize(indexMask + 1) {}

std::size_t TSparsePointerArray::SectionOf(int Index) const {
  // An unsigned shift: a negative index maps far past any directory the
  // non-negative indexes can grow, so it never aliases a stored slot.
  return static_cast<std::size_t>(static_cast<unsigned>(Index) >> secShift);
}

void** TSparsePointerArray::SectionAt(std::size_t Section) const {
  const std::size_t Chunk = Section / DirChunkSize;
  if (Section >= slotsInDir || !secDir[Chunk]) return nullptr;
  return (*secDir[Chunk])[Section % DirChunkSize].get();
}

void TSparsePointerArray::EmptyCache() {
  cachedIndex = -1;
  cachedValue = nullptr;
}

void* TSparsePointerArray::ValueAt(int Index) const {
  if (Index == cachedIndex) return cachedValue;
  const std::size_t Section = SectionOf(Index);
  void** Slots = SectionAt(Section);
  void* Value = Slots ? Slots[Index & indexMask] : nullptr;
  cachedIndex = Index;
  cachedValue = Value;
  return Value;
}

void** TSparsePointerArray::SlotAt(int Index) {
  if (Index < 0) Platform::ListIndexError(Index);
  const std::size_t Section = SectionOf(Index);
  slotsInDir = std::max(slotsInDir, Section + 1);
  const std::size_t Chunk = Section / DirChunkSize;
  if (Chunk >= secDir.size()) secDir.resize(Chunk + 1);
  if (!secDir[Chunk]) secDir[Chunk] = std::make_unique<TDirChunk>();
  TSection& Slots = (*secDir[Chunk])[Section % DirChunkSize];
  if (!Slots) Slots = std::make_unique<void*[]>(static_cast<std::size_t>(FSectionSize));
  FHighBound = std::max(FHighBound, Index);
  EmptyCache();
  return &Slots[static_cast<std::size_t>(Index & indexMask)];
}

void TSparsePointerArray::StoreAt(int Index, void* Item) {
  // Clearing an absent slot must not allocate its section.
  if (!Item && !ValueAt(Index)) return;
  *SlotAt(Index) = Item;
  if (!Item) ResetHighBound();
}

int TSparsePointerArray::ForAll(const TSPAApplyFunction& ApplyFunction) const {
  int Result = 0;
  ForEachPresent([&](int Index, void* Item) {
    Result = ApplyFunction(Index, Item);
    return Result != 0;
  });
  return Result;
}

void PrefetchLists(const TStringSparseList* const* Lists, std::size_t Count) {
  Count = std::min(Count, PrefetchBatch);
  // Each level's pointers are read from the records the level before asked
  // for, which have arrived by then, or nearly.
  std::array<const void*, PrefetchBatch> Level{};
  for (std::size_t I = 0; I < Count; ++I) __builtin_prefetch(Lists[I]);
  std::array<const TSparseList*, PrefetchBatch> Items{};
  for (std::size_t I = 0; I < Count; ++I) {
    Items[I] = Lists[I] ? Lists[I]->FList.get() : nullptr;
    __builtin_prefetch(Items[I]);
  }
  std::array<const TSparsePointerArray*, PrefetchBatch> Arrays{};
  for (std::size_t I = 0; I < Count; ++I) {
    Arrays[I] = Items[I] ? Items[I]->FList.get() : nullptr;
    __builtin_prefetch(Arrays[I]);
  }
  for (std::size_t I = 0; I < Count; ++I) {
    Level[I] = Arrays[I] && !Arrays[I]->secDir.empty() ? Arrays[I]->secDir.front().get() : nullptr;
    __builtin_prefetch(Level[I]);
  }
  // The first chunk's first entry is the first section.
  for (std::size_t I = 0; I < Count; ++I) {
    const auto* Chunk = static_cast<const TSparsePointerArray::TDirChunk*>(Level[I]);
    Level[I] = Chunk ? (*Chunk)[0].get() : nullptr;
    __builtin_prefetch(Level[I]);
  }
  for (std::size_t I = 0; I < Count; ++I) {
    if (!Level[I]) continue;
    void* const* Slots = static_cast<void* const*>(Level[I]);
    for (int Slot = 0; Slot < Arrays[I]->FSectionSize; ++Slot) __builtin_prefetch(Slots[Slot]);
  }
}

void TSparsePointerArray::ShiftItems(int From, int Distance) {
  std::vector<std::pair<int, void*>> Moved;
  ForAll([&](int Index, void* Item) {
    if (Index >= From) Moved.emplace_back(Index, Item);
    return 0;
  });
  for (const auto& Entry : Moved) *SlotAt(Entry.first) = nullptr;
  for (const auto& [Index, Item] : Moved) *SlotAt(Index + Distance) = Item;
  ResetHighBound();
}

void TSparsePointerArray::ResetHighBound() {
  int NewBound = -1;
  ForAll([&](int Index, void*) {
    if (Index > FHighBound) return 1;
    NewBound = Index;
    return 0;
  });
  FHighBound = NewBound;
}

// --- TSparseList ---

TSparseList::TSparseList(TSPAQuantum Quantum)
    : FList(std::make_unique<TSparsePointerArray>(Quantum)), FQuantum(Quantum) {}

void* TSparseList::GetItem(int Index) const {
  if (Index < 0) Platform::ListIndexError(Index);
  return FList->ValueAt(Index);
}

void TSparseList::SetItem(int Index, void* Item) {
  CheckStoreIndex(Index);
  FList->StoreAt(Index, Item);
  FCount = FList->HighBound() + 1;
}

void TSparseList::Insert(int Index, void* Item) {
  CheckStoreIndex(Index);
  if (FCount == MaxListCount) Platform::ListIndexError(Index);
  if (Index < FCount) FList->ShiftItems(Index, 1);
  FList->StoreAt(Index, Item);
  FCount = std::max(FCount, Index) + 1;
}

void TSparseList::Delete(int Index) {
  if (Index < 0 || Index >= FCount) return;
  FList->StoreAt(Index, nullptr);
  FList->ShiftItems(Index + 1, -1);
  --FCount;
}

void TSparseList::Exchange(int Index1, int Index2) {
  // Both checks come first so that a refused index leaves both items in place.
  CheckStoreIndex(Index1);
  CheckStoreIndex(Index2);
  void* Item1 = GetItem(Index1);
  void* Item2 = GetItem(Index2);
  SetItem(Index1, Item2);
  SetItem(Index2, Item1);
}

void TSparseList::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  void* Item = GetItem(CurIndex);
  // Checked before the delete, or a refused target would lose the item.
  CheckStoreIndex(NewIndex);
  Delete(CurIndex);
  Insert(NewIndex, Item);
}

void TSparseList::Clear() {
  FList = std::make_unique<TSparsePointerArray>(FQuantum);
  FCount = 0;
}

// --- TStringSparseList ---

TStringSparseList::TStringSparseList(TSPAQuantum Quantum) : FList(std::make_unique<TSparseList>(Quantum)) {}

TStringSparseList::~TStringSparseList() {
  // Clear frees the items and then notifies OnChange; an exception from that
  // handler must not escape a destructor, and by then nothing is left to undo.
  try {
    TStringSparseList::Clear();
  } catch (...) {
  }
}

TStrItem* TStringSparseList::ItemAt(int Index) const { return AsItem(FList->GetItem(Index)); }

void TStringSparseList::StoreItem(int Index, std::unique_ptr<TStrItem> Item) {
  FList->SetItem(Index, Item.get());
  Item.release();
}

void TStringSparseList::Changed() {
  if (FOnChange) FOnChange(this);
}

QString TStringSparseList::Get(int Index) const {
  const TStrItem* Item = ItemAt(Index);
  return Item ? Item->FString : QString();
}

Platform::TObject* TStringSparseList::GetObject(int Index) const {
  const TStrItem* Item = ItemAt(Index);
  return Item ? Item->FObject : nullptr;
}

void TStringSparseList::Put(int Index, const QString& S) {
  TStrItem* Old = ItemAt(Index);
  Platform::TObject* Object = Old ? Old->FObject : nullptr;
  // An item with neither text nor object is not kept: its slot becomes nil.
  StoreItem(Index, S.isEmpty() && !Object ? nullptr : std::make_unique<TStrItem>(TStrItem{Object, S}));
  FreeItem(Old);
  Changed();
}

void TStringSparseList::PutObject(int Index, Platform::TObject* AObject) {
  if (TStrItem* Item = ItemAt(Index))
    Item->FObject = AObject;
  else if (AObject)
    StoreItem(Index, std::make_unique<TStrItem>(TStrItem{AObject, QString()}));
  Changed();
}

void TStringSparseList::Insert(int Index, const QString& S) {
  auto Item = std::make_unique<TStrItem>(TStrItem{nullptr, S});
  FList->Insert(Index, Item.get());
  Item.release();
  Changed();
}

void TStringSparseList::Delete(int Index) {
  TStrItem* Item = ItemAt(Index);
  FList->Delete(Index);
  FreeItem(Item);
  Changed();
}

void TStringSparseList::Clear() {
  FreeItems();
  Changed();
}

void TStringSparseList::FreeItems() {
  FList->ForAll([](int, void* Item) {
    FreeItem(Item);
    return 0;
  });
  FList->Clear();
}

std::vector<std::tuple<int, QString, Platform::TObject*>> TStringSparseList::Items() const {
  std::vector<std::tuple<int, QString, Platform::TObject*>> Items;
  FList->ForAll([&Items](int Index, void* Item) {
    Items.emplace_back(Index, AsItem(Item)->FString, AsItem(Item)->FObject);
    return 0;
  });
  return Items;
}

std::function<void()> TStringSparseList::RestorerForRead() {
  return [this, Before = Items()] {
    // A stream refused before its "List" value changed nothing to tell.
    if (Items() == Before) return;
    FreeItems();
    for (const auto& [Index, Text, Object] : Before)
      StoreItem(Index, std::make_unique<TStrItem>(TStrItem{Object, Text}));
    Changed();
  };
}

void TStringSparseList::DefineProperties(Platform::TFiler& Filer) {
  Filer.DefineProperty(
      QStringLiteral("List"), [this](Platform::TReader& Reader) { ReadData(Reader); },
      [this](Platform::TWriter& Writer) { WriteData(Writer); }, true);
}

void TStringSparseList::ReadData(Platform::TReader& Reader) {
  for (const auto& [Index, Text] : ReadStreamedItems(Reader, GetCount())) InsertObject(Index, Text, nullptr);
}

void TStringSparseList::WriteData(Platform::TWriter& Writer) const {
  int Present = 0;
  int Highest = -1;
  FList->ForAll([&](int Index, void*) {
    ++Present;
    Highest = Index;
    return 0;
  });
  // The reader refuses indexes that no grid line can have; a list holding
  // one is refused here, before a byte is written, rather than written into
  // a stream that cannot be read back.
  if (Highest >= MaxStreamedLines)
    throw Platform::EWriteError(QStringLiteral("Invalid \"List\" property: item index %1 is outside 0..%2")
                                    .arg(Highest)
                                    .arg(MaxStreamedLines - 1));
  Writer.WriteInteger(Present);
  FList->ForAll([&Writer](int Index, void* Item) {
    Writer.WriteInteger(Index);
    Writer.WriteString(AsItem(Item)->FString);
    return 0;
  });
}

}  // namespace MGrids
