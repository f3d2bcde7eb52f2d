// Moving the view: after every change of the first scrolled cell the pixels
// already on screen are shifted, so only the uncovered strips are painted.

#include "mgrids/DrawGrid.h"
#include "mgrids/InplaceEdit.h"
#include "mgrids/MergedRegistry.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace MGrids {

namespace {

// The distance the content moves on one axis when the first scrolled index
// goes from Old to New; negative when the index grows. Empty when the move is
// longer than the visible scrolled part: a repaint shows that better than
// moved pixels would.
std::optional<int> PixelDistance(const TAxisMetrics& A, int Old, int New) {
  const int Lo = std::min(Old, New);
  const int Hi = std::max(Old, New);
  std::int64_t Distance = 0;
  if (A.FirstLinePast(Lo, Hi - 1, Distance, A.CellsEnd - A.FixedEnd) < Hi) return std::nullopt;
  return ClampToInt(Old < New ? -Distance : Distance);
}

// How far the far edge of a heading area that reaches from the fixed lines
// into the scrolled ones moves when the first scrolled index goes from Old
// to New: with the scrolled cells while any of its scrolled lines is shown,
// not at all while it rests against the fixed boundary, and the part in
// between on the move that crosses over.
int FarEdgeShift(const TAxisMetrics& A, int LastLine, int Old, int New) {
  return ClampToInt(A.SpanOf(New, LastLine) - A.SpanOf(Old, LastLine));
}

struct TStrip {
  TRect Rect;
  int Distance = 0;
};

}  // namespace

void TMCustomGrid::ApplyTopLeftMove(TGridCoord OldTopLeft) {
  UpdateScrollThumbs();
  TGridMetrics M;
  ComputeMetrics(M);
  FOldTopLeft = OldTopLeft;
  const std::optional<int> DX = PixelDistance(M.Horz, OldTopLeft.X, FTopLeft.X);
  const std::optional<int> DY = DX ? PixelDistance(M.Vert, OldTopLeft.Y, FTopLeft.Y) : std::nullopt;
  if (DX && DY) {
    ScrollCellsWithMetrics(*DX, *DY, M);
  } else {
    InvalidateAllCells();
  }
  TopLeftCellChanged();
  if (FTopLeft != OldTopLeft) Q_EMIT topLeftChanged(FTopLeft.X, FTopLeft.Y);
}

void TMCustomGrid::ScrollCells(int DX, int DY) {
  TGridMetrics M;
  ComputeMetrics(M);
  ScrollCellsWithMetrics(DX, DY, M);
}

void TMCustomGrid::ScrollCellsWithMetrics(int DX, int DY, const TGridMetrics& Metrics) {
  const TAxisMetrics& H = Metrics.Horz;
  const TAxisMetrics& V = Metrics.Vert;
  // A heading area drawn across a fixed boundary has a part over the fixed
  // cells, which the shifts of the scrolled cells leave alone: it gets a
  // shift of its own.
  std::vector<TStrip> HorzStrips;
  std::vector<TStrip> VertStrips;
  for (const std::uint32_t I : FMergedObjects->HeadingAreas()) {
    const TMergedLookup Found = FMergedObjects->LookupAt(I);
    const TMergedPlacement Placed = PlaceMergedArea(Found, Metrics, true, FTopLeft.X, FTopLeft.Y);
    // The strips are built left to right and mirrored when shifted.
    const TRect Area = MirroredOutsidePaint(Placed.Rect);
    if (Found.Area.FFixedZeroColsMerged) {
      const int Distance = FarEdgeShift(H, Found.Rect().Right, FOldTopLeft.X, FTopLeft.X);
      if (Distance != 0)
        HorzStrips.push_back({{Placed.TopLeftCoord.Left, Area.Top, H.FixedEnd, Area.Bottom}, Distance});
    }
    if (Found.Area.FFixedZeroRowsMerged) {
      const int Distance = FarEdgeShift(V, Found.Rect().Bottom, FOldTopLeft.Y, FTopLeft.Y);
      if (Distance != 0)
        VertStrips.push_back({{Area.Left, Placed.TopLeftCoord.Top, Area.Right, V.FixedEnd}, Distance});
    }
  }
  // The cache ends on the last area, as a walk over all areas would leave
  // it: what reads the cache next sees the same either way.
  if (FMergedObjects->Count() > 0) LoadMergedCache(FMergedObjects->Count() - 1);

  const int Mirror = UseRightToLeftAlignment() ? -1 : 1;
  auto Shift = [&](const TRect& R, int SX, int SY) {
    ScrollWindowEx(Mirror * SX, SY, MirroredOutsidePaint(R));
  };
  // Fixed cells never move: column headers, row headers and cells are
  // shifted separately when both directions change.
  if (DY == 0) {
    Shift({H.FixedEnd, 0, H.ViewSize, V.ViewSize}, DX, 0);
    for (const TStrip& Strip : HorzStrips) Shift(Strip.Rect, Strip.Distance, 0);
  } else if (DX == 0) {
    Shift({0, V.FixedEnd, H.ViewSize, V.ViewSize}, 0, DY);
    for (const TStrip& Strip : VertStrips) Shift(Strip.Rect, 0, Strip.Distance);
  } else {
    Shift({H.FixedEnd, 0, H.ViewSize, V.FixedEnd}, DX, 0);
    for (const TStrip& Strip : HorzStrips) Shift(Strip.Rect, Strip.Distance, 0);
    Shift({0, V.FixedEnd, H.FixedEnd, V.ViewSize}, 0, DY);
    for (const TStrip& Strip : VertStrips) Shift(Strip.Rect, 0, Strip.Distance);
    Shift({H.FixedEnd, V.FixedEnd, H.ViewSize, V.ViewSize}, DX, DY);
  }
  // A selected row carries its focus frame across the whole view, which
  // moved pixels would carry out of place.
  if (FOptions.Contains(goRowSelect)) InvalidateRange(Selection());
}

void TMCustomGrid::TopLeftCellChanged() {
  // The shown editor moves with its cell; it is not reloaded. A hidden one
  // holds no cell and stays hidden.
  if (FEditorMode && FInplaceEdit && FInplaceEdit->Visible()) FInplaceEdit->UpdateLoc(InplaceEditorRect());
}

void TMCustomDrawGrid::TopLeftCellChanged() {
  TMCustomGrid::TopLeftCellChanged();
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

}  // namespace MGrids
