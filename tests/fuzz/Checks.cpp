// The structural promises of a string grid, checked through its public
// interface after every step.

#include "Harness.h"

#include <algorithm>
#include <sstream>

namespace Fuzz {

namespace {

using MGrids::TGridRect;

// Formats a rectangle as (Left, Top, Right, Bottom) for the details of a failure.
std::string Show(const TGridRect& R) {
  std::ostringstream Out;
  Out << "(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
  return Out.str();
}

// Writes every rectangle in order, each followed by a space, inside brackets; an empty list gives
// "[]".
std::string ShowAll(const std::vector<TGridRect>& Rects) {
  std::string Text = "[";
  for (const TGridRect& R : Rects) Text += Show(R) + " ";
  return Text + "]";
}

// Prefixes the signature with "invariant ", so every failure CheckGrid returns names a broken
// structural rule; Step later appends the kind of step after which it broke.
Failure Broken(const std::string& Name, const std::string& Detail) { return {"invariant " + Name, Detail}; }

// Lines the size checks look at: all of a small grid, the first ones of a huge one.
constexpr int SampledLines = 40;

}  // namespace

// Takes the snapshot Step compares before and after a refused operation. Only the first 40 widths
// and heights and the texts of the top-left 8 x 8 cells are kept, so on a grid of 1000 columns a
// change to column 500's width goes unseen.
GridState Capture(MGrids::TMStringGrid& Grid) {
  GridState S;
  S.ColCount = Grid.ColCount();
  S.RowCount = Grid.RowCount();
  S.FixedCols = Grid.FixedCols();
  S.FixedRows = Grid.FixedRows();
  S.Col = Grid.Col();
  S.Row = Grid.Row();
  S.LeftCol = Grid.LeftCol();
  S.TopRow = Grid.TopRow();
  S.Selection = Grid.Selection();
  S.Areas = Grid.MergedAreas();
  S.OptionBits = static_cast<int>(Grid.Options().Bits());
  for (int I = 0; I < std::min(S.ColCount, SampledLines); ++I) S.Widths.push_back(Grid.ColWidths(I));
  for (int I = 0; I < std::min(S.RowCount, SampledLines); ++I) S.Heights.push_back(Grid.RowHeights(I));
  for (int R = 0; R < std::min(S.RowCount, 8); ++R)
    for (int C = 0; C < std::min(S.ColCount, 8); ++C) S.Texts.push_back(Grid.Cells(C, R));
  return S;
}

// Returns the first rule broken, in this order: counts, merged areas, current cell and selection,
// top-left cell, then the row and column views. Areas is the harness's own model of the merged
// areas, and CurrentMayBeFixed excuses a fixed current cell or anchor that a caller's SetCol or a
// line move produced.
std::optional<Failure> CheckGrid(MGrids::TMStringGrid& Grid, const std::vector<TGridRect>& Areas,
                                 bool CurrentMayBeFixed) {
  const int Cols = Grid.ColCount(), Rows = Grid.RowCount();
  const int FixedCols = Grid.FixedCols(), FixedRows = Grid.FixedRows();
  std::ostringstream Shape;
  Shape << "ColCount " << Cols << ", RowCount " << Rows << ", FixedCols " << FixedCols << ", FixedRows "
        << FixedRows;
  // A grid keeps at least one line on each axis and at least one non-fixed line, so 5 rows allow
  // FixedRows 0 to 4.
  if (Cols < 1 || Rows < 1 || FixedCols < 0 || FixedRows < 0 || FixedCols >= Cols || FixedRows >= Rows)
    return Broken("counts", Shape.str());

  const std::vector<TGridRect> Registered = Grid.MergedAreas();
  // This is a vector comparison, so the grid must report the areas in the order the model appended
  // them, not only the same set.
  if (Registered != Areas)
    return Broken("merged areas as registered",
                  "grid holds " + ShowAll(Registered) + ", expected " + ShowAll(Areas));
  // Each pair is tested once, so the cost grows with the square of the number of areas.
  for (std::size_t I = 0; I < Registered.size(); ++I)
    for (std::size_t J = I + 1; J < Registered.size(); ++J)
      if (MGrids::GridRectsMeet(Registered[I], Registered[J]))
        return Broken("merged areas disjoint", Show(Registered[I]) + " meets " + Show(Registered[J]));
  for (const TGridRect& A : Registered) {
    // Probes the four corners and the middle of the bottom line; area (2, 1, 6, 3) gives (2, 1),
    // (6, 3), (6, 1), (2, 3) and (4, 3).
    const std::pair<int, int> Cells[] = {{A.Left, A.Top},
                                         {A.Right, A.Bottom},
                                         {A.Right, A.Top},
                                         {A.Left, A.Bottom},
                                         {(A.Left + A.Right) / 2, A.Bottom}};
    // Every probed cell must read the top-left cell's text, since an area shows one text.
    const QString Text = Grid.Cells(A.Left, A.Top);
    for (const auto& [C, R] : Cells) {
      const std::string Cell = "cell (" + std::to_string(C) + ", " + std::to_string(R) + ") of " + Show(A);
      if (!(Grid.MergedAreaAt(C, R) == A)) return Broken("merged lookup", Cell);
      if (Grid.Cells(C, R) != Text) return Broken("area text", Cell);
    }
  }

  const int Col = Grid.Col(), Row = Grid.Row();
  const TGridRect Sel = Grid.Selection();
  std::ostringstream Where;
  Where << Shape.str() << "; Col " << Col << ", Row " << Row << ", Selection " << Show(Sel) << ", LeftCol "
        << Grid.LeftCol() << ", TopRow " << Grid.TopRow();
  if (Col < 0 || Row < 0 || Col >= Cols || Row >= Rows) return Broken("current cell in grid", Where.str());
  if (Sel.Left < 0 || Sel.Top < 0 || Sel.Right >= Cols || Sel.Bottom >= Rows || Sel.Left > Sel.Right ||
      Sel.Top > Sel.Bottom)
    return Broken("selection in grid", Where.str());
  if (!CurrentMayBeFixed &&
      (Col < FixedCols || Row < FixedRows || Sel.Left < FixedCols || Sel.Top < FixedRows))
    return Broken("current cell and anchor not fixed", Where.str());
  if (Grid.LeftCol() < FixedCols || Grid.LeftCol() >= Cols || Grid.TopRow() < FixedRows ||
      Grid.TopRow() >= Rows)
    return Broken("top-left cell in range", Where.str());

  // Both views are indexed at the current cell: a row view takes the column as its position, a
  // column view takes the row.
  if (Grid.Rows(Row).Get(Col) != Grid.Cells(Col, Row) || Grid.Cols(Col).Get(Row) != Grid.Cells(Col, Row))
    return Broken("row and column views", Where.str());
  return std::nullopt;
}

}  // namespace Fuzz
