#pragma once
// Per-line sizes (column widths, row heights, tab stops). A table is absent
// while every line has the default size; it exists only once a single size
// has been set, and then holds exactly one entry per line.

#include <cstdint>
#include <vector>

namespace MGrids {

// The largest entry count a table may reach is one below this.
inline constexpr int MaxExtentCount = 134217726;

class TExtentArray {
 public:
  bool Present() const { return !FEntries.empty(); }
  int Count() const { return static_cast<int>(FEntries.size()); }
  int operator[](int Index) const { return FEntries[static_cast<std::size_t>(Index)]; }
  int& operator[](int Index) { return FEntries[static_cast<std::size_t>(Index)]; }
  void Free() { FEntries = {}; }
  friend bool operator==(const TExtentArray&, const TExtentArray&) = default;

 private:
  friend void ResizeExtents(TExtentArray& Extents, int Index, int Amount, int Default);
  friend void MoveExtentEntry(TExtentArray& Extents, int From, int To);
  std::vector<std::int32_t> FEntries;
};

// Inserts (Amount > 0) or removes (Amount < 0) entries at Index; every entry
// from Index on takes Default afterwards. A count of 0 makes the table absent.
// Raises before anything changes.
void ResizeExtents(TExtentArray& Extents, int Index, int Amount, int Default);
// Grows with Default entries or cuts at the end; creates an absent table when
// NewCount > 0.
void SetExtentCount(TExtentArray& Extents, int NewCount, int Default);
// Moves one entry; From and To are element positions, that is line index + 1
// (position 0 is the count). Nothing happens to an absent table or for a
// position outside it.
void MoveExtentEntry(TExtentArray& Extents, int From, int To);
// Both absent, or the same count and entries.
bool SameExtents(const TExtentArray& A, const TExtentArray& B);

}  // namespace MGrids
