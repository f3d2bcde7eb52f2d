#pragma once
// Pixel metrics of the two axes, computed on demand from the grid's state.
// Every pixel position of the grid is derived from these values.

#include "mgrids/ExtentArray.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace MGrids {

// Line sizes and grid line widths are stored as callers set them, but the
// geometry takes them within this many pixels either way: no screen comes
// near it, so nothing shows differently, and a sum of a few of them, or of
// a step per line over every line a grid can have, stays far inside the
// 64-bit range and clamps cleanly into int.
inline constexpr int MaxPixelExtent = 1 << 22;
inline int PixelExtent(int Size) { return std::clamp(Size, -MaxPixelExtent, MaxPixelExtent); }

// The extent of every line of one axis: the stored size, or the default when
// no size is stored or the index is at or beyond the count.
class TExtentLookup {
 public:
  TExtentLookup() = default;
  TExtentLookup(const TExtentArray* Extents, int Count, int Default)
      : FExtents(Extents), FCount(Count), FDefault(Default) {}

  int operator()(int Index) const {
    return PixelExtent(FExtents && FExtents->Present() && Index >= 0 && Index < FCount ? (*FExtents)[Index]
                                                                                       : FDefault);
  }
  // True when every line has the default size, so sums are products.
  bool Uniform() const { return !FExtents || !FExtents->Present(); }
  // Lines from this index on have the default size.
  int StoredCount() const { return Uniform() ? 0 : FCount; }
  int Default() const { return PixelExtent(FDefault); }

 private:
  const TExtentArray* FExtents = nullptr;
  int FCount = 0;
  int FDefault = 0;
};

struct TAxisMetrics {
  int LineWidth = 0;
  int FixedEnd = 0;
  int CellsEnd = 0;
  int ViewSize = 0;
  int LastFullCell = 0;
  int LastFullEnd = 0;
  int FixedCount = 0;
  int FirstScrollCell = 0;
  int CellCount = 0;
  TExtentLookup CellExtent;

  // Sum of extent + LineWidth over the lines First .. Last (none when Last <
  // First). With default sizes this is one multiplication, so measuring a
  // long stretch of lines does not walk them.
  std::int64_t SpanOf(int First, int Last) const {
    if (Last < First) return 0;
    // Lines past the stored sizes have the default one: the stored part is
    // walked, the rest is one product, however far Last lies.
    const std::int64_t Stored = CellExtent.StoredCount();
    std::int64_t Sum = 0;
    for (std::int64_t I = First; I <= std::min<std::int64_t>(Last, Stored - 1); ++I)
      Sum += StepOf(static_cast<int>(I));
    const std::int64_t DefaultFirst = std::max<std::int64_t>(First, Stored);
    if (DefaultFirst <= Last) Sum += (Last - DefaultFirst + 1) * UniformStep();
    return Sum;
  }
  // One line with its grid line, summed where a size near the int limits
  // cannot overflow.
  std::int64_t StepOf(int Index) const { return std::int64_t{CellExtent(Index)} + LineWidth; }
  std::int64_t UniformStep() const { return std::int64_t{CellExtent.Default()} + LineWidth; }
};

struct TGridMetrics {
  TAxisMetrics Horz;
  TAxisMetrics Vert;
};

// Pixel offsets far outside the view are kept inside the int range that
// rectangles hold.
inline int ClampToInt(std::int64_t Value) {
  constexpr std::int64_t Low = std::numeric_limits<int>::min() / 2;
  constexpr std::int64_t High = std::numeric_limits<int>::max() / 2;
  return static_cast<int>(Value < Low ? Low : (Value > High ? High : Value));
}

}  // namespace MGrids
