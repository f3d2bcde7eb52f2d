// Row and column views of the string grid: positions are cells, reads and
// writes are merged-aware, the length is the grid's, the view never grows
// or shrinks, and the views' update nesting holds back the redrawing.

#include "StringGridProbe.h"

#include "platform/Strings.h"

namespace {

using namespace StringGridTest;

// A default grid of 5 columns by 5 rows, as the counts below show.
class StringGridViews : public testing::Test {
 protected:
  StringGridProbe Grid;
};

// With 7 columns a row view has 7 positions and a column view has RowCount, 5. A row view's index
// is a column and a column view's index is a row.
TEST_F(StringGridViews, ARowViewSeesItsRowAndAColumnViewItsColumn) {
  Grid.SetColCount(7);
  Grid.SetCells(2, 3, QStringLiteral("c2r3"));
  Platform::TObject Object;
  Grid.SetObjects(2, 3, &Object);
  EXPECT_EQ(Grid.Rows(3).Count(), 7);
  EXPECT_EQ(Grid.Cols(2).Count(), 5);
  EXPECT_EQ(Grid.Rows(3).Strings(2), QStringLiteral("c2r3"));
  EXPECT_EQ(Grid.Cols(2).Strings(3), QStringLiteral("c2r3"));
  EXPECT_EQ(Grid.Rows(3).Objects(2), &Object);
  EXPECT_EQ(Grid.Cols(2).Objects(3), &Object);

  Grid.Rows(1).SetStrings(4, QStringLiteral("r1"));
  Grid.Cols(0).SetStrings(4, QStringLiteral("c0"));
  EXPECT_EQ(Grid.Cells(4, 1), QStringLiteral("r1"));
  EXPECT_EQ(Grid.Cells(0, 4), QStringLiteral("c0"));
}

TEST_F(StringGridViews, ViewsReadAndWriteAMergedAreaAsOneText) {
  // The area covers columns 1 to 3 and rows 1 to 2. Writing through column 3 at row 2, its
  // bottom-right cell, stores the text at (1,1), and row 2 shows it at columns 1 to 3.
  ASSERT_EQ(Grid.MergeCells(1, 1, 3, 2), 0);
  Grid.Cols(3).SetStrings(2, QStringLiteral("area"));
  EXPECT_EQ(Grid.Cells(1, 1), QStringLiteral("area"));
  EXPECT_EQ(Grid.Rows(2).ToStringList(), QStringList({"", "area", "area", "area", ""}));
}

TEST_F(StringGridViews, InsertingOrDeletingIsRefusedAndChangesNothing) {
  Grid.SetCells(0, 3, QStringLiteral("a"));
  // Both view kinds refuse Insert, Delete and Move with the same message and keep their length of
  // 5.
  for (MGrids::TMStringGridStrings* View : {&Grid.Rows(3), &Grid.Cols(0)}) {
    EXPECT_EQ(MessageOf<MGrids::EInvalidGridOperation>([&] { View->Insert(0, QStringLiteral("x")); }),
              "Cannot insert or delete rows from grid");
    EXPECT_EQ(MessageOf<MGrids::EInvalidGridOperation>([&] { View->Delete(0); }),
              "Cannot insert or delete rows from grid");
    EXPECT_EQ(MessageOf<MGrids::EInvalidGridOperation>([&] { View->Move(0, 1); }),
              "Cannot insert or delete rows from grid");
    EXPECT_EQ(View->Count(), 5);
  }
  EXPECT_EQ(Grid.Rows(3).ToStringList(), QStringList({"a", "", "", "", ""}));
}

// With 3 columns, row 1 holds "first" at 0, so Add fills position 1 and returns 1.
TEST_F(StringGridViews, AddFillsTheFirstEmptyCellAndNeverGrows) {
  Grid.SetColCount(3);
  Grid.SetCells(0, 1, QStringLiteral("first"));
  Platform::TObject Object;
  Platform::TStrings& Row = Grid.Rows(1);
  EXPECT_EQ(Row.Add(QStringLiteral("second")), 1);
  // An empty string takes a blank, so the cell counts as filled.
  EXPECT_EQ(Row.AddObject(QString(), &Object), 2);
  EXPECT_EQ(Row.ToStringList(), QStringList({"first", "second", " "}));
  EXPECT_EQ(Grid.Objects(2, 1), &Object);

  // Full: nothing is stored, and an object has no cell to go to.
  EXPECT_EQ(Row.Add(QStringLiteral("more")), -1);
  EXPECT_EQ(Row.AddObject(QStringLiteral("more"), &Object), -1);
  EXPECT_EQ(Row.ToStringList(), QStringList({"first", "second", " "}));
  EXPECT_EQ(Row.Count(), 3);
}

// The loop's later SetCells(1,2,"c2") overwrites "r1", so clearing row 2 empties exactly column
// 1's entry at row 2 and leaves c0, c1, c3 and c4.
TEST_F(StringGridViews, ClearEmptiesTheTextsAndObjectsOfItsLineOnly) {
  Platform::TObject Object;
  for (int Index = 0; Index < 5; ++Index) {
    Grid.SetCells(Index, 2, QStringLiteral("r%1").arg(Index));
    Grid.SetCells(1, Index, QStringLiteral("c%1").arg(Index));
    Grid.SetObjects(Index, 2, &Object);
  }
  Grid.Rows(2).Clear();
  EXPECT_EQ(Grid.Rows(2).ToStringList(), QStringList(5));
  EXPECT_EQ(Grid.Rows(2).IndexOfObject(&Object), -1);
  EXPECT_EQ(Grid.Cols(1).ToStringList(), QStringList({"c0", "c1", "", "c3", "c4"}));

  Grid.Cols(1).Clear();
  EXPECT_EQ(Grid.Cols(1).ToStringList(), QStringList(5));
}

// Source has 2 entries, so only positions 0 and 1, with the object at 0, are replaced; positions 2
// to 4 keep "old".
TEST_F(StringGridViews, AssignCopiesTheFirstPositionsAndKeepsTheRest) {
  for (int Col = 0; Col < 5; ++Col) Grid.SetCells(Col, 0, QStringLiteral("old"));
  Platform::TObject Object;
  Platform::TStringList Source;
  Source.AddObject(QStringLiteral("a"), &Object);
  Source.Add(QStringLiteral("b"));
  Grid.Rows(0).Assign(Source);
  EXPECT_EQ(Grid.Rows(0).ToStringList(), QStringList({"a", "b", "old", "old", "old"}));
  EXPECT_EQ(Grid.Objects(0, 0), &Object);
}

TEST_F(StringGridViews, AnUpdateHoldsBackCellRedrawsUntilItsEndRedrawsTheChangedCells) {
  Grid.show();
  Platform::TStrings& Row = Grid.Rows(1);
  // Nested twice: the first EndUpdate leaves the grid updating with redraws pending, and no cell
  // is invalidated until the outer EndUpdate.
  Row.BeginUpdate();
  Row.BeginUpdate();
  Grid.StartRecording();
  Row.SetStrings(1, QStringLiteral("x"));
  Row.SetStrings(3, QStringLiteral("z"));
  Row.EndUpdate();
  EXPECT_TRUE(Grid.FUpdating);
  EXPECT_TRUE(Grid.FNeedsUpdating);
  for (const Platform::TWindowOperation& Operation : Grid.RecordedOperations())
    EXPECT_NE(Operation.Kind, Platform::TWindowOperation::TKind::InvalidateRect);
  Row.EndUpdate();
  EXPECT_FALSE(Grid.FUpdating);
  EXPECT_FALSE(Grid.FNeedsUpdating);
  // The two written cells with their grid lines are invalidated, and what is
  // pending is shown at once.
  using TKind = Platform::TWindowOperation::TKind;
  // A cell's rectangle widened right and down by the grid line width, the area each written cell
  // is expected to invalidate.
  const auto WithLines = [&](Platform::TRect R) {
    return Platform::TRect{R.Left, R.Top, R.Right + Grid.GridLineWidth(), R.Bottom + Grid.GridLineWidth()};
  };
  const std::vector<Platform::TWindowOperation> Expected{
      {TKind::InvalidateRect, WithLines(Grid.CellRect(1, 1))},
      {TKind::InvalidateRect, WithLines(Grid.CellRect(3, 1))},
      {TKind::Update, Platform::TRect{}}};
  EXPECT_EQ(Grid.RecordedOperations(), Expected);

  // Outside an update the written cell is redrawn by itself.
  Grid.ClearRecordedOperations();
  Row.SetStrings(2, QStringLiteral("y"));
  EXPECT_EQ(Grid.RecordedOperations().front().Kind, Platform::TWindowOperation::TKind::InvalidateRect);
}

// 2000 written cells are more than the screen shows, so ending the update invalidates the whole
// client rectangle once instead of each cell, then updates.
TEST_F(StringGridViews, AnUpdateOfMoreCellsThanAScreenShowsRedrawsAll) {
  Grid.show();
  Grid.SetRowCount(2000);
  Platform::TStrings& Col = Grid.Cols(1);
  Col.BeginUpdate();
  Grid.StartRecording();
  for (int I = 0; I < 2000; ++I) Col.SetStrings(I, QString::number(I));
  Col.EndUpdate();
  using TKind = Platform::TWindowOperation::TKind;
  const std::vector<Platform::TWindowOperation> Expected{{TKind::Invalidate, Grid.ClientRect()},
                                                         {TKind::Update, Platform::TRect{}}};
  EXPECT_EQ(Grid.RecordedOperations(), Expected);
}

}  // namespace
