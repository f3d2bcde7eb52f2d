// The per-axis metrics, and the cell and range geometry built on them.

#include "mgrids/CustomGrid.h"

#include <algorithm>

namespace MGrids {

namespace {

// The cell under pixel offset N on one axis, or -1. A point on a cell's
// trailing line belongs to that cell.
int AxisCellAt(const TAxisMetrics& A, int N) {
  const bool InFixed = N < A.FixedEnd;
  const int First = InFixed ? 0 : A.FirstScrollCell;
  const int Last = InFixed ? A.FixedCount - 1 : A.CellCount - 1;
  std::int64_t End = InFixed ? 0 : A.FixedEnd;
  // A cell holds N when its end is the first to pass it.
  const int Cell = A.FirstLinePast(First, Last, End, N);
  return Cell <= Last ? Cell : -1;
}

// The offset at which a cell starts, or 0 when it is not on screen.
int AxisCellOffset(const TAxisMetrics& A, int Index) {
  int Start = 0;
  std::int64_t Offset = 0;
  if (Index >= A.FixedCount) {
    Start = A.FirstScrollCell;
    Offset = Index >= A.FirstScrollCell ? A.FixedEnd : 0;
  }
  if (Index <= Start) return static_cast<int>(Offset);
  // A cell is off screen when the offset passes the view on the way to it.
  if (A.FirstLinePast(Start, Index - 1, Offset, A.ViewSize) < Index) return 0;
  return ClampToInt(Offset);
}

// The pixel span [Min, Max) of lines First .. Last; false when the whole
// range is scrolled out.
bool AxisSpan(const TAxisMetrics& A, int First, int Last, bool IncludeLine, int& Min, int& Max) {
  if (First >= A.FixedCount && First < A.FirstScrollCell) {
    if (Last < A.FirstScrollCell) return false;
    First = A.FirstScrollCell;
  }
  if (Last > A.LastFullCell) {
    Last = A.LastFullCell;
    if (A.LastFullCell < A.CellCount - 1) ++Last;
    if (AxisCellOffset(A, Last) == 0) --Last;
  }
  Min = AxisCellOffset(A, First);
  Max = AxisCellOffset(A, Last);
  Max = Max == 0 ? Min + A.CellExtent(First) : Max + A.CellExtent(Last);
  if (Max > A.ViewSize) Max = A.ViewSize;
  if (IncludeLine) Max += A.LineWidth;
  return true;
}

// The smallest first scrolled cell for which Start is still fully visible.
// Cells that take no room are passed over: they are hidden.
int AxisMaxFirstCell(const TAxisMetrics& A, int Start) {
  if (Start < A.FixedCount) return Start;
  std::int64_t Room = std::int64_t{A.ViewSize} + A.LineWidth;
  const int Crossing = A.CellExtent.LastShownPast(Start, A.FixedCount, A.LineWidth, Room, A.FixedEnd);
  // The lowest shown cell that still fitted.
  const int Lowest = A.CellExtent.FirstWider(Crossing + 1, Start);
  if (Lowest <= Start) return Lowest;
  // None fitted: a hidden Start gives way to the first shown cell before it.
  return Crossing >= A.FixedCount && A.CellExtent(Start) <= 0 ? Crossing : Start;
}

void VisibleCellPass(TAxisMetrics& A, int ViewSize) {
  A.ViewSize = ViewSize;
  std::int64_t End = A.FixedEnd;
  const int Past =
      A.FirstLinePast(A.FirstScrollCell, A.CellCount - 1, End, std::int64_t{ViewSize} + A.LineWidth);
  A.LastFullCell = std::max(A.FirstScrollCell, Past - 1);
  A.CellsEnd = Past < A.CellCount ? ViewSize : ClampToInt(End);
  A.LastFullEnd = ClampToInt(End);
}

}  // namespace

void TMCustomGrid::ComputeFixedMetrics(TGridMetrics& Metrics) {
  auto Fill = [this](TAxisMetrics& A, bool HasLines, int FixedCount, int FirstScrollCell, int CellCount,
                     const TExtentArray& Extents, int Default) {
    A.LineWidth = HasLines ? Zoomed(PixelExtent(FGridLineWidth)) : 0;
    A.FixedCount = FixedCount;
    A.FirstScrollCell = FirstScrollCell;
    A.CellCount = CellCount;
    A.CellExtent = TExtentLookup(&Extents, CellCount, Default);
    A.FixedEnd = ClampToInt(A.SpanOf(0, FixedCount - 1));
  };
  Fill(Metrics.Horz, FOptions.Contains(goFixedVertLine) || FOptions.Contains(goVertLine), FFixedCols,
       FTopLeft.X, FColCount, FZoomedColWidths.Of(FColWidths, FZoom), Zoomed(FDefaultColWidth));
  Fill(Metrics.Vert, FOptions.Contains(goFixedHorzLine) || FOptions.Contains(goHorzLine), FFixedRows,
       FTopLeft.Y, FRowCount, FZoomedRowHeights.Of(FRowHeights, FZoom), Zoomed(FDefaultRowHeight));
}

void TMCustomGrid::ComputeMetricsForSize(TGridMetrics& Metrics, int AWidth, int AHeight) {
  ComputeFixedMetrics(Metrics);
  VisibleCellPass(Metrics.Horz, AWidth);
  VisibleCellPass(Metrics.Vert, AHeight);
}

void TMCustomGrid::ComputeMetrics(TGridMetrics& Metrics) {
  ComputeMetricsForSize(Metrics, ClientWidth(), ClientHeight());
}

TGridCoord TMCustomGrid::CellAtPoint(int X, int Y, const TGridMetrics& Metrics) const {
  const int HorzOffset = UseRightToLeftAlignment() ? ClientWidth() - X : X;
  return {AxisCellAt(Metrics.Horz, HorzOffset), AxisCellAt(Metrics.Vert, Y)};
}

TGridCoord TMCustomGrid::MouseCoord(int X, int Y) {
  TGridMetrics Metrics;
  ComputeMetrics(Metrics);
  TGridCoord Cell = CellAtPoint(X, Y, Metrics);
  if (Cell.X < 0 || Cell.Y < 0) Cell = {-1, -1};
  return Cell;
}

TGridCoord TMCustomGrid::MaxTopLeft(TGridCoord Coord, const TGridMetrics& Metrics) const {
  return {AxisMaxFirstCell(Metrics.Horz, Coord.X), AxisMaxFirstCell(Metrics.Vert, Coord.Y)};
}

void TMCustomGrid::RangeToScreenRectIn(const TGridMetrics& Metrics, TGridRect GridRect, TRect& ScreenRect,
                                       bool IncludeLine) const {
  ScreenRect = TRect{};
  if (GridRect.Left > GridRect.Right || GridRect.Top > GridRect.Bottom) return;
  // Negative indexes name no cell: a range wholly before the first line has
  // no rectangle, one that starts before it begins at line 0.
  if (GridRect.Right < 0 || GridRect.Bottom < 0) return;
  GridRect.Left = std::max(GridRect.Left, 0);
  GridRect.Top = std::max(GridRect.Top, 0);
  if (GridRect.Left > Metrics.Horz.LastFullCell + 1 || GridRect.Top > Metrics.Vert.LastFullCell + 1) return;
  TRect R;
  if (!AxisSpan(Metrics.Horz, GridRect.Left, GridRect.Right, IncludeLine, R.Left, R.Right)) return;
  if (!AxisSpan(Metrics.Vert, GridRect.Top, GridRect.Bottom, IncludeLine, R.Top, R.Bottom)) return;
  ScreenRect = R;
}

TRect TMCustomGrid::MirroredOutsidePaint(TRect R) const {
  if (!UseRightToLeftAlignment() || FCanvasMirrored) return R;
  const int Width = ClientWidth();
  return {Width - R.Right, R.Top, Width - R.Left, R.Bottom};
}

void TMCustomGrid::RangeToScreenRect(TGridRect GridRect, TRect& ScreenRect, bool IncludeLine) {
  TGridMetrics Metrics;
  ComputeMetrics(Metrics);
  RangeToScreenRectIn(Metrics, GridRect, ScreenRect, IncludeLine);
  if (ScreenRect != TRect{}) ScreenRect = MirroredOutsidePaint(ScreenRect);
}

TRect TMCustomGrid::RangeRect(int ALeft, int ATop, int ARight, int ABottom) {
  TRect R;
  RangeToScreenRect(MakeGridRect(ALeft, ATop, ARight, ABottom), R, false);
  return R;
}

TRect TMCustomGrid::CellRect(int ACol, int ARow) { return RangeRect(ACol, ARow, ACol, ARow); }

int TMCustomGrid::GridWidth() {
  TGridMetrics Metrics;
  ComputeMetrics(Metrics);
  return Metrics.Horz.CellsEnd;
}

int TMCustomGrid::GridHeight() {
  TGridMetrics Metrics;
  ComputeMetrics(Metrics);
  return Metrics.Vert.CellsEnd;
}

int TMCustomGrid::VisibleColCount() {
  TGridMetrics Metrics;
  ComputeMetrics(Metrics);
  return Metrics.Horz.LastFullCell - FTopLeft.X + 1;
}

int TMCustomGrid::VisibleRowCount() {
  TGridMetrics Metrics;
  ComputeMetrics(Metrics);
  return Metrics.Vert.LastFullCell - FTopLeft.Y + 1;
}

bool TMCustomGrid::IsSizingPoint(int X, int Y) {
  if (FGridState != gsNormal) return true;
  TGridMetrics Metrics;
  ComputeMetrics(Metrics);
  TGridState State = gsNormal;
  int Index = 0, SizingPos = 0, SizingOfs = 0;
  HitTestSizing(X, Y, State, Index, SizingPos, SizingOfs, Metrics);
  return State != gsNormal;
}

}  // namespace MGrids
