// One paint of the grid in order, the colours of the three drawing styles,
// right-to-left mirroring and the draw grid's cell event.

#include "GridPainter.h"

#include "mgrids/DrawGrid.h"
#include "platform/Themes.h"

namespace MGrids {

using namespace Platform;

void TMCustomGrid::Paint() {
  // However the paint ends, also by an exception from a cell handler, the
  // canvas is left unmirrored, so geometry outside painting mirrors its
  // rectangles itself again.
  struct TUnmirrorAtEnd {
    TMCustomGrid& Grid;
    ~TUnmirrorAtEnd() { Grid.SetMirroredMapping(false); }
  } Unmirror{*this};
  if (UseRightToLeftAlignment()) SetMirroredMapping(true);
  TGridPainter(*this, *Canvas()).Run();
}

void TMCustomGrid::PaintCell(int, int, const TRect&, TGridDrawState) {}

void TMCustomGrid::SetMirroredMapping(bool On) {
  TCanvas* PaintCanvas = Canvas();
  if (!PaintCanvas) return;
  PaintCanvas->SetMirroredMapping(On);
  FCanvasMirrored = On;
}

void TMCustomDrawGrid::PaintCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  if (!OnDrawCell) return;
  // The handler draws in ordinary client coordinates, without mirroring,
  // within the width the canvas mirrors (a printed page's, when printing).
  const bool Mirrored = UseRightToLeftAlignment();
  TRect R = ARect;
  if (Mirrored) {
    const int Width = Canvas() ? Canvas()->ClientWidth() : ClientWidth();
    R.Left = Width - ARect.Right;
    R.Right = Width - ARect.Left;
    SetMirroredMapping(false);
  }
  OnDrawCell(this, ACol, ARow, R, AState);
  if (Mirrored) SetMirroredMapping(true);
}

TGridPainter::TGridPainter(TMCustomGrid& AGrid, TCanvas& ACanvas) : Grid(AGrid), Canvas(ACanvas) {}

bool TGridPainter::ThemedOnWindows6() const {
  return Grid.FInternalDrawingStyle == gdsThemed && Win32MajorVersion() >= 6;
}

void TGridPainter::Run() {
  Zoom = Grid.FZoom;
  ChooseColors();
  Grid.ComputeMetrics(M);
  // Withdrawn however the paint ends, even by an exception from a cell.
  struct TPaintMetricsScope {
    TMCustomGrid& Grid;
    ~TPaintMetricsScope() { Grid.FPaintMetrics = nullptr; }
  } Scope{Grid};
  Grid.FPaintMetrics = &M;
  if (M.Horz.LineWidth > 0 || M.Vert.LineWidth > 0) PaintLines();

  Sel = Grid.Selection();
  Active = Grid.IsActiveGrid();
  ChooseCellLook();

  const int ScrolledStartX = ClampToInt(std::int64_t{M.Horz.FixedEnd} - Grid.FColOffset);
  const TGridCoord TopLeft = Grid.FTopLeft;
  PaintCellRegion(0, 0, 0, 0, M.Horz.FixedEnd, M.Vert.FixedEnd, FixedCellColor, {gdFixed});
  PaintCellRegion(TopLeft.X, 0, ScrolledStartX, 0, M.Horz.CellsEnd, M.Vert.FixedEnd, FixedCellColor,
                  {gdFixed});
  PaintCellRegion(0, TopLeft.Y, 0, M.Vert.FixedEnd, M.Horz.FixedEnd, M.Vert.CellsEnd, FixedCellColor,
                  {gdFixed});
  PaintCellRegion(TopLeft.X, TopLeft.Y, ScrolledStartX, M.Vert.FixedEnd, M.Horz.CellsEnd, M.Vert.CellsEnd,
                  Grid.FInternalColor, {});

  PaintRowSelectFocus();
  PaintBeyondCells();
}

void TGridPainter::ChooseColors() {
  constexpr TColor LightLine = RGB(240, 240, 240);
  switch (Grid.FInternalDrawingStyle) {
    case gdsClassic:
      GridLineColor = clSilver;
      FixedLineColor = clBlack;
      FixedCellColor = Grid.FFixedColor;
      Grid.FInternalColor = Grid.FColor;
      break;
    case gdsGradient:
      GridLineColor = LightLine;
      FixedLineColor = GetShadowColor(LightLine, -45);
      FixedCellColor = Grid.FColor;
      Grid.FInternalColor = Grid.FColor;
      break;
    case gdsThemed:
      Grid.FInternalColor = ThemedListViewFillColor(&Grid);
      FixedCellColor = Grid.FInternalColor;
      if (Win32MajorVersion() >= 6) {
        GridLineColor = LightLine;
        FixedLineColor = ThemedHeaderEdgeColor(&Grid);
      } else {
        GridLineColor = RGB(236, 233, 216);
        FixedLineColor = RGB(203, 199, 184);
      }
      break;
  }
  // Silver lines would vanish on a silver background.
  if (ColorToRGB(Grid.FInternalColor) == clSilver) GridLineColor = clGray;
}

void TGridPainter::ChooseCellLook() {
  Formats = Grid.HasCellFormats();
  Borders = Formats && Grid.HasCellBorders();
  const bool VertLines = Grid.FOptions.Contains(goFixedVertLine);
  const bool HorzLines = Grid.FOptions.Contains(goFixedHorzLine);
  RightBottomEdges = (VertLines ? BF_RIGHT : 0) | (HorzLines ? BF_BOTTOM : 0);
  LeftTopEdges = (VertLines ? BF_LEFT : 0) | (HorzLines ? BF_TOP : 0);
}

void TGridPainter::PaintRowSelectFocus() {
  if (Grid.IsDesigning() || !Grid.FOptions.Contains(goRowSelect) || !Grid.FDefaultDrawing || !Grid.hasFocus())
    return;
  TRect R;
  Grid.RangeToScreenRect(Grid.Selection(), R, false);
  if (ThemedOnWindows6()) R = {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
  Canvas.DrawFocusRect(R);
}

void TGridPainter::PaintBeyondCells() {
  Canvas.Brush().SetColor(Grid.FInternalColor);
  if (M.Horz.CellsEnd < M.Horz.ViewSize)
    Canvas.FillRect({M.Horz.CellsEnd, 0, M.Horz.ViewSize, M.Vert.CellsEnd});
  if (M.Vert.CellsEnd < M.Vert.ViewSize)
    Canvas.FillRect({0, M.Vert.CellsEnd, M.Horz.ViewSize, M.Vert.ViewSize});
}

}  // namespace MGrids
