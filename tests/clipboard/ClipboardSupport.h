#pragma once
// What the clipboard tests share: a string grid whose position state they
// can set, and blocks of cells written and read as rows of texts.

#include "MGrids.h"
// How a failing assertion shows a format.
#include "../formats/FormatsTestSupport.h"
#include "Printers.h"

#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace ClipboardTest {

using MGrids::TCellBlock;
using MGrids::TGridCoord;
using MGrids::TGridRect;

class ClipGrid : public MGrids::TMStringGrid {
 public:
  using TMStringGrid::TMStringGrid;

  using TMStringGrid::FAnchor;
  using TMStringGrid::FCurrent;
  using TMStringGrid::FEditorMode;
  using TMStringGrid::FInplaceEdit;
  using TMStringGrid::GoToCell;

  // Selects Block with the anchor at its top-left cell.
  void Select(const TGridRect& Block) {
    FAnchor = Block.TopLeft();
    FCurrent = Block.BottomRight();
  }

  // Fills the grid's cells from rows of tab-separated texts from At on.
  void Fill(TGridCoord At, const QStringList& Rows) {
    for (int Row = 0; Row < Rows.size(); ++Row) {
      const QStringList Texts = Rows[Row].split(u'\t');
      for (int Col = 0; Col < Texts.size(); ++Col) SetCells(At.X + Col, At.Y + Row, Texts[Col]);
    }
  }

  // The stored texts of Block, row by row, tab-separated; a merged area's
  // covered cells read empty, so what shows is what is compared.
  QStringList Shown(const TGridRect& Block) const {
    QStringList Rows;
    for (int Row = Block.Top; Row <= Block.Bottom; ++Row) {
      QStringList Texts;
      for (int Col = Block.Left; Col <= Block.Right; ++Col) {
        const TGridRect Area = MergedAreaAt(Col, Row);
        const bool Covered = Area != MGrids::NoMergedRect && TGridCoord{Col, Row} != Area.TopLeft();
        Texts << (Covered ? QString() : Cells(Col, Row));
      }
      Rows << Texts.join(u'\t');
    }
    return Rows;
  }
};

// The texts of a block, row by row, tab-separated.
inline QStringList RowsOf(const TCellBlock& Block) {
  QStringList Rows;
  for (int Row = 0; Row < Block.RowCount; ++Row) {
    QStringList Texts;
    for (int Col = 0; Col < Block.ColCount; ++Col) Texts << Block.Text(Col, Row);
    Rows << Texts.join(u'\t');
  }
  return Rows;
}

// A block from rows of tab-separated texts, all rows as wide as the first.
inline TCellBlock BlockOf(const QStringList& Rows, std::vector<TGridRect> Areas = {}) {
  TCellBlock Block =
      TCellBlock::OfSize(static_cast<int>(Rows.front().split(u'\t').size()), static_cast<int>(Rows.size()));
  for (int Row = 0; Row < Block.RowCount; ++Row) {
    const QStringList Texts = Rows[Row].split(u'\t');
    for (int Col = 0; Col < Block.ColCount; ++Col) Block.Text(Col, Row) = Texts[Col];
  }
  Block.Areas = std::move(Areas);
  return Block;
}

// Areas in the order of their positions, top to bottom, left to right.
inline std::vector<TGridRect> Sorted(std::vector<TGridRect> Areas) {
  std::sort(Areas.begin(), Areas.end(), [](const TGridRect& A, const TGridRect& B) {
    return std::pair(A.Top, A.Left) < std::pair(B.Top, B.Left);
  });
  return Areas;
}

inline std::vector<TGridRect> SortedAreas(const MGrids::TMCustomGrid& Grid) {
  return Sorted(Grid.MergedAreas());
}

}  // namespace ClipboardTest
