// The demo's model page used as a person would: typing into the search field
// filters the million rows, a click on a heading sorts them, and the merged
// cells follow the rows they belong to.

#include "ModelDemo.h"

#include "ShownWindow.h"

#include <QApplication>
#include <QTest>

namespace {

class ModelDemoPage : public testing::Test {
 protected:
  void SetUp() override {
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    Form.Grid()->grab();
  }

  // The note of an order spans the last three columns of its row and the
  // next; its text names the order.
  bool NoteAreaAt(int Row) {
    MGrids::TMModelGrid& Grid = *Form.Grid();
    const MGrids::TGridRect Area = Grid.MergedAreaAt(4, Row);
    return Area == MGrids::MakeGridRect(4, Row, 6, Row + 1) &&
           Grid.IndexAt(4, Row).data().toString().startsWith(QStringLiteral("order "));
  }

  TModelDemoForm Form;
};

TEST_F(ModelDemoPage, AMillionRowsWithTheirAreas) {
  EXPECT_EQ(Form.Grid()->RowCount(), 1'000'001);
  EXPECT_TRUE(NoteAreaAt(4)) << "order 4 carries a note over two rows";
}

TEST_F(ModelDemoPage, TypingASearchFiltersTheRowsAndTheAreasFollow) {
  Form.Search()->setFocus();
  QTest::keyClicks(Form.Search(), QStringLiteral("rome"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form.Proxy()->rowCount() == 125'000; }, 10'000));
  Form.Grid()->grab();
  EXPECT_EQ(Form.Grid()->RowCount(), 125'001);
  for (int Row = 1; Row < 10; ++Row)
    EXPECT_EQ(Form.Grid()->IndexAt(2, Row).data().toString(), QStringLiteral("Rome"));
  // Every eighth order is in Rome and every seventh carries a note: the
  // notes now span the filtered row below them.
  int Notes = 0;
  for (int Row = 1; Row < 20; ++Row) Notes += NoteAreaAt(Row) ? 1 : 0;
  EXPECT_GE(Notes, 1);
}

TEST_F(ModelDemoPage, AClickOnAHeadingSortsAndASecondReversesIt) {
  MGrids::TMModelGrid& Grid = *Form.Grid();
  const MGrids::TRect Heading = Grid.CellRect(1, 0);
  const QPoint Centre((Heading.Left + Heading.Right) / 2, (Heading.Top + Heading.Bottom) / 2);
  QTest::mouseMove(Grid.viewport(), Centre);
  QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Centre);
  EXPECT_EQ(Form.Proxy()->sortColumn(), 0);
  EXPECT_EQ(Grid.IndexAt(1, 1).data().toInt(), 1);
  // Past the double-click time, so the second click is a click of its own.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Centre);
  EXPECT_EQ(Form.Proxy()->sortOrder(), Qt::DescendingOrder);
  EXPECT_EQ(Grid.IndexAt(1, 1).data().toInt(), 1'000'000);
  Grid.grab();
  // Order 999,996 is the first with a note from the top, in the fifth row;
  // its note spans the order sorted below it now.
  EXPECT_TRUE(NoteAreaAt(5));
  EXPECT_TRUE(Grid.IndexAt(4, 5).data().toString().contains(QStringLiteral("999996")));
}

}  // namespace
