// The cell pass of a paint: the cells of one region row by row, with merged
// areas painted once, at their paint cell, and kept out of the regions where
// they do not belong.

#include "GridPainter.h"
#include "mgrids/CellFormat.h"
#include "mgrids/InplaceEdit.h"
#include "mgrids/MergedRegistry.h"

#include <algorithm>
#include <cstdint>

namespace MGrids {

using namespace Platform;

void TGridPainter::PaintCellRegion(int ACol, int ARow, int StartX, int StartY, int StopX, int StopY,
                                   TColor Color, TGridDrawState IncludeState) {
  // Rows that cannot show anything in the region being painted are passed
  // over; after a scroll that spares walking every row beside the uncovered
  // strip. The selection's rows place the caret, so they are walked always.
  //
  // Above the region: a merged area is painted at its bottom row or at the
  // last row shown, so no area painted in a row wholly above reaches down
  // into it. A cell's look may reach one pixel past its line (edges,
  // gradients), which the margin covers. Heading areas may be painted at
  // other cells, so with any of them nothing above is passed over.
  //
  // Below the region: an area painted in a row holds that row, so it reaches
  // up no further than the tallest area does; rows further below than that
  // from the last row the region reaches are passed over.
  const TRect Paint = Canvas.ClipBounds();
  const bool MayPaintAnywhere = !Grid.FMergedObjects->HeadingAreas().empty();
  const int Reach = Grid.FMergedObjects->TallestArea();
  int LastRowReached = -1;
  const auto ShowsNothing = [&](int Row, int Top, int Bottom) {
    if ((Row >= Sel.Top && Row <= Sel.Bottom) || Row == Grid.FCurrent.Y) return false;
    if (Top >= Paint.Bottom) return Row - Reach > LastRowReached;
    return Bottom + M.Vert.LineWidth + 1 <= Paint.Top && !MayPaintAnywhere && Row < M.Vert.LastFullCell;
  };
  // Lines that take no room paint nothing but the merged areas they hold.
  // Long runs of them are passed in one step where no area has a cell in
  // them, so a grid of a hundred million hidden lines paints in what its
  // shown lines cost. A run that holds an area is walked, and the next look
  // comes a run's length further on.
  constexpr int LongRun = 64;
  // Each line's extent is looked up once, by the walk, and handed on.
  const auto PassHidden = [&](const TAxisMetrics& Axis, int TGridCoord::*Along, int Line, int Extent, int End,
                              int& NextLook, auto&& BlockFrom) {
    if (Extent > 0 || Line < NextLook) return Line;
    const int RunEnd = Axis.CellExtent.FirstWider(Line, End - 1);
    if (RunEnd - Line < LongRun) return Line;
    const int Next = Grid.FMergedObjects->FirstHeldIn(BlockFrom(Line, RunEnd - 1)).*Along;
    if (Next == Line) NextLook = Line + LongRun;
    return Next;
  };
  // Shown lines whose grid line takes their room back stack up on one
  // another and never carry the walk to its stop: it ends after as many of
  // them as the view has pixels, instead of visiting every line of a grid
  // that may have two billion.
  const auto Stacked = [](const TAxisMetrics& Axis, int Extent, int& Count) {
    if (Extent > 0 && Extent + Axis.LineWidth <= 0) ++Count;
    return Count > Axis.ViewSize + 1;
  };
  // Nor does a region's end beyond the view count: fixed lines may reach far
  // past it, and a line that starts outside the view shows nothing (areas
  // are painted at cells inside it).
  StopX = std::min(StopX, M.Horz.ViewSize);
  StopY = std::min(StopY, M.Vert.ViewSize);
  int Y = StartY;
  int NextRowLook = ARow;
  int StackedRows = 0;
  for (int Row = ARow; Y < StopY && Row < Grid.FRowCount; ++Row) {
    const int Height = M.Vert.CellExtent(Row);
    const int NextRow = PassHidden(M.Vert, &TGridCoord::Y, Row, Height, Grid.FRowCount, NextRowLook,
                                   [&](int First, int Last) {
                                     return TGridRect{0, First, Grid.FColCount - 1, Last};
                                   });
    if (NextRow > Row) {
      Y = ClampToInt(Y + M.Vert.SpanOf(Row, NextRow - 1));
      // Rows passed may count as reached: that only keeps rows below from
      // being passed over as showing nothing.
      LastRowReached = std::max(LastRowReached, NextRow - 1);
      Row = NextRow - 1;
      continue;
    }
    if (Stacked(M.Vert, Height, StackedRows)) break;
    const int Bottom = Y + Height;
    if (Y < Paint.Bottom) LastRowReached = Row;
    if (ShowsNothing(Row, Y, Bottom)) {
      Y = ClampToInt(std::int64_t{Bottom} + M.Vert.LineWidth);
      continue;
    }
    int X = StartX;
    int NextColLook = ACol;
    int StackedCols = 0;
    // After a merged area the row goes on right of the area's rectangle.
    // Offsets stay inside ClampToInt's range, so lines of negative size
    // lower them without ever wrapping around.
    for (int Col = ACol; X < StopX && Col < Grid.FColCount; ++Col) {
      const int Width = M.Horz.CellExtent(Col);
      const int NextCol = PassHidden(M.Horz, &TGridCoord::X, Col, Width, Grid.FColCount, NextColLook,
                                     [&](int First, int Last) {
                                       return TGridRect{First, Row, Last, Row};
                                     });
      if (NextCol > Col) {
        X = ClampToInt(X + M.Horz.SpanOf(Col, NextCol - 1));
        Col = NextCol - 1;
        continue;
      }
      if (Stacked(M.Horz, Width, StackedCols)) break;
      X = ClampToInt(std::int64_t{PaintCellAt(Col, Row, {X, Y, X + Width, Bottom}, StartX, StartY, Color,
                                              IncludeState)} +
                     M.Horz.LineWidth);
    }
    Y = ClampToInt(std::int64_t{Bottom} + M.Vert.LineWidth);
  }
}

int TGridPainter::PaintCellAt(int ACol, int ARow, TRect Where, int StartX, int StartY, TColor Color,
                              TGridDrawState IncludeState) {
  const TMergedLookup Found = Grid.FindMergedArea(ACol, ARow);
  const bool MergedHere = Grid.IsMergedPaintCell(Found, ACol, ARow);
  int Saved = 0;
  if (MergedHere) {
    const TMergedPlacement Placed = Grid.PlaceMergedArea(Found, M, true, Grid.FTopLeft.X, Grid.FTopLeft.Y);
    // An area whose anchor cell is off screen is not painted here; the row
    // goes on after the cell itself.
    if (Placed.Rect.IsEmpty()) return Where.Right;
    if (Grid.IsFixedCell(ACol, ARow)) {
      Saved = ClipFixedArea(Found, Placed);
    } else {
      ClipScrolledArea(Placed.Rect, StartX, StartY);
    }
    Where = Placed.Rect;
  } else if (Where.IsEmpty() || CellInGridRect(ACol, ARow, Found.Rect())) {
    // A hidden cell, or one covered by a merged area painted elsewhere.
    return Where.Right;
  }

  const TGridDrawState State = DrawStateOf(ACol, ARow, Where, MergedHere, IncludeState);
  const TGridOptions Options = Grid.FOptions;
  // The in-place editor covers the focused cell while it is shown; while
  // it is not, the cell paints as any other, or it would keep stale pixels.
  const bool UnderEditor = State.Contains(gdFocused) && Options.Contains(goEditing) && Grid.FEditorMode &&
                           !Grid.IsDesigning() && Grid.FInplaceEdit && Grid.FInplaceEdit->Visible();
  // Cells outside the region being painted are skipped: after a pixel
  // scroll only the uncovered strip is drawn. Borders lie on the grid lines
  // after a cell, which its paint draws, and the ends of its horizontal ones
  // may reach back into the cell before.
  const TRect Drawn = Borders ? TRect{Where.Left - M.Horz.LineWidth - MaxBorderReach, Where.Top,
                                      Where.Right + M.Horz.LineWidth, Where.Bottom + M.Vert.LineWidth}
                              : Where;
  if (!UnderEditor && Canvas.RectVisible(Drawn))
    PaintCellLook(ACol, ARow, MergedHere ? Found.Rect() : TGridRect{ACol, ARow, ACol, ARow}, Where, State,
                  Color);
  if (Saved) {
    Canvas.RestoreDC(Saved);
    Canvas.Brush().SetColor(Color);
  }
  return Where.Right;
}

int TGridPainter::ClipFixedArea(const TMergedLookup& Found, const TMergedPlacement& Placed) {
  // A fixed area shifted with the scrolled cells must not cover the fixed
  // cells before its own position: the part beyond the fixed boundary (or
  // before its unscrolled left or top edge) is cut off. A later rule wins.
  const TAxisMetrics& H = M.Horz;
  const TAxisMetrics& V = M.Vert;
  const TRect& Area = Placed.Rect;
  const TMergedCellsItem& Flags = Found.Area;
  TRect Clip;
  if (Placed.HBool) {
    if (Flags.FFixedColsMerged) Clip = {Area.Left, Area.Top, H.FixedEnd, Area.Bottom};
    if (Flags.FFixedZeroColsMerged) Clip = {Area.Left, Area.Top, Placed.TopLeftCoord.Left, Area.Bottom};
  }
  if (Placed.VBool) {
    if (Flags.FFixedRowsMerged) Clip = {Area.Left, Area.Top, Area.Right, V.FixedEnd};
    if (Flags.FFixedZeroRowsMerged) Clip = {Area.Left, Area.Top, Area.Right, Placed.TopLeftCoord.Top};
  }
  if (Clip.Left == Clip.Right || Clip.Top == Clip.Bottom) return 0;
  const int Saved = Canvas.SaveDC();
  Canvas.ExcludeClipRect(Clip);
  return Saved;
}

void TGridPainter::ClipScrolledArea(const TRect& Area, int StartX, int StartY) {
  // The part of a scrolled area that lies under the fixed rows or columns
  // stays hidden; only fixed cells lie there, and they are painted already.
  if (Area.Top < StartY) Canvas.ExcludeClipRect({Area.Left, Area.Top, Area.Right, StartY});
  if (Area.Left < StartX) Canvas.ExcludeClipRect({Area.Left, Area.Top, StartX, Area.Bottom});
}

TGridDrawState TGridPainter::DrawStateOf(int ACol, int ARow, const TRect& Where, bool MergedHere,
                                         TGridDrawState IncludeState) {
  TGridDrawState State = IncludeState;
  const THotTrackCellInfo& Hot = Grid.FHotTrackCell;
  if (Hot.Coord == TGridCoord{ACol, ARow}) {
    if (Grid.FOptions.Contains(goFixedHotTrack)) State += gdHotTrack;
    if (Hot.Pressed) State += gdPressed;
  }
  const bool Current = Grid.FCurrent == TGridCoord{ACol, ARow};
  if (Active && (Current || (MergedHere && CellInGridRect(ACol, ARow, Sel)))) {
    State += gdFocused;
    Grid.SetCaretPos(Canvas.MapPoint(Where.TopLeft()));
  }
  if (CellInGridRect(ACol, ARow, Sel)) State += gdSelected;
  return State;
}

void TGridPainter::PaintCellLook(int ACol, int ARow, const TGridRect& Block, const TRect& Where,
                                 TGridDrawState State, TColor Color, bool WithContent) {
  const TGridOptions Options = Grid.FOptions;
  if (Grid.FDefaultDrawing || Grid.IsDesigning()) {
    Canvas.SetFont({ScaledFont(Grid.Font().Font, Zoom), Grid.Font().Color});
    const bool Highlighted =
        State.Contains(gdSelected) && (!State.Contains(gdFocused) || Options.Contains(goDrawFocusSelected) ||
                                       Options.Contains(goRowSelect));
    const TCellFormat* Format = Formats ? Grid.ShownCellFormat(ACol, ARow) : nullptr;
    if (Highlighted) {
      Grid.PaintCellHighlight(Where, State, ACol, ARow);
    } else {
      Grid.PaintCellBackground(Where, Format ? BackgroundOf(*Format, Color) : Color, State, ACol, ARow);
    }
    if (Format) PaintCellFormat(*Format, Where, State, Highlighted);
    if (Borders) PaintCellBorders(Block, Where);
  }
  // A pressed cell's content moves one pixel right and down.
  TRect Content = Where;
  if (State.Contains(gdPressed)) Content = {Where.Left + 1, Where.Top + 1, Where.Right, Where.Bottom};
  if (WithContent) Grid.PaintCell(ACol, ARow, Content, State);
  if (!Grid.FDefaultDrawing) return;
  if (State.Contains(gdFixed) && Grid.FCtl3D && (RightBottomEdges | LeftTopEdges) &&
      Grid.FInternalDrawingStyle == gdsClassic && !State.Contains(gdPressed))
    PaintFixedEdges(Where);
  if (!Grid.IsDesigning() && State.Contains(gdFocused) &&
      !(Options.Contains(goEditing) && Options.Contains(goAlwaysShowEditor)) &&
      !Options.Contains(goRowSelect))
    PaintFocusRect(Where);
}

void TGridPainter::PaintFixedEdges(const TRect& Where) {
  // Without a line on one side the edge reaches over where that line would
  // be, so neighbouring cells look joined.
  TRect E = Where;
  if (!(RightBottomEdges & BF_RIGHT)) {
    E.Right += M.Horz.LineWidth;
  } else if (!(RightBottomEdges & BF_BOTTOM)) {
    E.Bottom += M.Vert.LineWidth;
  }
  Canvas.DrawEdge(E, BDR_RAISEDINNER, RightBottomEdges);
  Canvas.DrawEdge(E, BDR_RAISEDINNER, LeftTopEdges);
}

void TGridPainter::PaintFocusRect(TRect R) {
  // The themed look draws its own frame at the cell's edge; the focus frame
  // sits inside it.
  if (ThemedOnWindows6()) R = {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
  Canvas.DrawFocusRect(R);
}

}  // namespace MGrids
