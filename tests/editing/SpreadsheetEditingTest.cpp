// Delete with the spreadsheet behaviour on: the selection's texts, with the
// merged areas it meets, go as one undo step.

#include "EditingGrid.h"

#include <gtest/gtest.h>
#include <QUndoStack>

#include <functional>
#include <vector>

namespace {

using namespace EditingTest;
using MGrids::MakeGridRect;

// Six columns and nine rows, one heading line each, every scrolled cell
// holding its own text, and two merged areas: columns 2..3 by rows 3..4 in
// the middle, columns 4..5 by rows 7..8 in the bottom-right corner.
class SpreadsheetEditing : public EditingFixture {
 public:
  // For the cases of the tables, which act on the fixture from outside.
  using EditingFixture::Press;
  using EditingFixture::Type;

 protected:
  void SetUp() override {
    EditingFixture::SetUp();
    Grid->SetSpreadsheetBehaviour(true);
    Grid->SetDefaultRowHeight(18);
    Grid->SetColCount(6);
    Grid->SetRowCount(9);
    for (int Row = 1; Row < 9; ++Row)
      for (int Col = 1; Col < 6; ++Col) Grid->SetCells(Col, Row, Original(Col, Row));
    Grid->MergeCells(2, 3, 3, 4);
    Grid->MergeCells(4, 7, 5, 8);
    Settle();
    // Every cell in sight, so that the editor opens wherever a case starts.
    ASSERT_EQ(Grid->VisibleRowCount(), 8);
    ASSERT_EQ(Grid->VisibleColCount(), 5);
  }

  static QString Original(int Col, int Row) { return QStringLiteral("c%1r%2").arg(Col).arg(Row); }

  void GoTo(TGridCoord Cell) { Grid->SetSelection(MakeGridRect(Cell.X, Cell.Y, Cell.X, Cell.Y)); }

  // The cell whose text Cell shows: a merged area's top-left cell.
  TGridCoord TextCellOf(TGridCoord Cell) const {
    const TGridRect Area = Grid->MergedAreaAt(Cell.X, Cell.Y);
    return Area == MGrids::NoMergedRect ? Cell : Area.TopLeft();
  }

  // Every scrolled cell's text, row by row.
  std::vector<QString> Texts() const {
    std::vector<QString> Result;
    for (int Row = 1; Row < 9; ++Row)
      for (int Col = 1; Col < 6; ++Col) Result.push_back(Grid->Cells(Col, Row));
    return Result;
  }

  QPoint CellPoint(int Col, int Row, int FromLeft) const {
    const TRect R = Grid->CellRect(Col, Row);
    return {R.Left + FromLeft, (R.Top + R.Bottom) / 2};
  }
};

// ---- Delete ------------------------------------------------------------------

TEST_F(SpreadsheetEditing, DeleteEmptiesTheSelectionWithItsWholeAreasAsOneStep) {
  QUndoStack Stack;
  Grid->SetUndoStack(&Stack);
  ASSERT_FALSE(Grid->SpreadsheetKeys());
  const std::vector<QString> Before = Texts();
  // Columns 1..2 by rows 1..3 cut the middle area, which widens the block
  // to columns 1..3 by rows 1..4.
  Grid->SetSelection(MakeGridRect(1, 1, 2, 3));
  Press(Qt::Key_Delete);
  const std::vector<QString> After = Texts();
  for (int Row = 1; Row < 9; ++Row)
    for (int Col = 1; Col < 6; ++Col) {
      const std::size_t At = std::size_t(Row - 1) * 5 + std::size_t(Col - 1);
      const bool Emptied = Col <= 3 && Row <= 4;
      EXPECT_EQ(After[At], Emptied ? QString() : Before[At]) << Col << ", " << Row;
    }
  EXPECT_EQ(Stack.count(), 1);
  EXPECT_FALSE(Grid->EditorMode());

  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Texts(), Before);
  Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Grid->Cells(2, 3), QString());
  EXPECT_EQ(Grid->Cells(3, 1), QString());
}

TEST_F(SpreadsheetEditing, DeleteInTheOpenEditorDeletesACharacter) {
  Grid->SetSelection(MakeGridRect(1, 1, 2, 2));
  Press(Qt::Key_F2);
  Press(Qt::Key_Home);
  Press(Qt::Key_Delete);
  EXPECT_EQ(Grid->Cells(2, 2), Original(2, 2).mid(1));
  EXPECT_EQ(Grid->Cells(1, 1), Original(1, 1));
  EXPECT_EQ(Grid->Cells(2, 1), Original(2, 1));
}

}  // namespace
