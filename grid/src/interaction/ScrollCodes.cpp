// Turning a scroll-bar code into a new first scrolled cell, or, for a grid
// of one column, into a new pixel offset of that column.

#include "mgrids/CustomGrid.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace MGrids {

using namespace Platform;

namespace {

// One axis as a scroll code sees it. Factor is -1 when the bar runs right to
// left, so its steps go toward lower indexes; Thumb is the index that the
// code's thumb position stands for.
struct TScrollAxis {
  int Min = 0;
  int Max = 0;
  int PageBack = 1;
  int PageForward = 1;
  int Factor = 1;
  int Thumb = 0;
  bool ThumbTracking = false;
};

int NewPosition(const TScrollAxis& Axis, int Value, int ScrollCode) {
  switch (ScrollCode) {
    case SB_LINEUP:
      return Value - Axis.Factor;
    case SB_LINEDOWN:
      return Value + Axis.Factor;
    case SB_PAGEUP:
      return Value - Axis.Factor * Axis.PageBack;
    case SB_PAGEDOWN:
      return Value + Axis.Factor * Axis.PageForward;
    case SB_THUMBTRACK:
      if (!Axis.ThumbTracking) return Value;
      [[fallthrough]];
    case SB_THUMBPOSITION:
      return Axis.Thumb;
    case SB_TOP:
      return Axis.Min;
    case SB_BOTTOM:
      return Axis.Max;
    default:
      return Value;
  }
}

// The new first scrolled index; lines that take no room are stepped over,
// by as many steps of the code as it takes to reach one that does.
int ScrolledPosition(const TScrollAxis& Axis, const TExtentLookup& Extent, int Value, int ScrollCode) {
  Value = NewPosition(Axis, Value, ScrollCode);
  while (Value > Axis.Min && Value < Axis.Max && Extent(Value) <= 0) {
    const std::int64_t Step = std::int64_t{NewPosition(Axis, Value, ScrollCode)} - Value;
    if (Step == 0) break;
    // The nearest line that takes room in the step's direction; the steps
    // land on it or just past it.
    const int Shown =
        Step > 0 ? Extent.FirstWider(Value + 1, Axis.Max - 1) : Extent.LastWider(Value - 1, Axis.Min + 1);
    if (Shown >= Axis.Max || Shown <= Axis.Min) return Step > 0 ? Axis.Max : Axis.Min;
    const std::int64_t Steps = (std::abs(Shown - std::int64_t{Value}) + std::abs(Step) - 1) / std::abs(Step);
    Value = static_cast<int>(std::clamp<std::int64_t>(Value + Steps * Step, Axis.Min, Axis.Max));
  }
  return std::max(Axis.Min, std::min(Axis.Max, Value));
}

}  // namespace

void TMCustomGrid::ApplyScrollCode(int ScrollBar, int ScrollCode, int Pos, bool UseRightToLeft) {
  const int Factor = UseRightToLeftAlignment() && UseRightToLeft ? -1 : 1;
  if (CanFocus() && FTabStop && !IsDesigning()) SetFocus();
  if (ScrollBar == SB_HORZ && FColCount == 1) {
    ApplyPixelScrollCode(ScrollCode, Pos, Factor);
    return;
  }
  TGridMetrics M;
  ComputeMetrics(M);
  const TGridCoord Max = MaxTopLeft({FColCount - 1, FRowCount - 1}, M);
  // The smallest first cell that still shows the current one: a page back
  // goes there.
  const TGridCoord Before = MaxTopLeft(FTopLeft, M);
  const bool Tracking = FOptions.Contains(goThumbTracking);
  auto Scrolled = [&](int Fixed, int MaxIndex, int First, int FirstBefore, const TAxisMetrics& A,
                      int AxisFactor) {
    // A position beyond the bar's range stands for its nearer end.
    const int ThumbOffset = MulDiv(std::clamp(Pos, 0, ThumbRange), MaxIndex - Fixed, ThumbRange);
    const TScrollAxis Axis{Fixed,
                           MaxIndex,
                           std::max(1, First - FirstBefore),
                           std::max(1, A.LastFullCell - First),
                           AxisFactor,
                           AxisFactor == -1 ? MaxIndex - ThumbOffset : Fixed + ThumbOffset,
                           Tracking};
    return ScrolledPosition(Axis, A.CellExtent, First, ScrollCode);
  };
  TGridCoord N = FTopLeft;
  if (ScrollBar == SB_VERT) {
    N.Y = Scrolled(FFixedRows, Max.Y, FTopLeft.Y, Before.Y, M.Vert, 1);
  } else {
    N.X = Scrolled(FFixedCols, Max.X, FTopLeft.X, Before.X, M.Horz, Factor);
  }
  N.X = std::max(FFixedCols, std::min(Max.X, N.X));
  N.Y = std::max(FFixedRows, std::min(Max.Y, N.Y));
  if (N != FTopLeft) SetTopLeftCell(N.X, N.Y);
}

void TMCustomGrid::ApplyPixelScrollCode(int ScrollCode, int Pos, int Factor) {
  TGridMetrics M;
  ComputeMetrics(M);
  const int Available = ClientWidth() - M.Horz.FixedEnd;
  // The column's width as the geometry takes it, so that its overhang
  // stays far inside int.
  const int MaxOffset = M.Horz.CellExtent(M.Horz.FirstScrollCell) - Available;
  const int Digit = QFontMetrics(ViewFont().Font).horizontalAdvance(QLatin1Char('0'));
  // Wide enough for any position a scroll bar can report: the clamp below
  // brings it back.
  std::int64_t N = FColOffset;
  switch (ScrollCode) {
    case SB_LINEUP:
      N -= Digit * Factor;
      break;
    case SB_LINEDOWN:
      N += Digit * Factor;
      break;
    case SB_PAGEUP:
      N -= Available * Factor;
      break;
    case SB_PAGEDOWN:
      N += Available * Factor;
      break;
    case SB_THUMBTRACK:
      if (!FOptions.Contains(goThumbTracking)) break;
      [[fallthrough]];
    case SB_THUMBPOSITION:
      N = Factor == -1 ? std::int64_t{MaxOffset} - Pos : Pos;
      break;
    case SB_TOP:
      N = 0;
      break;
    case SB_BOTTOM:
      N = MaxOffset;
      break;
    default:
      break;
  }
  // A column narrower than the view has no overhang to scroll over; it stays
  // at its home position rather than moving right of it.
  const int Offset = static_cast<int>(std::clamp<std::int64_t>(N, 0, std::max(0, MaxOffset)));
  if (Offset == FColOffset) return;
  const int Old = FColOffset;
  FColOffset = Offset;
  ScrollCells(Old - Offset, 0);
  InvalidateRange(MakeGridRect(0, 0, 0, FFixedRows));
  Update();
  UpdateScrollThumbs();
}

}  // namespace MGrids
