// The background of a cell in each drawing style, and the look of a selected
// cell.

#include "mgrids/CustomGrid.h"

#include "platform/Themes.h"

#include <utility>

namespace MGrids {

using namespace Platform;

namespace {

THeaderItemState HeaderStateOf(TGridDrawState AState) {
  if (AState.Contains(gdPressed)) return THeaderItemState::Pressed;
  if (AState.Contains(gdHotTrack)) return THeaderItemState::Hot;
  return THeaderItemState::Normal;
}

}  // namespace

void TMCustomGrid::PaintCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState, int, int) {
  TCanvas& C = *Canvas();
  const bool Fixed = AState.Contains(gdFixed);
  if (FInternalDrawingStyle == gdsThemed && Fixed) {
    // The header item is drawn larger than the cell and clipped to it, so
    // that its own border falls outside and the grid lines separate cells.
    TRect R = ARect;
    if (Win32MajorVersion() >= 6) R = {R.Left - 1, R.Top - 1, R.Right + 1, R.Bottom + 1};
    ++R.Bottom;
    DrawThemedHeaderItem(C, this, R, ARect, HeaderStateOf(AState));
    C.Brush().SetStyle(bsClear);
  } else if (FInternalDrawingStyle == gdsGradient && Fixed) {
    // Where a fixed line is missing the gradient covers its place too.
    TRect R = ARect;
    if (!FOptions.Contains(goFixedVertLine)) ++R.Right;
    if (!FOptions.Contains(goFixedHorzLine)) ++R.Bottom;
    TColor Top = FGradientStartColor;
    TColor Bottom = FGradientEndColor;
    if (AState.Contains(gdPressed)) {
      std::swap(Top, Bottom);
    } else if (AState.Contains(gdHotTrack)) {
      Top = GetHighLightColor(FGradientStartColor, 19);
      Bottom = GetHighLightColor(FGradientEndColor, 19);
    }
    C.GradientFillVertical(R, Top, Bottom);
    C.Brush().SetStyle(bsClear);
  } else {
    C.Brush().SetColor(AColor);
    C.FillRect(ARect);
    if (AState.Contains(gdPressed)) {
      const TRect E{ARect.Left, ARect.Top, ARect.Right - 1, ARect.Bottom - 1};
      C.DrawEdge(E, BDR_SUNKENINNER, BF_TOPLEFT);
      C.DrawEdge(E, BDR_SUNKENINNER, BF_BOTTOMRIGHT);
    }
  }
}

void TMCustomGrid::PaintCellHighlight(const TRect& ARect, TGridDrawState, int ACol, int) {
  TCanvas& C = *Canvas();
  const bool RowSelected = FOptions.Contains(goRowSelect);
  const bool InnerColumn = FFixedCols + 1 <= ACol && ACol < FColCount - 1;
  const bool FirstColumn = ACol == FFixedCols;
  const bool LastColumn = ACol == FColCount - 1;
  if (FInternalDrawingStyle == gdsThemed && Win32MajorVersion() >= 6) {
    // The region colour goes under the menu item's rounded ends. It is set
    // here rather than taken from the cells painted before: a paint of the
    // strip a scroll uncovered paints other cells first than a paint of the
    // whole view, and the corners would differ between the two. In a
    // selected row the item is widened past the cell on the sides where the
    // row goes on, so the row reads as one item.
    C.Brush().SetStyle(bsSolid);
    C.Brush().SetColor(FInternalColor);
    C.FillRect(ARect);
    TRect R = ARect;
    if (RowSelected) {
      if (InnerColumn) {
        R.Left -= 4;
        R.Right += 4;
      } else if (FirstColumn) {
        R.Right += 4;
      } else if (LastColumn) {
        R.Left -= 4;
      }
    }
    DrawThemedHotMenuItem(C, this, R, ARect);
    C.Font().Color = ThemedHotMenuItemTextColor(this);
    C.Brush().SetStyle(bsClear);
  } else if (FInternalDrawingStyle == gdsGradient) {
    C.Brush().SetColor(clHighlight);
    C.FrameRect(ARect);
    TRect R = ARect;
    if (RowSelected) {
      ++R.Top;
      --R.Bottom;
      if (InnerColumn) {
        R.Left -= 2;
        R.Right += 2;
      } else if (FirstColumn) {
        ++R.Left;
      } else if (LastColumn) {
        --R.Right;
      }
    } else {
      R = {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    }
    C.GradientFillVertical(R, GetShadowColor(clHighlight, 45), GetShadowColor(clHighlight, 10));
    C.Font().Color = clHighlightText;
    C.Brush().SetStyle(bsClear);
  } else {
    C.Brush().SetColor(clHighlight);
    C.Font().Color = clHighlightText;
    C.FillRect(ARect);
  }
}

}  // namespace MGrids
