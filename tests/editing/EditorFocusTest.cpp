// The focus moving between the grid, its editor and other controls: the
// editor hides and comes back, the selection repaints, the font follows, and
// the screen never keeps a stale cell under or after the editor.

#include "Artifacts.h"
#include "EditingGrid.h"
#include "OnScreen.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QPushButton>

namespace {

using namespace EditingTest;
using MGrids::goAlwaysShowEditor;
using Platform::TWindowOperation;

class EditorFocus : public EditingFixture {};

TEST_F(EditorFocus, LeavingHidesAndCommitsKeepingTheModeAndComingBackReloads) {
  Grid->SetCells(1, 1, QStringLiteral("abc"));
  Press(Qt::Key_F2);
  Type(QStringLiteral("d"));
  int Exits = 0;
  Grid->OnExit = [&](Platform::TObject*) { ++Exits; };
  Grid->StartRecording();
  Other->setFocus();
  Settle();
  Grid->StopRecording();
  EXPECT_EQ(Exits, 1);
  EXPECT_FALSE(EditorShown());
  EXPECT_TRUE(Grid->EditorMode());
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("abcd"));
  const TRect Cell = Grid->CellRect(1, 1);
  EXPECT_TRUE(std::any_of(Grid->RecordedOperations().begin(), Grid->RecordedOperations().end(),
                          [&](const TWindowOperation& Op) {
                            return Op.Kind == TWindowOperation::TKind::InvalidateRect &&
                                   Platform::IntersectRect(Op.Rect, Cell) == Cell;
                          }))
      << "the selection repaints in its unfocused look";

  Grid->SetCells(1, 1, QStringLiteral("changed meanwhile"));
  Grid->setFocus();
  Settle();
  ASSERT_TRUE(EditorShown());
  EXPECT_EQ(EditorText(), QStringLiteral("changed meanwhile"));
  EXPECT_EQ(QApplication::focusWidget(), Editor());
}

TEST_F(EditorFocus, FocusBetweenGridAndEditorNeitherHidesNorReloads) {
  Press(Qt::Key_F2);
  Type(QStringLiteral("x"));
  int Enters = 0, Exits = 0;
  Grid->OnEnter = [&](Platform::TObject*) { ++Enters; };
  Grid->OnExit = [&](Platform::TObject*) { ++Exits; };
  Grid->setFocus();
  Settle();
  EXPECT_TRUE(EditorShown());
  Editor()->setFocus();
  Settle();
  EXPECT_TRUE(EditorShown());
  EXPECT_EQ(EditorText(), QStringLiteral("x"));
  EXPECT_EQ(Enters, 0);
  EXPECT_EQ(Exits, 0);
}

TEST_F(EditorFocus, AnEditorThatAlwaysShowsStaysWhenTheFocusLeaves) {
  Grid->SetOptions(Grid->Options() + goAlwaysShowEditor);
  ASSERT_TRUE(EditorShown());
  Other->setFocus();
  Settle();
  EXPECT_TRUE(EditorShown());
  EXPECT_TRUE(Grid->EditorMode());
}

TEST_F(EditorFocus, TheEditorTakesTheGridsFont) {
  Press(Qt::Key_F2);
  QFont Big = Grid->font();
  Big.setPointSize(Big.pointSize() + 6);
  Grid->SetFont({Big, Platform::clRed});
  EXPECT_EQ(Editor()->font(), Big);
  EXPECT_EQ(Editor()->palette().color(QPalette::Text), Platform::ToQColor(Platform::clRed));
}

TEST_F(EditorFocus, RightToLeftPutsTheEditorOverTheMirroredCell) {
  Grid->setLayoutDirection(Qt::RightToLeft);
  Settle();
  Press(Qt::Key_F2);
  ASSERT_TRUE(EditorShown());
  const TRect Cell = Grid->CellRect(1, 1);
  EXPECT_EQ(EditorRect(), Cell);
  EXPECT_GT(Cell.Left, Grid->ClientWidth() / 2);
}

TEST_F(EditorFocus, FormattingRectangleLeavesTwoPixelsAtTheLeftTopAndRight) {
  Press(Qt::Key_F2);
  const QRect Text = Editor()->viewport()->geometry();
  const QSize Size = Editor()->size();
  EXPECT_EQ(Text, QRect(2, 2, Size.width() - 4, Size.height() - 2));
}

TEST_F(EditorFocus, MovingToAnEmptyRectangleHides) {
  Press(Qt::Key_F2);
  Editor()->Move(TRect{});
  EXPECT_FALSE(EditorShown());
}

// The screen shows the grid as a fresh paint would, apart from the editor:
// no cell keeps pixels painted before the editor opened, moved or closed.
TEST_F(EditorFocus, ScreenMatchesAFreshPaintWhileAndAfterEditing) {
  Grid->SetColCount(8);
  Grid->SetRowCount(12);
  Grid->MergeCells(2, 2, 3, 3);
  Grid->SetCells(2, 2, QStringLiteral("merged"));
  Grid->SetCells(1, 1, QStringLiteral("plain"));
  struct TStep {
    const char* Name;
    std::function<void()> Action;
  };
  const TStep Steps[] = {
      {"typed into a cell", [&] { Type(QStringLiteral("x")); }},
      {"moved down", [&] { Press(Qt::Key_Down); }},
      {"opened on the area",
       [&] {
         Grid->SetCol(3);
         Grid->SetRow(3);
         Press(Qt::Key_F2);
         Type(QStringLiteral("!"));
       }},
      {"scrolled under the editor", [&] { Grid->SetTopRow(2); }},
      {"closed", [&] { Press(Qt::Key_Return); }},
      {"focus elsewhere", [&] { Other->setFocus(); }},
  };
  int Index = 0;
  for (const TStep& Step : Steps) {
    SCOPED_TRACE(Step.Name);
    Step.Action();
    const QImage Screen = MGridsTest::OnScreen(*Grid);
    const QImage Fresh = MGridsTest::FreshPaint(*Grid);
    // The editor's caret blinks; its rectangle is compared by position.
    const QRect Ignored = EditorShown() ? Editor()->geometry() : QRect();
    const MGridsTest::TDifference D = MGridsTest::DifferenceOf(Screen, Fresh, Ignored);
    EXPECT_EQ(D.Pixels, 0) << "differences in (" << D.Box.x() << ", " << D.Box.y() << ", " << D.Box.width()
                           << " x " << D.Box.height() << ")";
    if (D.Pixels > 0) {
      MGridsTest::SaveScreenshot(Screen, QStringLiteral("editing-screen-%1").arg(Index));
      MGridsTest::SaveScreenshot(Fresh, QStringLiteral("editing-fresh-%1").arg(Index));
    }
    ++Index;
  }
}

TEST_F(EditorFocus, EditorOverAMergedAreaScreenshot) {
  Grid->MergeCells(1, 1, 2, 2);
  Grid->SetCells(1, 1, QStringLiteral("merged area\nsecond line"));
  Grid->SetCol(2);
  Grid->SetRow(2);
  Press(Qt::Key_F2);
  Type(QStringLiteral(" edited"));
  MGridsTest::SaveScreenshot(Window.grab().toImage(), QStringLiteral("editor-over-merged-area"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("merged area\nsecond line edited"));
}

// A dialog's default and cancel buttons get Enter and Escape that the grid
// does not use.
TEST(GridInADialog, EnterAndEscapeTheGridLeavesAloneReachTheDialog) {
  struct TCase {
    Qt::Key Key;
    QDialog::DialogCode Expected;
  };
  for (const TCase& Case :
       {TCase{Qt::Key_Return, QDialog::Accepted}, TCase{Qt::Key_Escape, QDialog::Rejected}}) {
    QDialog Dialog;
    auto* Grid = new EditGrid(&Dialog);
    Grid->setGeometry(0, 0, 300, 150);
    // With the editor always shown, Enter does not toggle it.
    Grid->SetOptions(Grid->Options() + goAlwaysShowEditor);
    auto* Ok = new QPushButton(QStringLiteral("OK"), &Dialog);
    Ok->setGeometry(0, 160, 80, 24);
    Ok->setDefault(true);
    QObject::connect(Ok, &QPushButton::clicked, &Dialog, &QDialog::accept);
    Dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    Grid->setFocus();
    QTest::keyClick(Grid, Case.Key);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Dialog.result(), Case.Expected);
  }
}

}  // namespace
