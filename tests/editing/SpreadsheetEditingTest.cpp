// The editor and its keys with the spreadsheet behaviour on: Escape takes an
// entry back, Enter and Tab commit and move on with wrapping and over merged
// areas, Alt+Enter and Ctrl+Enter break the line, F2, typing and a double
// click open the editor, Delete empties the selection; and with the
// behaviour off the classic keys stay.

#include "EditingGrid.h"

#include <gtest/gtest.h>
#include <QUndoStack>

#include <functional>
#include <vector>

namespace {

using namespace EditingTest;
using MGrids::MakeGridRect;

// Six columns and nine rows, one heading line each, every scrolled cell
// holding its own text, and two merged areas: columns 2..3 by rows 3..4 in
// the middle, columns 4..5 by rows 7..8 in the bottom-right corner.
class SpreadsheetEditing : public EditingFixture {
 public:
  // For the cases of the tables, which act on the fixture from outside.
  using EditingFixture::Press;
  using EditingFixture::Type;
  // As the window system delivers one: a press and a release, then the
  // double click and its release.
  void DoubleClick(int Col, int Row) {
    const QPoint At = CellPoint(Col, Row, 3);
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, At);
    QTest::mouseDClick(Grid->viewport(), Qt::LeftButton, {}, At);
    QTest::mouseRelease(Grid->viewport(), Qt::LeftButton, {}, At);
    Settle();
  }

 protected:
  void SetUp() override {
    EditingFixture::SetUp();
    Grid->SetSpreadsheetBehaviour(true);
    Grid->SetDefaultRowHeight(18);
    Grid->SetColCount(6);
    Grid->SetRowCount(9);
    for (int Row = 1; Row < 9; ++Row)
      for (int Col = 1; Col < 6; ++Col) Grid->SetCells(Col, Row, Original(Col, Row));
    Grid->MergeCells(2, 3, 3, 4);
    Grid->MergeCells(4, 7, 5, 8);
    Settle();
    // Every cell in sight, so that the editor opens wherever a case starts.
    ASSERT_EQ(Grid->VisibleRowCount(), 8);
    ASSERT_EQ(Grid->VisibleColCount(), 5);
  }

  static QString Original(int Col, int Row) { return QStringLiteral("c%1r%2").arg(Col).arg(Row); }

  void GoTo(TGridCoord Cell) { Grid->SetSelection(MakeGridRect(Cell.X, Cell.Y, Cell.X, Cell.Y)); }

  // The cell whose text Cell shows: a merged area's top-left cell.
  TGridCoord TextCellOf(TGridCoord Cell) const {
    const TGridRect Area = Grid->MergedAreaAt(Cell.X, Cell.Y);
    return Area == MGrids::NoMergedRect ? Cell : Area.TopLeft();
  }

  // Every scrolled cell's text, row by row.
  std::vector<QString> Texts() const {
    std::vector<QString> Result;
    for (int Row = 1; Row < 9; ++Row)
      for (int Col = 1; Col < 6; ++Col) Result.push_back(Grid->Cells(Col, Row));
    return Result;
  }

  QPoint CellPoint(int Col, int Row, int FromLeft) const {
    const TRect R = Grid->CellRect(Col, Row);
    return {R.Left + FromLeft, (R.Top + R.Bottom) / 2};
  }
};

// ---- Escape ----------------------------------------------------------------

struct TEscapeCase {
  const char* Name;
  TGridCoord Start;
  // The cell whose text the entry changes: a merged area's top-left cell.
  TGridCoord TextCell;
  std::function<void(SpreadsheetEditing&)> Keys;
};

void PrintTo(const TEscapeCase& C, std::ostream* Out) { *Out << C.Name; }

class EscapeAfterAnEntry : public SpreadsheetEditing, public testing::WithParamInterface<TEscapeCase> {};

TEST_P(EscapeAfterAnEntry, PutsTheTextBackThroughTheEditPath) {
  const TEscapeCase& Case = GetParam();
  const QString Before = Original(Case.TextCell.X, Case.TextCell.Y);
  GoTo(Case.Start);
  std::vector<QString> Committed;
  Grid->OnSetEditText = [&](Platform::TObject*, int, int, const QString& Value) {
    Committed.push_back(Value);
  };
  std::vector<TGridCoord> Changed;
  QObject::connect(Grid, &MGrids::TMStringGrid::cellTextChanged, [&](int Col, int Row) {
    Changed.push_back({Col, Row});
  });

  Case.Keys(*this);
  ASSERT_TRUE(EditorShown());
  ASSERT_NE(Grid->Cells(Case.TextCell.X, Case.TextCell.Y), Before) << "every keystroke reaches the cell";
  Changed.clear();

  Press(Qt::Key_Escape);
  EXPECT_EQ(Grid->Cells(Case.TextCell.X, Case.TextCell.Y), Before);
  ASSERT_FALSE(Committed.empty());
  EXPECT_EQ(Committed.back(), Before) << "the application hears of the text going back";
  EXPECT_EQ(Changed, std::vector<TGridCoord>{Case.TextCell});
  EXPECT_FALSE(Grid->EditorMode());
  EXPECT_FALSE(EditorShown());
  EXPECT_EQ(Grid->FCurrent, Case.Start);

  // Closed, the editor writes nothing more, and the next entry starts from
  // the text put back.
  Committed.clear();
  Press(Qt::Key_F2);
  EXPECT_EQ(EditorText(), Before);
  Press(Qt::Key_Escape);
  EXPECT_TRUE(Committed.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EscapeAfterAnEntry,
    testing::Values(
        TEscapeCase{"Typing", {1, 2}, {1, 2}, [](SpreadsheetEditing& T) { T.Type(QStringLiteral("xy")); }},
        TEscapeCase{"F2ThenBackspaces",
                    {4, 1},
                    {4, 1},
                    [](SpreadsheetEditing& T) {
                      T.Press(Qt::Key_F2);
                      T.Press(Qt::Key_Backspace);
                      T.Press(Qt::Key_Backspace);
                    }},
        TEscapeCase{"LineBreak",
                    {5, 6},
                    {5, 6},
                    [](SpreadsheetEditing& T) {
                      T.Press(Qt::Key_F2);
                      T.Press(Qt::Key_Return, Qt::AltModifier);
                      T.Type(QStringLiteral("q"));
                    }},
        TEscapeCase{
            "MergedArea", {3, 4}, {2, 3}, [](SpreadsheetEditing& T) { T.Type(QStringLiteral("area")); }}),
    [](const testing::TestParamInfo<TEscapeCase>& Info) { return std::string(Info.param.Name); });

TEST_F(SpreadsheetEditing, EscapeOnAnUnchangedEditorWritesNothing) {
  GoTo({2, 1});
  int Commits = 0;
  Grid->OnSetEditText = [&](Platform::TObject*, int, int, const QString&) { ++Commits; };
  Press(Qt::Key_F2);
  ASSERT_TRUE(EditorShown());
  Press(Qt::Key_Escape);
  EXPECT_EQ(Commits, 0);
  EXPECT_FALSE(EditorShown());
  EXPECT_EQ(Grid->Cells(2, 1), Original(2, 1));
}

TEST_F(SpreadsheetEditing, EscapeInAnEditorThatAlwaysShowsKeepsItShowingTheRestoredText) {
  Grid->SetOptions(Grid->Options() + MGrids::goAlwaysShowEditor);
  GoTo({1, 1});
  Grid->ReloadEditor();
  Settle();
  Type(QStringLiteral("xy"));
  ASSERT_EQ(Grid->Cells(1, 1), QStringLiteral("xy"));
  Press(Qt::Key_Escape);
  EXPECT_EQ(Grid->Cells(1, 1), Original(1, 1));
  ASSERT_TRUE(EditorShown());
  EXPECT_EQ(EditorText(), Original(1, 1));
  // Loaded afresh, as over a cell just reached: typing replaces the text.
  EXPECT_EQ(EditorSelection(), std::make_pair(0, int(Original(1, 1).size())));
  Type(QStringLiteral("n"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("n"));
}

// ---- Enter and Tab -----------------------------------------------------------

struct TMoveCase {
  const char* Name;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  TGridCoord From;
  TGridCoord To;
};

void PrintTo(const TMoveCase& C, std::ostream* Out) { *Out << C.Name; }

class EntryMoves : public SpreadsheetEditing, public testing::WithParamInterface<TMoveCase> {};

TEST_P(EntryMoves, CommitAndMoveWithTheEditorOpenOrClosed) {
  const TMoveCase& Case = GetParam();
  for (const bool Open : {false, true}) {
    SCOPED_TRACE(Open ? "editor open" : "editor closed");
    if (Open) RenewGrid();
    GoTo(Case.From);
    const TGridCoord TextCell = TextCellOf(Case.From);
    const TGridCoord Landed = TextCellOf(Case.To);
    if (Open) {
      Type(QStringLiteral("z"));
      ASSERT_TRUE(EditorShown());
    }
    Press(Case.Key, Case.Modifiers);
    EXPECT_EQ(Grid->FCurrent, Case.To);
    // Nothing stays selected but the cell or the area landed on.
    const TGridRect Area = Grid->MergedAreaAt(Case.To.X, Case.To.Y);
    EXPECT_EQ(Grid->Selection(),
              Area == MGrids::NoMergedRect ? MakeGridRect(Case.To.X, Case.To.Y, Case.To.X, Case.To.Y) : Area);
    EXPECT_FALSE(Grid->EditorMode()) << "moving on ends the entry; it opens nothing";
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(Grid->Cells(TextCell.X, TextCell.Y),
              Open ? QStringLiteral("z") : Original(TextCell.X, TextCell.Y));
    EXPECT_EQ(Grid->Cells(Landed.X, Landed.Y), Original(Landed.X, Landed.Y));
  }
}

constexpr Qt::KeyboardModifiers NoMods = Qt::NoModifier;
constexpr Qt::KeyboardModifiers ShiftMod = Qt::ShiftModifier;

INSTANTIATE_TEST_SUITE_P(
    Steps, EntryMoves,
    testing::Values(
        TMoveCase{"EnterDown", Qt::Key_Return, NoMods, {1, 1}, {1, 2}},
        TMoveCase{"KeypadEnterDown", Qt::Key_Enter, NoMods, {5, 2}, {5, 3}},
        TMoveCase{"ShiftEnterUp", Qt::Key_Return, ShiftMod, {1, 2}, {1, 1}},
        TMoveCase{"EnterAtTheLastRowGoesToTheNextColumn", Qt::Key_Return, NoMods, {1, 8}, {2, 1}},
        TMoveCase{"ShiftEnterAtTheFirstRowGoesToThePreviousColumn", Qt::Key_Return, ShiftMod, {2, 1}, {1, 8}},
        TMoveCase{"ShiftEnterAtTheFirstCellGoesToTheLast", Qt::Key_Return, ShiftMod, {1, 1}, {5, 8}},
        TMoveCase{"TabRight", Qt::Key_Tab, NoMods, {1, 1}, {2, 1}},
        TMoveCase{"TabAtTheLastColumnGoesToTheNextRow", Qt::Key_Tab, NoMods, {5, 1}, {1, 2}},
        TMoveCase{"ShiftTabLeft", Qt::Key_Backtab, ShiftMod, {3, 1}, {2, 1}},
        TMoveCase{"ShiftTabAtTheFirstColumnGoesToThePreviousRow", Qt::Key_Backtab, ShiftMod, {1, 2}, {5, 1}},
        TMoveCase{"ShiftTabAtTheFirstCellGoesToTheLast", Qt::Key_Backtab, ShiftMod, {1, 1}, {5, 8}},
        // Into the middle area, which is one cell: the current cell is its
        // bottom-right cell.
        TMoveCase{"EnterIntoAnArea", Qt::Key_Return, NoMods, {2, 2}, {3, 4}},
        TMoveCase{"ShiftEnterIntoAnArea", Qt::Key_Return, ShiftMod, {2, 5}, {3, 4}},
        TMoveCase{"TabIntoAnArea", Qt::Key_Tab, NoMods, {1, 3}, {3, 4}},
        TMoveCase{"ShiftTabIntoAnArea", Qt::Key_Backtab, ShiftMod, {4, 3}, {3, 4}},
        // Out of it, across its whole extent.
        TMoveCase{"EnterOutOfAnArea", Qt::Key_Return, NoMods, {3, 4}, {3, 5}},
        TMoveCase{"ShiftEnterOutOfAnArea", Qt::Key_Return, ShiftMod, {3, 4}, {3, 2}},
        TMoveCase{"TabOutOfAnArea", Qt::Key_Tab, NoMods, {3, 4}, {4, 4}},
        TMoveCase{"ShiftTabOutOfAnArea", Qt::Key_Backtab, ShiftMod, {3, 4}, {1, 4}},
        // The corner area holds the grid's last cell: both keys wrap from it
        // to the first cell.
        TMoveCase{"EnterOutOfTheCornerArea", Qt::Key_Return, NoMods, {5, 8}, {1, 1}},
        TMoveCase{"TabOutOfTheCornerArea", Qt::Key_Tab, NoMods, {5, 8}, {1, 1}},
        TMoveCase{"TabIntoTheCornerArea", Qt::Key_Tab, NoMods, {3, 8}, {5, 8}},
        TMoveCase{"EnterAtTheLastRowBesideTheCornerArea", Qt::Key_Return, NoMods, {3, 8}, {4, 1}}),
    [](const testing::TestParamInfo<TMoveCase>& Info) { return std::string(Info.param.Name); });

TEST_F(SpreadsheetEditing, TabStaysInTheGridAndInTheEditor) {
  // Without goTabs the behaviour still takes Tab from focus navigation.
  ASSERT_FALSE(Grid->Options().Contains(MGrids::goTabs));
  GoTo({1, 1});
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Grid);
  Type(QStringLiteral("t"));
  Press(Qt::Key_Tab);
  EXPECT_EQ(Grid->FCurrent, TGridCoord(3, 1));
  EXPECT_EQ(Grid->Cells(2, 1), QStringLiteral("t"));
  EXPECT_EQ(QApplication::focusWidget(), Grid);
}

TEST_F(SpreadsheetEditing, AKeyDownHandlerThatTakesEnterStopsTheMove) {
  GoTo({1, 1});
  Grid->OnKeyDown = [this](Platform::TObject*, Platform::Word& Key, Platform::TShiftState) {
    if (Key == Platform::VK_RETURN) Key = 0;
  };
  Press(Qt::Key_Return);
  EXPECT_EQ(Grid->FCurrent, TGridCoord(1, 1));
  EXPECT_FALSE(Grid->EditorMode()) << "nor does Enter open the editor";
}

// ---- Line breaks -------------------------------------------------------------

class LineBreak : public SpreadsheetEditing, public testing::WithParamInterface<Qt::KeyboardModifier> {};

TEST_P(LineBreak, BreaksTheLineInTheEditorAndStays) {
  GoTo({2, 5});
  Press(Qt::Key_F2);
  Press(Qt::Key_Return, GetParam());
  Type(QStringLiteral("q"));
  EXPECT_TRUE(EditorShown());
  EXPECT_EQ(Grid->FCurrent, TGridCoord(2, 5));
  EXPECT_EQ(Grid->Cells(2, 5), Original(2, 5) + QStringLiteral("\nq"));
  // Enter then commits the two lines and moves on.
  Press(Qt::Key_Return);
  EXPECT_EQ(Grid->FCurrent, TGridCoord(2, 6));
  EXPECT_EQ(Grid->Cells(2, 5), Original(2, 5) + QStringLiteral("\nq"));
}

INSTANTIATE_TEST_SUITE_P(Modifiers, LineBreak, testing::Values(Qt::AltModifier, Qt::ControlModifier));

// ---- Opening -----------------------------------------------------------------

struct TOpenCase {
  const char* Name;
  std::function<void(SpreadsheetEditing&)> Open;
  // The cell's text after "X" is typed into the opened editor.
  QString Expected;
};

void PrintTo(const TOpenCase& C, std::ostream* Out) { *Out << C.Name; }

class Opening : public SpreadsheetEditing, public testing::WithParamInterface<TOpenCase> {};

TEST_P(Opening, OpensTheEditorOnTheCell) {
  GoTo({2, 1});
  GetParam().Open(*this);
  ASSERT_TRUE(EditorShown());
  EXPECT_TRUE(Grid->EditorMode());
  EXPECT_EQ(Grid->FCurrent, TGridCoord(2, 1));
  Type(QStringLiteral("X"));
  EXPECT_EQ(Grid->Cells(2, 1), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Opening,
    testing::Values(TOpenCase{"F2KeepsTheTextWithTheCaretAtItsEnd",
                              [](SpreadsheetEditing& T) { T.Press(Qt::Key_F2); }, QStringLiteral("c2r1X")},
                    TOpenCase{"TypingReplacesTheText",
                              [](SpreadsheetEditing& T) { T.Type(QStringLiteral("Y")); },
                              QStringLiteral("YX")},
                    TOpenCase{"DoubleClickPutsTheCaretUnderThePointer",
                              [](SpreadsheetEditing& T) { T.DoubleClick(2, 1); }, QStringLiteral("Xc2r1")}),
    [](const testing::TestParamInfo<TOpenCase>& Info) { return std::string(Info.param.Name); });

TEST_F(SpreadsheetEditing, ADoubleClickOnAnotherCellOpensThatCell) {
  GoTo({1, 1});
  DoubleClick(4, 2);
  ASSERT_TRUE(EditorShown());
  EXPECT_EQ(Grid->FCurrent, TGridCoord(4, 2));
  EXPECT_EQ(EditorText(), Original(4, 2));
}

TEST_F(SpreadsheetEditing, ADoubleClickOnAHeadingOpensNothing) {
  GoTo({2, 2});
  DoubleClick(2, 0);
  EXPECT_FALSE(Grid->EditorMode());
  EXPECT_FALSE(EditorShown());
}

// ---- Delete ------------------------------------------------------------------

TEST_F(SpreadsheetEditing, DeleteEmptiesTheSelectionWithItsWholeAreasAsOneStep) {
  QUndoStack Stack;
  Grid->SetUndoStack(&Stack);
  ASSERT_FALSE(Grid->SpreadsheetKeys());
  const std::vector<QString> Before = Texts();
  // Columns 1..2 by rows 1..3 cut the middle area, which widens the block
  // to columns 1..3 by rows 1..4.
  Grid->SetSelection(MakeGridRect(1, 1, 2, 3));
  Press(Qt::Key_Delete);
  const std::vector<QString> After = Texts();
  for (int Row = 1; Row < 9; ++Row)
    for (int Col = 1; Col < 6; ++Col) {
      const std::size_t At = std::size_t(Row - 1) * 5 + std::size_t(Col - 1);
      const bool Emptied = Col <= 3 && Row <= 4;
      EXPECT_EQ(After[At], Emptied ? QString() : Before[At]) << Col << ", " << Row;
    }
  EXPECT_EQ(Stack.count(), 1);
  EXPECT_FALSE(Grid->EditorMode());

  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Texts(), Before);
  Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Grid->Cells(2, 3), QString());
  EXPECT_EQ(Grid->Cells(3, 1), QString());
}

TEST_F(SpreadsheetEditing, DeleteInTheOpenEditorDeletesACharacter) {
  Grid->SetSelection(MakeGridRect(1, 1, 2, 2));
  Press(Qt::Key_F2);
  Press(Qt::Key_Home);
  Press(Qt::Key_Delete);
  EXPECT_EQ(Grid->Cells(2, 2), Original(2, 2).mid(1));
  EXPECT_EQ(Grid->Cells(1, 1), Original(1, 1));
  EXPECT_EQ(Grid->Cells(2, 1), Original(2, 1));
}

// ---- The behaviour off -----------------------------------------------------------

class ClassicKeys : public SpreadsheetEditing {
 protected:
  void SetUp() override {
    SpreadsheetEditing::SetUp();
    Grid->SetSpreadsheetBehaviour(false);
  }
};

TEST_F(ClassicKeys, EscapeKeepsWhatWasTyped) {
  GoTo({1, 1});
  Type(QStringLiteral("xy"));
  Press(Qt::Key_Escape);
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("xy"));
}

TEST_F(ClassicKeys, EnterClosesAndOpensTheEditorInPlace) {
  GoTo({1, 1});
  Type(QStringLiteral("xy"));
  Press(Qt::Key_Return);
  EXPECT_FALSE(Grid->EditorMode());
  EXPECT_EQ(Grid->FCurrent, TGridCoord(1, 1));
  Press(Qt::Key_Return);
  EXPECT_TRUE(EditorShown());
  EXPECT_EQ(Grid->FCurrent, TGridCoord(1, 1));
}

TEST_F(ClassicKeys, TabLeavesTheGridWithoutGoTabs) {
  GoTo({1, 1});
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Other);
  EXPECT_EQ(Grid->FCurrent, TGridCoord(1, 1));
}

}  // namespace
