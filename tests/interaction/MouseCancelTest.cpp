// Mouse actions that cannot finish: a cancel (the window deactivated, a
// popup opened, Escape pressed, the release lost) drops the action without
// applying it, and a handler failing during the release still ends it. Either
// way no indicator stays on screen and no timer runs on.

#include "MouseGrid.h"

#include <gtest/gtest.h>
#include <QMenu>
#include <QMouseEvent>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace MouseTest;
using namespace MGrids;

// An action in progress on the default grid with sizing and moving on.
struct TAction {
  // Press is where the button goes down and Pointer is where the drag goes and the late release
  // lands. State is the grid state the drag must have reached, so a case whose drag never started
  // fails instead of passing with nothing to cancel.
  const char* Name;
  QPoint Press;
  QPoint Pointer;
  TGridState State;
};

// The press and the drag both land on scrolled cells, so the drag grows a selection. The test
// records that selection before the cancel and expects the late release to leave it as it is.
const TAction Selecting{"Selecting", {100, 40}, {230, 90}, gsSelecting};
// Column 1's line from x = 129 to 100.
const TAction Sizing{"Sizing", {129, 10}, {100, 10}, gsColSizing};
// Column 2's heading over column 4.
const TAction Moving{"Moving", {160, 10}, {300, 60}, gsColMoving};

// Cancel runs while the button is still held and no release has been sent. The fixture's checks
// that follow apply to every trigger alike.
struct TTrigger {
  const char* Name;
  std::function<void(ShownMouseGrid&)> Cancel;
};

// keyClick sends Escape down and up to the grid while the grid still believes the left button is
// down.
const TTrigger Escape{"Escape", [](ShownMouseGrid& Shown) { QTest::keyClick(Shown.Grid, Qt::Key_Escape); }};

// A second top-level widget takes activation from the grid's window and is destroyed when the
// lambda returns. The EXPECT makes a failed activation visible, since the cancel would then go
// untested.
const TTrigger OtherWindow{"OtherWindow", [](ShownMouseGrid&) {
                             QWidget Other;
                             Other.show();
                             Other.activateWindow();
                             EXPECT_TRUE(QTest::qWaitForWindowActive(&Other));
                           }};

// A popup menu opens and is closed; the person comes back to the window.
const TTrigger Popup{"Popup", [](ShownMouseGrid& Shown) {
                       {
                         // The menu lives in an inner scope, so it is closed and destroyed before
                         // the grid's window is activated again.
                         QMenu Menu;
                         Menu.addAction(QStringLiteral("Item"));
                         Menu.popup(Shown.Client()->mapToGlobal(QPoint(50, 50)));
                         // The state is checked while the popup is open, so the action must end as
                         // the popup opens, not when focus comes back.
                         EXPECT_EQ(Shown.Grid->FGridState, gsNormal) << "as the popup opens";
                         Menu.close();
                       }
                       // Activating the window again shows that the action does not resume, and
                       // the later release and screen check run on an active window.
                       Shown.Window.activateWindow();
                       EXPECT_TRUE(QTest::qWaitForWindowActive(&Shown.Window));
                     }};

// The pointer moves with no button held: the release went elsewhere.
const TTrigger LostRelease{"LostRelease", [](ShownMouseGrid& Shown) {
                             // The move is sent straight to the client area with no buttons down,
                             // while the grid still holds a drag. That mismatch is how the grid
                             // learns the release went elsewhere.
                             const QPoint P(200, 100);
                             QMouseEvent Move(QEvent::MouseMove, P, Shown.Client()->mapToGlobal(P),
                                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                             QApplication::sendEvent(Shown.Client(), &Move);
                           }};

// CancelCases pairs each of the 3 actions with each of the 4 triggers, giving 12 cases.
struct TCancelCase {
  TAction Action;
  TTrigger Trigger;
};

// gtest prints the parameter with this in failure messages, in the same form as the test name, for
// example SizingByPopup.
void PrintTo(const TCancelCase& C, std::ostream* Out) { *Out << C.Action.Name << "By" << C.Trigger.Name; }

class MouseCancel : public testing::TestWithParam<TCancelCase> {
 protected:
  void SetUp() override {
    // The Sizing and Moving cases press on a heading line and a heading cell, and they need these
    // options to enter their states.
    Grid.SetOptions(Grid.Options() + TGridOptions{goColSizing, goColMoving});
    // Counts column moves, so the test can show that the late release moved nothing.
    Grid.OnColumnMoved = [this](Platform::TObject*, int, int) { ++ColumnMoves; };
  }

  // Shown is declared before Grid because Grid is bound to the grid inside Shown, and members are
  // initialised in declaration order.
  ShownMouseGrid Shown;
  MouseGrid& Grid = *Shown.Grid;
  int ColumnMoves = 0;
};

TEST_P(MouseCancel, DropsTheActionWithoutApplyingIt) {
  const TCancelCase& C = GetParam();
  Shown.Press(C.Action.Press);
  Shown.DragTo(C.Action.Pointer);
  ASSERT_EQ(Grid.FGridState, C.Action.State);
  // Taken after the drag, so for Selecting it already holds the dragged range, which the release
  // must not change.
  const TGridRect Selected = Grid.Selection();

  // After the cancel, the action state, the overlay lines, the timer and the mouse capture must
  // all be gone before any release arrives.
  C.Trigger.Cancel(Shown);
  EXPECT_EQ(Grid.FGridState, gsNormal);
  EXPECT_TRUE(Grid.OverlayLines().empty());
  EXPECT_FALSE(Grid.TimerOn());
  EXPECT_FALSE(Grid.MouseCapture());

  // The button still comes up some time later, and completes nothing.
  Shown.Release(C.Action.Pointer);
  // Column 1 keeps the default width of 64. Applying the resize from x = 129 to 100 would have
  // narrowed it.
  EXPECT_EQ(Grid.ColWidths(1), 64);
  EXPECT_EQ(ColumnMoves, 0);
  EXPECT_EQ(Grid.Selection(), Selected);
  // A stale inverted bar or sizing line left on screen would show up here as pixels that differ
  // from a fresh paint.
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

std::vector<TCancelCase> CancelCases() {
  std::vector<TCancelCase> Cases;
  for (const TAction& Action : {Selecting, Sizing, Moving})
    for (const TTrigger& Trigger : {Escape, OtherWindow, Popup, LostRelease})
      Cases.push_back({Action, Trigger});
  return Cases;
}

// Test names must be unique and contain only letters and digits, so the two names are joined with
// "By".
INSTANTIATE_TEST_SUITE_P(Triggers, MouseCancel, testing::ValuesIn(CancelCases()), [](const auto& Info) {
  return std::string(Info.param.Action.Name) + "By" + Info.param.Trigger.Name;
});

// A second press while a column move still waits for its release.
TEST(MouseCancelLostRelease, APressBeforeTheLastReleaseCameDropsTheEarlierAction) {
  ShownMouseGrid Shown;
  MouseGrid& Grid = *Shown.Grid;
  Grid.SetOptions(Grid.Options() + TGridOptions{goColSizing, goColMoving});
  int ColumnMoves = 0;
  Grid.OnColumnMoved = [&](Platform::TObject*, int, int) { ++ColumnMoves; };
  Shown.Press(Moving.Press);
  Shown.DragTo(Moving.Pointer);
  ASSERT_EQ(Grid.FGridState, gsColMoving);
  // The release of that press went elsewhere, and the next press begins a
  // resize on the spot.
  Shown.Press(Sizing.Press);
  // The new press starts a resize straight away, so it ends the move instead of being swallowed by
  // it.
  EXPECT_EQ(Grid.FGridState, gsColSizing);
  // The only overlay left is the dotted sizing line at column 1's edge. The move bar was taken off
  // when the move was dropped.
  EXPECT_EQ(Grid.OverlayLines(), std::vector{SizingLine(129, 0, 129, 125)});
  // The move had started the timer; the resize leaves it off.
  EXPECT_FALSE(Grid.TimerOn());
  Shown.Release(Sizing.Press);
  // The dropped move is never applied, not even when the later release comes.
  EXPECT_EQ(ColumnMoves, 0);
  EXPECT_TRUE(Grid.OverlayLines().empty());
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

// With no mouse action in progress, Escape cancels nothing and reaches OnKeyDown as usual.
TEST(MouseCancelKey, EscapeWithoutAButtonHeldIsAnOrdinaryKey) {
  ShownMouseGrid Shown;
  Shown.Grid->setFocus();
  int EscapeKeys = 0;
  Shown.Grid->OnKeyDown = [&](Platform::TObject*, Platform::Word& Key, Platform::TShiftState) {
    // Only Escape is counted, so other keys the grid may see do not affect the count.
    if (Key == Platform::VK_ESCAPE) ++EscapeKeys;
  };
  QTest::keyClick(Shown.Grid, Qt::Key_Escape);
  // One click gives exactly one key-down.
  EXPECT_EQ(EscapeKeys, 1);
}

// What fails while the button comes up.
struct TFailureCase {
  // Break installs a throwing handler after the drag has begun, so the press and the drag run
  // normally and the failure can only come from handling the release.
  const char* Name;
  TAction Action;
  std::function<void(MouseGrid&)> Break;
};

void PrintTo(const TFailureCase& C, std::ostream* Out) { *Out << C.Name; }

class ReleaseFailure : public testing::TestWithParam<TFailureCase> {
 protected:
  void SetUp() override {
    Grid.SetOptions(Grid.Options() + TGridOptions{goColSizing, goColMoving});
    // The handler records the message of whatever exception the grid hands to the application, and
    // the test expects the failure to arrive there.
    Platform::SetApplicationExceptionHandler([this](const std::exception& E) { Reported = E.what(); });
  }
  // The handler captures this, so it is cleared before the fixture is destroyed and cannot write
  // into a dead Reported in a later test.
  void TearDown() override { Platform::SetApplicationExceptionHandler({}); }

  ShownMouseGrid Shown;
  MouseGrid& Grid = *Shown.Grid;
  std::string Reported;
};

// Marked noreturn so the handler lambdas that call it need no return value.
[[noreturn]] void Fail() { throw std::runtime_error("handler failed"); }

TEST_P(ReleaseFailure, StillEndsTheActionAndReportsTheError) {
  const TFailureCase& C = GetParam();
  Shown.Press(C.Action.Press);
  Shown.DragTo(C.Action.Pointer);
  // Checked before Break runs, so a case that never entered its action stops here instead of
  // testing nothing.
  ASSERT_EQ(Grid.FGridState, C.Action.State);
  C.Break(Grid);
  Shown.Release(C.Action.Pointer);
  // The failure is reported with its own message, and the checks after it show the action ended
  // all the same.
  EXPECT_EQ(Reported, "handler failed");
  EXPECT_EQ(Grid.FGridState, gsNormal);
  EXPECT_TRUE(Grid.OverlayLines().empty());
  EXPECT_FALSE(Grid.TimerOn());
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

// Four cases cover three handlers: OnMouseMove during a selection, OnMouseUp during a move and a
// resize, and OnColumnMoved while the move is being applied.
INSTANTIATE_TEST_SUITE_P(
    Failures, ReleaseFailure,
    testing::Values(TFailureCase{"OnMouseMoveWhileSelecting", Selecting,
                                 [](MouseGrid& Grid) {
                                   Grid.OnMouseMove = [](Platform::TObject*, Platform::TShiftState, int,
                                                         int) { Fail(); };
                                 }},
                    TFailureCase{"OnMouseUpWhileMoving", Moving,
                                 [](MouseGrid& Grid) {
                                   Grid.OnMouseUp = [](Platform::TObject*, Platform::TMouseButton,
                                                       Platform::TShiftState, int, int) { Fail(); };
                                 }},
                    TFailureCase{"OnColumnMovedWhileMoving", Moving,
                                 [](MouseGrid& Grid) {
                                   Grid.OnColumnMoved = [](Platform::TObject*, int, int) { Fail(); };
                                 }},
                    TFailureCase{"OnMouseUpWhileSizing", Sizing,
                                 [](MouseGrid& Grid) {
                                   Grid.OnMouseUp = [](Platform::TObject*, Platform::TMouseButton,
                                                       Platform::TShiftState, int, int) { Fail(); };
                                 }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
