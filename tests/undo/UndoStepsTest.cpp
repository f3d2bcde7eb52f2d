// What makes one undo step: each kind of recorded change, typing between
// opening and closing the editor, a paste with the merges inside it, format
// changes alone or with the texts they come with; and what makes none:
// writes by code, changes that change nothing, undoing.

#include "UndoGrid.h"

#include <functional>
#include <stdexcept>

namespace {

using namespace UndoTest;
using namespace MGrids;

// Each test starts from a text, a merged area, cell formats and a row and a column format, all
// written by code, so every kind of change has something to undo against.
class UndoSteps : public UndoFixture {
 protected:
  void SetUp() override {
    UndoFixture::SetUp();
    Grid->SetCells(2, 2, QStringLiteral("old"));
    Grid->MergeCells(4, 4, 5, 5);
    const std::vector<TCellFormat> Formats = SampleFormats();
    // QRect takes a width and a height, so this covers columns 1 to 3 of rows 2 and 3.
    Grid->SetCellFormats(QRect(1, 2, 3, 2), Formats[0]);
    Grid->SetCellFormat(4, 4, Formats[2]);
    Grid->SetRowFormat(6, Formats[1]);
    Grid->SetColFormat(3, Formats[3]);
    // Empties the stack so that each test counts only its own steps.
    Stack.clear();
  }
};

struct TStepCase {
  const char* Name;
  std::function<void(UndoGrid&)> Change;
};

void PrintTo(const TStepCase& C, std::ostream* Out) { *Out << C.Name; }

class OneStep : public UndoSteps, public testing::WithParamInterface<TStepCase> {};

TEST_P(OneStep, IsUndoneAndRedoneExactly) {
  // Sets a current cell so that its place is part of both compared states.
  Grid->SetCurrentCell(2, 3, true, false);
  const TUndoState Before = State();
  GetParam().Change(*Grid);
  const TUndoState After = State();
  // Each case must change something and leave exactly one step. Undo must restore Before in full
  // and redo must restore After in full, with neither adding a step.
  ASSERT_NE(After, Before);
  ASSERT_EQ(Stack.count(), 1);

  Stack.undo();
  EXPECT_EQ(State(), Before);
  Stack.redo();
  EXPECT_EQ(State(), After);
  EXPECT_EQ(Stack.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OneStep,
    testing::Values(TStepCase{"Merge", [](UndoGrid& G) { G.MergeCells(1, 1, 4, 4); }},
                    TStepCase{"Split", [](UndoGrid& G) { G.SplitCells(5, 5); }},
                    TStepCase{"ClearAll", [](UndoGrid& G) { G.ClearMergedCells(); }},
                    TStepCase{"MoveColumn", [](UndoGrid& G) { G.Move(MCol, 2, 6); }},
                    TStepCase{"MoveRow", [](UndoGrid& G) { G.Move(MRow, 7, 1); }},
                    TStepCase{"PasteWithMergesAndGrowth",
                              [](UndoGrid& G) {
                                // The block reaches column 9, past the old last column 7. Growing
                                // to ten columns inside the recorded change means undo must also
                                // put the column count back to 8.
                                G.RecordBlockChange(QStringLiteral("Paste"), MakeGridRect(3, 3, 9, 5), [&] {
                                  G.SetColCount(10);
                                  G.SplitCells(MakeGridRect(3, 3, 9, 5));
                                  for (int Col = 3; Col <= 9; ++Col) G.SetCells(Col, 4, QStringLiteral("x"));
                                  // The split above removes the set-up area (4,4)-(5,5), which
                                  // lies inside the block, and this merge adds a new area; both
                                  // are undone together.
                                  G.MergeCells(6, 3, 9, 5);
                                  G.SetSelection(MakeGridRect(3, 3, 9, 5));
                                });
                              }},
                    TStepCase{"FormatBlockOverAnArea",
                              [](UndoGrid& G) {
                                G.RecordBlockChange(QStringLiteral("Format"), MakeGridRect(2, 3, 5, 4), [&] {
                                  // Covers columns 2 to 5 of rows 3 and 4, so the block overlaps
                                  // part of the set-up area at (4,4)-(5,5).
                                  G.SetCellFormats(QRect(2, 3, 4, 2), SampleFormats()[1]);
                                });
                              }},
                    TStepCase{"ReplaceAndClearFormats",
                              [](UndoGrid& G) {
                                G.RecordBlockChange(QStringLiteral("Format"), MakeGridRect(1, 1, 4, 4), [&] {
                                  // Replaces the formats in columns 1 and 2 of rows 1 and 2, then
                                  // clears columns 3 and 4 of rows 2 to 4, which meets the formats
                                  // SetUp wrote.
                                  G.SetCellFormats(QRect(1, 1, 2, 2), SampleFormats()[3], faReplace);
                                  G.ClearCellFormats(QRect(3, 2, 2, 3));
                                });
                              }},
                    TStepCase{"OutlineOfABlock",
                              [](UndoGrid& G) {
                                G.RecordBlockChange(QStringLiteral("Borders"), MakeGridRect(1, 1, 6, 6), [&] {
                                  // QRect(1, 1, 6, 6) spans columns and rows 1 to 6, the same
                                  // cells as the recorded block.
                                  G.SetBlockOutline(QRect(1, 1, 6, 6), TCellBorder{blsDashed, Qt::magenta});
                                });
                              }},
                    TStepCase{"RowAndColumnFormats",
                              [](UndoGrid& G) {
                                G.RecordBlockChange(QStringLiteral("Format"), MakeGridRect(3, 6, 3, 6), [&] {
                                  // Clears the row format that SetUp gave row 6 and replaces the
                                  // format of column 3.
                                  G.ClearRowFormat(6);
                                  G.SetColFormat(3, SampleFormats()[0], faReplace);
                                });
                              }},
                    TStepCase{"TextsWithTheirFormats",
                              [](UndoGrid& G) {
                                G.RecordBlockChange(QStringLiteral("Fill"), MakeGridRect(2, 2, 3, 2), [&] {
                                  G.SetCells(2, 2, QStringLiteral("new"));
                                  G.SetCells(3, 2, QStringLiteral("also"));
                                  // Covers columns 2 and 3 of row 2, the two cells just written,
                                  // so one undo brings back both their texts and their formats.
                                  G.SetCellFormats(QRect(2, 2, 2, 1), SampleFormats()[2]);
                                });
                              }},
                    TStepCase{"PasteOfAFormattedBlock",
                              [](UndoGrid& G) {
                                TCellBlock Block = TCellBlock::OfSize(3, 2);
                                Block.Text(0, 0) = QStringLiteral("pasted");
                                // Merges block columns 1 and 2 over both rows of the block.
                                Block.Areas = {{1, 0, 2, 1}};
                                Block.Formats = {TCellFormat{}, SampleFormats()[0], SampleFormats()[2]};
                                // Six places, one per cell of the 3 by 2 block: two cells take
                                // sample formats and four take the empty format at index 0.
                                Block.FormatPlaces = {1, 2, 0, 0, 0, 0};
                                ASSERT_TRUE(G.PasteCellBlock(Block, {3, 4}));
                              }}),
    [](const testing::TestParamInfo<TStepCase>& Info) { return Info.param.Name; });

// A move of lines that hold neither the current cell nor the anchor changes
// only texts; it is still a step, undone and redone exactly, either way and
// on either axis.
TEST_F(UndoSteps, ALineMoveAwayFromTheCurrentCellIsOneStep) {
  struct TCase {
    const char* Name;
    TMovedCell Line;
    int From;
    int To;
  };
  // Covers both directions on each axis; none of these lines is row 1 or column 1.
  const TCase Cases[] = {
      {"row down", MRow, 4, 8},
      {"row up", MRow, 8, 4},
      {"column right", MCol, 3, 6},
      {"column left", MCol, 6, 3},
  };
  // Every cell, fixed ones included, gets a distinct text, so any line move changes the texts.
  for (int Row = 0; Row < Grid->RowCount(); ++Row)
    for (int Col = 0; Col < Grid->ColCount(); ++Col)
      Grid->SetCells(Col, Row, QStringLiteral("%1,%2").arg(Col).arg(Row));
  // The current cell is outside every moved line, which is why the assertion that Current is
  // unchanged holds.
  Grid->SetCurrentCell(1, 1, true, false);
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Each case starts with an empty stack so it counts its own single step.
    Stack.clear();
    const TUndoState Before = State();
    Grid->Move(Case.Line, Case.From, Case.To);
    const TUndoState After = State();
    ASSERT_NE(After, Before);
    ASSERT_EQ(After.Current, Before.Current);
    EXPECT_EQ(Stack.count(), 1);
    Stack.undo();
    EXPECT_EQ(State(), Before) << CellDifferences(State(), Before, StateCols);
    Stack.redo();
    EXPECT_EQ(State(), After) << CellDifferences(State(), After, StateCols);
    // Undoes again so that the next case starts from the same grid.
    Stack.undo();
  }
}

TEST_F(UndoSteps, TypingBetweenOpeningAndClosingTheEditorIsOneStep) {
  Grid->SetCurrentCell(2, 2, true, false);
  TypeIntoCurrentCell(QStringLiteral("hello"));
  ASSERT_FALSE(Grid->FEditorMode);
  ASSERT_EQ(Grid->Cells(2, 2), QStringLiteral("hello"));
  // Opening the editor, the keystrokes and closing it together make one step.
  EXPECT_EQ(Stack.count(), 1);

  Stack.undo();
  EXPECT_EQ(Grid->Cells(2, 2), QStringLiteral("old"));
  Stack.redo();
  EXPECT_EQ(Grid->Cells(2, 2), QStringLiteral("hello"));

  // A second session at another cell is a step of its own.
  Grid->SetCurrentCell(3, 2, true, false);
  TypeIntoCurrentCell(QStringLiteral("ab"));
  EXPECT_EQ(Stack.count(), 2);
}

TEST_F(UndoSteps, TypingIntoAMergedAreaUndoesItsTopLeftText) {
  // (5, 5) lies in the area (4,4)-(5,5), so the typed text goes to the area's top-left cell.
  Grid->SetCurrentCell(5, 5, true, false);
  TypeIntoCurrentCell(QStringLiteral("area"));
  ASSERT_EQ(Grid->Cells(4, 4), QStringLiteral("area"));
  ASSERT_EQ(Stack.count(), 1);
  Stack.undo();
  // SetUp gave (4, 4) no text, so undo leaves both the top-left cell and the covered cell reading
  // empty.
  EXPECT_EQ(Grid->Cells(4, 4), QString());
  EXPECT_EQ(Grid->Cells(5, 5), QString());
}

TEST_F(UndoSteps, TypingBackToTheOldTextLeavesNoStep) {
  Grid->SetCurrentCell(3, 3, true, false);
  // Typing x and then Backspace leaves the same empty text the cell had, so Enter commits no
  // change.
  QTest::keyClick(QApplication::focusWidget(), 'x');
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Grid->Cells(3, 3), QString());
  EXPECT_EQ(Stack.count(), 0);
}

TEST_F(UndoSteps, UndoWhileTheEditorIsOpenShowsTheOldTextInIt) {
  Grid->SetCurrentCell(2, 2, true, false);
  QTest::keyClick(QApplication::focusWidget(), 'n');
  ASSERT_TRUE(Grid->FEditorMode);
  // With the spreadsheet behaviour off, the first keystroke has already pushed a step while the
  // editor is still open.
  ASSERT_EQ(Stack.count(), 1);
  Stack.undo();
  EXPECT_EQ(Grid->Cells(2, 2), QStringLiteral("old"));
  // What is typed next starts a new step rather than reviving the undone one.
  QTest::keyClick(QApplication::focusWidget(), 'm');
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // Pushing after an undo drops the undone step from QUndoStack, so the count stays 1 rather than
  // 2.
  EXPECT_EQ(Stack.count(), 1);
  Stack.undo();
  EXPECT_EQ(Grid->Cells(2, 2), QStringLiteral("old"));
}

TEST_F(UndoSteps, ChangesThatChangeNothingRecordNothing) {
  Grid->SetCells(1, 1, QStringLiteral("by code"));
  Grid->SetObjects(1, 1, nullptr);
  EXPECT_EQ(Grid->MergeCells(3, 1, 1, 2), 1);
  EXPECT_EQ(Grid->MergeCells(2, 2, 2, 2), 0);
  EXPECT_EQ(Grid->MergeCells(0, 1, 2, 2), 2);
  // Splits an area that does not exist, then moves each line onto itself.
  Grid->SplitCells(1, 1, 2, 2);
  Grid->Move(MCol, 3, 3);
  Grid->Move(MRow, 3, 3);
  // A recorded change whose function writes nothing.
  Grid->RecordBlockChange(QStringLiteral("Nothing"), MakeGridRect(1, 1, 3, 3), [] {});
  // Formats set by code, and recorded ones the cells already have.
  Grid->SetCellFormat(7, 7, SampleFormats()[1]);
  // SetUp already put format 0 on columns 1 to 3 of row 2, so this recorded change leaves the
  // cells as they were.
  Grid->RecordBlockChange(QStringLiteral("Same"), MakeGridRect(1, 2, 3, 2),
                          [&] { Grid->SetCellFormats(QRect(1, 2, 3, 1), SampleFormats()[0]); });
  EXPECT_EQ(Stack.count(), 0);
}

TEST_F(UndoSteps, WithoutAStackTheChangeJustRuns) {
  // With no stack attached, RecordBlockChange still runs its function.
  Grid->SetUndoStack(nullptr);
  bool Ran = false;
  Grid->RecordBlockChange(QStringLiteral("Fill"), MakeGridRect(1, 1, 1, 1), [&] {
    Ran = true;
    Grid->SetCells(1, 1, QStringLiteral("x"));
  });
  Grid->MergeCells(1, 1, 2, 2);
  EXPECT_TRUE(Ran);
  // (2, 2) reads the text of the area's top-left cell (1, 1), which shows that both the write and
  // the merge took effect.
  EXPECT_EQ(Grid->Cells(2, 2), QStringLiteral("x"));
  EXPECT_EQ(Stack.count(), 0);
}

TEST_F(UndoSteps, AFailingChangeIsTakenBackAndNotRecorded) {
  const TUndoState Before = State();
  // Texts, a row format, cell formats and an area all change before the throw. The test expects
  // every one of them taken back and the exception passed on to the caller.
  EXPECT_THROW(Grid->RecordBlockChange(QStringLiteral("Fill"), MakeGridRect(1, 1, 3, 3),
                                       [&] {
                                         Grid->SetCells(1, 1, QStringLiteral("half"));
                                         Grid->SetRowFormat(1, SampleFormats()[2]);
                                         Grid->SetCellFormats(QRect(1, 1, 3, 3), SampleFormats()[3]);
                                         Grid->MergeCells(1, 1, 2, 2);
                                         throw std::runtime_error("refused");
                                       }),
               std::runtime_error);
  EXPECT_EQ(State(), Before);
  EXPECT_EQ(Stack.count(), 0);
}

TEST_F(UndoSteps, TheStackOutlivingTheGridUndoesNothing) {
  Grid->MergeCells(1, 1, 2, 2);
  // The stack keeps its step after the grid is deleted; undo and redo must then act on nothing and
  // leave the count at 1.
  delete Grid;
  Grid = nullptr;
  Stack.undo();
  Stack.redo();
  EXPECT_EQ(Stack.count(), 1);
}

}  // namespace
