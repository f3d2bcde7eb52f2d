// Painting a block of cells placed apart from the view, as a printed page
// shows them: the grid lines, the cells and the merged areas, each drawn by
// the same cell painting as the screen, with no selection or focus.

#include "GridPainter.h"
#include "mgrids/MergedRegistry.h"

#include <algorithm>
#include <map>
#include <utility>

namespace MGrids {

using namespace Platform;

namespace {

// Consecutive placed lines that are all heading lines, or all not.
struct TLineRun {
  int FirstIndex = 0;
  int LastIndex = 0;
  int Start = 0;
  int End = 0;
  bool Heading = false;
};

std::vector<TLineRun> RunsOf(const std::vector<TPlacedLine>& Lines, int FixedCount, int LineWidth) {
  std::vector<TLineRun> Runs;
  for (const TPlacedLine& Line : Lines) {
    const bool Heading = Line.Index < FixedCount;
    if (Runs.empty() || Runs.back().Heading != Heading)
      Runs.push_back({Line.Index, Line.Index, Line.Start, Line.End() + LineWidth, Heading});
    Runs.back().LastIndex = Line.Index;
    Runs.back().End = Line.End() + LineWidth;
  }
  return Runs;
}

// The placed lines from First to Last, as a range of Lines.
std::pair<const TPlacedLine*, const TPlacedLine*> LinesWithin(const std::vector<TPlacedLine>& Lines,
                                                              int First, int Last) {
  const auto ByIndex = [](const TPlacedLine& Line, int Index) { return Line.Index < Index; };
  const auto From = std::lower_bound(Lines.begin(), Lines.end(), First, ByIndex);
  const auto To = std::lower_bound(From, Lines.end(), Last + 1, ByIndex);
  return {Lines.data() + (From - Lines.begin()), Lines.data() + (To - Lines.begin())};
}

}  // namespace

void TGridPainter::PaintBlock(const TPlacedBlock& Block) {
  // A printed block has the stored sizes and grid lines, whatever the
  // view's zoom; the zoom is back however the paint ends.
  struct TUnzoomedScope {
    TMCustomGrid& Grid;
    int Zoom;
    ~TUnzoomedScope() { Grid.FZoom = Zoom; }
  } Unzoomed{Grid, std::exchange(Grid.FZoom, 100)};
  ChooseColors();
  Grid.ComputeMetrics(M);
  ChooseCellLook();
  Grid.PaintOnCanvas(Canvas, [&] {
    // Left as a paint of the window leaves them, however this one ends.
    struct TRestoreAtEnd {
      TMCustomGrid& Grid;
      ~TRestoreAtEnd() {
        Grid.FPaintMetrics = nullptr;
        Grid.SetMirroredMapping(false);
      }
    } Restore{Grid};
    Grid.FPaintMetrics = &M;
    if (Grid.UseRightToLeftAlignment()) Grid.SetMirroredMapping(true);
    PaintBlockLines(Block);
    PaintBlockCells(Block);
    PaintBlockAreas(Block);
  });
}

void TGridPainter::PaintBlockLines(const TPlacedBlock& Block) {
  // Each grid line crosses the heading run and the band's run of the other
  // axis; its piece over a run is a heading line when the line or the run
  // belongs to the headings. Lines whose option is off are drawn in the
  // background colour, and first (their strokes sort first), so the lines
  // that are on lie over them.
  struct TStroke {
    bool On;
    TColor Color;
    int Width;
    auto operator<=>(const TStroke&) const = default;
  };
  std::map<TStroke, std::vector<TPoint>> Strokes;
  const TGridOptions Options = Grid.FOptions;
  const auto Add = [&](const TPlacedLine& Line, const TLineRun& Across, bool LineHeading, bool Vertical) {
    const int Width = Vertical ? M.Horz.LineWidth : M.Vert.LineWidth;
    if (Width <= 0) return;
    const bool Heading = LineHeading || Across.Heading;
    const bool On = Options.Contains(Heading ? (Vertical ? goFixedVertLine : goFixedHorzLine)
                                             : (Vertical ? goVertLine : goHorzLine));
    const TColor Color =
        On ? (Heading ? FixedLineColor : GridLineColor) : (Heading ? FixedCellColor : Grid.FInternalColor);
    int At = Line.End() + Width / 2;
    // A mirrored point lands one pixel right of the mirrored pixel it names.
    if (Vertical && Grid.UseRightToLeftAlignment()) ++At;
    std::vector<TPoint>& Points = Strokes[{On, Color, Width}];
    if (Vertical) {
      Points.insert(Points.end(), {TPoint{At, Across.Start}, TPoint{At, Across.End}});
    } else {
      Points.insert(Points.end(), {TPoint{Across.Start, At}, TPoint{Across.End, At}});
    }
  };
  const std::vector<TLineRun> ColRuns = RunsOf(Block.Cols, Grid.FFixedCols, M.Horz.LineWidth);
  const std::vector<TLineRun> RowRuns = RunsOf(Block.Rows, Grid.FFixedRows, M.Vert.LineWidth);
  for (const TPlacedLine& Col : Block.Cols)
    for (const TLineRun& Rows : RowRuns) Add(Col, Rows, Col.Index < Grid.FFixedCols, true);
  for (const TPlacedLine& Row : Block.Rows)
    for (const TLineRun& Cols : ColRuns) Add(Row, Cols, Row.Index < Grid.FFixedRows, false);
  std::vector<int> Counts;
  for (const auto& [Stroke, Points] : Strokes) {
    Counts.assign(Points.size() / 2, 2);
    Canvas.Pen() = {Stroke.Color, Stroke.Width, psSolid, pmCopy};
    Canvas.PolyPolyline(Points.data(), Counts.data(), static_cast<int>(Counts.size()));
  }
}

void TGridPainter::PaintBlockCells(const TPlacedBlock& Block) {
  for (const TPlacedLine& Row : Block.Rows)
    for (const TPlacedLine& Col : Block.Cols) {
      // Merged areas are painted whole, by PaintBlockAreas.
      if (Grid.FindMergedArea(Col.Index, Row.Index).Found()) continue;
      const TRect Where{Col.Start, Row.Start, Col.End(), Row.End()};
      if (!Canvas.RectVisible(Where)) continue;
      const bool Fixed = Grid.IsFixedCell(Col.Index, Row.Index);
      PaintCellLook(Col.Index, Row.Index, {Col.Index, Row.Index, Col.Index, Row.Index}, Where,
                    Fixed ? TGridDrawState{gdFixed} : TGridDrawState{},
                    Fixed ? FixedCellColor : Grid.FInternalColor);
    }
}

void TGridPainter::PaintBlockAreas(const TPlacedBlock& Block) {
  if (Block.Cols.empty() || Block.Rows.empty()) return;
  std::vector<std::uint32_t> Areas;
  for (const TLineRun& Cols : RunsOf(Block.Cols, Grid.FFixedCols, 0))
    for (const TLineRun& Rows : RunsOf(Block.Rows, Grid.FFixedRows, 0))
      for (const std::uint32_t Position : Grid.FMergedObjects->AreasIntersecting(
               {Cols.FirstIndex, Rows.FirstIndex, Cols.LastIndex, Rows.LastIndex}))
        Areas.push_back(Position);
  std::sort(Areas.begin(), Areas.end());
  Areas.erase(std::unique(Areas.begin(), Areas.end()), Areas.end());
  for (const std::uint32_t Position : Areas) {
    const TMergedLookup Found = Grid.FMergedObjects->LookupAt(Position);
    const TGridRect& A = Found.Rect();
    const auto [FirstCol, EndCol] = LinesWithin(Block.Cols, A.Left, A.Right);
    const auto [FirstRow, EndRow] = LinesWithin(Block.Rows, A.Top, A.Bottom);
    if (FirstCol == EndCol || FirstRow == EndRow) continue;
    const TRect Where{FirstCol->Start, FirstRow->Start, (EndCol - 1)->End(), (EndRow - 1)->End()};
    if (!Canvas.RectVisible(Where)) continue;
    // An area that a page break had to cut shows its text once, in the part
    // that holds its first shown cell; the other parts show its look alone.
    const bool HoldsText = FirstCol->Index == M.Horz.CellExtent.FirstWider(A.Left, A.Right) &&
                           FirstRow->Index == M.Vert.CellExtent.FirstWider(A.Top, A.Bottom);
    const bool Fixed = Grid.IsFixedCell(A.Left, A.Top);
    // Painted at its last cell, as the view paints a whole area.
    PaintCellLook(A.Right, A.Bottom, A, Where, Fixed ? TGridDrawState{gdFixed} : TGridDrawState{},
                  Fixed ? FixedCellColor : Grid.FInternalColor, HoldsText);
  }
}

}  // namespace MGrids
