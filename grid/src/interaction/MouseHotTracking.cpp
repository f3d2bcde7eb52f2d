// The heading cells under the pointer: the one it is over is hot-tracked,
// the release over one clicks it, and leaving the control lets go of it.

#include "mgrids/CustomGrid.h"

namespace MGrids {

bool TMCustomGrid::HotCellSet() const { return FHotTrackCell.Coord != TGridCoord{-1, -1}; }

void TMCustomGrid::TrackHotCell(int X, int Y, const TGridMetrics& Metrics) {
  // A merged heading area is tracked as its bottom-right cell.
  TGridCoord Cell = CellAtPoint(X, Y, Metrics);
  if (const TMergedLookup Found = FindMergedArea(Cell.X, Cell.Y); Found.Found())
    Cell = MergedAreaInGrid(Found.Rect()).BottomRight();
  // The zone reaches one line into the scrolled cells, and a pointer beyond
  // the cells (-1) counts as inside it.
  const bool InZone = (FOptions.Contains(goFixedRowClick) && Cell.Y <= FFixedRows) ||
                      (FOptions.Contains(goFixedColClick) && Cell.X <= FFixedCols);
  const TGridCoord Hot = FHotTrackCell.Coord;
  if (!InZone) {
    if (!HotCellSet()) return;
    InvalidateCellAt(Hot.X, Hot.Y);
    FHotTrackCell.Coord = {-1, -1};
    FHotTrackCell.Pressed = false;
    return;
  }
  if (Cell == Hot) return;
  if (HotCellSet()) InvalidateCellAt(Hot.X, Hot.Y);
  FHotTrackCell.Coord = Cell;
  FHotTrackCell.Pressed = false;
  InvalidateCellAt(Cell.X, Cell.Y);
}

void TMCustomGrid::ClickFixedCellAt(Platform::TMouseButton Button, int X, int Y) {
  // The heading cell under the release is clicked, whichever one the press
  // began on; the hot zone's row of scrolled cells is not clickable.
  const TGridCoord Cell = MouseCoord(X, Y);
  const bool OnHeading = (FOptions.Contains(goFixedColClick) && 0 <= Cell.X && Cell.X < FFixedCols) ||
                         (FOptions.Contains(goFixedRowClick) && 0 <= Cell.Y && Cell.Y < FFixedRows);
  const TGridCoord Hot = FHotTrackCell.Coord;
  if (Button == Platform::mbLeft && Hot.X != -1 && Hot.Y != -1 && OnHeading) FixedCellClicked(Cell.X, Cell.Y);
}

void TMCustomGrid::FixedCellClicked(int ACol, int ARow) {
  if (OnFixedCellClick) OnFixedCellClick(this, ACol, ARow);
}

void TMCustomGrid::CMMouseLeave() {
  TCustomControl::CMMouseLeave();
  if (!HotCellSet()) return;
  InvalidateCellAt(FHotTrackCell.Coord.X, FHotTrackCell.Coord.Y);
  FHotTrackCell.Coord = {-1, -1};
}

}  // namespace MGrids
