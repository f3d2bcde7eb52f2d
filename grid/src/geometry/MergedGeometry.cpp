// Where a merged area is painted, and the screen rectangle it occupies.

#include "mgrids/CustomGrid.h"

namespace MGrids {

bool TMCustomGrid::IsMergedPaintCell(int ACol, int ARow) {
  return IsMergedPaintCell(FindMergedArea(ACol, ARow), ACol, ARow);
}

// True when painting at ACol, ARow should draw the area found: at its bottom-right cell, at a cell
// in both the last fully shown column and row or the ones after them, at such a column on the
// area's bottom row or such a row in its right column, at the last fixed column or row once a
// fixed-zero merged area is scrolled past, or anywhere once the fixed part reaches past the cells.
bool TMCustomGrid::IsMergedPaintCell(const TMergedLookup& Found, int ACol, int ARow) {
  if (!Found.Found()) return false;
  const TGridRect& A = Found.Rect();
  const bool FixedZeroColsMerged = Found.Area.FFixedZeroColsMerged;
  const bool FixedZeroRowsMerged = Found.Area.FFixedZeroRowsMerged;
  TGridMetrics Computed;
  // The metrics set for the current paint are used when there are any; otherwise fresh ones are
  // computed.
  if (!FPaintMetrics) ComputeMetrics(Computed);
  const TGridMetrics& M = FPaintMetrics ? *FPaintMetrics : Computed;
  const bool InLastCol = ACol == M.Horz.LastFullCell || ACol == M.Horz.LastFullCell + 1;
  const bool InLastRow = ARow == M.Vert.LastFullCell || ARow == M.Vert.LastFullCell + 1;
  return (ACol == A.Right && ARow == A.Bottom) || (InLastCol && InLastRow) ||
         (InLastCol && ARow == A.Bottom) || (InLastRow && ACol == A.Right) ||
         (FixedZeroColsMerged && A.Right < FTopLeft.X && ACol == FFixedCols - 1 && ARow == A.Bottom) ||
         (FixedZeroRowsMerged && A.Bottom < FTopLeft.Y && ARow == FFixedRows - 1 && ACol == A.Right) ||
         (FixedZeroColsMerged && M.Horz.FixedEnd > M.Horz.CellsEnd) ||
         (FixedZeroRowsMerged && M.Vert.FixedEnd > M.Vert.CellsEnd);
}

void TMCustomGrid::MergedAreaRect(const TGridMetrics& Metrics, bool UseMetrics, int ALeftCol, int ATopRow,
                                  TRect& R) {
  R = PlaceMergedArea(CachedMergedLookup(), Metrics, UseMetrics, ALeftCol, ATopRow).Rect;
}

TMergedPlacement TMCustomGrid::PlaceMergedArea(const TMergedLookup& Found, const TGridMetrics& Metrics,
                                               bool UseMetrics, int ALeftCol, int ATopRow) {
  // P starts from the cached fields, so the not-found return leaves them as they were.
  TMergedPlacement P{{}, FHBool, FVBool, FTopLeftCoord};
  // The cache fields end as the answer, whichever way it is reached.
  struct TLoadAtEnd {
    TMCustomGrid& Grid;
    const TMergedPlacement& P;
    // Runs on every return, the early ones included.
    ~TLoadAtEnd() {
      Grid.FHBool = P.HBool;
      Grid.FVBool = P.VBool;
      Grid.FTopLeftCoord = P.TopLeftCoord;
    }
  } LoadAtEnd{*this, P};
  if (!Found.Found()) {
    P.Rect = CellRect(FCurrent.X, FCurrent.Y);
    return P;
  }
  const TGridRect& A = Found.Rect();
  const TMergedCellsItem& Flags = Found.Area;
  TGridMetrics M = Metrics;
  if (!UseMetrics) ComputeMetrics(M);
  const TAxisMetrics& H = M.Horz;
  const TAxisMetrics& V = M.Vert;
  P.HBool = false;
  P.VBool = false;
  TRect& R = P.Rect;

  // Everything below is in left-to-right terms; a right-to-left grid outside
  // painting gets the result mirrored at the end, like every other rectangle.
  auto AnchorRect = [&](int ACol, int ARow) {
    TRect P;
    RangeToScreenRectIn(M, MakeGridRect(ACol, ARow, ACol, ARow), P, false);
    return P;
  };
  auto Build = [&](std::int64_t X, std::int64_t Y) {
    // The right and bottom edges come from the span of the area's lines less one grid line,
    // clamped to int.
    return TRect{ClampToInt(X), ClampToInt(Y), ClampToInt(X + H.SpanOf(A.Left, A.Right) - H.LineWidth),
                 ClampToInt(Y + V.SpanOf(A.Top, A.Bottom) - V.LineWidth)};
  };
  // Moves an offset from line From to line To, both directions.
  auto Shift = [](const TAxisMetrics& Axis, std::int64_t Offset, int From, int To) {
    return To < From ? Offset - Axis.SpanOf(To, From - 1) : Offset + Axis.SpanOf(From, To - 1);
  };

  // An area in scrolled cells is placed from the anchor cell's rectangle, shifted back or forward
  // to the area's own first line.
  if (!IsFixedCell(A.Left, A.Top)) {
    const TRect Anchor = AnchorRect(ALeftCol, ATopRow);
    R = MirroredOutsidePaint(
        Build(Shift(H, Anchor.Left, ALeftCol, A.Left), Shift(V, Anchor.Top, ATopRow, A.Top)));
    return P;
  }

  bool ShiftH = A.Left < ALeftCol;
  bool ShiftV = A.Top < ATopRow;
  P.HBool = ShiftH;
  P.VBool = ShiftV;
  if (Flags.FFixedZeroColsMerged) ShiftH = true, ShiftV = false;
  if (Flags.FFixedZeroRowsMerged) ShiftH = false, ShiftV = true;
  if (Flags.FFixedZeroMerged) ShiftH = false, ShiftV = false;
  if (Flags.FFixedColsMerged) ShiftV = false;
  if (Flags.FFixedRowsMerged) ShiftH = false;
  // HBool and VBool still hold whether the area starts before the scroll position, as taken before
  // the flag overrides; TopLeftCoord then records the area's offset from the grid's origin and the
  // view size.
  if (P.HBool || P.VBool) {
    P.TopLeftCoord.Left = ClampToInt(H.SpanOf(0, A.Left - 1));
    P.TopLeftCoord.Top = ClampToInt(V.SpanOf(0, A.Top - 1));
    P.TopLeftCoord.Right = H.ViewSize;
    P.TopLeftCoord.Bottom = V.ViewSize;
  }
  const int AC = ShiftH ? ALeftCol : A.Left;
  const int AR = ShiftV ? ATopRow : A.Top;
  const TRect Anchor = AnchorRect(AC, AR);
  std::int64_t X = Anchor.Left;
  std::int64_t Y = Anchor.Top;
  if (ShiftH) X -= H.SpanOf(A.Left, AC - 1);
  if (ShiftV) Y -= V.SpanOf(A.Top, AR - 1);
  R = Build(X, Y);
  // With FFixedZeroRowsMerged and the area wholly above ATopRow, the rectangle is pinned so its
  // bottom meets the end of the fixed rows.
  if (Flags.FFixedZeroRowsMerged && A.Bottom < ATopRow) {
    R.Bottom = V.FixedEnd - V.LineWidth;
    R.Top = ClampToInt(V.FixedEnd - V.SpanOf(A.Top, A.Bottom));
  }
  if (Flags.FFixedZeroColsMerged && A.Right < ALeftCol) {
    R.Right = H.FixedEnd - H.LineWidth;
    R.Left = ClampToInt(H.FixedEnd - H.SpanOf(A.Left, A.Right));
  }
  // An anchor past the scroll position whose rectangle starts at 0 was off screen, since an
  // off-screen cell's offset is reported as 0, so the area gets no rectangle.
  if ((AC > ALeftCol && R.Left == 0) || (AR > ATopRow && R.Top == 0)) R = TRect{};
  P.HBool = R.Left < P.TopLeftCoord.Left && R.Top == P.TopLeftCoord.Top;
  P.VBool = R.Top < P.TopLeftCoord.Top && R.Left == P.TopLeftCoord.Left;
  // An empty rectangle is not mirrored, so it stays empty.
  if (R != TRect{}) R = MirroredOutsidePaint(R);
  return P;
}

}  // namespace MGrids
