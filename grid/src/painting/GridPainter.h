#pragma once
// One paint of the grid: the values that live for that paint (metrics,
// colours, the selection, the line buffers) and the passes over lines and
// cells that use them. Painting.cpp runs the paint; the line pass is in
// PaintLines.cpp, the cell pass in PaintCells.cpp. A block of cells placed
// apart from the view (a printed page) is painted by PaintBlock.cpp.

#include "PlacedBlock.h"
#include "geometry/ZoomSteps.h"
#include "mgrids/CellFormat.h"
#include "mgrids/CustomGrid.h"

#include "platform/Canvas.h"

#include <unordered_map>
#include <vector>

namespace MGrids {

class TGridPainter {
 public:
  TGridPainter(TMCustomGrid& Grid, Platform::TCanvas& Canvas);
  void Run();
  // Paints Block's cells, merged areas and grid lines onto the canvas, in
  // the canvas's coordinates; nothing of the view (selection, focus, the
  // editor) shows.
  void PaintBlock(const TPlacedBlock& Block);

 private:
  void ChooseColors();
  // Whether formats and borders are drawn, and which 3D edges fixed cells get.
  void ChooseCellLook();

  // The line pass.
  void PaintLines();
  void ExcludeMergedAreasFromLines();
  void PaintRegionLines(bool DoHorz, bool DoVert, int FirstCol, int FirstRow, const TRect& Bounds,
                        TColor OnColor, TColor OffColor);
  // Major is 0 for the vertical lines (the columns axis) and 1 for the
  // horizontal ones.
  void PaintAxisLines(const TAxisMetrics& Axis, int FirstCell, int Major, const TRect& Bounds, TColor Color);

  // The cell pass.
  void PaintCellRegion(int ACol, int ARow, int StartX, int StartY, int StopX, int StopY, TColor Color,
                       TGridDrawState IncludeState);
  // Paints one cell, or the merged area painted at it, and returns the right
  // edge of what it covers.
  int PaintCellAt(int ACol, int ARow, TRect Where, int StartX, int StartY, TColor Color,
                  TGridDrawState IncludeState);
  // Keep a merged area out of the regions where it must not show; the
  // fixed-area clip is lifted after the cell (the saved state, 0 for none).
  int ClipFixedArea(const TMergedLookup& Found, const TMergedPlacement& Placed);
  void ClipScrolledArea(const TRect& Area, int StartX, int StartY);
  TGridDrawState DrawStateOf(int ACol, int ARow, const TRect& Where, bool MergedHere,
                             TGridDrawState IncludeState);
  // Background or highlight, format, content, 3D edges and focus frame of
  // a cell; Block is the cells it covers, its merged area's when it has one.
  // Without content, the look alone.
  void PaintCellLook(int ACol, int ARow, const TGridRect& Block, const TRect& Where, TGridDrawState State,
                     TColor Color, bool WithContent = true);
  void PaintFixedEdges(const TRect& Where);
  void PaintFocusRect(TRect R);

  // Formats (PaintFormats.cpp): font, colours and fill, then borders.
  void PaintCellFormat(const TCellFormat& Format, const TRect& Where, TGridDrawState State, bool Highlighted);
  // The colour a cell's background is filled with: its format's fill, so
  // that a cell is filled once.
  static TColor BackgroundOf(const TCellFormat& Format, TColor Color);
  void PaintCellBorders(const TGridRect& Block, const TRect& Where);
  // The grid's font with Format's font fields, made once per format and paint.
  const QFont& FormatFont(const TCellFormat& Format);
  // Vertical (a column's line) or horizontal, at Line, from From to To.
  void PaintBorder(bool Vertical, int Line, bool Forward, int From, int To, const TCellBorder& Border);
  // The shown line after Index on screen, -1 for none; whether one is shown
  // before it.
  int ShownLineAfter(const TAxisMetrics& Axis, int Index) const;
  bool HasShownLineBefore(const TAxisMetrics& Axis, int Index) const;

  void PaintRowSelectFocus();
  void PaintBeyondCells();

  // The passes of PaintBlock.
  void PaintBlockLines(const TPlacedBlock& Block);
  void PaintBlockCells(const TPlacedBlock& Block);
  void PaintBlockAreas(const TPlacedBlock& Block);

  bool ThemedOnWindows6() const;

  TMCustomGrid& Grid;
  Platform::TCanvas& Canvas;
  TGridMetrics M;
  // The scale of the fonts: the view's zoom on screen; a printed block
  // keeps its stored sizes.
  int Zoom = 100;
  TColor GridLineColor = 0;
  TColor FixedLineColor = 0;
  TColor FixedCellColor = 0;
  TGridRect Sel;
  bool Active = false;
  // Whether the grid has formats, and borders among them, to draw.
  bool Formats = false;
  bool Borders = false;
  // The most a horizontal border reaches back past its cell's line.
  static constexpr int MaxBorderReach = 2;
  // The fonts made in this paint, one per distinct font, shared by the
  // formats that have it, so that the canvas finds a font unchanged at once.
  struct TFormatFont {
    TCellFormat Format;
    QFont Font;
  };
  std::unordered_map<const TCellFormat*, TFormatFont> FormatFonts;
  std::vector<TFormatFont> FontsMade;
  // Sides of the 3D edges of fixed cells, from the fixed line options.
  Platform::TEdgeFlags RightBottomEdges = 0;
  Platform::TEdgeFlags LeftTopEdges = 0;
  // Scratch for the line pass: two points per line and a count of 2 for each.
  int MaxStroke = 0;
  std::vector<TPoint> LinePoints;
  std::vector<int> LineCounts;
};

}  // namespace MGrids
