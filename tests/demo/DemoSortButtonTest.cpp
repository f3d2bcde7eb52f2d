// The demo's sort button as a person uses it: a marked block sorted by its
// first column either way and undone, and a sort that merged rows of unequal
// heights forbid explained, then done with the rows kept together.

#include "DemoFixture.h"
#include "SortButton.h"

namespace {

using namespace DemoTest;

class DemoSort : public DemoForm {
 protected:
  void SetUp() override {
    DemoForm::SetUp();
    Grid().SetColCount(5);
    Grid().SetRowCount(8);
    const QStringList Numbers{"3", "10", "2", "1", "7", "5"};
    const QStringList Letters{"c", "d", "b", "a", "g", "e"};
    for (int Row = 1; Row <= 6; ++Row) {
      Grid().SetCells(1, Row, Numbers[Row - 1]);
      Grid().SetCells(2, Row, Letters[Row - 1]);
    }
  }

  QStringList Column(int ACol, int First, int Last) {
    QStringList Texts;
    for (int Row = First; Row <= Last; ++Row) Texts << Grid().Cells(ACol, Row);
    return Texts;
  }
};

TEST_F(DemoSort, TheMarkedBlockIsSortedByItsFirstColumn) {
  Drag({1, 1}, {2, 4});
  Form.SortButton->AscendingAction->trigger();
  EXPECT_EQ(Column(1, 1, 6), (QStringList{"1", "2", "3", "10", "7", "5"}));
  EXPECT_EQ(Column(2, 1, 6), (QStringList{"a", "b", "c", "d", "g", "e"}));
  Form.SortButton->DescendingAction->trigger();
  EXPECT_EQ(Column(1, 1, 4), (QStringList{"10", "3", "2", "1"}));
  QTest::mouseClick(Form.UndoButton, Qt::LeftButton);
  EXPECT_EQ(Column(1, 1, 4), (QStringList{"1", "2", "3", "10"}));
  EXPECT_TRUE(Shown.isEmpty()) << Shown.toStdString();
}

TEST_F(DemoSort, UnevenMergedRowsAreExplainedOrKeptTogether) {
  ASSERT_EQ(Grid().MergeCells(2, 1, 2, 2), 0);
  ASSERT_EQ(Grid().MergeCells(2, 4, 2, 6), 0);
  Drag({1, 1}, {2, 6});
  Form.SortButton->AscendingAction->trigger();
  // Named as the headings show it: column B, rows 4 to 6.
  EXPECT_TRUE(Shown.contains(QStringLiteral("B4:B6"))) << Shown.toStdString();
  EXPECT_EQ(Column(1, 1, 6), (QStringList{"3", "10", "2", "1", "7", "5"}));

  Shown.clear();
  Form.SortButton->GroupsAction->setChecked(true);
  Form.SortButton->AscendingAction->trigger();
  EXPECT_TRUE(Shown.isEmpty()) << Shown.toStdString();
  // Rows 4 .. 6 go together under their top row's 1, rows 1 and 2 under 3.
  EXPECT_EQ(Column(1, 1, 6), (QStringList{"1", "7", "5", "2", "3", "10"}));
  EXPECT_EQ(Grid().MergedAreaAt(2, 2), (TGridRect{2, 1, 2, 3}));
}

}  // namespace
