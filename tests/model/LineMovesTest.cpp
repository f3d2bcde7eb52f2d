// Moving, removing, inserting and deleting columns and rows: sizes, the
// current cell, the anchor and the editor's cell follow the lines, the
// notifications fire as the draw grid's events, merged areas stay put, and a
// refused call changes nothing.

#include "ExtentValues.h"
#include "Printers.h"
#include "TestGrid.h"
#include "WindowTests.h"

#include <gtest/gtest.h>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace MGrids;
using MGridsTest::EntriesOf;
using MGridsTest::GridErrorOf;

// What a notification saw: the indexes, and the positions at that moment,
// before the editor is placed again.
struct TNotice {
  int From = 0;
  int To = 0;
  TGridCoord Current;
  TGridCoord Anchor;
  TGridCoord Inplace;
  // The defaulted comparison lets EXPECT_EQ compare whole notices, and PrintTo below makes
  // failures readable.
  friend bool operator==(const TNotice&, const TNotice&) = default;
};

void PrintTo(const TNotice& N, std::ostream* Out) {
  *Out << N.From << " -> " << N.To << ", current ";
  PrintTo(N.Current, Out);
  *Out << ", anchor ";
  PrintTo(N.Anchor, Out);
  *Out << ", editor ";
  PrintTo(N.Inplace, Out);
}

// The using-declarations make protected members of TMCustomGrid reachable from the tests. The two
// move overrides record a TNotice and then forward to TMDrawGrid, which raises OnColumnMoved and
// OnRowMoved; without that forward the fixture's event lists would stay empty. DoSizeChanged only
// records the old counts as (columns, rows) and does not forward.
class LinesGrid : public TMDrawGrid {
 public:
  using TMDrawGrid::TMDrawGrid;

  using TMCustomGrid::AdjustIndexForMove;
  using TMCustomGrid::FAnchor;
  using TMCustomGrid::FColWidths;
  using TMCustomGrid::FCurrent;
  using TMCustomGrid::FInplaceCol;
  using TMCustomGrid::FInplaceRow;
  using TMCustomGrid::FMergedSelection;
  using TMCustomGrid::FRowHeights;
  using TMCustomGrid::InsertDeleteLines;
  using TMCustomGrid::IsMergedCell;
  using TMCustomGrid::RemoveColumn;
  using TMCustomGrid::RemoveRow;

  std::vector<TNotice> ColumnNotices;
  std::vector<TNotice> RowNotices;
  std::vector<TGridCoord> SizeChanges;

 protected:
  // The notice is taken on entry, before the base runs, so it shows the positions as the move left
  // them.
  void DoColumnMoved(int FromIndex, int ToIndex) override {
    ColumnNotices.push_back(Notice(FromIndex, ToIndex));
    TMDrawGrid::DoColumnMoved(FromIndex, ToIndex);
  }
  void DoRowMoved(int FromIndex, int ToIndex) override {
    RowNotices.push_back(Notice(FromIndex, ToIndex));
    TMDrawGrid::DoRowMoved(FromIndex, ToIndex);
  }
  void DoSizeChanged(int OldColCount, int OldRowCount) override {
    SizeChanges.push_back({OldColCount, OldRowCount});
  }

 private:
  // The editor's column and row are packed into one coordinate, so all three positions compare the
  // same way.
  TNotice Notice(int From, int To) const { return {From, To, FCurrent, FAnchor, {FInplaceCol, FInplaceRow}}; }
};

std::vector<int> Widths(const LinesGrid& Grid) { return EntriesOf(Grid.FColWidths); }
std::vector<int> Heights(const LinesGrid& Grid) { return EntriesOf(Grid.FRowHeights); }

// Five columns of widths 64, 80, 58, 64, 64 and five rows of 24, 30, 20, 24, 24.
class LineMoves : public testing::Test {
 protected:
  // Distinct sizes make every move visible in the size tables. Each handler also checks that
  // Sender is the grid itself.
  LineMoves() {
    const std::vector<int> ColWidths{64, 80, 58, 64, 64};
    const std::vector<int> RowHeights{24, 30, 20, 24, 24};
    for (int I = 0; I < 5; ++I) {
      Grid.SetColWidths(I, ColWidths[std::size_t(I)]);
      Grid.SetRowHeights(I, RowHeights[std::size_t(I)]);
    }
    Grid.OnColumnMoved = [this](Platform::TObject* Sender, int From, int To) {
      EXPECT_EQ(Sender, &Grid);
      ColumnEvents.push_back({From, To});
    };
    Grid.OnRowMoved = [this](Platform::TObject* Sender, int From, int To) {
      EXPECT_EQ(Sender, &Grid);
      RowEvents.push_back({From, To});
    };
  }

  LinesGrid Grid;
  std::vector<TGridCoord> ColumnEvents;
  std::vector<TGridCoord> RowEvents;
};

struct TAdjustCase {
  int Index;
  int From;
  int To;
  int Expected;
};

class AdjustIndex : public testing::TestWithParam<TAdjustCase> {};

TEST_P(AdjustIndex, FollowsTheMovedLineOrClosesItsGap) {
  const TAdjustCase& C = GetParam();
  int Index = C.Index;
  LinesGrid::AdjustIndexForMove(Index, C.From, C.To);
  EXPECT_EQ(Index, C.Expected) << C.Index << " when " << C.From << " moves to " << C.To;
}

INSTANTIATE_TEST_SUITE_P(Cases, AdjustIndex,
                         testing::Values(TAdjustCase{2, 2, 4, 4}, TAdjustCase{3, 2, 4, 2},
                                         TAdjustCase{4, 2, 4, 3}, TAdjustCase{1, 2, 4, 1},
                                         TAdjustCase{5, 2, 4, 5}, TAdjustCase{4, 4, 1, 1},
                                         TAdjustCase{1, 4, 1, 2}, TAdjustCase{2, 4, 1, 3},
                                         TAdjustCase{0, 4, 1, 0}, TAdjustCase{3, 3, 3, 3}));

struct TCurrentCase {
  int Current;
  int From;
  int To;
  int Expected;
};

class CurrentFollows : public LineMoves, public testing::WithParamInterface<TCurrentCase> {};

TEST_P(CurrentFollows, TheMoveOnBothAxes) {
  const TCurrentCase& C = GetParam();
  Grid.SetSelection(MakeGridRect(C.Current, C.Current, C.Current, C.Current));
  Grid.FInplaceCol = C.Current;
  Grid.FInplaceRow = C.Current;
  Grid.Move(MCol, C.From, C.To);
  const TGridCoord AfterColumn{C.Expected, C.Current};
  ASSERT_EQ(Grid.ColumnNotices.size(), 1u);
  EXPECT_EQ(Grid.ColumnNotices[0], (TNotice{C.From, C.To, AfterColumn, AfterColumn, AfterColumn}));
  Grid.Move(MRow, C.From, C.To);
  const TGridCoord AfterRow{C.Expected, C.Expected};
  ASSERT_EQ(Grid.RowNotices.size(), 1u);
  EXPECT_EQ(Grid.RowNotices[0], (TNotice{C.From, C.To, AfterRow, AfterRow, AfterRow}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CurrentFollows,
                         testing::Values(TCurrentCase{2, 2, 4, 4}, TCurrentCase{2, 4, 1, 3},
                                         TCurrentCase{3, 0, 1, 3}));

// Column 1, width 80, moves to 3 while columns 2 and 3 shift left. Row 3, height 24, moves to 1
// while rows 1 and 2 shift down.
TEST_F(LineMoves, SizesGoWithTheirLines) {
  Grid.Move(MCol, 1, 3);
  EXPECT_EQ(Widths(Grid), (std::vector{64, 58, 64, 80, 64}));
  Grid.Move(MRow, 3, 1);
  EXPECT_EQ(Heights(Grid), (std::vector{24, 24, 30, 20, 24}));
  EXPECT_EQ(ColumnEvents, (std::vector<TGridCoord>{{1, 3}}));
  EXPECT_EQ(RowEvents, (std::vector<TGridCoord>{{3, 1}}));
}

// A column moved onto its own index is dropped before any notice or event. A row moved onto its
// own index is still reported, but it changes neither the selection nor the sizes.
TEST_F(LineMoves, AColumnMovedOntoItselfIsNothingWhileARowIsStillReported) {
  Grid.SetSelection(MakeGridRect(2, 2, 3, 3));
  Grid.Move(MCol, 2, 2);
  EXPECT_TRUE(ColumnEvents.empty());
  EXPECT_TRUE(Grid.ColumnNotices.empty());
  Grid.Move(MRow, 2, 2);
  EXPECT_EQ(RowEvents, (std::vector<TGridCoord>{{2, 2}}));
  EXPECT_EQ(Grid.Selection(), MakeGridRect(2, 2, 3, 3));
  EXPECT_EQ(Heights(Grid), (std::vector{24, 30, 20, 24, 24}));
}

// Moving lines never moves areas. The block (1, 1, 2, 2) stays registered and stays the merged
// selection after both moves, and nothing becomes merged at (4, 4).
TEST_F(LineMoves, MergedAreasStayWhereTheyAre) {
  ASSERT_EQ(Grid.MergeCells(1, 1, 2, 2), 0);
  Grid.Move(MCol, 1, 4);
  Grid.Move(MRow, 2, 4);
  ASSERT_TRUE(Grid.IsMergedCell(1, 1));
  EXPECT_EQ(Grid.FMergedSelection, MakeGridRect(1, 1, 2, 2));
  EXPECT_FALSE(Grid.IsMergedCell(4, 4));
}

// Removal is reported as a move of the line to the last index, 4. The count then drops by one, and
// the moved size goes with the line.
TEST_F(LineMoves, RemovingALineMovesItToTheEndAndDropsIt) {
  Grid.RemoveColumn(1);
  EXPECT_EQ(Grid.ColCount(), 4);
  EXPECT_EQ(Widths(Grid), (std::vector{64, 58, 64, 64}));
  EXPECT_EQ(ColumnEvents, (std::vector<TGridCoord>{{1, 4}}));
  Grid.RemoveRow(1);
  EXPECT_EQ(Grid.RowCount(), 4);
  EXPECT_EQ(Heights(Grid), (std::vector{24, 20, 24, 24}));
  EXPECT_EQ(RowEvents, (std::vector<TGridCoord>{{1, 4}}));
}

struct TRefusedMove {
  const char* Name;
  std::function<void(LinesGrid&)> Call;
};

void PrintTo(const TRefusedMove& C, std::ostream* Out) { *Out << C.Name; }

class RefusedMove : public LineMoves, public testing::WithParamInterface<TRefusedMove> {};

// Every refused call must raise before touching anything. The selection, sizes, counts and events
// all stay as the fixture set them.
TEST_P(RefusedMove, RaisesAndChangesNothing) {
  Grid.SetSelection(MakeGridRect(1, 1, 4, 4));
  EXPECT_EQ(GridErrorOf([&] { GetParam().Call(Grid); }), SIndexOutOfRange);
  EXPECT_EQ(Grid.Selection(), MakeGridRect(1, 1, 4, 4));
  EXPECT_EQ(Widths(Grid), (std::vector{64, 80, 58, 64, 64}));
  EXPECT_EQ(Heights(Grid), (std::vector{24, 30, 20, 24, 24}));
  EXPECT_EQ(Grid.ColCount(), 5);
  EXPECT_EQ(Grid.RowCount(), 5);
  EXPECT_TRUE(ColumnEvents.empty());
  EXPECT_TRUE(RowEvents.empty());
}

// With five lines the valid indexes are 0 to 4. The row moved onto itself at 5 is refused,
// although a row moved onto itself inside the grid is reported.
INSTANTIATE_TEST_SUITE_P(
    Indexes, RefusedMove,
    testing::Values(TRefusedMove{"ColumnFromBeforeTheFirst", [](LinesGrid& G) { G.Move(MCol, -1, 2); }},
                    TRefusedMove{"ColumnToBeyondTheLast", [](LinesGrid& G) { G.Move(MCol, 1, 5); }},
                    TRefusedMove{"RowOntoItselfBeyondTheLast", [](LinesGrid& G) { G.Move(MRow, 5, 5); }},
                    TRefusedMove{"RowToBeforeTheFirst", [](LinesGrid& G) { G.Move(MRow, 0, -1); }},
                    TRefusedMove{"RemovingAColumnThatIsNot", [](LinesGrid& G) { G.RemoveColumn(7); }},
                    TRefusedMove{"RemovingARowThatIsNot", [](LinesGrid& G) { G.RemoveRow(-1); }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The last argument picks rows when true. Inserting two columns at 1 gives 7 and puts every line
// from index 1 on at the default width, so the 80 and the 58 are lost. Deleting two rows at 3
// keeps the first three heights. Each size notice carries the old counts, and a zero amount sends
// none.
TEST_F(LineMoves, InsertingLinesGivesEveryLineFromTheIndexOnTheDefaultSize) {
  Grid.InsertDeleteLines(1, 2, false);
  EXPECT_EQ(Grid.ColCount(), 7);
  EXPECT_EQ(Widths(Grid), (std::vector{64, 64, 64, 64, 64, 64, 64}));
  EXPECT_EQ(Grid.SizeChanges, (std::vector<TGridCoord>{{5, 5}}));
  Grid.InsertDeleteLines(3, -2, true);
  EXPECT_EQ(Grid.RowCount(), 3);
  EXPECT_EQ(Heights(Grid), (std::vector{24, 30, 20}));
  Grid.InsertDeleteLines(2, 0, true);
  EXPECT_EQ(Grid.SizeChanges, (std::vector<TGridCoord>{{5, 5}, {7, 5}}));
}

struct TLineShiftCase {
  const char* Name;
  int Index;
  int Amount;
  int Current;
  int Expected;
};

void PrintTo(const TLineShiftCase& C, std::ostream* Out) { *Out << C.Name; }

class InsertDeleteCurrent : public LineMoves, public testing::WithParamInterface<TLineShiftCase> {};

// Only the column moves, and the anchor must land with the current cell. Inserting two before
// column 3 puts it at 5. Deleting columns 2 and 3 lands it on 2, where the deleted run began.
// Deleting 3 and 4 leaves three columns, so it lands on the last one, 2. Deleting the fixed column
// 0 leaves it on 1.
TEST_P(InsertDeleteCurrent, KeepsTheCurrentCellOnItsLine) {
  const TLineShiftCase& C = GetParam();
  Grid.SetSelection(MakeGridRect(C.Current, C.Current, C.Current, C.Current));
  Grid.InsertDeleteLines(C.Index, C.Amount, false);
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{C.Expected, C.Current}));
  EXPECT_EQ(Grid.FAnchor, Grid.FCurrent);
}

// Five columns, one fixed, the current cell in column 3.
INSTANTIATE_TEST_SUITE_P(Lines, InsertDeleteCurrent,
                         testing::Values(TLineShiftCase{"InsertedBefore", 1, 2, 3, 5},
                                         TLineShiftCase{"InsertedAt", 3, 1, 3, 4},
                                         TLineShiftCase{"InsertedAfter", 4, 1, 3, 3},
                                         TLineShiftCase{"DeletedBefore", 1, -1, 3, 2},
                                         TLineShiftCase{"DeletedWithIt", 2, -2, 3, 2},
                                         TLineShiftCase{"DeletedWithItAtTheEnd", 3, -2, 3, 2},
                                         TLineShiftCase{"FixedLineDeleted", 0, -1, 1, 1}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TRefusedLinesCase {
  const char* Name;
  int Index;
  int Amount;
  const char* Message;
};

void PrintTo(const TRefusedLinesCase& C, std::ostream* Out) { *Out << C.Name; }

class RefusedLines : public testing::TestWithParam<std::tuple<TRefusedLinesCase, bool>> {};

// Each case runs both with and without a size table. Both runs must raise the same error and leave
// the count, the widths, the current cell and the size notices untouched.
TEST_P(RefusedLines, RaiseTheSameErrorWithOrWithoutSizesAndChangeNothing) {
  const auto& [C, WithSizes] = GetParam();
  LinesGrid Grid;
  if (WithSizes) Grid.SetColWidths(1, 80);
  Grid.SetSelection(MakeGridRect(3, 2, 3, 2));
  const std::vector<int> SizesBefore = Widths(Grid);
  EXPECT_EQ(GridErrorOf([&] { Grid.InsertDeleteLines(C.Index, C.Amount, false); }), C.Message);
  EXPECT_EQ(Grid.ColCount(), 5);
  EXPECT_EQ(Widths(Grid), SizesBefore);
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{3, 2}));
  EXPECT_TRUE(Grid.SizeChanges.empty());
}

// With one fixed column out of five, deleting four from index 1 would leave no scrolled column,
// and deleting six from index 0 exceeds the count. MaxExtentCount is refused as too large even in
// the run without a size table.
INSTANTIATE_TEST_SUITE_P(
    Errors, RefusedLines,
    testing::Combine(testing::Values(TRefusedLinesCase{"DeletedBeyondTheEnd", 5, -1, STooManyDeleted},
                                     TRefusedLinesCase{"NoScrolledLineLeft", 1, -4, STooManyDeleted},
                                     TRefusedLinesCase{"MoreThanThereAre", 0, -6, STooManyDeleted},
                                     TRefusedLinesCase{"InsertedBeyondTheEnd", 6, 1, SIndexOutOfRange},
                                     TRefusedLinesCase{"BeforeTheFirst", -1, 1, SIndexOutOfRange},
                                     TRefusedLinesCase{"TooMany", 0, MaxExtentCount, SGridTooLarge}),
                     testing::Bool()),
    [](const auto& Info) {
      // Appends WithSizes to the case name for the run that has a size table.
      return std::string(std::get<0>(Info.param).Name) + (std::get<1>(Info.param) ? "WithSizes" : "");
    });

// No border, no scroll bars and a fixed size keep the window geometry the same on every run.
// Waiting for exposure makes the insertion paint for real. The expected scroll must be recorded
// exactly once, though other operations may come with it.
TEST(InsertedLinesOnScreen, MoveTheFollowingLinesTowardsTheEnd) {
  LinesGrid Grid;
  Grid.SetBorderStyle(Platform::bsNone);
  Grid.SetScrollBars(Platform::ssNone);
  Grid.resize(420, 200);
  Grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grid));
  const auto Operations = MGridsTest::OperationsOf(Grid, [&] { Grid.InsertDeleteLines(2, 2, false); });
  // Columns 2 .. 6 and rows 1 .. 4 after the insertion, with their lines,
  // move by two columns of 64 pixels and a line each.
  const Platform::TWindowOperation Expected{
      Platform::TWindowOperation::TKind::ScrollWindow, {130, 25, 421, 125}, 130, 0};
  EXPECT_EQ(std::count(Operations.begin(), Operations.end(), Expected), 1);
}

}  // namespace
