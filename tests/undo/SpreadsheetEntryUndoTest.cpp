// Undo steps of typing with the spreadsheet behaviour on: an entry is one
// step, pushed when it ends; an entry that Escape takes back leaves none and
// keeps what redo could bring back; other changes during an entry keep
// their order.

#include "UndoGrid.h"

#include <functional>

namespace {

using namespace UndoTest;
using namespace MGrids;

class SpreadsheetEntryUndo : public UndoFixture {
 public:
  void Key(Qt::Key K, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), K, Modifiers);
  }
  void Type(const char* Text) {
    for (const char* C = Text; *C; ++C) QTest::keyClick(QApplication::focusWidget(), *C);
  }

 protected:
  void SetUp() override {
    UndoFixture::SetUp();
    Grid->SetSpreadsheetBehaviour(true);
    for (int Row = 1; Row < 10; ++Row)
      for (int Col = 1; Col < 8; ++Col) Grid->SetCells(Col, Row, QStringLiteral("c%1r%2").arg(Col).arg(Row));
    Grid->MergeCells(4, 4, 5, 5);
    Stack.clear();
  }
};

TEST_F(SpreadsheetEntryUndo, AnEntryIsOneStepPushedWhenItEnds) {
  Grid->SetCurrentCell(2, 2, true, false);
  const TUndoState Before = State();
  Type("abc");
  ASSERT_TRUE(Grid->FEditorMode);
  ASSERT_EQ(Grid->Cells(2, 2), QStringLiteral("abc"));
  EXPECT_EQ(Stack.count(), 0) << "an entry under way is no step yet";
  Key(Qt::Key_Return);
  ASSERT_EQ(Grid->FCurrent, TGridCoord(2, 3));
  EXPECT_EQ(Stack.count(), 1);

  // The behaviour takes the undo keys without SpreadsheetKeys.
  ASSERT_FALSE(Grid->SpreadsheetKeys());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(State(), Before) << CellDifferences(State(), Before, StateCols);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Grid->Cells(2, 2), QStringLiteral("abc"));
}

TEST_F(SpreadsheetEntryUndo, AnEntryTypedBackToItsTextLeavesNoStep) {
  Grid->SetCurrentCell(3, 1, true, false);
  Type("c3r1");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Grid->Cells(3, 1), QStringLiteral("c3r1"));
  EXPECT_EQ(Stack.count(), 0);
}

struct TCancelCase {
  const char* Name;
  TGridCoord Cell;
  std::function<void(SpreadsheetEntryUndo&)> Keys;
};

void PrintTo(const TCancelCase& C, std::ostream* Out) { *Out << C.Name; }

class CancelledEntry : public SpreadsheetEntryUndo, public testing::WithParamInterface<TCancelCase> {};

TEST_P(CancelledEntry, LeavesNoStepAndKeepsTheRedoSteps) {
  // One step to undo and one to redo, before the entry.
  Grid->MergeCells(1, 8, 2, 9);
  Grid->SetCurrentCell(6, 6, true, false);
  Type("kept");
  Key(Qt::Key_Return);
  Stack.undo();
  ASSERT_EQ(Stack.count(), 2);
  ASSERT_EQ(Stack.index(), 1);

  Grid->SetCurrentCell(GetParam().Cell.X, GetParam().Cell.Y, true, false);
  const TUndoState Before = State();
  GetParam().Keys(*this);
  ASSERT_TRUE(Grid->FEditorMode);
  ASSERT_NE(State(), Before);
  Key(Qt::Key_Escape);
  EXPECT_EQ(State(), Before) << CellDifferences(State(), Before, StateCols);
  EXPECT_EQ(Stack.count(), 2);
  EXPECT_EQ(Stack.index(), 1);

  // Undo takes back the step before the entry, of which nothing is left.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Grid->MergedAreas(), std::vector<TGridRect>{MakeGridRect(4, 4, 5, 5)});
  EXPECT_EQ(Grid->Cells(GetParam().Cell.X, GetParam().Cell.Y),
            Before.Texts[std::size_t(GetParam().Cell.Y) * StateCols + std::size_t(GetParam().Cell.X)]);
  // Redo brings back both steps that were there.
  Stack.redo();
  Stack.redo();
  EXPECT_EQ(Grid->Cells(6, 6), QStringLiteral("kept"));
  EXPECT_EQ(Stack.index(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CancelledEntry,
    testing::Values(TCancelCase{"Typing", {2, 3}, [](SpreadsheetEntryUndo& T) { T.Type("xy"); }},
                    TCancelCase{"F2ThenBackspace",
                                {7, 9},
                                [](SpreadsheetEntryUndo& T) {
                                  T.Key(Qt::Key_F2);
                                  T.Key(Qt::Key_Backspace);
                                }},
                    TCancelCase{"MergedArea", {5, 5}, [](SpreadsheetEntryUndo& T) { T.Type("area"); }}),
    [](const testing::TestParamInfo<TCancelCase>& Info) { return std::string(Info.param.Name); });

TEST_F(SpreadsheetEntryUndo, AChangeDuringAnEntryKeepsTheOrderOfTheSteps) {
  Grid->SetCurrentCell(2, 2, true, false);
  const TUndoState Start = State();
  Type("ab");
  // A merge by code while the editor is open, around nothing it shows.
  Grid->MergeCells(6, 1, 7, 2);
  Type("c");
  Key(Qt::Key_Return);
  const TUndoState End = State();
  ASSERT_EQ(Grid->Cells(2, 2), QStringLiteral("abc"));
  ASSERT_EQ(Stack.count(), 3);

  // The texts and areas; a step puts the current cell back where the entry
  // was, not where Enter took it.
  while (Stack.canUndo()) Stack.undo();
  EXPECT_EQ(State().Texts, Start.Texts) << CellDifferences(State(), Start, StateCols);
  EXPECT_EQ(State().Areas, Start.Areas);
  while (Stack.canRedo()) Stack.redo();
  EXPECT_EQ(State().Texts, End.Texts) << CellDifferences(State(), End, StateCols);
  EXPECT_EQ(State().Areas, End.Areas);
}

TEST_F(SpreadsheetEntryUndo, TheClassicBehaviourPushesAtTheFirstKeystroke) {
  Grid->SetSpreadsheetBehaviour(false);
  Grid->SetCurrentCell(2, 2, true, false);
  Type("ab");
  EXPECT_EQ(Stack.count(), 1);
  Key(Qt::Key_Escape);
  EXPECT_EQ(Grid->Cells(2, 2), QStringLiteral("ab"));
  EXPECT_EQ(Stack.count(), 1);
}

}  // namespace
