// The line pass of a paint: the grid lines of the four regions, each axis of
// a region drawn with one poly-polyline from the preallocated buffers.

#include "GridPainter.h"
#include "mgrids/MergedRegistry.h"

#include <algorithm>
#include <cstdint>

namespace MGrids {

using namespace Platform;

void TGridPainter::PaintLines() {
  Grid.SnapSelectionToMergedArea();
  const int Saved = Canvas.SaveDC();
  if ((Grid.FEditorMode || Grid.FMouseButtonLeft) && Grid.FMergedObjects->Count() > 0)
    ExcludeMergedAreasFromLines();

  const TGridCoord TopLeft = Grid.FTopLeft;
  // Every line but a region's first lies at least a pixel past the one
  // before, so no region needs more lines than the view has pixels, however
  // many cells that take no room fit into it.
  const std::int64_t CellsShown = std::max(std::int64_t{M.Horz.LastFullCell} - TopLeft.X + Grid.FFixedCols,
                                           std::int64_t{M.Vert.LastFullCell} - TopLeft.Y + Grid.FFixedRows);
  const std::int64_t PixelsShown = std::max(M.Horz.ViewSize, M.Vert.ViewSize);
  MaxStroke = static_cast<int>(std::max<std::int64_t>(0, std::min(CellsShown, PixelsShown)) + 3);
  LinePoints.resize(2 * static_cast<std::size_t>(MaxStroke));
  LineCounts.assign(MaxStroke, 2);

  const TGridOptions Options = Grid.FOptions;
  const bool FixedHorz = Options.Contains(goFixedHorzLine);
  const bool FixedVert = Options.Contains(goFixedVertLine);
  const TAxisMetrics& H = M.Horz;
  const TAxisMetrics& V = M.Vert;
  PaintRegionLines(FixedHorz, FixedVert, 0, 0, {0, 0, H.FixedEnd, V.FixedEnd}, FixedLineColor,
                   FixedCellColor);
  PaintRegionLines(FixedHorz, FixedVert, TopLeft.X, 0, {H.FixedEnd, 0, H.CellsEnd, V.FixedEnd},
                   FixedLineColor, FixedCellColor);
  PaintRegionLines(FixedHorz, FixedVert, 0, TopLeft.Y, {0, V.FixedEnd, H.FixedEnd, V.CellsEnd},
                   FixedLineColor, FixedCellColor);
  PaintRegionLines(Options.Contains(goHorzLine), Options.Contains(goVertLine), TopLeft.X, TopLeft.Y,
                   {H.FixedEnd, V.FixedEnd, H.CellsEnd, V.CellsEnd}, GridLineColor, Grid.FInternalColor);

  Canvas.RestoreDC(Saved);
  LinePoints = {};
  LineCounts = {};
}

void TGridPainter::ExcludeMergedAreasFromLines() {
  const TGridCoord TopLeft = Grid.FTopLeft;
  const TAxisMetrics& H = M.Horz;
  const TAxisMetrics& V = M.Vert;
  // Only areas with a cell in the lines on screen can show, besides the
  // heading areas, which move apart from their cells: a grid of a hundred
  // thousand areas is not walked whole on every paint of a drag.
  std::vector<std::uint32_t> Shown = Grid.FMergedObjects->HeadingAreas();
  const int Cols[2][2] = {{0, Grid.FFixedCols - 1}, {TopLeft.X, H.LastFullCell + 1}};
  const int Rows[2][2] = {{0, Grid.FFixedRows - 1}, {TopLeft.Y, V.LastFullCell + 1}};
  for (const auto& C : Cols)
    for (const auto& R : Rows)
      for (const std::uint32_t Position : Grid.FMergedObjects->AreasIntersecting({C[0], R[0], C[1], R[1]}))
        Shown.push_back(Position);
  std::sort(Shown.begin(), Shown.end());
  Shown.erase(std::unique(Shown.begin(), Shown.end()), Shown.end());
  for (const std::uint32_t Position : Shown) {
    const TMergedLookup Found = Grid.FMergedObjects->LookupAt(Position);
    const TGridRect& A = Found.Rect();
    const TMergedCellsItem& Flags = Found.Area;
    bool Visible = true;
    const TMergedPlacement Placed = Grid.PlaceMergedArea(Found, M, true, TopLeft.X, TopLeft.Y);
    TRect R = Placed.Rect;
    if (Placed.HBool) {
      if (Flags.FFixedZeroColsMerged) R.Left = Placed.TopLeftCoord.Left;
      if (Flags.FFixedColsMerged) {
        if (A.Left < TopLeft.X && TopLeft.X <= A.Right) {
          R.Left = H.FixedEnd;
        } else if (TopLeft.X > A.Right) {
          Visible = false;
        }
      }
    }
    if (Placed.VBool) {
      if (Flags.FFixedZeroRowsMerged) R.Top = Placed.TopLeftCoord.Top;
      if (Flags.FFixedRowsMerged) {
        if (A.Top < TopLeft.Y && TopLeft.Y <= A.Bottom) {
          R.Top = V.FixedEnd;
        } else if (TopLeft.Y > A.Bottom) {
          Visible = false;
        }
      }
    }
    if (!Grid.IsFixedCell(A.Left, A.Top)) {
      if (R.Left < H.FixedEnd && H.FixedEnd < R.Right) R.Left = H.FixedEnd;
      if (R.Top < V.FixedEnd && V.FixedEnd < R.Bottom) R.Top = V.FixedEnd;
      Visible = R.Right > H.FixedEnd && R.Bottom > V.FixedEnd;
    }
    if (Visible && Canvas.RectVisible(R)) Canvas.ExcludeClipRect(R);
  }
  // The cache ends on the last area, as a walk over all areas would leave
  // it: what reads the cache next sees the same either way.
  if (Grid.FMergedObjects->Count() > 0) Grid.LoadMergedCache(Grid.FMergedObjects->Count() - 1);
}

void TGridPainter::PaintRegionLines(bool DoHorz, bool DoVert, int FirstCol, int FirstRow, const TRect& Bounds,
                                    TColor OnColor, TColor OffColor) {
  if (Bounds.Left == Bounds.Right || Bounds.Top == Bounds.Bottom) return;
  const auto Vertical = [&] { PaintAxisLines(M.Horz, FirstCol, 0, Bounds, DoVert ? OnColor : OffColor); };
  const auto Horizontal = [&] { PaintAxisLines(M.Vert, FirstRow, 1, Bounds, DoHorz ? OnColor : OffColor); };
  // Lines whose option is off are drawn in the background colour, first, so
  // that the lines that are on lie on top where they cross.
  if (DoHorz) {
    Vertical();
    Horizontal();
  } else {
    Horizontal();
    Vertical();
  }
}

void TGridPainter::PaintAxisLines(const TAxisMetrics& Axis, int FirstCell, int Major, const TRect& Bounds,
                                  TColor Color) {
  if (Axis.LineWidth == 0) return;
  Canvas.Pen() = {Color, Axis.LineWidth, psSolid, pmCopy};
  const int Bound[4] = {Bounds.Left, Bounds.Top, Bounds.Right, Bounds.Bottom};
  const int Minor = Major ^ 1;
  int Cell = FirstCell;
  int Line = Bound[Major] + Axis.CellExtent(Cell) + Axis.LineWidth / 2;
  // A mirrored point lands one pixel right of the mirrored pixel it names.
  if (Major == 0 && Grid.UseRightToLeftAlignment()) ++Line;
  const int Stop = Bound[2 + Major] + Axis.LineWidth;
  int Count = 0;
  for (;;) {
    TPoint* Ends = &LinePoints[2 * static_cast<std::size_t>(Count)];
    if (Major == 0) {
      Ends[0] = {Line, Bound[Minor]};
      Ends[1] = {Line, Bound[2 + Minor]};
    } else {
      Ends[0] = {Bound[Minor], Line};
      Ends[1] = {Bound[2 + Minor], Line};
    }
    ++Count;
    // Cells that take no room with their line get no line of their own.
    Cell = Axis.CellExtent.FirstWider(Cell + 1, Axis.LastFullCell, -Axis.LineWidth);
    Line += Axis.CellExtent(Cell) + Axis.LineWidth;
    if (Line > Stop || Cell > Axis.LastFullCell || Count >= MaxStroke) break;
  }
  Canvas.PolyPolyline(LinePoints.data(), LineCounts.data(), Count);
}

}  // namespace MGrids
