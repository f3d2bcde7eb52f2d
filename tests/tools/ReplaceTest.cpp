// Replace and ReplaceAll: which cells change and to what, a merged area
// replaced once through its text while its covered cells' hidden texts and
// the fixed lines stay, and each call one undo step that puts back exactly
// what was there.

#include "ToolsGrid.h"

#include <gtest/gtest.h>
#include <QUndoStack>

#include <map>

namespace {

using namespace ToolsTest;
using namespace MGrids;

// Six columns, nine rows, one fixed line each way:
//   (2,1) "apple"   (4,3) "crab apple apple"   (1,5) "Apple"
//   the area (2,3)-(3,4) "apple pie", its covered cell (3,4) hiding "apple"
//   the fixed cell (0,3) "apple"; a few formats and a row height.
class ReplaceFixture : public testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(6);
    Grid.SetRowCount(9);
    FillBackground(Grid);
    Grid.SetCells(2, 1, QStringLiteral("apple"));
    Grid.SetCells(4, 3, QStringLiteral("crab apple apple"));
    Grid.SetCells(1, 5, QStringLiteral("Apple"));
    Grid.SetCells(2, 3, QStringLiteral("apple pie"));
    Grid.SetCells(3, 4, QStringLiteral("apple"));
    ASSERT_EQ(Grid.MergeCells(2, 3, 3, 4), 0);
    Grid.SetCells(0, 3, QStringLiteral("apple"));
    TCellFormat Bold;
    Bold.Bold = true;
    Grid.SetCellFormats(QRect(1, 1, 3, 3), Bold);
    Grid.SetRowHeights(5, 40);
    Grid.SetUndoStack(&Stack);
  }

  ToolsGrid Grid;
  QUndoStack Stack;
};

TFindOptions With(bool WholeCell, bool CaseSensitive, bool Regex) {
  TFindOptions O;
  O.WholeCell = WholeCell;
  O.CaseSensitive = CaseSensitive;
  O.RegularExpression = Regex;
  return O;
}

struct TReplaceAllCase {
  const char* Name;
  QString Text;
  QString Replacement;
  TFindOptions Options;
  int Changed;
  // The stored texts expected afterwards at these cells; every other cell
  // keeps its text.
  std::map<std::pair<int, int>, QString> Texts;
};

void PrintTo(const TReplaceAllCase& C, std::ostream* Out) { *Out << C.Name; }

class ReplaceAll : public ReplaceFixture, public testing::WithParamInterface<TReplaceAllCase> {};

TEST_P(ReplaceAll, ChangesTheMatchesAsOneUndoStep) {
  const TReplaceAllCase& Case = GetParam();
  const TToolState Before = StateOf(Grid);
  ASSERT_EQ(Grid.ReplaceAll(Case.Text, Case.Replacement, Case.Options), Case.Changed);
  const TToolState After = StateOf(Grid);
  for (int Row = 0; Row < Grid.RowCount(); ++Row)
    for (int Col = 0; Col < Grid.ColCount(); ++Col) {
      const auto Expected = Case.Texts.find({Col, Row});
      const QString Old = Before.Texts[static_cast<std::size_t>(Row * Grid.ColCount() + Col)];
      EXPECT_EQ(Grid.StoredText(Col, Row), Expected == Case.Texts.end() ? Old : Expected->second)
          << "cell (" << Col << ", " << Row << ")";
    }
  ASSERT_EQ(Stack.count(), 1);
  Stack.undo();
  EXPECT_EQ(StateOf(Grid), Before);
  Stack.redo();
  EXPECT_EQ(StateOf(Grid), After);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAll,
    testing::Values(
        TReplaceAllCase{
            "PartIgnoringCase",
            "apple",
            "pear",
            With(false, false, false),
            4,
            {{{2, 1}, "pear"}, {{4, 3}, "crab pear pear"}, {{1, 5}, "pear"}, {{2, 3}, "pear pie"}}},
        TReplaceAllCase{"PartCaseSensitive",
                        "apple",
                        "pear",
                        With(false, true, false),
                        3,
                        {{{2, 1}, "pear"}, {{4, 3}, "crab pear pear"}, {{2, 3}, "pear pie"}}},
        TReplaceAllCase{
            "WholeCell", "apple", "pear", With(true, false, false), 2, {{{2, 1}, "pear"}, {{1, 5}, "pear"}}},
        TReplaceAllCase{"RegexCaptures",
                        "(\\w+) apple",
                        "\\1 pear",
                        With(false, false, true),
                        1,
                        {{{4, 3}, "crab pear apple"}}},
        TReplaceAllCase{"RegexWholeCell",
                        "a(p+)le",
                        "o\\1",
                        With(true, false, true),
                        2,
                        {{{2, 1}, "opp"}, {{1, 5}, "opp"}}}),
    [](const testing::TestParamInfo<TReplaceAllCase>& Info) { return std::string(Info.param.Name); });

TEST_F(ReplaceFixture, NothingToReplaceChangesAndRecordsNothing) {
  const TToolState Before = StateOf(Grid);
  EXPECT_EQ(Grid.ReplaceAll(QStringLiteral("pear"), QStringLiteral("plum"), {}), 0);
  EXPECT_THROW(Grid.ReplaceAll(QStringLiteral("[apple"), QStringLiteral("plum"), With(false, false, true)),
               EInvalidGridOperation);
  EXPECT_EQ(StateOf(Grid), Before);
  EXPECT_EQ(Stack.count(), 0);
}

struct TReplaceCase {
  const char* Name;
  TGridCoord Current;
  bool Replaced;
  // The cell whose stored text changes, and its new text.
  TGridCoord Cell;
  QString Text;
};

void PrintTo(const TReplaceCase& C, std::ostream* Out) { *Out << C.Name; }

class ReplaceCurrent : public ReplaceFixture, public testing::WithParamInterface<TReplaceCase> {};

TEST_P(ReplaceCurrent, ChangesOnlyTheCurrentCellsText) {
  const TReplaceCase& Case = GetParam();
  Grid.SetCurrentCell(Case.Current.X, Case.Current.Y, true, false);
  const TToolState Before = StateOf(Grid);
  ASSERT_EQ(Grid.Replace(QStringLiteral("apple"), QStringLiteral("pear"), {}), Case.Replaced);
  TToolState Expected = Before;
  if (Case.Replaced)
    Expected.Texts[static_cast<std::size_t>(Case.Cell.Y * Grid.ColCount() + Case.Cell.X)] = Case.Text;
  EXPECT_EQ(StateOf(Grid), Expected);
  ASSERT_EQ(Stack.count(), Case.Replaced ? 1 : 0);
  if (!Case.Replaced) return;
  Stack.undo();
  EXPECT_EQ(StateOf(Grid), Before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceCurrent,
    testing::Values(TReplaceCase{"EveryOccurrenceInTheCell", {4, 3}, true, {4, 3}, "crab pear pear"},
                    TReplaceCase{"AreaThroughItsTopLeftCell", {2, 3}, true, {2, 3}, "pear pie"},
                    // The covered cell's hidden "apple" stays; the area's text changes.
                    TReplaceCase{"AreaThroughACoveredCell", {3, 4}, true, {2, 3}, "pear pie"},
                    TReplaceCase{"NoMatchInTheCell", {1, 4}, false, {}, {}}),
    [](const testing::TestParamInfo<TReplaceCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
