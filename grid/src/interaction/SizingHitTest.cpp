// What a press at a point would resize: the zones around the grid lines of
// the heading cells.

#include "mgrids/CustomGrid.h"

namespace MGrids {

namespace {

// Finds the sizing line of one axis under position P. Returns false when P is
// in no zone.
bool AxisSizingLine(const TAxisMetrics& A, int P, int& Index, int& SizingPos, int& SizingOfs) {
  // The zone is at least 7 pixels wide, so thin lines stay easy to grab.
  int Range = A.LineWidth;
  int Back = 0;
  if (Range < 7) {
    Range = 7;
    Back = (7 - A.LineWidth) / 2;
  }
  auto InZone = [&](int L) { return L - Back <= P && P <= L - Back + Range; };
  int L = A.FixedEnd;
  for (int I = A.FirstScrollCell; I < A.CellCount; ++I) {
    L += A.CellExtent(I);
    if (L > A.CellsEnd) break;
    if (InZone(L)) {
      Index = I;
      SizingPos = L;
      SizingOfs = L - P;
      return true;
    }
    L += A.LineWidth;
  }
  if (A.ViewSize == A.CellsEnd && A.ViewSize - Back <= P && P <= A.ViewSize) {
    Index = A.LastFullCell + 1;
    SizingPos = A.ViewSize;
    SizingOfs = A.ViewSize - P;
    return true;
  }
  return false;
}

}  // namespace

void TMCustomGrid::HitTestSizing(int X, int Y, TGridState& State, int& Index, int& SizingPos, int& SizingOfs,
                                 TGridMetrics& Metrics) {
  State = gsNormal;
  Index = -1;
  TGridOptions O = FOptions;
  if (IsDesigning()) O += DesignOptionsBoost;
  if (!O.Contains(goColSizing) && !O.Contains(goRowSizing)) return;
  Metrics.Vert.ViewSize = ClientHeight();
  Metrics.Horz.ViewSize = ClientWidth();
  const bool RightToLeft = UseRightToLeftAlignment();
  const int FixedColsEnd = Metrics.Horz.FixedEnd;
  const bool RightOfFixedCols = RightToLeft ? X < ClientWidth() - FixedColsEnd : X > FixedColsEnd;
  const bool InFixedCols = RightToLeft ? X > ClientWidth() - FixedColsEnd : X < FixedColsEnd;
  if (RightOfFixedCols && O.Contains(goColSizing)) {
    // Columns are sized only on the lines inside the heading rows.
    if (Y < Metrics.Vert.FixedEnd) {
      const int P = RightToLeft ? ClientWidth() - X : X;
      if (AxisSizingLine(Metrics.Horz, P, Index, SizingPos, SizingOfs)) State = gsColSizing;
    }
  } else if (Y > Metrics.Vert.FixedEnd && O.Contains(goRowSizing) && InFixedCols) {
    if (AxisSizingLine(Metrics.Vert, Y, Index, SizingPos, SizingOfs)) State = gsRowSizing;
  }
}

}  // namespace MGrids
