/*
 * Helpers for grid coordinates: raising a grid error, building cell blocks, and inclusive tests of
 * whether a cell or point lies in a block or rectangle.
 */
#include "mgrids/GridTypes.h"

#include <algorithm>

namespace MGrids {

void RaiseGridError(const QString& Message) { throw EInvalidGridOperation(Message); }

TGridRect MakeGridRect(int ALeft, int ATop, int ARight, int ABottom) {
  return {ALeft, ATop, ARight, ABottom};
}

// Orders the corners, so (3,1) and (1,4) give Left 1, Top 1, Right 3, Bottom 4.
TGridRect CoordsToGridRect(TGridCoord Coord1, TGridCoord Coord2) {
  return {std::min(Coord1.X, Coord2.X), std::min(Coord1.Y, Coord2.Y), std::max(Coord1.X, Coord2.X),
          std::max(Coord1.Y, Coord2.Y)};
}

bool CellInGridRect(int ACol, int ARow, const TGridRect& Rect) {
  return ACol >= Rect.Left && ACol <= Rect.Right && ARow >= Rect.Top && ARow <= Rect.Bottom;
}

bool PointInRectInclusive(int X, int Y, const TRect& Rect) {
  return X >= Rect.Left && X <= Rect.Right && Y >= Rect.Top && Y <= Rect.Bottom;
}

}  // namespace MGrids
