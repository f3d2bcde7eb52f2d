#pragma once
// A string grid for the find, replace and sort tests: more rows than
// columns, fixed heading lines, and every scrolled cell holding a text of
// its own before a test writes the ones it is about.

#include "MGrids.h"
#include "Printers.h"

#include <QString>

namespace ToolsTest {

using MGrids::TGridCoord;
using MGrids::TGridRect;

class ToolsGrid : public MGrids::TMStringGrid {
 public:
  using TMStringGrid::FCurrent;
  using TMStringGrid::SetCurrentCell;
  using TMStringGrid::TMStringGrid;
};

// "r3c2" for column 2 of row 3: texts no test looks for.
inline QString BackgroundText(int ACol, int ARow) { return QStringLiteral("r%1c%2").arg(ARow).arg(ACol); }

inline void FillBackground(MGrids::TMStringGrid& Grid) {
  for (int Row = Grid.FixedRows(); Row < Grid.RowCount(); ++Row)
    for (int Col = Grid.FixedCols(); Col < Grid.ColCount(); ++Col)
      Grid.SetCells(Col, Row, BackgroundText(Col, Row));
}

}  // namespace ToolsTest
