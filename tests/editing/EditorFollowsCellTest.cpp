// An open editor shows what its cell holds now and writes only what the
// person changed: the application's writes, merges, splits, line moves,
// pastes, undo and loads are never overwritten by the editor's stale text,
// and an editor left unchanged leaves its cell exactly as it was.

#include "EditingGrid.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QUndoStack>

#include <stdexcept>

namespace {

using namespace EditingTest;
using MGrids::goAlwaysShowEditor;

struct TCellText {
  int Col;
  int Row;
  QString Text;
};

// More rows than columns, so that a column taken for a row shows.
class EditorFollowsCell : public EditingFixture {
 protected:
  void SetUp() override {
    EditingFixture::SetUp();
    Grid->SetColCount(6);
    Grid->SetRowCount(8);
  }

  void KeepEditorOpen() { Grid->SetOptions(Grid->Options() + goAlwaysShowEditor); }

  void GoTo(int ACol, int ARow) {
    Grid->SetCol(ACol);
    Grid->SetRow(ARow);
  }

  // The editor sits on the current cell, over its whole area, with the
  // text the cell holds.
  void ExpectEditorOnCurrentCell() {
    ASSERT_TRUE(EditorShown());
    EXPECT_EQ(TGridCoord(Grid->FInplaceCol, Grid->FInplaceRow), Grid->FCurrent);
    EXPECT_EQ(EditorRect(), Grid->InplaceEditorRect());
    EXPECT_EQ(EditorText(), Grid->Cells(Grid->Col(), Grid->Row()));
  }

  void ExpectCells(const std::vector<TCellText>& Expected) {
    for (const TCellText& Cell : Expected)
      EXPECT_EQ(Grid->Cells(Cell.Col, Cell.Row), Cell.Text) << "cell " << Cell.Col << ", " << Cell.Row;
  }
};

// Each case: the cells and the editor's cell before the editor shows, what
// the application does while it is open, and the cells after the current
// cell moved on.
TEST_F(EditorFollowsCell, ApplicationChangesUnderAnOpenEditorAreKept) {
  struct TCase {
    const char* Name;
    std::function<void()> Prepare;
    TGridCoord EditorCell;
    std::function<void()> Change;
    std::vector<TCellText> Expected;
  };
  const TCase Cases[] = {
      {"a write through another cell of the editor's area",
       [&] {
         Grid->MergeCells(1, 1, 2, 2);
         Grid->SetCells(1, 1, QStringLiteral("x"));
       },
       {2, 2},
       [&] { Grid->SetCells(2, 2, QStringLiteral("12")); },
       {{1, 1, QStringLiteral("12")}}},
      {"a merge that gives the editor's cell another text",
       [&] {
         Grid->SetCells(1, 1, QStringLiteral("x"));
         Grid->SetCells(1, 2, QStringLiteral("12"));
       },
       {1, 2},
       [&] { Grid->MergeCells(1, 1, 1, 3); },
       {{1, 1, QStringLiteral("x")}, {1, 2, QStringLiteral("x")}}},
      {"a split that gives the editor's cell its own text back",
       [&] {
         Grid->SetCells(1, 2, QStringLiteral("12"));
         Grid->MergeCells(1, 1, 1, 2);
       },
       {1, 2},
       [&] { Grid->SplitCells(1, 1, 1, 2); },
       {{1, 1, QString()}, {1, 2, QStringLiteral("12")}}},
      {"fixed columns that move the current cell",
       [&] {
         Grid->SetCells(1, 1, QStringLiteral("one"));
         Grid->SetCells(2, 1, QStringLiteral("two"));
       },
       {1, 1},
       [&] {
         Grid->SetFixedCols(2);
         Grid->SetCells(1, 1, QStringLiteral("later"));
       },
       {{1, 1, QStringLiteral("later")}, {2, 1, QStringLiteral("two")}}},
      {"fixed rows that move the current cell",
       [&] {
         Grid->SetCells(1, 1, QStringLiteral("one"));
         Grid->SetCells(1, 2, QStringLiteral("two"));
       },
       {1, 1},
       [&] {
         Grid->SetFixedRows(2);
         Grid->SetCells(1, 1, QStringLiteral("later"));
       },
       {{1, 1, QStringLiteral("later")}, {1, 2, QStringLiteral("two")}}},
      {"a row move that carries the editor's cell into an area",
       [&] {
         Grid->MergeCells(1, 1, 1, 2);
         Grid->SetCells(1, 1, QStringLiteral("area"));
         Grid->SetCells(1, 3, QStringLiteral("three"));
       },
       {1, 3},
       [&] { Grid->Move(MGrids::MRow, 3, 2); },
       {{1, 1, QStringLiteral("area")}, {1, 2, QStringLiteral("area")}, {1, 3, QString()}}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    RenewGrid();
    KeepEditorOpen();
    Case.Prepare();
    GoTo(Case.EditorCell.X, Case.EditorCell.Y);
    ASSERT_TRUE(EditorShown());
    Case.Change();
    ExpectEditorOnCurrentCell();
    Grid->SetCol(3);
    ExpectCells(Case.Expected);
  }
}

// The editor's plain text is not the cell's text: showing and leaving it
// unchanged must not write its line breaks and spaces into the cell.
TEST_F(EditorFollowsCell, AnUnchangedEditorLeavesItsCellAsItWas) {
  const std::pair<const char*, QString> Texts[] = {
      {"CR LF and CR", QStringLiteral("a\r\nb\rc")},
      {"line and paragraph separators", QString::fromUtf16(u"a\u2028b\u2029c")},
      {"no-break space", QString::fromUtf16(u"a\u00A0b")},
  };
  struct TWay {
    const char* Name;
    bool AlwaysShow;
    std::vector<Qt::Key> Keys;
  };
  const TWay Ways[] = {
      {"kept open, the current cell moves", true, {}},
      {"F2, then Escape", false, {Qt::Key_F2, Qt::Key_Escape}},
      {"F2, then Down", false, {Qt::Key_F2, Qt::Key_Down}},
      {"F2, then Enter", false, {Qt::Key_F2, Qt::Key_Return}},
  };
  for (const TWay& Way : Ways) {
    for (const auto& [Name, Text] : Texts) {
      SCOPED_TRACE(Way.Name);
      SCOPED_TRACE(Name);
      RenewGrid();
      if (Way.AlwaysShow) KeepEditorOpen();
      Grid->SetCells(1, 1, Text);
      for (const Qt::Key Key : Way.Keys) Press(Key);
      Grid->SetCol(3);
      EXPECT_EQ(Grid->Cells(1, 1), Text);
    }
  }
}

// The editor loads the new area last: a handler that raises while it loads
// reaches the caller of the merge, which is done and told of by then.
TEST_F(EditorFollowsCell, AMergeIsDoneAndToldOfWhenTheEditorsLoadRaises) {
  KeepEditorOpen();
  GoTo(2, 2);
  int Told = 0;
  QObject::connect(Grid, &MGrids::TMCustomGrid::mergedAreasChanged, [&] { ++Told; });
  Grid->OnGetEditText = [](Platform::TObject*, int, int, QString&) { throw std::runtime_error("no text"); };
  EXPECT_THROW(Grid->MergeCells(1, 1, 2, 2), std::runtime_error);
  EXPECT_EQ(Grid->MergedAreaAt(2, 2), MGrids::MakeGridRect(1, 1, 2, 2));
  EXPECT_EQ(Told, 1);
}

TEST_F(EditorFollowsCell, TheApplicationsWriteWinsOverTypedText) {
  KeepEditorOpen();
  Type(QStringLiteral("ab"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("ab")) << "typing is written keystroke by keystroke";
  Grid->SetCells(1, 1, QStringLiteral("code"));
  ExpectEditorOnCurrentCell();
  Grid->SetCol(3);
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("code"));
}

// Whatever changes the current cell's text or area, the open editor loads
// and covers it afresh.
TEST_F(EditorFollowsCell, EveryKindOfChangeReloadsAndReplacesTheEditor) {
  QUndoStack Stack;
  struct TCase {
    const char* Name;
    std::function<void()> Change;
  };
  const TCase Cases[] = {
      {"a write through the row view", [&] { Grid->Rows(1).Put(2, QStringLiteral("row view")); }},
      {"a merge around the editor's cell", [&] { Grid->MergeCells(1, 1, 2, 3); }},
      {"all areas cleared", [&] { Grid->ClearMergedCells(); }},
      {"undo of the area's text",
       [&] {
         Grid->RecordBlockChange(QStringLiteral("write"), MGrids::MakeGridRect(1, 1, 1, 1),
                                 [&] { Grid->SetCells(1, 1, QStringLiteral("recorded")); });
         Stack.undo();
       }},
      {"redo of the area's text",
       [&] {
         Grid->RecordBlockChange(QStringLiteral("write"), MGrids::MakeGridRect(1, 1, 1, 1),
                                 [&] { Grid->SetCells(1, 1, QStringLiteral("recorded")); });
         Stack.undo();
         Stack.redo();
       }},
      {"a paste over the area's first cell only",
       [&] {
         MGrids::TCellBlock Block = Grid->CellBlockOf(MGrids::MakeGridRect(4, 4, 4, 4));
         Grid->PasteCellBlock(Block, {1, 1});
       }},
      {"a row move", [&] { Grid->Move(MGrids::MRow, 1, 4); }},
      {"a column move", [&] { Grid->Move(MGrids::MCol, 3, 1); }},
      {"a load from a stream",
       [&] {
         Grid->SetCells(1, 1, QStringLiteral("saved"));
         QBuffer Saved;
         Saved.open(QIODevice::ReadWrite);
         Grid->SaveToStream(Saved);
         Grid->SetCells(1, 1, QStringLiteral("changed"));
         Saved.seek(0);
         Grid->LoadFromStream(Saved);
       }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    RenewGrid();
    Grid->SetUndoStack(&Stack);
    Grid->MergeCells(1, 1, 2, 2);
    Grid->SetCells(1, 1, QStringLiteral("area"));
    Grid->SetCells(2, 3, QStringLiteral("below"));
    Grid->SetCells(4, 4, QStringLiteral("pasted"));
    Grid->SetCells(3, 2, QStringLiteral("beside"));
    KeepEditorOpen();
    GoTo(2, 2);
    Case.Change();
    ExpectEditorOnCurrentCell();
    const std::vector<QString> Before = [&] {
      std::vector<QString> Texts;
      for (int Row = 0; Row < Grid->RowCount(); ++Row)
        for (int Col = 0; Col < Grid->ColCount(); ++Col) Texts.push_back(Grid->Cells(Col, Row));
      return Texts;
    }();
    Grid->SetCol(Grid->Col() == 3 ? 4 : 3);
    std::vector<QString> After;
    for (int Row = 0; Row < Grid->RowCount(); ++Row)
      for (int Col = 0; Col < Grid->ColCount(); ++Col) After.push_back(Grid->Cells(Col, Row));
    EXPECT_EQ(After, Before) << "leaving the editor changed a cell";
    Grid->SetUndoStack(nullptr);
    Stack.clear();
  }
}

}  // namespace
