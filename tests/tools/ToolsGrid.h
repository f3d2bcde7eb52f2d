#pragma once
// A string grid for the find, replace and sort tests: more rows than
// columns, fixed heading lines, and every scrolled cell holding a text of
// its own before a test writes the ones it is about.

#include "MGrids.h"
#include "Printers.h"

#include <QString>

#include <algorithm>
#include <tuple>
#include <vector>

namespace ToolsTest {

using MGrids::TGridCoord;
using MGrids::TGridRect;

class ToolsGrid : public MGrids::TMStringGrid {
 public:
  using TMStringGrid::FCurrent;
  using TMStringGrid::FMergedObjects;
  using TMStringGrid::SetCurrentCell;
  using TMStringGrid::TMStringGrid;

  // The text stored in the cell itself, which a covered cell of a merged
  // area keeps hidden.
  QString StoredText(int ACol, int ARow) const {
    const auto* Row = static_cast<const MGrids::TStringSparseList*>(FData->GetItem(ARow));
    return Row ? Row->Get(ACol) : QString();
  }
};

// Everything a tool may change, to compare states in one assertion: the
// stored texts (hidden ones included), objects, own formats of cells, rows
// and columns, row heights, the areas with their alignments, and the
// current cell.
struct TToolState {
  std::vector<QString> Texts;
  std::vector<Platform::TObject*> Objects;
  std::vector<MGrids::TCellFormat> Formats;
  std::vector<int> Heights;
  std::vector<std::tuple<int, int, int, int, int>> Areas;
  TGridCoord Current;
  friend bool operator==(const TToolState&, const TToolState&) = default;
};

inline void PrintTo(const TToolState& S, std::ostream* Out) {
  *Out << S.Areas.size() << " areas, texts:";
  for (const QString& Text : S.Texts) *Out << " " << Text.toStdString();
}

inline TToolState StateOf(const ToolsGrid& Grid) {
  TToolState S;
  for (int Row = 0; Row < Grid.RowCount(); ++Row) {
    for (int Col = 0; Col < Grid.ColCount(); ++Col) {
      S.Texts.push_back(Grid.StoredText(Col, Row));
      S.Objects.push_back(Grid.Objects(Col, Row));
      S.Formats.push_back(Grid.CellFormat(Col, Row));
    }
    S.Formats.push_back(Grid.RowFormat(Row));
    S.Heights.push_back(Grid.RowHeights(Row));
  }
  for (int Col = 0; Col < Grid.ColCount(); ++Col) S.Formats.push_back(Grid.ColFormat(Col));
  for (int Index = 0; Index < Grid.FMergedObjects->Count(); ++Index) {
    const MGrids::TMergedCellsItem& Item = *Grid.FMergedObjects->ItemAt(Index);
    const TGridRect& R = Item.FMergedGridRect;
    S.Areas.emplace_back(R.Left, R.Top, R.Right, R.Bottom, static_cast<int>(Item.FTextAlign));
  }
  std::sort(S.Areas.begin(), S.Areas.end());
  S.Current = Grid.FCurrent;
  return S;
}

// "r3c2" for column 2 of row 3: texts no test looks for.
inline QString BackgroundText(int ACol, int ARow) { return QStringLiteral("r%1c%2").arg(ARow).arg(ACol); }

inline void FillBackground(MGrids::TMStringGrid& Grid) {
  for (int Row = Grid.FixedRows(); Row < Grid.RowCount(); ++Row)
    for (int Col = Grid.FixedCols(); Col < Grid.ColCount(); ++Col)
      Grid.SetCells(Col, Row, BackgroundText(Col, Row));
}

}  // namespace ToolsTest
