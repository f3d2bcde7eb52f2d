#pragma once
// Sparse containers for the string grid's cells: storage is spent only on the
// sections of an index range that hold something, so a huge grid with a few
// filled cells stays small. Nothing here knows about grids.

#include "platform/Classes.h"
#include "platform/Strings.h"

#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace Platform {
class TReader;
class TWriter;
}  // namespace Platform

namespace MGrids {

class TStringSparseList;

// Asks memory for what a walk over each of Lists reads first: the list's
// records, its directory, its first section and the items there, one level
// for every list before the next level, so that a walk over many short
// lists, a row of cells each, waits for memory once per level and not once
// per level and list. Count is at most PrefetchBatch.
inline constexpr std::size_t PrefetchBatch = 64;
void PrefetchLists(const TStringSparseList* const* Lists, std::size_t Count);

// Section size of a sparse array: SPASmall (16 slots) keeps small dimensions
// cheap, SPALarge (256 slots) keeps the directory of large ones short.
enum TSPAQuantum { SPASmall, SPALarge };

// Visits one present item; a non-zero result stops the walk and is returned by ForAll.
using TSPAApplyFunction = std::function<int(int Index, void* Item)>;

// A "List" stream's indexes lie below this bound and its item count does not
// exceed it: no grid has this many lines (0x7FFFFFE), so a larger value can
// only come from damage, and honouring it could allocate gigabytes.
inline constexpr int MaxStreamedLines = 0x7FFFFFE;

// An array of untyped pointers over all non-negative indexes, kept as a
// directory of fixed-size sections that exist only once a non-nil pointer was
// stored in them. It owns its directory and sections, never what they point to.
class TSparsePointerArray : public Platform::TObject {
 public:
  friend void PrefetchLists(const TStringSparseList* const* Lists, std::size_t Count);
  explicit TSparsePointerArray(TSPAQuantum Quantum);

  // The pointer at Index, nil when absent (also for negative indexes).
  void* ValueAt(int Index) const;
  // The slot of Index, creating its section on demand; raises EListError for a
  // negative Index.
  void** SlotAt(int Index);
  void StoreAt(int Index, void* Item);
  // Moves every present item at or above From by Distance places; the
  // slots they land on must be free or moving too. The cost follows the
  // items present, not the span of indexes they cover.
  void ShiftItems(int From, int Distance);
  // Calls ApplyFunction for every non-nil slot in ascending index order.
  int ForAll(const TSPAApplyFunction& ApplyFunction) const;
  // The same walk for a visitor the compiler can inline into it, for walks
  // over millions of items; Visit(Index, Item) returns true to stop, and so
  // does the walk then.
  template <typename F>
  bool ForEachPresent(F&& Visit) const {
    for (std::size_t Section = 0; Section < slotsInDir; ++Section) {
      if (Section % DirChunkSize == 0 && !secDir[Section / DirChunkSize]) {
        Section += DirChunkSize - 1;  // a chunk never made holds no section
        continue;
      }
      void* const* Slots = SectionAt(Section);
      if (!Slots) continue;
      const int FirstIndex = static_cast<int>(Section << secShift);
      for (int Slot = 0; Slot < FSectionSize; ++Slot)
        if (Slots[Slot] && Visit(FirstIndex + Slot, Slots[Slot])) return true;
    }
    return false;
  }
  void ResetHighBound();

  // Highest index holding non-nil, or -1.
  int HighBound() const { return FHighBound; }
  int SectionSize() const { return FSectionSize; }

 protected:
  using TSection = std::unique_ptr<void*[]>;
  // Directory entries are kept in chunks of this many, made when one of
  // their entries is first set: a section far out costs a chunk, not a
  // directory as long as its number.
  static constexpr std::size_t DirChunkSize = 64;
  using TDirChunk = std::array<TSection, DirChunkSize>;

  std::size_t SectionOf(int Index) const;
  void EmptyCache();
  // Section s, or null when it was never made.
  void** SectionAt(std::size_t Section) const;

  // Entry s is section s or null; the directory is exactly as long as the
  // highest section written needs (slotsInDir entries), and stores only the
  // chunks of it that hold sections.
  std::vector<std::unique_ptr<TDirChunk>> secDir;
  std::size_t slotsInDir = 0;
  int indexMask;
  int secShift;
  int FHighBound = -1;
  int FSectionSize;
  // One-entry read cache: reads of one index repeat often (read, then change).
  mutable int cachedIndex = -1;
  mutable void* cachedValue = nullptr;
};

// A list of untyped pointers with a Count, shifting items on insert and delete
// like an ordinary list. Reading at or beyond Count yields nil; only negative
// indexes are errors. It does not own its items.
class TSparseList : public Platform::TObject {
 public:
  friend void PrefetchLists(const TStringSparseList* const* Lists, std::size_t Count);
  explicit TSparseList(TSPAQuantum Quantum);

  void* GetItem(int Index) const;
  // Count becomes one past the highest non-nil item afterwards.
  void SetItem(int Index, void* Item);
  // Inserting beyond the end leaves the gap nil and makes Count Index + 1.
  void Insert(int Index, void* Item);
  // Outside 0 .. Count - 1 nothing happens.
  void Delete(int Index);
  void Exchange(int Index1, int Index2);
  void Move(int CurIndex, int NewIndex);
  int ForAll(const TSPAApplyFunction& ApplyFunction) const { return FList->ForAll(ApplyFunction); }
  template <typename F>
  bool ForEachPresent(F&& Visit) const {
    return FList->ForEachPresent(std::forward<F>(Visit));
  }
  // Empties the list without touching the items.
  void Clear();

  int Count() const { return FCount; }

 protected:
  std::unique_ptr<TSparsePointerArray> FList;
  int FCount = 0;
  TSPAQuantum FQuantum;
};

// One present item of a TStringSparseList.
struct TStrItem {
  Platform::TObject* FObject = nullptr;
  QString FString;
};

// A string list whose items live in a TSparseList; an absent item reads as the
// empty string with a nil object. The list owns its TStrItem records.
class TStringSparseList : public Platform::TStrings {
 public:
  friend void PrefetchLists(const TStringSparseList* const* Lists, std::size_t Count);
  explicit TStringSparseList(TSPAQuantum Quantum);
  ~TStringSparseList() override;

  QString Get(int Index) const override;
  int GetCount() const override { return FList->Count(); }
  Platform::TObject* GetObject(int Index) const override;
  void Put(int Index, const QString& S) override;
  void PutObject(int Index, Platform::TObject* AObject) override;
  void Insert(int Index, const QString& S) override;
  void Delete(int Index) override;
  void Exchange(int Index1, int Index2) override { FList->Exchange(Index1, Index2); }
  void Clear() override;
  // Streams the items as the property "List", always written. A stream
  // refused while it is read leaves the items as they were.
  void DefineProperties(Platform::TFiler& Filer) override;
  std::function<void()> RestorerForRead() override;

  const TSparseList& List() const { return *FList; }
  const Platform::TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(Platform::TNotifyEvent Value) { FOnChange = std::move(Value); }

 protected:
  TStrItem* ItemAt(int Index) const;
  // Hands Item over to the list at Index; on an exception Item is freed and the list is unchanged.
  void StoreItem(int Index, std::unique_ptr<TStrItem> Item);
  void Changed();
  // Frees every item and empties the list, telling nobody.
  void FreeItems();
  // Every present item: its index, text and object.
  std::vector<std::tuple<int, QString, Platform::TObject*>> Items() const;
  void ReadData(Platform::TReader& Reader);
  void WriteData(Platform::TWriter& Writer) const;

  std::unique_ptr<TSparseList> FList;
  Platform::TNotifyEvent FOnChange;
};

}  // namespace MGrids
