// The grid after its counts or fixed counts change under it: the current
// cell, the anchor and the view stay in the grid, and areas left reaching
// past the new counts neither make navigation fail nor pull the view into
// the fixed lines.

#include "InteractionGrid.h"
#include "OnScreen.h"
#include "Printers.h"

#include <gtest/gtest.h>
#include <QTest>

#include <string>
#include <vector>

namespace {

using namespace InteractionTest;
using namespace Platform;

void ExpectInside(const InteractionGrid& Grid) {
  for (const TGridCoord Cell : {Grid.FCurrent, Grid.FAnchor}) {
    EXPECT_GE(Cell.X, 0);
    EXPECT_GE(Cell.Y, 0);
    EXPECT_LT(Cell.X, Grid.ColCount()) << testing::PrintToString(Cell);
    EXPECT_LT(Cell.Y, Grid.RowCount()) << testing::PrintToString(Cell);
  }
}

struct TRefusedCase {
  const char* Name;
  int ColCount;
  int RowCount;
};

void PrintTo(const TRefusedCase& C, std::ostream* Out) { *Out << C.Name; }

class RefusedClampTest : public StandardView, public testing::WithParamInterface<TRefusedCase> {};

// OnSelectCell may choose among cells, not keep one that no longer exists.
TEST_P(RefusedClampTest, TheCurrentCellStillMovesIntoTheGrid) {
  Grid.SetCol(7);
  Grid.SetRow(8);
  Grid.OnSelectCell = [](TObject*, int, int, bool& CanSelect) { CanSelect = false; };
  int Moves = 0;
  QObject::connect(&Grid, &MGrids::TMCustomGrid::currentCellChanged, [&] { ++Moves; });
  Grid.SetColCount(GetParam().ColCount);
  Grid.SetRowCount(GetParam().RowCount);
  ExpectInside(Grid);
  EXPECT_EQ(Grid.Current(),
            (TGridCoord{std::min(7, GetParam().ColCount - 1), std::min(8, GetParam().RowCount - 1)}));
  EXPECT_GE(Moves, 1) << "listeners hear that the current cell moved";
  // And what comes next works on a cell inside the grid.
  Grid.OnSelectCell = nullptr;
  QTest::keyClick(&Grid, Qt::Key_Up);
  ExpectInside(Grid);
}

INSTANTIATE_TEST_SUITE_P(Counts, RefusedClampTest,
                         testing::Values(TRefusedCase{"FewerColumns", 5, GridLines},
                                         TRefusedCase{"FewerRows", GridLines, 4}, TRefusedCase{"Both", 3, 3}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The far end of a block selection goes into the grid too, even when
// collapsing the selection asks OnSelectCell (as it does while editing is
// on) and the handler refuses.
TEST_F(StandardView, TheFarEndOfTheSelectionComesIntoTheGridWhenTheHandlerRefuses) {
  Grid.SetOptions(Grid.Options() + MGrids::goRangeSelect);
  Grid.SetCol(2);
  Grid.SetRow(2);
  Grid.ExtendSelection({8, 8});
  ASSERT_EQ(Grid.Selection(), MGrids::MakeGridRect(2, 2, 8, 8));
  Grid.SetOptions(Grid.Options() + MGrids::goEditing);
  Grid.OnSelectCell = [](TObject*, int, int, bool& CanSelect) { CanSelect = false; };
  Grid.SetColCount(5);
  ExpectInside(Grid);
  EXPECT_EQ(Grid.Selection(), MGrids::MakeGridRect(2, 2, 2, 2));
}

// A count the size tables cannot hold is refused, and the refusal leaves
// the current cell and the selection where they were.
TEST_F(StandardView, ARefusedCountLeavesTheCurrentCellAndTheSelectionAlone) {
  Grid.SetRowHeights(3, 30);
  Grid.SetOptions(Grid.Options() + MGrids::goRangeSelect);
  Grid.SetSelection(MGrids::MakeGridRect(1, 1, 3, 4));
  const TGridRect Selection = Grid.Selection();
  const TGridCoord Current = Grid.Current();
  EXPECT_THROW(Grid.SetRowCount(134217726), MGrids::EInvalidGridOperation);
  EXPECT_EQ(Grid.RowCount(), GridLines);
  EXPECT_EQ(Grid.Current(), Current);
  EXPECT_EQ(Grid.Selection(), Selection);
}

// Without scroll bars nothing else pulls the view back: a count below the
// first scrolled line must, or the scrolled cells stay blank.
TEST_F(StandardView, AViewPastTheNewCountsIsPulledBackToTheLastUsefulTopLeft) {
  Grid.SetTopLeftCell(12, 14);
  Grid.SetColCount(9);
  Grid.SetRowCount(6);
  MGrids::TGridMetrics M;
  Grid.ComputeMetrics(M);
  EXPECT_EQ(Grid.TopLeft(), Grid.MaxTopLeft({8, 5}, M));
  const MGridsTest::TDifference Stale =
      MGridsTest::DifferenceOf(MGridsTest::OnScreen(Grid), MGridsTest::FreshPaint(Grid));
  EXPECT_EQ(Stale.Pixels, 0) << testing::PrintToString(Stale.Box);
}

TEST(OneColumnGrid, ItsPixelOffsetEndsWhenColumnsAreAdded) {
  InteractionGrid Grid;
  Grid.SetColCount(1);
  Grid.SetFixedCols(0);
  Grid.SetColWidths(0, 3 * ViewWidth);
  Grid.ShowWithSize(ViewWidth, ViewHeight);
  Grid.ApplyScrollCode(SB_HORZ, SB_PAGEDOWN, 0, true);
  ASSERT_GT(Grid.FColOffset, 0);
  Grid.SetColCount(3);
  Grid.SetColWidths(0, 100);
  EXPECT_EQ(Grid.FColOffset, 0);
  // Where CellRect puts column 1 the mouse finds it, and the grid paints as
  // one that never had a single column.
  const TRect Second = Grid.CellRect(1, 1);
  QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, QPoint(Second.Left + 2, Second.Top + 2));
  EXPECT_EQ(Grid.Current(), (TGridCoord{1, 1}));
  InteractionGrid Fresh;
  Fresh.SetColCount(3);
  Fresh.SetFixedCols(0);
  Fresh.SetColWidths(0, 100);
  Fresh.SetCol(1);
  Fresh.ShowWithSize(ViewWidth, ViewHeight);
  const MGridsTest::TDifference Shifted =
      MGridsTest::DifferenceOf(MGridsTest::FreshPaint(Grid), MGridsTest::FreshPaint(Fresh));
  EXPECT_EQ(Shifted.Pixels, 0) << testing::PrintToString(Shifted.Box);
}

struct TPastCountsCase {
  const char* Name;
  Qt::Key Key;
};

void PrintTo(const TPastCountsCase& C, std::ostream* Out) { *Out << C.Name; }

class AreaPastTheCountsTest : public StandardView, public testing::WithParamInterface<TPastCountsCase> {
 protected:
  void SetUp() override {
    StandardView::SetUp();
    Grid.MergeCells(2, 2, 4, 4);
    Grid.SetColCount(4);
    Grid.SetRowCount(4);
    // A key or a click that fails inside Qt's event reaches this handler.
    Platform::SetApplicationExceptionHandler([this](const std::exception& E) { Errors.push_back(E.what()); });
  }

  void TearDown() override {
    Platform::SetApplicationExceptionHandler({});
    EXPECT_EQ(Errors, std::vector<std::string>{});
  }

  std::vector<std::string> Errors;
};

// The area (2, 2)-(4, 4) now ends past the grid in both directions; every
// way into it lands on its bottom-right cell as far as the grid reaches.
TEST_P(AreaPastTheCountsTest, KeysNeitherRaiseNorLeaveTheGrid) {
  Grid.SetRow(2);
  for (int Press = 0; Press < 3; ++Press) {
    QTest::keyClick(&Grid, GetParam().Key);
    ExpectInside(Grid);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AreaPastTheCountsTest,
    testing::Values(TPastCountsCase{"Right", Qt::Key_Right}, TPastCountsCase{"Down", Qt::Key_Down},
                    TPastCountsCase{"Left", Qt::Key_Left}, TPastCountsCase{"Up", Qt::Key_Up},
                    TPastCountsCase{"End", Qt::Key_End}, TPastCountsCase{"PageDown", Qt::Key_PageDown}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(AreaPastTheCountsTest, APressInTheAreaSelectsItsPartInTheGrid) {
  const TRect Inside = Grid.CellRect(2, 2);
  QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, QPoint(Inside.Left + 2, Inside.Top + 2));
  ExpectInside(Grid);
  EXPECT_EQ(Grid.Current(), (TGridCoord{3, 3}));
  EXPECT_EQ(Grid.Selection(), (MGrids::TGridRect{2, 2, 3, 3}));
}

// An area merged across what were scrolled rows and became fixed ones.
TEST_F(StandardView, AnAreaReachingIntoTheFixedRowsDoesNotPullTheViewIntoThem) {
  Grid.MergeCells(0, 2, 0, 4);
  Grid.SetFixedCols(0);
  Grid.SetFixedRows(3);
  Grid.SetLeftCol(3);
  Grid.SetRow(3);
  EXPECT_GE(Grid.TopRow(), Grid.FixedRows());
  EXPECT_GE(Grid.LeftCol(), Grid.FixedCols());
  ExpectInside(Grid);
}

}  // namespace
