// The grid as assistive technology sees it, read only through Qt's
// accessibility API: a table in which a merged area is one cell.

#include "MGrids.h"
#include "MergedTable.h"
#include "Printers.h"
#include "ShownWindow.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QTest>
#include <QWidget>

#include <utility>
#include <vector>

namespace MGridsTest {
namespace {

using Cell = std::pair<int, int>;  // row, column

// Returns the row and column of a cell interface, or {-1, -1} for null or a non-cell. A wrong
// object then shows up as a failed comparison instead of a crash.
Cell CellOf(QAccessibleInterface* Interface) {
  QAccessibleTableCellInterface* C = Interface ? Interface->tableCellInterface() : nullptr;
  return C ? Cell{C->rowIndex(), C->columnIndex()} : Cell{-1, -1};
}

std::vector<Cell> CellsOf(const QList<QAccessibleInterface*>& Interfaces) {
  std::vector<Cell> Cells;
  for (QAccessibleInterface* I : Interfaces) Cells.push_back(CellOf(I));
  return Cells;
}

// A shown 5 x 5 string grid with one heading row and column and the area
// (1, 1)-(3, 2) merged.
class AccessibilityTest : public testing::Test, protected TShownWindow<MGrids::TMStringGrid> {
 protected:
  AccessibilityTest() : TShownWindow({420, 200}, {420, 260}) {}

  // MergeCells takes left, top, right and bottom, so columns 1 to 3 of rows 1 and 2 merge.
  // SetCells takes column then row. "Merged" goes to column 3, row 2, inside the area, and the
  // test below expects the area's cell to be named by it.
  void SetUp() override {
    ASSERT_EQ(Grid->MergeCells(1, 1, 3, 2), 0);
    Grid->SetCells(2, 0, "Column B");
    Grid->SetCells(0, 2, "Row 2");
    Grid->SetCells(3, 2, "Merged");
    ASSERT_TRUE(ShowActive());
    // Accessibility is switched on only after the window is shown and active.
    QAccessible::setActive(true);
    Table = QAccessible::queryAccessibleInterface(Grid);
    ASSERT_NE(Table, nullptr);
    ASSERT_NE(Table->tableInterface(), nullptr);
  }

  // Takes row first, unlike the grid's own SetCells and MergeCells.
  QAccessibleInterface* At(int Row, int Col) const { return Table->tableInterface()->cellAt(Row, Col); }

  QAccessibleInterface* Table = nullptr;
};

TEST_F(AccessibilityTest, IsATableOfTheGridsLines) {
  EXPECT_EQ(Table->role(), QAccessible::Table);
  EXPECT_EQ(Table->tableInterface()->rowCount(), 5);
  EXPECT_EQ(Table->tableInterface()->columnCount(), 5);
}

TEST_F(AccessibilityTest, AMergedAreaIsOneCellWithItsRealExtents) {
  QAccessibleTableCellInterface* Area = At(1, 1)->tableCellInterface();
  ASSERT_NE(Area, nullptr);
  EXPECT_EQ(Area->columnExtent(), 3);
  EXPECT_EQ(Area->rowExtent(), 2);
  EXPECT_EQ(At(1, 1)->text(QAccessible::Name), "Merged");
  QAccessibleTableCellInterface* Plain = At(3, 4)->tableCellInterface();
  EXPECT_EQ(Plain->columnExtent(), 1);
  EXPECT_EQ(Plain->rowExtent(), 1);
}

// Each of the six positions inside the area must return the same interface as (1, 1).
TEST_F(AccessibilityTest, CoveredPositionsAnswerTheirAreasCell) {
  for (int Row = 1; Row <= 2; ++Row)
    for (int Col = 1; Col <= 3; ++Col) EXPECT_EQ(At(Row, Col), At(1, 1)) << Row << ", " << Col;
  // Every position has a number, covered ones included; the viewport, which
  // holds the editor, comes after them.
  EXPECT_EQ(Table->childCount(), 25 + 1);
  // Position (1, 2) is number 7 and gives the area's cell.
  EXPECT_EQ(Table->child(1 * 5 + 2), At(1, 1));
  // The area's cell reports its top-left number, 6, even when reached through (2, 3), which would
  // be 13.
  EXPECT_EQ(Table->indexOfChild(At(2, 3)), 1 * 5 + 1);
}

TEST_F(AccessibilityTest, HeadersComeFromTheFixedRowAndColumn) {
  QAccessibleTableCellInterface* Cell = At(2, 4)->tableCellInterface();
  EXPECT_EQ(CellsOf(Cell->columnHeaderCells()), (std::vector<::MGridsTest::Cell>{{0, 4}}));
  EXPECT_EQ(CellsOf(Cell->rowHeaderCells()), (std::vector<::MGridsTest::Cell>{{2, 0}}));
  QAccessibleTableCellInterface* Area = At(1, 1)->tableCellInterface();
  // An area spanning columns 1 to 3 and rows 1 to 2 has one header for each line it covers: three
  // column headers and two row headers.
  EXPECT_EQ(CellsOf(Area->columnHeaderCells()), (std::vector<::MGridsTest::Cell>{{0, 1}, {0, 2}, {0, 3}}));
  EXPECT_EQ(CellsOf(Area->rowHeaderCells()), (std::vector<::MGridsTest::Cell>{{1, 0}, {2, 0}}));
  EXPECT_EQ(At(0, 2)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(At(2, 0)->role(), QAccessible::RowHeader);
  EXPECT_EQ(At(2, 2)->role(), QAccessible::Cell);
  // Descriptions come from the text of the fixed row and column, set in SetUp.
  EXPECT_EQ(Table->tableInterface()->columnDescription(2), "Column B");
  EXPECT_EQ(Table->tableInterface()->rowDescription(2), "Row 2");
}

TEST_F(AccessibilityTest, TheCurrentCellIsTheFocusedChild) {
  Grid->SetCol(4);
  Grid->SetRow(2);
  EXPECT_EQ(CellOf(Table->focusChild()), (Cell{2, 4}));
  // Column 2 of row 2 lies inside the area, so the focused child is the area's cell at (1, 1), and
  // only it carries the focused state.
  Grid->SetCol(2);  // into the area
  EXPECT_EQ(CellOf(Table->focusChild()), (Cell{1, 1}));
  EXPECT_TRUE(At(1, 1)->state().focused);
  EXPECT_FALSE(At(2, 4)->state().focused);
}

TEST_F(AccessibilityTest, ADrawGridHasCellsWithoutText) {
  MGrids::TMDrawGrid Draw(&Window);
  QAccessibleInterface* DrawTable = QAccessible::queryAccessibleInterface(&Draw);
  ASSERT_NE(DrawTable, nullptr);
  // A draw grid has no text of its own, so its cells' names are empty.
  EXPECT_EQ(DrawTable->tableInterface()->cellAt(2, 2)->text(QAccessible::Name), "");
}

TEST_F(AccessibilityTest, AGridMadeWhileAccessibilityIsActiveIsATable) {
  // Made after accessibility was switched on in SetUp. Querying it must still give a table.
  MGrids::TMStringGrid Late(&Window);
  QAccessibleInterface* LateTable = QAccessible::queryAccessibleInterface(&Late);
  ASSERT_NE(LateTable, nullptr);
  EXPECT_EQ(LateTable->role(), QAccessible::Table);
  EXPECT_NE(LateTable->tableInterface(), nullptr);
}

// The shown merged table, read as a reader's bridge reads a table: a child
// number is row * columns + column.
class AccessibleNumberingTest : public testing::Test, protected TShownWindow<MGrids::TMStringGrid> {
 protected:
  AccessibleNumberingTest() : TShownWindow({500, 200}) {}

  // Uses the merged table shared with the bus tests, so both read the same areas.
  void SetUp() override {
    BuildMergedTable(*Grid);
    ASSERT_TRUE(ShowActive());
    QAccessible::setActive(true);
    Table = QAccessible::queryAccessibleInterface(Grid);
    ASSERT_NE(Table, nullptr);
    Cells = Table->tableInterface();
    ASSERT_NE(Cells, nullptr);
  }

  QAccessibleInterface* Table = nullptr;
  QAccessibleTableInterface* Cells = nullptr;
};

TEST_F(AccessibleNumberingTest, EveryPositionsNumberLeadsToItsCellAndBack) {
  ASSERT_EQ(Cells->rowCount(), MergedTableRows);
  ASSERT_EQ(Cells->columnCount(), MergedTableCols);
  for (int Row = 0; Row < MergedTableRows; ++Row)
    for (int Col = 0; Col < MergedTableCols; ++Col) {
      SCOPED_TRACE(testing::Message() << "row " << Row << ", column " << Col);
      QAccessibleInterface* Cell = Cells->cellAt(Row, Col);
      ASSERT_NE(Cell, nullptr);
      EXPECT_EQ(Table->child(Row * MergedTableCols + Col), Cell);
      const MGrids::TGridRect Area = MergedTableAreaAt(Col, Row);
      QAccessibleTableCellInterface* C = Cell->tableCellInterface();
      EXPECT_EQ(CellOf(Cell), (::MGridsTest::Cell{Area.Top, Area.Left}));
      EXPECT_EQ(C->columnExtent(), Area.Right - Area.Left + 1);
      EXPECT_EQ(C->rowExtent(), Area.Bottom - Area.Top + 1);
      // A reader divides the cell's own number by the column count.
      const int Index = Table->indexOfChild(Cell);
      EXPECT_EQ(Index, Area.Top * MergedTableCols + Area.Left);
      EXPECT_EQ(Cells->cellAt(Index / MergedTableCols, Index % MergedTableCols), Cell);
      EXPECT_EQ(Cell->parent(), Table);
    }
}

TEST_F(AccessibleNumberingTest, TheViewportFollowsTheCellsAndNothingElse) {
  const int Positions = MergedTableCols * MergedTableRows;
  ASSERT_EQ(Table->childCount(), Positions + 1);
  // The one child after the positions must be the grid's viewport.
  QAccessibleInterface* Viewport = Table->child(Positions);
  ASSERT_NE(Viewport, nullptr);
  EXPECT_EQ(Viewport->object(), Grid->viewport());
  EXPECT_EQ(Table->indexOfChild(Viewport), Positions);
  // Numbers beyond the viewport, negative numbers and positions outside the table give null, and a
  // null child has number -1.
  EXPECT_EQ(Table->child(Positions + 1), nullptr);
  EXPECT_EQ(Table->child(-1), nullptr);
  EXPECT_EQ(Cells->cellAt(MergedTableRows, 0), nullptr);
  EXPECT_EQ(Cells->cellAt(0, MergedTableCols), nullptr);
  EXPECT_EQ(Cells->cellAt(-1, 2), nullptr);
  EXPECT_EQ(Table->indexOfChild(nullptr), -1);
}

TEST_F(AccessibleNumberingTest, ACellIsNamedByItsTextAndAnAreaDescribedByItsSpan) {
  // Column comes first in these cases. Areas describe their span, while plain cells and heading
  // cells have an empty description.
  const struct {
    int Col, Row;
    const char* Description;
  } Cases[] = {
      {1, 1, "spans 3 columns, 2 rows"},
      {6, 1, "spans 3 columns, 1 row"},
      {6, 5, "spans 2 columns, 4 rows"},
      {1, 4, "spans 1 column, 3 rows"},
      {3, 5, "spans 3 columns, 2 rows"},
      {4, 2, ""},
      {0, 3, ""},
      {2, 0, ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "column " << Case.Col << ", row " << Case.Row);
    QAccessibleInterface* Cell = Cells->cellAt(Case.Row, Case.Col);
    EXPECT_EQ(Cell->text(QAccessible::Name), MergedTableText(Case.Col, Case.Row));
    EXPECT_EQ(Cell->text(QAccessible::Description), Case.Description);
  }
}

}  // namespace
}  // namespace MGridsTest
