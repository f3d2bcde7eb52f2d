#pragma once
// A string grid laid out to show faults of an accessible table: 7 columns by
// 6 rows (a swapped axis shows), one heading row and column, and areas that
// touch the heading lines, the grid's edges and each other. Every cell has a
// text of its own.

#include "MGrids.h"

#include <QString>

#include <array>

namespace MGridsTest {

struct TNamedArea {
  const char* Name;
  MGrids::TGridRect Rect;  // Left, Top, Right, Bottom
};

// A, beside the heading row and column; B, right of A to the right edge; C,
// under B down to the bottom-right corner; D, under A down to the bottom
// edge; E, between D and C on the bottom edge.
inline constexpr std::array<TNamedArea, 5> MergedTableAreas{{
    {"Area A", {1, 1, 3, 2}},
    {"Area B", {4, 1, 6, 1}},
    {"Area C", {5, 2, 6, 5}},
    {"Area D", {1, 3, 1, 5}},
    {"Area E", {2, 4, 4, 5}},
}};

inline constexpr int MergedTableCols = 7;
inline constexpr int MergedTableRows = 6;

// The text a position shows: its area's name, a heading or its own.
inline QString MergedTableText(int Col, int Row) {
  for (const TNamedArea& A : MergedTableAreas)
    if (Col >= A.Rect.Left && Col <= A.Rect.Right && Row >= A.Rect.Top && Row <= A.Rect.Bottom)
      return QString::fromLatin1(A.Name);
  if (Row == 0) return Col == 0 ? QStringLiteral("Corner") : QStringLiteral("Col %1").arg(Col);
  if (Col == 0) return QStringLiteral("Row %1").arg(Row);
  return QStringLiteral("r%1c%2").arg(Row).arg(Col);
}

// The area covering a position, or the position alone.
inline MGrids::TGridRect MergedTableAreaAt(int Col, int Row) {
  for (const TNamedArea& A : MergedTableAreas)
    if (Col >= A.Rect.Left && Col <= A.Rect.Right && Row >= A.Rect.Top && Row <= A.Rect.Bottom) return A.Rect;
  return {Col, Row, Col, Row};
}

inline void BuildMergedTable(MGrids::TMStringGrid& Grid) {
  Grid.SetColCount(MergedTableCols);
  Grid.SetRowCount(MergedTableRows);
  Grid.SetFixedCols(1);
  Grid.SetFixedRows(1);
  for (const TNamedArea& A : MergedTableAreas)
    Grid.MergeCells(A.Rect.Left, A.Rect.Top, A.Rect.Right, A.Rect.Bottom);
  for (int Row = 0; Row < MergedTableRows; ++Row)
    for (int Col = 0; Col < MergedTableCols; ++Col) Grid.SetCells(Col, Row, MergedTableText(Col, Row));
}

}  // namespace MGridsTest
