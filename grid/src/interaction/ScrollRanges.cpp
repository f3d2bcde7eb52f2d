// Keeping the scroll bars in step with the view and the client size, and the
// scroll-bar, size and showing messages.

#include "mgrids/CustomGrid.h"

#include <algorithm>

namespace MGrids {

using namespace Platform;

namespace {

bool AllowsHorz(TScrollStyle Style) { return Style == ssHorizontal || Style == ssBoth; }
bool AllowsVert(TScrollStyle Style) { return Style == ssVertical || Style == ssBoth; }

}  // namespace

void TMCustomGrid::UpdateScrollThumbs() {
  if (!HandleAllocated() || FScrollBars == ssNone) return;
  TGridMetrics M;
  ComputeMetrics(M);
  const TGridCoord Max = MaxTopLeft({FColCount - 1, FRowCount - 1}, M);
  const bool Mirrored = UseRightToLeftAlignment();
  // Written only when it differs, so the bar is not redrawn for nothing.
  auto SetThumb = [this](int Bar, int Pos) {
    if (GetScrollPos(Bar) != Pos) SetScrollPos(Bar, Pos);
  };
  if (AllowsHorz(FScrollBars)) {
    if (FColCount == 1) {
      const int Overhang = M.Horz.CellExtent(M.Horz.FirstScrollCell) - (ClientWidth() - M.Horz.FixedEnd);
      // Empty space right of the column (the grid was widened): the column
      // moves back so its end meets the view's edge.
      if (FColOffset > 0 && Overhang < FColOffset) {
        ApplyScrollCode(SB_HORZ, SB_THUMBPOSITION, Overhang, true);
      } else {
        SetThumb(SB_HORZ, Mirrored ? Overhang - FColOffset : FColOffset);
      }
    } else {
      const int Pos = MulDiv(FTopLeft.X - FFixedCols, ThumbRange, Max.X - FFixedCols);
      SetThumb(SB_HORZ, Mirrored ? ThumbRange - Pos : Pos);
    }
  }
  if (AllowsVert(FScrollBars))
    SetThumb(SB_VERT, MulDiv(FTopLeft.Y - FFixedRows, ThumbRange, Max.Y - FFixedRows));
}

void TMCustomGrid::UpdateScrollRanges() {
  if (FScrollBars == ssNone || !HandleAllocated() || !Showing()) return;
  const TScrollStyle Style = FScrollBars;
  auto Shown = [this](int Bar, bool Allowed) {
    int Min = 0;
    int Max = 0;
    GetScrollRange(Bar, Min, Max);
    return Allowed && Min != Max;
  };
  // The client size as it would be without scroll bars.
  int W = ClientWidth();
  int Ht = ClientHeight();
  if (Shown(SB_HORZ, AllowsHorz(Style))) Ht += GetSystemMetrics(SM_CYHSCROLL);
  if (Shown(SB_VERT, AllowsVert(Style))) W += GetSystemMetrics(SM_CXVSCROLL);
  const TGridCoord Old = FTopLeft;
  {
    // Showing or hiding a bar changes the client size at once; the nested
    // run of this that the size change starts sees no bars and returns.
    struct TRestoreStyle {
      TScrollStyle& Field;
      TScrollStyle Value;
      ~TRestoreStyle() { Field = Value; }
    } Restore{FScrollBars, FScrollBars};
    FScrollBars = ssNone;

    bool Updated = false;
    // Pending paints complete before the view is pulled back, so the moved
    // pixels are up to date.
    auto PullBack = [&](int& First, int Old, int Max) {
      if (Old <= Max) return;
      if (!Updated) Update();
      Updated = true;
      First = Max;
    };
    auto LastTopLeft = [&] {
      TGridMetrics M;
      ComputeMetricsForSize(M, W, Ht);
      return MaxTopLeft({FColCount - 1, FRowCount - 1}, M);
    };
    auto SetHorzRange = [&] {
      if (!AllowsHorz(Style)) return;
      // A single column scrolls by pixels over its overhang.
      if (FColCount == 1) {
        SetScrollRange(SB_HORZ, 0, std::max(0, Zoomed(PixelExtent(ColWidths(0))) - ClientWidth()));
        return;
      }
      const int MaxX = LastTopLeft().X;
      SetScrollRange(SB_HORZ, 0, MaxX > FFixedCols ? ThumbRange : 0);
      PullBack(FTopLeft.X, Old.X, MaxX);
    };
    SetHorzRange();
    Ht = ClientHeight();
    if (AllowsVert(Style)) {
      const int MaxY = LastTopLeft().Y;
      SetScrollRange(SB_VERT, 0, MaxY > FFixedRows ? ThumbRange : 0);
      PullBack(FTopLeft.Y, Old.Y, MaxY);
    }
    // The vertical bar came or went, and the width with it.
    if (ClientWidth() != W) {
      W = ClientWidth();
      SetHorzRange();
    }
  }
  UpdateScrollThumbs();
  if (FTopLeft != Old) ApplyTopLeftMove(Old);
}

void TMCustomGrid::WMHScroll(int ScrollCode, int Pos) { ApplyScrollCode(SB_HORZ, ScrollCode, Pos, true); }

void TMCustomGrid::WMVScroll(int ScrollCode, int Pos) { ApplyScrollCode(SB_VERT, ScrollCode, Pos, true); }

void TMCustomGrid::WMSize() {
  TCustomControl::WMSize();
  UpdateScrollRanges();
  // Every pixel position of a mirrored grid depends on the width.
  if (UseRightToLeftAlignment()) Invalidate();
}

void TMCustomGrid::CMShowingChanged() {
  TCustomControl::CMShowingChanged();
  if (Showing()) UpdateScrollRanges();
}

}  // namespace MGrids
