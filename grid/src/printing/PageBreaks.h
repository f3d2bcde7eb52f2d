#pragma once
// Where the pages of one axis break: the lines laid out one after another
// into bands no longer than a page, a break never falling inside a merged
// area unless the area alone is longer than a page.

#include <cstdint>
#include <functional>
#include <vector>

namespace MGrids {

// Lines First .. Last of a merged area along the axis.
struct TLineSpan {
  int First = 0;
  int Last = 0;
};

struct TAxisLines {
  int First = 0;
  int Last = -1;
  // A line's extent; a line of 0 or less is hidden and takes no room.
  std::function<int(int)> Extent;
  // Every shown line is followed by a grid line this wide.
  int LineWidth = 0;
  std::vector<TLineSpan> Areas;
};

// The lines of one page along the axis.
struct TBand {
  int First = 0;
  int Last = -1;
  friend bool operator==(const TBand&, const TBand&) = default;
};

// The bands of Lines in order, each taking at most Room pixels (a line
// longer than Room takes a band of its own). An area that would straddle a
// break starts the next band; one longer than Room is cut where the room
// runs out, from the band it reaches. Never empty: lines that are all hidden, or none, make one band.
// Raises an error when more than MaxBands are needed.
std::vector<TBand> BreakIntoBands(const TAxisLines& Lines, std::int64_t Room, std::size_t MaxBands);

// The least room for which Lines take no more than Count bands.
std::int64_t RoomForBands(const TAxisLines& Lines, int Count);

}  // namespace MGrids
