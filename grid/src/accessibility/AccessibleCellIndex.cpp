// Child numbers of the accessible table. Counting covered cells area by area
// keeps the numbering dense without a table of all cells, which a grid of a
// million rows could not afford.

#include "GridAccessible.h"

#include <algorithm>

namespace MGrids {

TAccessibleCellIndex::TAccessibleCellIndex(const TMCustomGrid& Grid)
    : FColCount(Grid.ColCount()), FRowCount(Grid.RowCount()) {
  // Only the part of an area inside the grid counts.
  for (TGridRect Area : Grid.MergedAreas()) {
    Area.Right = std::min(Area.Right, FColCount - 1);
    Area.Bottom = std::min(Area.Bottom, FRowCount - 1);
    if (Area.Left >= 0 && Area.Top >= 0 && Area.Left <= Area.Right && Area.Top <= Area.Bottom)
      FAreas.push_back(Area);
  }
}

std::int64_t TAccessibleCellIndex::CoveredBefore(std::int64_t Position) const {
  if (FColCount <= 0) return 0;
  const std::int64_t Row = Position / FColCount;
  const std::int64_t Col = Position % FColCount;
  std::int64_t Covered = 0;
  for (const TGridRect& A : FAreas) {
    const std::int64_t Width = A.Right - A.Left + 1;
    // Whole rows of the area before Position's row, then the part of its row.
    std::int64_t Before = std::clamp<std::int64_t>(Row - A.Top, 0, A.Bottom - A.Top + 1) * Width;
    if (Row >= A.Top && Row <= A.Bottom) Before += std::clamp<std::int64_t>(Col - A.Left, 0, Width);
    // The top-left cell is the area's child, not a covered cell.
    if (Before > 0) Covered += Before - 1;
  }
  return Covered;
}

int TAccessibleCellIndex::ChildCount() const {
  const std::int64_t Cells = std::int64_t{FColCount} * FRowCount;
  return static_cast<int>(std::min<std::int64_t>(Cells - CoveredBefore(Cells), INT32_MAX));
}

int TAccessibleCellIndex::ChildOf(TGridCoord Cell) const {
  const std::int64_t Position = std::int64_t{Cell.Y} * FColCount + Cell.X;
  return static_cast<int>(Position - CoveredBefore(Position));
}

TGridCoord TAccessibleCellIndex::CellOf(int Child) const {
  if (Child < 0 || Child >= ChildCount()) return {-1, -1};
  // The first position whose children up to and including it number Child + 1
  // is the cell that child starts at.
  std::int64_t Low = 0;
  std::int64_t High = std::int64_t{FColCount} * FRowCount - 1;
  while (Low < High) {
    const std::int64_t Middle = Low + (High - Low) / 2;
    if (Middle + 1 - CoveredBefore(Middle + 1) >= Child + 1) {
      High = Middle;
    } else {
      Low = Middle + 1;
    }
  }
  return {static_cast<int>(Low % FColCount), static_cast<int>(Low / FColCount)};
}

}  // namespace MGrids
