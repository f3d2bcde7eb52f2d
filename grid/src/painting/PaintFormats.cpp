// Cell formats in a paint: the font, text colour and fill a format gives a
// cell, and the borders, drawn on the grid lines.
//
// A border between two cells lies on the grid line between them and grows
// from there into the cell before it (left of or above the line), never
// into the cell after it. So the cell before draws it, as the heavier of
// its own edge and the facing edge of the cell after, and no later cell's
// background covers it. Only where no shown cell comes before (the first
// line of the grid, or the first scrolled line without fixed lines) does a
// cell draw its own edge, inside itself.

#include "GridPainter.h"

#include "mgrids/CellFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace MGrids {

using namespace Platform;

namespace {

TColor ToColor(const QColor& Color) { return RGB(Color.red(), Color.green(), Color.blue()); }

// How heavy each line looks, in TBorderLineStyle order: of two borders on
// one line the heavier is drawn.
int Weight(TBorderLineStyle Style) {
  constexpr int Weights[] = {0, 3, 4, 6, 2, 1, 5};
  return Weights[Style];
}

std::optional<TCellBorder> EdgeOf(const TCellFormat* Format, TCellEdge Edge) {
  if (!Format || !Format->Borders[Edge] || Format->Borders[Edge]->Style == blsNone) return std::nullopt;
  return Format->Borders[Edge];
}

// The cell before the line wins a tie.
std::optional<TCellBorder> Heavier(const std::optional<TCellBorder>& Before,
                                   const std::optional<TCellBorder>& After) {
  if (!After) return Before;
  if (!Before) return After;
  return Weight(After->Style) > Weight(Before->Style) ? After : Before;
}

// The strokes of a border across its line, as offsets from the line's
// first pixel: growing back into the cell before, or forward into the cell
// itself where there is none.
struct TStroke {
  int From;
  int To;
};

struct TStrokes {
  std::array<TStroke, 2> Items;
  std::size_t Count;
  const TStroke* begin() const { return Items.data(); }
  const TStroke* end() const { return Items.data() + Count; }
};

TStrokes StrokesOf(TBorderLineStyle Style, bool Forward) {
  const auto Band = [Forward](int A, int B) { return Forward ? TStroke{A, B} : TStroke{-B, -A}; };
  switch (Style) {
    case blsMedium:
      return {{Band(0, 1)}, 1};
    case blsThick:
      return {{Band(0, 2)}, 1};
    case blsDouble:
      return {{Band(0, 0), Band(2, 2)}, 2};
    default:
      return {{Band(0, 0)}, 1};
  }
}

// How far a border's strokes reach back from its line.
int BackReach(TBorderLineStyle Style) {
  int Reach = 0;
  for (const TStroke& Stroke : StrokesOf(Style, false)) Reach = std::max(Reach, -Stroke.From);
  return Reach;
}

// Visit(line, start, end) for the lines First .. Last of Axis laid out from
// Start that take room and reach into ClipStart .. ClipEnd. The lines before
// the clipped part are passed in one step, so an area of a million rows
// costs what its shown rows cost.
template <typename F>
void ForShownLines(const TAxisMetrics& Axis, int First, int Last, int Start, int ClipStart, int ClipEnd,
                   F&& Visit) {
  std::int64_t Offset = Start;
  int Line = First;
  if (Offset < ClipStart) Line = Axis.FirstLinePast(First, Last, Offset, ClipStart);
  for (; Line <= Last && Offset < ClipEnd; ++Line) {
    const int Extent = Axis.CellExtent(Line);
    if (Extent > 0) Visit(Line, ClampToInt(Offset), ClampToInt(Offset + Extent));
    Offset += std::int64_t{Extent} + Axis.LineWidth;
  }
}

// Dashes along a line, from the start of each cell's part of it.
int DashOn(TBorderLineStyle Style) { return Style == blsDashed ? 4 : (Style == blsDotted ? 1 : 0); }
int DashOff(TBorderLineStyle Style) { return Style == blsDashed ? 2 : 1; }

bool SameFont(const TCellFormat& A, const TCellFormat& B) {
  return A.Bold == B.Bold && A.Italic == B.Italic && A.Underline == B.Underline &&
         A.StrikeOut == B.StrikeOut && A.FontFamily == B.FontFamily && A.PointSize == B.PointSize;
}

bool SetsFont(const TCellFormat& Format) { return !SameFont(Format, TCellFormat{}); }

}  // namespace

const QFont& TGridPainter::FormatFont(const TCellFormat& Format) {
  // Keyed by the format's place in the store, and checked, as a handler
  // drawing a cell may change formats and with them what lies there.
  const auto [Found, Added] = FormatFonts.try_emplace(&Format);
  if (!Added && SameFont(Found->second.Format, Format)) return Found->second.Font;
  const auto Made = std::find_if(FontsMade.begin(), FontsMade.end(),
                                 [&](const TFormatFont& Font) { return SameFont(Font.Format, Format); });
  Found->second = {
      Format, Made != FontsMade.end() ? Made->Font : ScaledFont(Format.FontOver(Grid.Font().Font), Zoom)};
  if (Made == FontsMade.end()) FontsMade.push_back(Found->second);
  return Found->second.Font;
}

TColor TGridPainter::BackgroundOf(const TCellFormat& Format, TColor Color) {
  return Format.FillColor ? ToColor(*Format.FillColor) : Color;
}

void TGridPainter::PaintCellFormat(const TCellFormat& Format, const TRect& Where, TGridDrawState State,
                                   bool Highlighted) {
  if (SetsFont(Format)) Canvas.Font().Font = FormatFont(Format);
  // A selected cell shows the selection's colours over the format's.
  if (Highlighted) return;
  if (Format.TextColor) Canvas.Font().Color = ToColor(*Format.TextColor);
  // The themed and gradient looks draw fixed cells without the background
  // colour: there the fill goes over them.
  if (Format.FillColor && State.Contains(gdFixed)) {
    Canvas.Brush().SetColor(ToColor(*Format.FillColor));
    Canvas.FillRect(Where);
  }
}

int TGridPainter::ShownLineAfter(const TAxisMetrics& Axis, int Index) const {
  // After the last fixed line comes the first scrolled line shown.
  int Next = Index + 1;
  if (Next == Axis.FixedCount && Axis.FirstScrollCell > Next) Next = Axis.FirstScrollCell;
  return Next < Axis.CellCount ? Next : -1;
}

bool TGridPainter::HasShownLineBefore(const TAxisMetrics& Axis, int Index) const {
  if (Index == Axis.FirstScrollCell && Index > Axis.FixedCount) return Axis.FixedCount > 0;
  return Index > 0;
}

void TGridPainter::PaintBorder(bool Vertical, int Line, bool Forward, int From, int To,
                               const TCellBorder& Border) {
  Canvas.Brush().SetColor(ToColor(Border.Color));
  const int On = DashOn(Border.Style);
  for (const TStroke& Stroke : StrokesOf(Border.Style, Forward)) {
    const int Step = On ? On + DashOff(Border.Style) : To - From;
    for (int Dash = From; Dash < To; Dash += Step) {
      const int DashEnd = On ? std::min(Dash + On, To) : To;
      Canvas.FillRect(Vertical ? TRect{Line + Stroke.From, Dash, Line + Stroke.To + 1, DashEnd}
                               : TRect{Dash, Line + Stroke.From, DashEnd, Line + Stroke.To + 1});
    }
  }
}

void TGridPainter::PaintCellBorders(const TGridRect& Block, const TRect& Where) {
  const TCellFormat* Own = Grid.ShownCellFormat(Block.Left, Block.Top);
  const TRect Clip = Canvas.ClipBounds();
  const int HLine = M.Horz.LineWidth;
  const int VLine = M.Vert.LineWidth;
  // The line's first pixel; without grid lines, the last pixel of the cell
  // before it.
  const int RightLine = HLine > 0 ? Where.Right : Where.Right - 1;
  const int BottomLine = VLine > 0 ? Where.Bottom : Where.Bottom - 1;

  // The right edge row by row, each against the cell after it in that row.
  const int NextCol = ShownLineAfter(M.Horz, Block.Right);
  const std::optional<TCellBorder> OwnRight = EdgeOf(Own, ceRight);
  const std::optional<TCellBorder> OwnLeft =
      HasShownLineBefore(M.Horz, Block.Left) ? std::nullopt : EdgeOf(Own, ceLeft);
  const auto PaintRow = [&](int Row, int Top, int Bottom) {
    const std::optional<TCellBorder> After =
        NextCol >= 0 ? EdgeOf(Grid.ShownCellFormat(NextCol, Row), ceLeft) : std::nullopt;
    if (const auto Border = Heavier(OwnRight, After))
      PaintBorder(true, RightLine, false, Top, Bottom + VLine, *Border);
    if (OwnLeft) PaintBorder(true, Where.Left, true, Top, Bottom + VLine, *OwnLeft);
  };
  if (NextCol >= 0 || OwnRight || OwnLeft)
    ForShownLines(M.Vert, Block.Top, Block.Bottom, Where.Top, Clip.Top, Clip.Bottom, PaintRow);

  // The bottom edge column by column. A horizontal border also covers the
  // crossings with the vertical lines at both of its ends, and reaches back
  // as far as its strokes are wide, so that the corners of a box close also
  // where the vertical border lies in the cell before.
  const int NextRow = ShownLineAfter(M.Vert, Block.Bottom);
  const std::optional<TCellBorder> OwnBottom = EdgeOf(Own, ceBottom);
  const std::optional<TCellBorder> OwnTop =
      HasShownLineBefore(M.Vert, Block.Top) ? std::nullopt : EdgeOf(Own, ceTop);
  const auto PaintCol = [&](int Col, int Left, int Right) {
    const std::optional<TCellBorder> After =
        NextRow >= 0 ? EdgeOf(Grid.ShownCellFormat(Col, NextRow), ceTop) : std::nullopt;
    if (const auto Border = Heavier(OwnBottom, After))
      PaintBorder(false, BottomLine, false, Left - HLine - BackReach(Border->Style), Right + HLine, *Border);
    if (OwnTop) PaintBorder(false, Where.Top, true, Left - HLine, Right + HLine, *OwnTop);
  };
  if (NextRow >= 0 || OwnBottom || OwnTop)
    ForShownLines(M.Horz, Block.Left, Block.Right, Where.Left, Clip.Left, Clip.Right, PaintCol);
}

}  // namespace MGrids
