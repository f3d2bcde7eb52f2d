// Where a merged area is painted, and the screen rectangle it occupies.

#include "mgrids/CustomGrid.h"

namespace MGrids {

bool TMCustomGrid::IsMergedPaintCell(int ACol, int ARow) {
  if (!IsMergedCell(ACol, ARow)) return false;
  const TGridRect A = FMergedSelection;
  TGridMetrics Computed;
  if (!FPaintMetrics) ComputeMetrics(Computed);
  const TGridMetrics& M = FPaintMetrics ? *FPaintMetrics : Computed;
  const bool InLastCol = ACol == M.Horz.LastFullCell || ACol == M.Horz.LastFullCell + 1;
  const bool InLastRow = ARow == M.Vert.LastFullCell || ARow == M.Vert.LastFullCell + 1;
  return (ACol == A.Right && ARow == A.Bottom) || (InLastCol && InLastRow) ||
         (InLastCol && ARow == A.Bottom) || (InLastRow && ACol == A.Right) ||
         (FFixedZeroColsMerged && A.Right < FTopLeft.X && ACol == FFixedCols - 1 && ARow == A.Bottom) ||
         (FFixedZeroRowsMerged && A.Bottom < FTopLeft.Y && ARow == FFixedRows - 1 && ACol == A.Right) ||
         (FFixedZeroColsMerged && M.Horz.FixedEnd > M.Horz.CellsEnd) ||
         (FFixedZeroRowsMerged && M.Vert.FixedEnd > M.Vert.CellsEnd);
}

void TMCustomGrid::MergedAreaRect(const TGridMetrics& Metrics, bool UseMetrics, int ALeftCol, int ATopRow,
                                  TRect& R) {
  if (FMergedSelection == NoMergedRect) {
    R = CellRect(FCurrent.X, FCurrent.Y);
    return;
  }
  const TGridRect A = FMergedSelection;
  TGridMetrics M = Metrics;
  if (!UseMetrics) ComputeMetrics(M);
  const TAxisMetrics& H = M.Horz;
  const TAxisMetrics& V = M.Vert;
  FHBool = false;
  FVBool = false;

  // Everything below is in left-to-right terms; a right-to-left grid outside
  // painting gets the result mirrored at the end, like every other rectangle.
  auto AnchorRect = [&](int ACol, int ARow) {
    TRect P;
    RangeToScreenRectIn(M, MakeGridRect(ACol, ARow, ACol, ARow), P, false);
    return P;
  };
  auto Build = [&](std::int64_t X, std::int64_t Y) {
    return TRect{ClampToInt(X), ClampToInt(Y), ClampToInt(X + H.SpanOf(A.Left, A.Right) - H.LineWidth),
                 ClampToInt(Y + V.SpanOf(A.Top, A.Bottom) - V.LineWidth)};
  };
  // Moves an offset from line From to line To, both directions.
  auto Shift = [](const TAxisMetrics& Axis, std::int64_t Offset, int From, int To) {
    return To < From ? Offset - Axis.SpanOf(To, From - 1) : Offset + Axis.SpanOf(From, To - 1);
  };

  if (!IsFixedCell(A.Left, A.Top)) {
    const TRect P = AnchorRect(ALeftCol, ATopRow);
    R = MirroredOutsidePaint(Build(Shift(H, P.Left, ALeftCol, A.Left), Shift(V, P.Top, ATopRow, A.Top)));
    return;
  }

  bool ShiftH = A.Left < ALeftCol;
  bool ShiftV = A.Top < ATopRow;
  FHBool = ShiftH;
  FVBool = ShiftV;
  if (FFixedZeroColsMerged) ShiftH = true, ShiftV = false;
  if (FFixedZeroRowsMerged) ShiftH = false, ShiftV = true;
  if (FFixedZeroMerged) ShiftH = false, ShiftV = false;
  if (FFixedColsMerged) ShiftV = false;
  if (FFixedRowsMerged) ShiftH = false;
  if (FHBool || FVBool) {
    FTopLeftCoord.Left = ClampToInt(H.SpanOf(0, A.Left - 1));
    FTopLeftCoord.Top = ClampToInt(V.SpanOf(0, A.Top - 1));
    FTopLeftCoord.Right = H.ViewSize;
    FTopLeftCoord.Bottom = V.ViewSize;
  }
  const int AC = ShiftH ? ALeftCol : A.Left;
  const int AR = ShiftV ? ATopRow : A.Top;
  const TRect P = AnchorRect(AC, AR);
  std::int64_t X = P.Left;
  std::int64_t Y = P.Top;
  if (ShiftH) X -= H.SpanOf(A.Left, AC - 1);
  if (ShiftV) Y -= V.SpanOf(A.Top, AR - 1);
  R = Build(X, Y);
  if (FFixedZeroRowsMerged && A.Bottom < ATopRow) {
    R.Bottom = V.FixedEnd - V.LineWidth;
    R.Top = ClampToInt(V.FixedEnd - V.SpanOf(A.Top, A.Bottom));
  }
  if (FFixedZeroColsMerged && A.Right < ALeftCol) {
    R.Right = H.FixedEnd - H.LineWidth;
    R.Left = ClampToInt(H.FixedEnd - H.SpanOf(A.Left, A.Right));
  }
  if ((AC > ALeftCol && R.Left == 0) || (AR > ATopRow && R.Top == 0)) R = TRect{};
  FHBool = R.Left < FTopLeftCoord.Left && R.Top == FTopLeftCoord.Top;
  FVBool = R.Top < FTopLeftCoord.Top && R.Left == FTopLeftCoord.Left;
  if (R != TRect{}) R = MirroredOutsidePaint(R);
}

}  // namespace MGrids
