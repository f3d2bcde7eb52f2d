// The lines a mouse action draws over the picture: the dotted line where a
// resized line will end and the bar where a moved line will land. Their
// pixels are inverted, so drawing one again takes it away.

#include "mgrids/CustomGrid.h"

namespace MGrids {

void TMCustomGrid::ToggleMouseIndicator(const Platform::TOverlayLine& Line) {
  // A line is erased exactly as it was drawn, even when the geometry it was
  // worked out from has changed since.
  if (FMouseIndicator) {
    ToggleOverlayLine(*FMouseIndicator);
    FMouseIndicator.reset();
  } else {
    ToggleOverlayLine(Line);
    FMouseIndicator = Line;
  }
}

void TMCustomGrid::ToggleSizingLine(const TGridMetrics& Metrics) {
  Platform::TOverlayLine Line{{}, {}, 1, Platform::psDot};
  if (FGridState == gsRowSizing) {
    // Across the cells, which a mirrored grid lays out from the right.
    const TAxisMetrics& H = Metrics.Horz;
    const bool Mirrored = UseRightToLeftAlignment();
    Line.From = {Mirrored ? H.ViewSize : 0, FSizingPos};
    Line.To = {Mirrored ? H.ViewSize - H.CellsEnd : H.CellsEnd, FSizingPos};
  } else {
    Line.From = {FSizingPos, 0};
    Line.To = {FSizingPos, Metrics.Vert.CellsEnd};
  }
  ToggleMouseIndicator(Line);
}

void TMCustomGrid::ToggleMoveIndicator() {
  // Wider than one pixel a line has no dot pattern: the indicator is a bar.
  Platform::TOverlayLine Line{{}, {}, 5, Platform::psSolid};
  // Moved forward, the line lands behind its target; moved back, before it.
  const bool Forward = FMovePos > FMoveIndex;
  if (FGridState == gsRowMoving) {
    const TRect R = CellRect(0, FMovePos);
    const int Y = Forward ? R.Bottom : R.Top;
    Line.From = {0, Y};
    Line.To = {ClientWidth(), Y};
  } else {
    const TRect R = CellRect(FMovePos, 0);
    // Mirrored, a column's far side is its left edge.
    const int X = Forward != UseRightToLeftAlignment() ? R.Right : R.Left;
    Line.From = {X, 0};
    Line.To = {X, ClientHeight()};
  }
  ToggleMouseIndicator(Line);
}

}  // namespace MGrids
