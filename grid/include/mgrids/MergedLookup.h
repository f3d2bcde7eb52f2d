#pragma once
// A merged area as the grid's own code receives it: what a lookup of a cell
// found, and where the area is placed on screen. Internal callers pass these
// values on instead of reading what an earlier lookup left in the grid's
// cache fields; the lookups still load those fields, for the callers and
// handlers that read them.

#include "mgrids/GridTypes.h"

namespace MGrids {

struct TMergedCellsItem {
  TGridRect FMergedGridRect;
  // Where the area lay against the fixed lines when it was registered.
  bool FFixedZeroColsMerged : 1 = false;
  bool FFixedZeroRowsMerged : 1 = false;
  bool FFixedZeroMerged : 1 = false;
  bool FFixedColsMerged : 1 = false;
  bool FFixedRowsMerged : 1 = false;
  TTextAlign FTextAlign = TO_TOPLEFT;
};

// The area holding a cell: its position in the registry, -1 when the cell
// lies in no area (then Area's rectangle is NoMergedRect).
struct TMergedLookup {
  int Item = -1;
  TMergedCellsItem Area{NoMergedRect};
  bool Found() const { return Item >= 0; }
  const TGridRect& Rect() const { return Area.FMergedGridRect; }
};

// Where an area is drawn: its screen rectangle; whether it is shifted with
// the scrolled columns (HBool) or rows (VBool) while part of it stays in the
// fixed lines; and the pixel position of its top-left cell when unscrolled
// (TopLeftCoord), from which the fixed part is clipped.
struct TMergedPlacement {
  TRect Rect;
  bool HBool = false;
  bool VBool = false;
  TRect TopLeftCoord;
};

}  // namespace MGrids
