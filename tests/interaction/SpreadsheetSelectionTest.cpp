// Selecting as in a spreadsheet: with editing on, a press or drag from any
// cell selects, Shift with a click or a moving key moves the far end, the
// timer extends beyond the edges, and every selection grows over the merged
// areas it cuts while the current cell stays where the person put it.

#include "SheetGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace SheetTest;

// Two areas in a chain: A reaches down to row 4, where B starts right of it,
// so a block that grows over A may come to cut B.
const TGridRect AreaA = MakeGridRect(3, 2, 4, 4);
const TGridRect AreaB = MakeGridRect(5, 4, 6, 6);

class SheetWithAreas : public Sheet {
 protected:
  SheetWithAreas() {
    EXPECT_EQ(Grid.MergeCells(AreaA), 0);
    EXPECT_EQ(Grid.MergeCells(AreaB), 0);
  }
};

TEST_F(Sheet, ADragFromTheCurrentCellSelectsAndOpensNoEditor) {
  ASSERT_EQ(Grid.FCurrent, (TGridCoord{1, 1}));
  Shown.Press(Shown.CenterOf(1, 1));
  EXPECT_EQ(Grid.FGridState, gsSelecting);
  EXPECT_FALSE(Grid.EditorMode()) << "a press alone opens no editor";
  Shown.DragTo(Shown.CenterOf(3, 2));
  Shown.Release(Shown.CenterOf(3, 2));
  EXPECT_EQ(Grid.Selection(), MakeGridRect(1, 1, 3, 2));
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{1, 1}));
  EXPECT_FALSE(Grid.EditorMode());
  EXPECT_TRUE(Shown.DrawnState(3, 2).Contains(gdSelected));
  EXPECT_FALSE(Shown.DrawnState(4, 2).Contains(gdSelected));
}

TEST_F(Sheet, ADoubleClickOpensTheEditorOnTheCellAndAClickDoesNot) {
  Click(2, 3);
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{2, 3}));
  EXPECT_FALSE(Grid.EditorMode());
  Click(2, 3);
  EXPECT_FALSE(Grid.EditorMode()) << "a second click on the current cell";
  // The second press of a double click arrives as a double click.
  Shown.Press(Shown.CenterOf(2, 3));
  Shown.Release(Shown.CenterOf(2, 3));
  QTest::mouseDClick(Shown.Client(), Qt::LeftButton, {}, Shown.CenterOf(2, 3));
  Shown.Release(Shown.CenterOf(2, 3));
  EXPECT_TRUE(Grid.EditorMode());
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{2, 3}));
}

TEST_F(Sheet, ADoubleClickOnAHeadingOpensNoEditor) {
  QTest::mouseDClick(Shown.Client(), Qt::LeftButton, {}, Shown.CenterOf(1, 0));
  Shown.Release(Shown.CenterOf(1, 0));
  EXPECT_FALSE(Grid.EditorMode());
}

// Off, editing keeps its own press: the cell becomes current and no range
// is selected; a press on the current cell opens the editor.
TEST_F(Sheet, WithTheBehaviourOffAPressStillOnlyMovesTheCurrentCell) {
  Grid.SetSpreadsheetBehaviour(false);
  Drag({1, 1}, {3, 2});
  EXPECT_EQ(Grid.Selection(), MakeGridRect(1, 1, 1, 1));
  EXPECT_TRUE(Grid.EditorMode());
  EXPECT_EQ(Grid.MergeCells(AreaA), 0);
  Grid.SetSelection(MakeGridRect(2, 3, 3, 3));
  EXPECT_EQ(Grid.Selection(), MakeGridRect(2, 3, 3, 3)) << "no growing over areas";
}

}  // namespace
