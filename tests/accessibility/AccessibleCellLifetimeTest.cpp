// How long the cells a reader was given stay, as the grid's shape changes,
// and where the in-place editor sits in the accessible tree. The events
// that tell of these changes are heard over the accessibility bus, in
// tests/accessibility-bus.

#include "MGrids.h"
#include "MergedTable.h"
#include "ShownWindow.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QPlainTextEdit>
#include <QTest>

namespace MGridsTest {
namespace {

// The shown merged table and its accessible table.
class AccessibleCellLifetimeTest : public testing::Test, protected TShownWindow<MGrids::TMStringGrid> {
 protected:
  AccessibleCellLifetimeTest() : TShownWindow({500, 200}) {}

  void SetUp() override {
    BuildMergedTable(*Grid);
    ASSERT_TRUE(ShowActive());
    Table = QAccessible::queryAccessibleInterface(Grid);
    ASSERT_NE(Table, nullptr);
  }

  QAccessibleInterface* At(int Row, int Col) const { return Table->tableInterface()->cellAt(Row, Col); }

  QAccessibleInterface* Table = nullptr;
};

TEST_F(AccessibleCellLifetimeTest, AMergeDropsTheCoveredCellsAndKeepsItsFirst) {
  const QAccessible::Id First = QAccessible::uniqueId(At(3, 2));
  const QAccessible::Id Covered = QAccessible::uniqueId(At(3, 3));
  const QAccessible::Id Elsewhere = QAccessible::uniqueId(At(1, 1));
  ASSERT_EQ(Grid->MergeCells(2, 3, 3, 3), 0);
  EXPECT_EQ(QAccessible::accessibleInterface(Covered), nullptr);
  ASSERT_EQ(QAccessible::accessibleInterface(First), At(3, 3));
  EXPECT_EQ(QAccessible::accessibleInterface(Elsewhere), At(1, 1));
  EXPECT_EQ(At(3, 2)->text(QAccessible::Description), "spans 2 columns, 1 row");
  EXPECT_EQ(Table->indexOfChild(At(3, 3)), 3 * MergedTableCols + 2);
  // Split again, the position has a cell of its own, new to readers.
  Grid->SplitCells(2, 3);
  ASSERT_NE(At(3, 3), nullptr);
  EXPECT_EQ(At(3, 3)->tableCellInterface()->columnIndex(), 3);
  EXPECT_EQ(At(3, 2)->text(QAccessible::Description), "");
}

TEST_F(AccessibleCellLifetimeTest, CountChangesDropTheCellsBeyond) {
  const QAccessible::Id Kept = QAccessible::uniqueId(At(3, 3));
  const QAccessible::Id Beyond = QAccessible::uniqueId(At(3, 4));
  const QAccessible::Id Below = QAccessible::uniqueId(At(5, 1));
  Grid->SetColCount(4);
  Grid->SetRowCount(3);
  EXPECT_EQ(QAccessible::accessibleInterface(Beyond), nullptr);
  EXPECT_EQ(QAccessible::accessibleInterface(Below), nullptr);
  EXPECT_EQ(QAccessible::accessibleInterface(Kept), nullptr);  // row 3 is gone too
  Grid->SetRowCount(8);
  EXPECT_EQ(Table->childCount(), 4 * 8 + 1);
  ASSERT_NE(At(7, 3), nullptr);
  EXPECT_EQ(Table->child(7 * 4 + 3), At(7, 3));
  EXPECT_EQ(Table->indexOfChild(At(7, 3)), 7 * 4 + 3);
}

TEST_F(AccessibleCellLifetimeTest, AHeadingLineChangeRenewsTheCellsWhoseRoleChanged) {
  const QAccessible::Id Heading = QAccessible::uniqueId(At(0, 4));
  const QAccessible::Id Plain = QAccessible::uniqueId(At(3, 3));
  ASSERT_EQ(At(0, 4)->role(), QAccessible::ColumnHeader);
  Grid->SetFixedRows(0);
  EXPECT_EQ(QAccessible::accessibleInterface(Heading), nullptr);
  EXPECT_EQ(At(0, 4)->role(), QAccessible::Cell);
  EXPECT_EQ(QAccessible::accessibleInterface(Plain), At(3, 3));
  EXPECT_TRUE(At(3, 3)->tableCellInterface()->columnHeaderCells().isEmpty());
}

TEST_F(AccessibleCellLifetimeTest, TheEditorIsReachedFromTheTable) {
  Grid->SetOptions(Grid->Options() + MGrids::goEditing);
  Grid->SetCol(4);
  Grid->SetRow(3);
  QTest::keyClick(Grid, Qt::Key_F2);
  auto* Editor = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
  ASSERT_NE(Editor, nullptr);
  QAccessibleInterface* Viewport = Table->child(MergedTableCols * MergedTableRows);
  ASSERT_NE(Viewport, nullptr);
  QAccessibleInterface* EditorInterface = QAccessible::queryAccessibleInterface(Editor);
  ASSERT_NE(EditorInterface, nullptr);
  EXPECT_EQ(EditorInterface->role(), QAccessible::EditableText);
  EXPECT_EQ(EditorInterface->parent(), Viewport);
  EXPECT_EQ(Viewport->parent(), Table);
  const int Index = Viewport->indexOfChild(EditorInterface);
  ASSERT_GE(Index, 0);
  EXPECT_EQ(Viewport->child(Index), EditorInterface);
  EXPECT_EQ(Table->focusChild(), Viewport);
  EXPECT_EQ(EditorInterface->text(QAccessible::Value), MergedTableText(4, 3));
  // Over the editor, the point finds the editor's side of the tree.
  const QPoint Centre = Editor->mapToGlobal(Editor->rect().center());
  EXPECT_EQ(Table->childAt(Centre.x(), Centre.y()), Viewport);
}

}  // namespace
}  // namespace MGridsTest
