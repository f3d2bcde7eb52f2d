// The per-axis metrics, and the cell and range geometry built on them.

#include "MGrids.h"

#include <algorithm>

namespace MGrids {

namespace {

// The cell under pixel offset N on one axis, or -1. A point on a cell's
// trailing line belongs to that cell.
int AxisCellAt(const TAxisMetrics& A, int N) {
  const bool InFixed = N < A.FixedEnd;
  const int First = InFixed ? 0 : A.FirstScrollCell;
  const int Last = InFixed ? A.FixedCount - 1 : A.CellCount - 1;
  const int Start = InFixed ? 0 : A.FixedEnd;
  if (First > Last) return -1;
  if (A.CellExtent.Uniform()) {
    // Equal steps: the cell comes from a division, not a walk over lines.
    // Steps that take no room only ever lower the end, so the first cell is
    // the only one that can hold N.
    const std::int64_t Step = A.UniformStep();
    if (Step <= 0) return N < Start + Step ? First : -1;
    const std::int64_t Index = First + std::max<std::int64_t>(0, std::int64_t{N} - Start) / Step;
    return Index <= Last ? static_cast<int>(Index) : -1;
  }
  std::int64_t End = Start;
  for (int I = First; I <= Last; ++I) {
    End += A.StepOf(I);
    if (N < End) return I;
  }
  return -1;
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
  if (A.CellExtent.Uniform()) {
    // Equal steps move the offset one way: growing ones pass the view on
    // the way exactly when they end past it, the others only at their first.
    const std::int64_t End = Offset + A.SpanOf(Start, Index - 1);
    const std::int64_t Furthest = A.UniformStep() > 0 ? End : Offset + A.UniformStep();
    return Furthest > A.ViewSize ? 0 : ClampToInt(End);
  }
  for (int I = Start; I < Index; ++I) {
    Offset += A.StepOf(I);
    if (Offset > A.ViewSize) return 0;
  }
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
int AxisMaxFirstCell(const TAxisMetrics& A, int Start) {
  if (Start < A.FixedCount) return Start;
  if (A.CellExtent.Uniform()) {
    // Without sizes of their own the cells are all hidden, which are passed
    // over, or all shown with the same step; a step that takes no room
    // leaves room for every cell down to the fixed ones.
    if (A.CellExtent.Default() <= 0) return Start;
    if (A.UniformStep() <= 0) return A.FixedCount;
  }
  int Result = Start;
  std::int64_t Room = std::int64_t{A.ViewSize} + A.LineWidth;
  for (int I = Start; I >= A.FixedCount; --I) {
    const int Extent = A.CellExtent(I);
    if (Extent <= 0) continue;
    Room -= A.StepOf(I);
    if (Room < A.FixedEnd) {
      if (Result == Start && A.CellExtent(Start) <= 0) Result = I;
      break;
    }
    Result = I;
  }
  return Result;
}

// How many cells from the first scrolled one end within Limit when they all
// have the same step, counting from End.
std::int64_t UniformCellsWithin(const TAxisMetrics& A, std::int64_t End, std::int64_t Limit) {
  const std::int64_t Cells = std::int64_t{A.CellCount} - A.FirstScrollCell;
  const std::int64_t Step = A.UniformStep();
  if (Cells <= 0) return 0;
  // Steps that take no room end lowest last: the first decides for all.
  if (Step <= 0) return End + Step <= Limit ? Cells : 0;
  return Limit < End ? 0 : std::min(Cells, (Limit - End) / Step);
}

void VisibleCellPass(TAxisMetrics& A, int ViewSize) {
  A.ViewSize = ViewSize;
  A.LastFullCell = A.FirstScrollCell;
  const std::int64_t Limit = std::int64_t{ViewSize} + A.LineWidth;
  std::int64_t End = A.FixedEnd;
  std::int64_t LastFullEnd = A.FixedEnd;
  bool PastView = false;
  if (A.CellExtent.Uniform()) {
    const std::int64_t Fit = UniformCellsWithin(A, End, Limit);
    if (Fit > 0) {
      A.LastFullCell = static_cast<int>(A.FirstScrollCell + Fit - 1);
      End += Fit * A.UniformStep();
      LastFullEnd = End;
    }
    PastView = Fit < std::int64_t{A.CellCount} - A.FirstScrollCell;
  } else {
    for (int I = A.FirstScrollCell; I < A.CellCount; ++I) {
      End += A.StepOf(I);
      if (End > Limit) {
        PastView = true;
        break;
      }
      A.LastFullCell = I;
      LastFullEnd = End;
    }
  }
  A.CellsEnd = PastView ? ViewSize : ClampToInt(End);
  A.LastFullEnd = ClampToInt(LastFullEnd);
}

}  // namespace

void TMCustomGrid::ComputeFixedMetrics(TGridMetrics& Metrics) {
  auto Fill = [this](TAxisMetrics& A, bool HasLines, int FixedCount, int FirstScrollCell, int CellCount,
                     const TExtentArray& Extents, int Default) {
    A.LineWidth = HasLines ? PixelExtent(FGridLineWidth) : 0;
    A.FixedCount = FixedCount;
    A.FirstScrollCell = FirstScrollCell;
    A.CellCount = CellCount;
    A.CellExtent = TExtentLookup(&Extents, CellCount, Default);
    A.FixedEnd = ClampToInt(A.SpanOf(0, FixedCount - 1));
  };
  Fill(Metrics.Horz, FOptions.Contains(goFixedVertLine) || FOptions.Contains(goVertLine), FFixedCols,
       FTopLeft.X, FColCount, FColWidths, FDefaultColWidth);
  Fill(Metrics.Vert, FOptions.Contains(goFixedHorzLine) || FOptions.Contains(goHorzLine), FFixedRows,
       FTopLeft.Y, FRowCount, FRowHeights, FDefaultRowHeight);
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
