// The focus moving between the grid, its editor and other controls: the
// editor hides and comes back, the selection repaints, the font follows, and
// the screen never keeps a stale cell under or after the editor.

#include "Artifacts.h"
#include "EditingGrid.h"
#include "OnScreen.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>

namespace {

using namespace EditingTest;
using MGrids::goAlwaysShowEditor;
using Platform::TWindowOperation;

// This suite only names EditingFixture's tests. Each test starts with an editable grid at cell (1,
// 1), the line edit Other beside it, and the Enters and Exits counters at zero.
class EditorFocus : public EditingFixture {};

TEST_F(EditorFocus, LeavingHidesAndCommitsKeepingTheModeAndComingBackReloads) {
  Grid->SetCells(1, 1, QStringLiteral("abc"));
  // F2 opens the editor with the caret at the end, so the typed "d" makes "abcd".
  Press(Qt::Key_F2);
  Type(QStringLiteral("d"));
  // Recording covers only the focus change, so any invalidation found was caused by leaving.
  Grid->StartRecording();
  Other->setFocus();
  Settle();
  Grid->StopRecording();
  EXPECT_EQ(Exits, 1);
  EXPECT_FALSE(EditorShown());
  EXPECT_TRUE(Grid->EditorMode());
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("abcd"));
  const TRect Cell = Grid->CellRect(1, 1);
  // IntersectRect(Op.Rect, Cell) == Cell holds only when the invalidated rectangle contains the
  // whole cell.
  EXPECT_TRUE(std::any_of(Grid->RecordedOperations().begin(), Grid->RecordedOperations().end(),
                          [&](const TWindowOperation& Op) {
                            return Op.Kind == TWindowOperation::TKind::InvalidateRect &&
                                   Platform::IntersectRect(Op.Rect, Cell) == Cell;
                          }))
      << "the selection repaints in its unfocused look";

  // This write happens while the editor is hidden. Coming back must show it, not the "abcd" the
  // editor held before.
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
  // The counters are reset after opening, so only the moves between grid and editor count below.
  Enters = Exits = 0;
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
  // Setting goAlwaysShowEditor is enough to show the editor; no key is pressed first.
  ASSERT_TRUE(EditorShown());
  Other->setFocus();
  Settle();
  EXPECT_TRUE(EditorShown());
  EXPECT_TRUE(Grid->EditorMode());
}

TEST_F(EditorFocus, ScrollingLeavesAHiddenEditorHidden) {
  Grid->SetRowCount(30);
  Grid->SetRow(5);
  Press(Qt::Key_F2);
  Type(QStringLiteral("x"));
  Other->setFocus();
  Settle();
  ASSERT_FALSE(EditorShown());
  // Scrolling by two rows moves row 5 on screen while the editor stays hidden. On return the
  // editor must follow the cell to its new place.
  Grid->SetTopRow(2);
  EXPECT_FALSE(EditorShown());
  Grid->setFocus();
  Settle();
  ASSERT_TRUE(EditorShown());
  EXPECT_EQ(EditorRect(), Grid->CellRect(1, 5)) << "back over its cell where the view now shows it";
}

// Another window coming up (a message box, another program) is no leaving:
// the editor keeps its text and selection and the grid fires no exit.
TEST_F(EditorFocus, AnotherWindowLeavesTheEditorAsItWas) {
  Press(Qt::Key_F2);
  Type(QStringLiteral("abc"));
  // Elsewhere is a separate top-level window, so focus leaves the grid's window entirely without
  // touching Other.
  QWidget Elsewhere;
  Elsewhere.show();
  Elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Elsewhere));
  EXPECT_EQ(Exits, 0);
  EXPECT_TRUE(EditorShown());
  Elsewhere.hide();
  Window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), Editor());
  // The selection (3, 3) is the caret after "abc", kept from before the other window. Typing "d"
  // then appends rather than replacing the text.
  EXPECT_EQ(EditorSelection(), std::make_pair(3, 3));
  Type(QStringLiteral("d"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("abcd"));
  EXPECT_EQ(Enters, 0);
}

// With the editor always shown, clicking into it from another control
// enters the grid, and leaving it again leaves it once.
TEST_F(EditorFocus, EnteringAndLeavingThroughAnAlwaysShownEditorPairUp) {
  Grid->SetOptions(Grid->Options() + goAlwaysShowEditor);
  Other->setFocus();
  Settle();
  // The counters are reset after focus went to Other, so only the click into the editor and the
  // later leave are counted.
  Enters = Exits = 0;
  ASSERT_TRUE(EditorShown());
  Grid->StartRecording();
  QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  Settle();
  Grid->StopRecording();
  EXPECT_EQ(QApplication::focusWidget(), Editor());
  EXPECT_EQ(Enters, 1);
  EXPECT_FALSE(Grid->RecordedOperations().empty()) << "the selection repaints in its focused look";
  Other->setFocus();
  Settle();
  EXPECT_EQ(Exits, 1);
}

TEST_F(EditorFocus, TheEditorTakesTheGridsFont) {
  Press(Qt::Key_F2);
  QFont Big = Grid->font();
  // F2 came first so the editor exists. SetFont takes a font and a colour together, and the editor
  // must follow both: the point size and the palette's text colour.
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
  // Mirrored, column 1 lies in the right half of the client area instead of near its left edge.
  EXPECT_GT(Cell.Left, Grid->ClientWidth() / 2);
}

TEST_F(EditorFocus, FormattingRectangleLeavesTwoPixelsAtTheLeftTopAndRight) {
  Press(Qt::Key_F2);
  const QRect Text = Editor()->viewport()->geometry();
  const QSize Size = Editor()->size();
  // The viewport is inset by 2 at the left, top and right and by 0 at the bottom, so the width
  // loses 4 and the height 2.
  EXPECT_EQ(Text, QRect(2, 2, Size.width() - 4, Size.height() - 2));
}

// A click on the grid's current cell opens the editor there; a second click,
// on the editor, counts as a double click only when it comes quickly.
TEST_F(EditorFocus, AQuickClickOnTheEditorTheGridOpenedIsADoubleClick) {
  int DblClicks = 0;
  Grid->OnDblClick = [&](Platform::TObject*) { ++DblClicks; };
  const QPoint Cell = Grid->CellRect(1, 1).ToQRect().center();
  // The events carry chosen timestamps, so the double click is decided by the gap between presses,
  // not by wall-clock time. For an interval of 400 ms, gaps of 100 and 450 expect 1 and 0 double
  // clicks.
  auto Send = [](QWidget* Target, QEvent::Type Type, QPoint Pos, quint64 Time) {
    QMouseEvent Event(Type, Pos, Target->mapToGlobal(Pos), Qt::LeftButton,
                      Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    Event.setTimestamp(Time);
    QApplication::sendEvent(Target, &Event);
  };
  const quint64 Interval = QApplication::doubleClickInterval();
  quint64 Time = 100000;
  for (const quint64 Gap : {Interval / 4, Interval + 50}) {
    SCOPED_TRACE(Gap);
    // Closing first makes the press on the current cell open the editor afresh in every round.
    Grid->CloseEditor();
    DblClicks = 0;
    Send(Grid->viewport(), QEvent::MouseButtonPress, Cell, Time);
    Send(Grid->viewport(), QEvent::MouseButtonRelease, Cell, Time + 10);
    ASSERT_TRUE(EditorShown());
    Send(Editor()->viewport(), QEvent::MouseButtonPress, QPoint(4, 4), Time + Gap);
    Send(Editor()->viewport(), QEvent::MouseButtonRelease, QPoint(4, 4), Time + Gap + 10);
    EXPECT_EQ(DblClicks, Gap < Interval ? 1 : 0);
    // Moving the time ten intervals on keeps this round's last click from pairing with the next
    // round's first.
    Time += 10 * Interval;
  }
}

TEST_F(EditorFocus, MovingToAnEmptyRectangleHides) {
  Press(Qt::Key_F2);
  // A default TRect is empty. The editor hides instead of showing with no size.
  Editor()->Move(TRect{});
  EXPECT_FALSE(EditorShown());
}

// The screen shows the grid as a fresh paint would, apart from the editor:
// no cell keeps pixels painted before the editor opened, moved or closed.
TEST_F(EditorFocus, ScreenMatchesAFreshPaintWhileAndAfterEditing) {
  Grid->SetColCount(8);
  Grid->SetRowCount(12);
  // The merged area (2, 2)–(3, 3) lets the third step open the editor over an area and the fourth
  // scroll that area under it.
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
  // The steps run in order on one grid, each starting from the state the previous one left.
  for (const TStep& Step : Steps) {
    SCOPED_TRACE(Step.Name);
    Step.Action();
    const QImage Screen = MGridsTest::OnScreen(*Grid);
    const QImage Fresh = MGridsTest::FreshPaint(*Grid);
    // The editor's caret blinks; its rectangle is compared by position.
    const QRect Ignored = EditorShown() ? Editor()->geometry() : QRect();
    // The editor's rectangle is left out of the pixel comparison. D gives the count of differing
    // pixels and their bounding box.
    const MGridsTest::TDifference D = MGridsTest::DifferenceOf(Screen, Fresh, Ignored);
    EXPECT_EQ(D.Pixels, 0) << "differences in (" << D.Box.x() << ", " << D.Box.y() << ", " << D.Box.width()
                           << " x " << D.Box.height() << ")";
    // Screenshots are written only on a mismatch, numbered by step so each pair is kept.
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
  // F2 leaves the caret at the end of the area's text, so " edited" follows the second line.
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("merged area\nsecond line edited"));
}

// A dialog's default and cancel buttons get Enter and Escape that the grid
// does not use.
TEST(GridInADialog, EnterAndEscapeTheGridLeavesAloneReachTheDialog) {
  struct TCase {
    Qt::Key Key;
    QDialog::DialogCode Expected;
  };
  // Each case builds a new dialog, because accepting or rejecting one closes it.
  for (const TCase& Case :
       {TCase{Qt::Key_Return, QDialog::Accepted}, TCase{Qt::Key_Escape, QDialog::Rejected}}) {
    QDialog Dialog;
    auto* Grid = new EditGrid(&Dialog);
    Grid->setGeometry(0, 0, 300, 150);
    // With the editor always shown, Enter does not toggle it.
    Grid->SetOptions(Grid->Options() + goAlwaysShowEditor);
    auto* Ok = new QPushButton(QStringLiteral("OK"), &Dialog);
    Ok->setGeometry(0, 160, 80, 24);
    // The default button takes the Enter the grid does not use; QDialog itself rejects on Escape.
    Ok->setDefault(true);
    QObject::connect(Ok, &QPushButton::clicked, &Dialog, &QDialog::accept);
    Dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    Grid->setFocus();
    // The key goes to the grid. It reaches the dialog only if the grid leaves it unhandled.
    QTest::keyClick(Grid, Case.Key);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Dialog.result(), Case.Expected);
  }
}

}  // namespace
