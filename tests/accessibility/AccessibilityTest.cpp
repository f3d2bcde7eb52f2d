// The grid as assistive technology sees it, read only through Qt's
// accessibility API: a table in which a merged area is one cell.

#include "MGrids.h"
#include "Printers.h"
#include "ShownWindow.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QTest>
#include <QWidget>

#include <set>
#include <utility>
#include <vector>

namespace MGridsTest {
namespace {

using Cell = std::pair<int, int>;  // row, column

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

  void SetUp() override {
    ASSERT_EQ(Grid->MergeCells(1, 1, 3, 2), 0);
    Grid->SetCells(2, 0, "Column B");
    Grid->SetCells(0, 2, "Row 2");
    Grid->SetCells(3, 2, "Merged");
    ASSERT_TRUE(ShowActive());
    QAccessible::setActive(true);
    Table = QAccessible::queryAccessibleInterface(Grid);
    ASSERT_NE(Table, nullptr);
    ASSERT_NE(Table->tableInterface(), nullptr);
  }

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

TEST_F(AccessibilityTest, CoveredCellsAreTheirAreasCellAndNoChildrenOfTheirOwn) {
  for (int Row = 1; Row <= 2; ++Row)
    for (int Col = 1; Col <= 3; ++Col) EXPECT_EQ(At(Row, Col), At(1, 1)) << Row << ", " << Col;
  // 25 cells, of which the area's 6 count once.
  ASSERT_EQ(Table->childCount(), 20);
  std::set<Cell> Children;
  for (int I = 0; I < Table->childCount(); ++I) {
    QAccessibleInterface* Child = Table->child(I);
    ASSERT_NE(Child, nullptr) << I;
    EXPECT_EQ(Table->indexOfChild(Child), I);
    EXPECT_EQ(Child->parent(), Table);
    Children.insert(CellOf(Child));
  }
  EXPECT_EQ(Children.size(), 20u);
  EXPECT_TRUE(Children.contains({1, 1}));
  EXPECT_FALSE(Children.contains({1, 2}));
  EXPECT_FALSE(Children.contains({2, 3}));
  EXPECT_EQ(Table->child(20), nullptr);
  EXPECT_EQ(Table->child(-1), nullptr);
}

TEST_F(AccessibilityTest, HeadersComeFromTheFixedRowAndColumn) {
  QAccessibleTableCellInterface* Cell = At(2, 4)->tableCellInterface();
  EXPECT_EQ(CellsOf(Cell->columnHeaderCells()), (std::vector<::MGridsTest::Cell>{{0, 4}}));
  EXPECT_EQ(CellsOf(Cell->rowHeaderCells()), (std::vector<::MGridsTest::Cell>{{2, 0}}));
  QAccessibleTableCellInterface* Area = At(1, 1)->tableCellInterface();
  EXPECT_EQ(CellsOf(Area->columnHeaderCells()), (std::vector<::MGridsTest::Cell>{{0, 1}, {0, 2}, {0, 3}}));
  EXPECT_EQ(CellsOf(Area->rowHeaderCells()), (std::vector<::MGridsTest::Cell>{{1, 0}, {2, 0}}));
  EXPECT_EQ(At(0, 2)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(At(2, 0)->role(), QAccessible::RowHeader);
  EXPECT_EQ(At(2, 2)->role(), QAccessible::Cell);
  EXPECT_EQ(Table->tableInterface()->columnDescription(2), "Column B");
  EXPECT_EQ(Table->tableInterface()->rowDescription(2), "Row 2");
}

TEST_F(AccessibilityTest, TheCurrentCellIsTheFocusedChild) {
  Grid->SetCol(4);
  Grid->SetRow(2);
  EXPECT_EQ(CellOf(Table->focusChild()), (Cell{2, 4}));
  Grid->SetCol(2);  // into the area
  EXPECT_EQ(CellOf(Table->focusChild()), (Cell{1, 1}));
  EXPECT_TRUE(At(1, 1)->state().focused);
  EXPECT_FALSE(At(2, 4)->state().focused);
}

TEST_F(AccessibilityTest, ADrawGridHasCellsWithoutText) {
  MGrids::TMDrawGrid Draw(&Window);
  QAccessibleInterface* DrawTable = QAccessible::queryAccessibleInterface(&Draw);
  ASSERT_NE(DrawTable, nullptr);
  EXPECT_EQ(DrawTable->tableInterface()->cellAt(2, 2)->text(QAccessible::Name), "");
}

TEST_F(AccessibilityTest, AGridMadeWhileAccessibilityIsActiveIsATable) {
  MGrids::TMStringGrid Late(&Window);
  QAccessibleInterface* LateTable = QAccessible::queryAccessibleInterface(&Late);
  ASSERT_NE(LateTable, nullptr);
  EXPECT_EQ(LateTable->role(), QAccessible::Table);
  EXPECT_NE(LateTable->tableInterface(), nullptr);
}

TEST_F(AccessibilityTest, ChildNumbersStayDenseAroundSeveralAreas) {
  Grid->SetColCount(9);
  Grid->SetRowCount(9);
  ASSERT_EQ(Grid->MergeCells(5, 1, 6, 4), 0);
  ASSERT_EQ(Grid->MergeCells(2, 6, 8, 6), 0);
  ASSERT_EQ(Grid->MergeCells(1, 7, 1, 8), 0);
  // 81 cells; the areas cover 5, 7, 6 and 1 cells beyond their first.
  ASSERT_EQ(Table->childCount(), 81 - 5 - 7 - 6 - 1);
  int Previous = -1;
  for (int Row = 0; Row < 9; ++Row)
    for (int Col = 0; Col < 9; ++Col) {
      QAccessibleInterface* C = At(Row, Col);
      const int Index = Table->indexOfChild(C);
      EXPECT_EQ(Table->child(Index), C) << Row << ", " << Col;
      // A cell of its own comes right after the child before it.
      if (CellOf(C) == Cell{Row, Col}) {
        EXPECT_EQ(Index, ++Previous) << Row << ", " << Col;
      }
    }
  EXPECT_EQ(Previous, Table->childCount() - 1);
  EXPECT_EQ(At(9, 0), nullptr);
  EXPECT_EQ(At(-1, 2), nullptr);
}

}  // namespace
}  // namespace MGridsTest
