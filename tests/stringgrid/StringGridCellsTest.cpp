// The string grid's cells: the text of a merged area is one text, seen and
// written through every cell of the area; objects stay per cell; bad indexes
// fail without changing anything; callers learn about merged cells through
// GetMergedInfo.

#include "StringGridProbe.h"

#include <functional>
#include <vector>

namespace {

using namespace StringGridTest;
using MGrids::NoMergedRect;
using MGrids::TGridCoord;
using MGrids::TTextAlign;

// Every test starts from a default grid, which these tests treat as 5 columns by 5 rows (AllTexts
// gives 25 texts, and Expected indexes them as Row * 5 + Col) with row 0 fixed.
class StringGridCells : public testing::Test {
 protected:
  // Every cell's text, row by row, for "nothing else changed" checks.
  QStringList AllTexts() const {
    // Rows outer and columns inner, so a cell's text lands at index Row * ColCount + Col.
    QStringList Texts;
    for (int Row = 0; Row < Grid.RowCount(); ++Row)
      for (int Col = 0; Col < Grid.ColCount(); ++Col) Texts.append(Grid.Cells(Col, Row));
    return Texts;
  }

  StringGridProbe Grid;
};

TEST_F(StringGridCells, EveryCellOfAMergedAreaWritesAndReadsTheTopLeftCell) {
  // MergeCells returns 0 when it accepts the area; this one covers columns 1 to 2 and rows 1 to 3,
  // the six cells listed in Area.
  ASSERT_EQ(Grid.MergeCells(1, 1, 2, 3), 0);
  const std::vector<TGridCoord> Area{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}};
  // Each write replaces the area's one text, so every cell of the area must then read the newest
  // text, while the cells just outside the area on the left (0,1) and on the right (3,3) stay
  // empty.
  for (const TGridCoord Written : Area) {
    const QString Text = QStringLiteral("via %1,%2").arg(Written.X).arg(Written.Y);
    Grid.SetCells(Written.X, Written.Y, Text);
    for (const TGridCoord Read : Area)
      EXPECT_EQ(Grid.Cells(Read.X, Read.Y), Text) << "written at " << Written.X << "," << Written.Y;
    EXPECT_EQ(Grid.Cells(0, 1), QString());
    EXPECT_EQ(Grid.Cells(3, 3), QString());
  }
  // Split again, the cells show where the text was stored.
  Grid.ClearMergedCells();
  // After the split only the top-left cell (1,1) keeps a text: the last one written, "via 2,3", at
  // index 1 * 5 + 1 = 6. The other 24 entries stay empty.
  QStringList Expected(25);
  Expected[1 * 5 + 1] = QStringLiteral("via 2,3");
  EXPECT_EQ(AllTexts(), Expected);
}

TEST_F(StringGridCells, AnEmptyTextWrittenToAnyCellOfAnAreaClearsTheAreasText) {
  ASSERT_EQ(Grid.MergeCells(1, 1, 2, 2), 0);
  Grid.SetCells(1, 1, QStringLiteral("A"));
  // The empty text is written through the bottom-right cell, yet it clears what was written
  // through the top-left.
  Grid.SetCells(2, 2, QString());
  EXPECT_EQ(Grid.Cells(1, 1), QString());
}

// FMergedSelection and FMergedItem hold the last IsMergedCell lookup. Here that is the second
// area, item 1, found for (4,4). Reading (2,2) goes through the first area but must not replace
// this cache.
TEST_F(StringGridCells, ReadingACellLeavesTheMergedLookupCacheAlone) {
  ASSERT_EQ(Grid.MergeCells(1, 1, 2, 2), 0);
  ASSERT_EQ(Grid.MergeCells(3, 3, 4, 4), 0);
  Grid.SetCells(1, 1, QStringLiteral("A"));
  ASSERT_TRUE(Grid.IsMergedCell(4, 4));
  EXPECT_EQ(Grid.Cells(2, 2), QStringLiteral("A"));
  EXPECT_EQ(Grid.FMergedSelection, MGrids::MakeGridRect(3, 3, 4, 4));
  EXPECT_EQ(Grid.FMergedItem, 1);
}

// The objects are set bottom-right first and the text is then written through (2,2). Neither step
// moves an object to the top-left cell, and the area's other cells keep no object.
TEST_F(StringGridCells, ObjectsStayWithTheirOwnCellInsideAMergedArea) {
  ASSERT_EQ(Grid.MergeCells(1, 1, 2, 2), 0);
  Platform::TObject TopLeft;
  Platform::TObject BottomRight;
  Grid.SetObjects(2, 2, &BottomRight);
  Grid.SetObjects(1, 1, &TopLeft);
  Grid.SetCells(2, 2, QStringLiteral("text"));
  EXPECT_EQ(Grid.Objects(1, 1), &TopLeft);
  EXPECT_EQ(Grid.Objects(2, 2), &BottomRight);
  EXPECT_EQ(Grid.Objects(2, 1), nullptr);
  EXPECT_EQ(Grid.Objects(1, 2), nullptr);
}

// Row 3 holds no text, so the cases on row 3 check the empty-row path. Each lambda captures Grid
// and Object by reference.
TEST_F(StringGridCells, NegativeIndexesRaiseTheListErrorAndChangeNothing) {
  Grid.SetCells(1, 1, QStringLiteral("kept"));
  Platform::TObject Object;
  const struct {
    const char* What;
    std::function<void()> Action;
  } Cases[] = {
      {"read column -1", [&] { Grid.Cells(-1, 1); }},
      {"read row -1 of an empty row", [&] { Grid.Cells(1, -1); }},
      {"read column -1 of an empty row", [&] { Grid.Cells(-1, 3); }},
      {"write column -1", [&] { Grid.SetCells(-1, 1, QStringLiteral("x")); }},
      {"write row -1", [&] { Grid.SetCells(1, -1, QStringLiteral("x")); }},
      {"write column -1 of an empty row", [&] { Grid.SetCells(-1, 3, QStringLiteral("x")); }},
      {"object column -1", [&] { Grid.Objects(-1, 1); }},
      {"object row -1", [&] { Grid.SetObjects(1, -1, &Object); }},
      {"object column -1 of an empty row", [&] { Grid.SetObjects(-1, 3, &Object); }},
      {"row view -1", [&] { Grid.Rows(-1); }},
      {"column view -1", [&] { Grid.Cols(-1); }},
  };
  // Taken once; the texts must still equal it after every failing case.
  const QStringList Before = AllTexts();
  for (const auto& Case : Cases) {
    EXPECT_EQ(MessageOf<Platform::EListError>(Case.Action), "List index out of bounds (-1)") << Case.What;
    EXPECT_EQ(AllTexts(), Before) << Case.What;
  }
}

// Indexes past the counts, even a million, read empty and raise nothing, unlike negative ones.
TEST_F(StringGridCells, CellsBeyondTheCountsReadEmpty) {
  Grid.SetCells(4, 4, QStringLiteral("last"));
  EXPECT_EQ(Grid.Cells(5, 4), QString());
  EXPECT_EQ(Grid.Cells(4, 5), QString());
  EXPECT_EQ(Grid.Cells(1'000'000, 1'000'000), QString());
  EXPECT_EQ(Grid.Objects(1'000'000, 4), nullptr);
}

// Row 0 is merged over columns 0 to 3 while still fixed and then unfixed. Column 0 stays fixed, so
// IsFixed is true for (0,0) but false for (2,0) in the same area.
TEST(StringGridMergedInfo, ReportsTheAreaItsAlignmentAndWhetherTheQueriedCellIsFixed) {
  StringGridProbe Grid;
  Grid.SetColCount(6);
  Grid.SetRowCount(6);
  // An area of the fixed row that reaches into scrolled cells once the row
  // is no longer fixed; the fixed column keeps part of it fixed.
  ASSERT_EQ(Grid.MergeCells(0, 0, 3, 0), 0);
  ASSERT_EQ(Grid.MergeCells(2, 2, 3, 4), 0);
  Grid.SetFixedRows(0);
  // Area 1 is the second merge, Block. Row0 keeps TO_TOPLEFT, and unmerged cells report
  // TO_EDITCONTROL with NoMergedRect.
  Grid.SetAreaAlign(1, MGrids::TO_BOTTOMCENTER);
  const MGrids::TGridRect Row0 = MGrids::MakeGridRect(0, 0, 3, 0);
  const MGrids::TGridRect Block = MGrids::MakeGridRect(2, 2, 3, 4);
  const struct {
    TGridCoord Cell;
    bool Merged;
    MGrids::TGridRect Rect;
    bool Fixed;
    TTextAlign Align;
  } Cases[] = {
      {{0, 0}, true, Row0, true, MGrids::TO_TOPLEFT},
      {{2, 0}, true, Row0, false, MGrids::TO_TOPLEFT},
      {{2, 2}, true, Block, false, MGrids::TO_BOTTOMCENTER},
      {{3, 4}, true, Block, false, MGrids::TO_BOTTOMCENTER},
      {{4, 4}, false, NoMergedRect, false, MGrids::TO_EDITCONTROL},
      {{0, 4}, false, NoMergedRect, true, MGrids::TO_EDITCONTROL},
  };
  for (const auto& Case : Cases) {
    // A fresh Info for each case, so no field carries over from the case before.
    MGrids::TMrgedCellInfo Info;
    EXPECT_EQ(Grid.GetMergedInfo(Case.Cell.X, Case.Cell.Y, Info), Case.Merged)
        << Case.Cell.X << "," << Case.Cell.Y;
    EXPECT_EQ(Info.MergedRect, Case.Rect) << Case.Cell.X << "," << Case.Cell.Y;
    EXPECT_EQ(Info.IsFixed, Case.Fixed) << Case.Cell.X << "," << Case.Cell.Y;
    EXPECT_EQ(Info.MergedTextAlign, Case.Align) << Case.Cell.X << "," << Case.Cell.Y;
  }
}

// With the default fixed row 0, an unmerged cell (3,0) reports false but still marks IsFixed.
TEST(StringGridMergedInfo, AFixedRowCellOutsideAreasIsFixed) {
  StringGridProbe Grid;
  MGrids::TMrgedCellInfo Info;
  EXPECT_FALSE(Grid.GetMergedInfo(3, 0, Info));
  EXPECT_TRUE(Info.IsFixed);
  EXPECT_EQ(Info.MergedRect, NoMergedRect);
}

}  // namespace
