// What the grids tell the editor and do with its text: the base grid knows
// no text, the draw grid asks its events, the string grid reads and writes
// the cell (merged-aware) and maps its button style to the edit style.

#include "StringGridProbe.h"

namespace {

using namespace StringGridTest;
using MGrids::TCellButtonStyle;
using MGrids::TEditStyle;

// Makes the draw grid's protected edit hooks callable, to test them without the string grid's cell
// storage.
class DrawGridProbe : public MGrids::TMDrawGrid {
 public:
  using TMDrawGrid::CellButtonClicked;
  using TMDrawGrid::CellEditMask;
  using TMDrawGrid::CellEditStyle;
  using TMDrawGrid::CellEditText;
  using TMDrawGrid::CommitEditText;
  using TMDrawGrid::EditorMaxLength;
  using TMDrawGrid::TMDrawGrid;
};

// With no events set the hooks answer empty text and mask, length 0 and esSimple. Commit and
// button click must simply return.
TEST(DrawGridEditHooks, AnswerNothingUntilTheEventsSupplyIt) {
  DrawGridProbe Grid;
  EXPECT_EQ(Grid.CellEditText(1, 2), QString());
  EXPECT_EQ(Grid.CellEditMask(1, 2), QString());
  EXPECT_EQ(Grid.EditorMaxLength(), 0);
  EXPECT_EQ(Grid.CellEditStyle(1, 2), MGrids::esSimple);
  Grid.CommitEditText(1, 2, QStringLiteral("unheard"));
  Grid.CellButtonClicked();

  // The handler appends to Value, so the result "text 1,2" also shows that Value arrives empty.
  Grid.OnGetEditText = [](Platform::TObject*, int ACol, int ARow, QString& Value) {
    Value += QStringLiteral("text %1,%2").arg(ACol).arg(ARow);
  };
  Grid.OnGetEditMask = [](Platform::TObject*, int, int, QString& Value) { Value = QStringLiteral("mask"); };
  QString Committed;
  Grid.OnSetEditText = [&](Platform::TObject*, int ACol, int ARow, const QString& Value) {
    Committed = QStringLiteral("%1 at %2,%3").arg(Value).arg(ACol).arg(ARow);
  };
  EXPECT_EQ(Grid.CellEditText(1, 2), QStringLiteral("text 1,2"));
  EXPECT_EQ(Grid.CellEditMask(1, 2), QStringLiteral("mask"));
  Grid.CommitEditText(3, 4, QStringLiteral("v"));
  EXPECT_EQ(Committed, QStringLiteral("v at 3,4"));
}

// Every test gets the area (1,1) to (2,2) merged, so (2,1), (2,2) and (1,1) share one text.
class StringGridEditHooks : public testing::Test {
 protected:
  StringGridEditHooks() { EXPECT_EQ(Grid.MergeCells(1, 1, 2, 2), 0); }
  StringGridProbe Grid;
};

// The editor's text comes from the area's top-left cell. The event receives that text in Value and
// may change it, as the upper-casing shows.
TEST_F(StringGridEditHooks, TheEditorStartsWithTheCellsTextWhichTheEventMayChange) {
  Grid.SetCells(1, 1, QStringLiteral("area"));
  EXPECT_EQ(Grid.CellEditText(2, 2), QStringLiteral("area"));
  Grid.OnGetEditText = [](Platform::TObject*, int, int, QString& Value) { Value = Value.toUpper(); };
  EXPECT_EQ(Grid.CellEditText(2, 1), QStringLiteral("AREA"));
}

// Showing the grid and recording its window operations shows whether a commit repaints. The event
// hears the cell given, (2,2), both times, even though the text is stored at (1,1).
TEST_F(StringGridEditHooks, CommittingWritesAChangedTextAndAlwaysTellsTheEventTheGivenCell) {
  QStringList Heard;
  Grid.OnSetEditText = [&](Platform::TObject*, int ACol, int ARow, const QString& Value) {
    Heard.append(QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Value));
  };
  Grid.show();
  Grid.StartRecording();
  Grid.CommitEditText(2, 2, QStringLiteral("typed"));
  EXPECT_EQ(Grid.Cells(1, 1), QStringLiteral("typed"));
  const std::size_t AfterWrite = Grid.RecordedOperations().size();
  EXPECT_GT(AfterWrite, 0u);
  // The same text again writes nothing and repaints nothing.
  Grid.CommitEditText(2, 2, QStringLiteral("typed"));
  EXPECT_EQ(Grid.RecordedOperations().size(), AfterWrite);
  EXPECT_EQ(Heard, QStringList({"2,2 typed", "2,2 typed"}));
  EXPECT_EQ(Grid.FEditUpdate, 0);
}

// The current cell and the in-place editor are placed at the area's top-left (1,1). The editor's
// own commit through (2,2) leaves FInplaceCol as it is, while a SetCells through the same cell
// resets both fields to -1.
TEST_F(StringGridEditHooks, AWriteToTheCurrentCellReloadsTheEditorExceptTheEditorsOwnCommit) {
  Grid.FCurrent = {1, 1};
  Grid.FInplaceCol = Grid.FInplaceRow = 1;
  Grid.CommitEditText(2, 2, QStringLiteral("typed"));
  EXPECT_EQ(Grid.FInplaceCol, 1);
  Grid.SetCells(2, 2, QStringLiteral("from elsewhere"));
  EXPECT_EQ(Grid.FInplaceCol, -1);
  EXPECT_EQ(Grid.FInplaceRow, -1);
}

// FEditUpdate must come back to 0 even when the write raises, or later writes would be taken for
// the editor's own commit.
TEST_F(StringGridEditHooks, AFailingCommitStillEndsTheEditUpdate) {
  // A negative cell makes the write itself fail.
  EXPECT_THROW(Grid.CommitEditText(-1, 0, QStringLiteral("x")), Platform::EListError);
  EXPECT_EQ(Grid.FEditUpdate, 0);
}

// btsAuto gives esSimple, btsEllipsis gives esEllipsis and btsPickList gives esPickList. The event
// then overrides the style per cell, here for column 4 only.
TEST_F(StringGridEditHooks, TheButtonStyleGivesTheEditStyleAndTheEventMayChangeItPerCell) {
  const struct {
    TCellButtonStyle Style;
    TEditStyle Edit;
  } Cases[] = {{MGrids::btsAuto, MGrids::esSimple},
               {MGrids::btsEllipsis, MGrids::esEllipsis},
               {MGrids::btsPickList, MGrids::esPickList}};
  for (const auto& Case : Cases) {
    Grid.SetCellButtonStyle(Case.Style);
    EXPECT_EQ(Grid.CellEditStyle(3, 3), Case.Edit) << Case.Style;
  }
  Grid.OnCellButtonStyleChange = [](Platform::TObject*, int ACol, int, TCellButtonStyle& Style) {
    if (ACol == 4) Style = MGrids::btsEllipsis;
  };
  Grid.SetCellButtonStyle(MGrids::btsAuto);
  EXPECT_EQ(Grid.CellEditStyle(4, 1), MGrids::esEllipsis);
  EXPECT_EQ(Grid.CellEditStyle(3, 1), MGrids::esSimple);
}

// SetPickList copies the items: clearing Items afterwards leaves "one" and "two" in the grid.
// Passing nullptr empties the list again.
TEST_F(StringGridEditHooks, ThePickListIsCreatedOnFirstUseCopiedOnWriteAndFreedByNil) {
  Platform::TStringList Items;
  Items.Add(QStringLiteral("one"));
  Items.Add(QStringLiteral("two"));
  EXPECT_EQ(Grid.PickList().Count(), 0);
  Grid.SetPickList(&Items);
  Items.Clear();
  EXPECT_EQ(Grid.PickList().ToStringList(), QStringList({"one", "two"}));
  Grid.SetPickList(nullptr);
  EXPECT_EQ(Grid.PickList().Count(), 0);
}

// The grid itself is passed as the sender.
TEST_F(StringGridEditHooks, TheCellButtonReachesOnCellButtonClick) {
  Platform::TObject* Sender = nullptr;
  Grid.OnCellButtonClick = [&](Platform::TObject* S) { Sender = S; };
  Grid.CellButtonClicked();
  EXPECT_EQ(Sender, &Grid);
}

}  // namespace
