#pragma once
// The lines of a grid as printing sees them along one axis: those that pages
// break between, the heading lines repeated on every page, and where the
// lines of one page lie on it.

#include "PageBreaks.h"
#include "mgrids/GridPrinting.h"
#include "painting/PlacedBlock.h"

#include <cstdint>
#include <vector>

namespace MGrids {

class TMCustomGrid;

struct TPrintedAxis {
  TAxisLines Lines;
  // Lines 0 .. Headings - 1 head every page.
  int Headings = 0;
  std::int64_t HeadingExtent = 0;
};

// The columns (Columns) or rows of Grid to print with Options; a block
// outside the grid raises EInvalidGridOperation.
TPrintedAxis PrintedAxis(const TMCustomGrid& Grid, const TPrintOptions& Options, bool Columns);

// The headings and then the lines of Band that show, placed one after
// another from 0; lines from Count on (the grid shrank since the layout)
// are left out.
std::vector<TPlacedLine> PlaceLines(const TPrintedAxis& Axis, const TBand& Band, int Count);

}  // namespace MGrids
