#pragma once
// Pixel metrics of the two axes, computed on demand from the grid's state.
// Every pixel position of the grid is derived from these values.

#include "mgrids/ExtentArray.h"

#include <algorithm>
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
    return PixelExtent(FExtents && FExtents->Present() && Index >= 0 && Index < FCount ? (*FExtents)[Index]
                                                                                       : FDefault);
  }
  // True when every line has the default size, so sums are products.
  bool Uniform() const { return !FExtents || !FExtents->Present(); }
  int Default() const { return PixelExtent(FDefault); }

  // The walks of the table's entries (see TExtentArray) over any range of
  // lines: those before the first and from the count on have the default
  // size, which makes their part arithmetic.
  std::int64_t SumOf(int First, int Last, int Pad) const;
  int FirstPast(int First, int Last, int Pad, std::int64_t& End, std::int64_t Limit) const;
  int FirstWider(int From, int Stop, int Than = 0) const;
  int LastWider(int From, int Stop, int Than = 0) const;
  int LastShownPast(int From, int Stop, int Pad, std::int64_t& Room, std::int64_t Floor) const;

 private:
  // Lines 0 .. StoredCount() - 1 have their size in the table.
  int StoredCount() const { return Uniform() ? 0 : std::min(FCount, FExtents->Count()); }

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
  // First), without visiting the lines one by one.
  std::int64_t SpanOf(int First, int Last) const {
    if (Last < First) return 0;
    return CellExtent.SumOf(First, Last, LineWidth);
  }
  // The first line of First .. Last after whose step End, growing by each
  // step, exceeds Limit; End is then the offset before that line. Last + 1
  // when none does, End then having passed them all.
  int FirstLinePast(int First, int Last, std::int64_t& End, std::int64_t Limit) const {
    return CellExtent.FirstPast(First, Last, LineWidth, End, Limit);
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
