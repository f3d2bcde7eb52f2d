#pragma once
// Pixel metrics of the two axes, computed on demand from the grid's state.
// Every pixel position of the grid is derived from these values.

#include "mgrids/ExtentArray.h"

#include <cstdint>
#include <limits>

namespace MGrids {

// The extent of every line of one axis: the stored size, or the default when
// no size is stored or the index is at or beyond the count.
class TExtentLookup {
 public:
  TExtentLookup() = default;
  TExtentLookup(const TExtentArray* Extents, int Count, int Default)
      : FExtents(Extents), FCount(Count), FDefault(Default) {}

  int operator()(int Index) const {
    return FExtents && FExtents->Present() && Index >= 0 && Index < FCount ? (*FExtents)[Index] : FDefault;
  }
  // True when every line has the default size, so sums are products.
  bool Uniform() const { return !FExtents || !FExtents->Present(); }
  int Default() const { return FDefault; }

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
    if (CellExtent.Uniform()) return (std::int64_t{Last} - First + 1) * (CellExtent.Default() + LineWidth);
    std::int64_t Sum = 0;
    for (int I = First; I <= Last; ++I) Sum += CellExtent(I) + LineWidth;
    return Sum;
  }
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
