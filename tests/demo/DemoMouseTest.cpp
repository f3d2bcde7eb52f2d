// The demo form's grid worked with the mouse as a person would: a click on a
// cell, a drag of a heading line, a drag of a heading cell. Each step leaves
// a screenshot in the build folder.

#include "Artifacts.h"
#include "DemoFixture.h"

#include <QFile>

namespace {

using namespace DemoTest;

void Screenshot(QWidget& Form, const char* Name) {
  EXPECT_TRUE(QFile::exists(MGridsTest::SaveScreenshot(Form.grab().toImage(), QString::fromLatin1(Name))));
}

TEST_F(DemoForm, ClickingACellMakesItCurrentAndTheWholeSelection) {
  Press({2, 3});
  EXPECT_EQ(Grid().Col(), 2);
  EXPECT_EQ(Grid().Row(), 3);
  EXPECT_EQ(Grid().Selection(), MakeGridRect(2, 3, 2, 3));
  EXPECT_FALSE(Grid().EditorMode()) << "a press alone does not open the editor";
  Screenshot(Form, "demo-mouse-click");
}

TEST_F(DemoForm, DraggingAHeadingLineResizesTheColumnAndMarksNothing) {
  const TGridRect Marked = Grid().Selection();
  // Column 1 is 80 wide: its line lies at x = 145.
  QTest::mouseMove(Viewport(), {145, 10});
  EXPECT_EQ(Grid().cursor().shape(), Qt::SplitHCursor);
  DragBetween(QPoint(145, 10), QPoint(185, 10), [&] {
    EXPECT_EQ(Grid().OverlayLines().size(), 1u) << "the dotted line shows where the column will end";
    Screenshot(Form, "demo-mouse-resizing");
  });
  EXPECT_EQ(Grid().ColWidths(1), 120);
  EXPECT_TRUE(Grid().OverlayLines().empty());
  EXPECT_EQ(Grid().Selection(), Marked);
  Screenshot(Form, "demo-mouse-resized");
}

TEST_F(DemoForm, DraggingAHeadingCellMovesTheColumnWithItsTexts) {
  for (int Row = 1; Row < 5; ++Row) Grid().SetCells(1, Row, QStringLiteral("moved %1").arg(Row));
  DragBetween(QPoint(CenterOf(1, 0).x(), 10), CenterOf(3, 2), [&] {
    ASSERT_EQ(Grid().OverlayLines().size(), 1u);
    EXPECT_EQ(Grid().OverlayLines().front().Width, 5) << "the bar shows where the column will land";
    Screenshot(Form, "demo-mouse-moving");
  });
  for (int Row = 1; Row < 5; ++Row) EXPECT_EQ(Grid().Cells(3, Row), QStringLiteral("moved %1").arg(Row));
  const std::vector<int> Widths{64, 58, 64, 80, 64};
  for (int Col = 0; Col < 5; ++Col) EXPECT_EQ(Grid().ColWidths(Col), Widths[std::size_t(Col)]) << Col;
  EXPECT_TRUE(Grid().OverlayLines().empty());
  Screenshot(Form, "demo-mouse-moved");
}

}  // namespace
