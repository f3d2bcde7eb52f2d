/*
 * Builds the printing view of one grid axis. PrintedAxis gathers the line range, line extents,
 * grid line width, merged areas and repeated heading lines. PlaceLines then lays out the lines of
 * one page from position 0, headings first. The Extent function reads the grid by reference, so an
 * axis must not outlive its grid.
 */
#include "PrintedLines.h"

#include "mgrids/CustomGrid.h"

#include <QString>

#include <algorithm>

namespace MGrids {

TPrintedAxis PrintedAxis(const TMCustomGrid& Grid, const TPrintOptions& Options, bool Columns) {
  const int Count = Columns ? Grid.ColCount() : Grid.RowCount();
  const int Fixed = Columns ? Grid.FixedCols() : Grid.FixedRows();
  int First = 0;
  int Last = Count - 1;
  if (Options.Block) {
    const TGridRect& B = *Options.Block;
    First = std::max(Columns ? B.Left : B.Top, 0);
    Last = std::min(Columns ? B.Right : B.Bottom, Count - 1);
    if (First > Last) RaiseGridError(QStringLiteral("The block to print lies outside the grid"));
  }
  TPrintedAxis Axis;
  Axis.Lines.Extent = [&Grid, Columns](int Index) {
    return PixelExtent(Columns ? Grid.ColWidths(Index) : Grid.RowHeights(Index));
  };
  Axis.Lines.LineWidth = std::max(Grid.GridLineWidth(), 0);
  if (Options.RepeatHeadings) {
    Axis.Headings = Fixed;
    // Headings print on every page anyway, so they are taken out of the lines that pages break
    // between.
    First = std::max(First, Fixed);
  }
  Axis.Lines.First = First;
  Axis.Lines.Last = Last;
  for (const TGridRect& A : Grid.MergedAreas())
    Axis.Lines.Areas.push_back(Columns ? TLineSpan{A.Left, A.Right} : TLineSpan{A.Top, A.Bottom});
  // Hidden headings take no room: extents 30 and 0 with a line width of 1 give 31.
  for (int Line = 0; Line < Axis.Headings; ++Line)
    if (const int Extent = Axis.Lines.Extent(Line); Extent > 0)
      Axis.HeadingExtent += Extent + Axis.Lines.LineWidth;
  return Axis;
}

std::vector<TPlacedLine> PlaceLines(const TPrintedAxis& Axis, const TBand& Band, int Count) {
  // Lines placed further than any page reaches show nothing; leaving them
  // out keeps every position far from the int limits.
  constexpr int Beyond = 1 << 28;
  std::vector<TPlacedLine> Lines;
  int Start = 0;
  const auto Place = [&](int Index) {
    if (Index >= Count || Start > Beyond) return;
    const int Extent = Axis.Lines.Extent(Index);
    if (Extent <= 0) return;
    Lines.push_back({Index, Start, Extent});
    Start += Extent + Axis.Lines.LineWidth;
  };
  // Headings come first, so the band's lines start after them.
  for (int Index = 0; Index < Axis.Headings; ++Index) Place(Index);
  for (int Index = Band.First; Index <= Band.Last; ++Index) Place(Index);
  return Lines;
}

}  // namespace MGrids
