#pragma once
// Per-line sizes (column widths, row heights, tab stops). A table is absent
// while every line has the default size; it exists only once a single size
// has been set, and then holds exactly one entry per line.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace MGrids {

// The largest entry count a table may reach is one below this.
inline constexpr int MaxExtentCount = 134217726;

// Line sizes and grid line widths are stored as callers set them, but the
// geometry takes them within this many pixels either way: no screen comes
// near it, so nothing shows differently, and a sum of a few of them, or of
// a step per line over every line a grid can have, stays far inside the
// 64-bit range and clamps cleanly into int.
inline constexpr int MaxPixelExtent = 1 << 22;
inline int PixelExtent(int Size) { return std::clamp(Size, -MaxPixelExtent, MaxPixelExtent); }

class TExtentArray {
 public:
  bool Present() const { return !FEntries.empty(); }
  int Count() const { return static_cast<int>(FEntries.size()); }
  int operator[](int Index) const { return FEntries[static_cast<std::size_t>(Index)]; }
  void Set(int Index, int Value);
  void Free();
  // Changes with every change of the entries, and never comes back: two
  // tables with one stamp hold the same entries.
  std::uint64_t Stamp() const { return FStamp; }
  friend bool operator==(const TExtentArray& A, const TExtentArray& B) { return A.FEntries == B.FEntries; }

  // A table may hold a hundred million lines, most of them often hidden.
  // The walks below take each line's step, its entry as a pixel extent plus
  // Pad (the grid line), and pass whole blocks of lines that cannot end them
  // in one go, so long runs of hidden lines cost next to nothing.

  // The sum of the steps of First .. Last.
  std::int64_t SumOf(int First, int Last, int Pad) const;
  // Adds the step of each line of First .. Last to End and returns the first
  // line after which End exceeds Limit, End then being the sum before that
  // line; Last + 1 when no line does, End then covering them all.
  int FirstPast(int First, int Last, int Pad, std::int64_t& End, std::int64_t Limit) const;
  // The first line of From .. Stop that is wider than Than, or Stop + 1.
  int FirstWider(int From, int Stop, int Than) const;
  // The last line of Stop .. From that is wider than Than, or Stop - 1.
  int LastWider(int From, int Stop, int Than) const;
  // Walks back from From to Stop over the lines wider than 0, taking each
  // one's step from Room, and returns the first line whose step
  // takes Room below Floor, Room then being what was left before it; Stop - 1
  // when none does, Room then having paid for them all.
  int LastShownPast(int From, int Stop, int Pad, std::int64_t& Room, std::int64_t Floor) const;

 private:
  friend void ResizeExtents(TExtentArray& Extents, int Index, int Amount, int Default);
  friend void MoveExtentEntry(TExtentArray& Extents, int From, int To);

  static constexpr int BlockShift = 12;
  static constexpr int BlockSize = 1 << BlockShift;
  // A block's steps, taken with the pad of the walk that built it.
  struct TBlock {
    std::int64_t Sum = 0;
    // The largest sum of the block's first steps, over every count of them
    // from one on.
    std::int64_t HighestPrefix = 0;
    // The same over the lines wider than 0, from the block's end back; the
    // lowest value when it has none.
    std::int64_t ShownSum = 0;
    std::int64_t HighestShownSuffix = 0;
    int Widest = 0;
    bool Stale = true;
  };
  int Extent(int Index) const { return PixelExtent(FEntries[static_cast<std::size_t>(Index)]); }
  // The block holding line Index, summarised with Pad. A grid walks with its
  // own grid line width, so a new pad is rare: it makes every block stale.
  const TBlock& Block(int Index, int Pad) const;
  // True when Index starts a block that lies wholly within Index .. Last.
  static bool BlockFrom(int Index, int Last) {
    return Index % BlockSize == 0 && Last - Index >= BlockSize - 1;
  }
  void Changed(int First, int Last);

  std::vector<std::int32_t> FEntries;
  // Summaries of the entries, block by block; built when a walk first needs
  // them after a change.
  mutable std::vector<TBlock> FBlocks;
  mutable int FBlockPad = 0;
  std::uint64_t FStamp = 0;

  friend class TScaledExtents;
};

// A size scaled by Percent, rounded; a line that shows keeps at least one
// pixel, a hidden one (no size or less) stays as it is.
inline int ScaledExtent(int Size, int Percent) {
  if (Size <= 0 || Percent == 100) return Size;
  const std::int64_t Scaled = (std::int64_t{PixelExtent(Size)} * Percent + 50) / 100;
  return static_cast<int>(std::max<std::int64_t>(1, Scaled));
}

// A table's entries scaled by a percentage, made again only when the table
// or the percentage changed since the last time they were asked for.
class TScaledExtents {
 public:
  const TExtentArray& Of(const TExtentArray& Source, int Percent);

 private:
  TExtentArray FScaled;
  std::uint64_t FSourceStamp = 0;
  int FPercent = 0;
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
