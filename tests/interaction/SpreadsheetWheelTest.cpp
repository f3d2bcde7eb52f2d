// The wheel of a spreadsheet scrolls the view by the desktop's wheel lines
// (three by default), sideways with Shift; fine-grained wheels and touchpads
// add up to whole notches; the current cell and the selection stay.

#include "SheetGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace SheetTest;

// One wheel scenario. Name becomes the gtest name. Pixels may be shorter than Angles (it is empty
// for plain notches), and events past its end send 0 pixels. TopLefts holds the expected first
// scrolled cell after each event, in order.
struct TWheelCase {
  const char* Name;
  Qt::KeyboardModifiers Modifiers;
  // Each event's rotation and, for a touchpad, its pixels.
  std::vector<int> Angles;
  std::vector<int> Pixels;
  // The first scrolled cell after each event.
  std::vector<TGridCoord> TopLefts;
};

class SheetWheel : public Sheet, public testing::WithParamInterface<TWheelCase> {};

// The selection (2,3)-(3,4) is dragged before any event, so the closing checks show that no wheel
// event moved the current cell or the selection. Recording starts only after the drag, so only
// scrolls caused by the wheel are counted.
TEST_P(SheetWheel, ScrollsTheViewAndLeavesTheCurrentCell) {
  // The expected top-lefts assume three lines a notch. For example, one notch of -120 moves the
  // first row from 1 to 4, and "DownToTheLastRow" stops at 11 instead of 13.
  ASSERT_EQ(QApplication::wheelScrollLines(), 3);
  const TWheelCase& Case = GetParam();
  Drag({2, 3}, {3, 4});
  std::vector<TGridCoord> TopLefts;
  int Moves = 0;
  Grid.StartRecording();
  for (std::size_t I = 0; I < Case.Angles.size(); ++I) {
    const TGridCoord Before = TopLeft();
    // A missing pixel entry is sent as 0, which is how the cases without touchpad data reach
    // Wheel.
    Wheel(Case.Angles[I], Case.Modifiers, I < Case.Pixels.size() ? Case.Pixels[I] : 0);
    TopLefts.push_back(TopLeft());
    // Moves counts only the events that changed the view. In "UpAtTheTop" it stays 0, and so must
    // the ScrollWindow count.
    if (TopLeft() != Before) ++Moves;
  }
  int Scrolls = 0;
  for (const TWindowOperation& Op : Grid.RecordedOperations())
    if (Op.Kind == TWindowOperation::TKind::ScrollWindow) ++Scrolls;
  Grid.StopRecording();
  EXPECT_EQ(TopLefts, Case.TopLefts);
  // Ties the window operations to real view changes both ways: a moving view must scroll pixels,
  // and a still view must not.
  EXPECT_EQ(Scrolls > 0, Moves > 0) << "the pixels move with the view, and only then";
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{2, 3}));
  EXPECT_EQ(Grid.Selection(), MakeGridRect(2, 3, 3, 4));
  EXPECT_TRUE(Shown.ShowsFreshPaint());
}

// A default-constructed flag set, meaning no key is held.
const Qt::KeyboardModifiers NoKeys;

INSTANTIATE_TEST_SUITE_P(
    Sheet, SheetWheel,
    testing::Values(TWheelCase{"DownANotch", NoKeys, {-120}, {}, {{1, 4}}},
                    TWheelCase{"DownAndBackUp", NoKeys, {-120, -120, 120}, {}, {{1, 4}, {1, 7}, {1, 4}}},
                    TWheelCase{"UpAtTheTop", NoKeys, {120}, {}, {{1, 1}}},
                    // Row 19 shows whole at the bottom once row 11 is the first.
                    TWheelCase{"DownToTheLastRow",
                               NoKeys,
                               {-120, -120, -120, -120, -120},
                               {},
                               {{1, 4}, {1, 7}, {1, 10}, {1, 11}, {1, 11}}},
                    TWheelCase{"ShiftScrollsSideways", Qt::ShiftModifier, {-120, 120}, {}, {{4, 1}, {1, 1}}},
                    TWheelCase{"ShiftToTheLastColumn", Qt::ShiftModifier, {-120, -120}, {}, {{4, 1}, {5, 1}}},
                    TWheelCase{"FineStepsAddUpToANotch",
                               NoKeys,
                               {-30, -30, -30, -30, 40, 40},
                               {-10, -10, -10, -10, 14, 14},
                               {{1, 1}, {1, 1}, {1, 1}, {1, 4}, {1, 4}, {1, 4}}},
                    TWheelCase{"TwoNotchesAtOnce", NoKeys, {-240}, {}, {{1, 7}}}),
    [](const testing::TestParamInfo<TWheelCase>& Info) { return std::string(Info.param.Name); });

// The old setting is restored before the checks, so a failing expectation cannot leave five lines
// in place for later tests. With five lines, one notch down moves the first row from 1 to 6, and
// the current cell stays at (1,1).
TEST_F(Sheet, TheWheelScrollsByTheLinesTheDesktopSets) {
  const int Saved = QApplication::wheelScrollLines();
  QApplication::setWheelScrollLines(5);
  Wheel(-120);
  QApplication::setWheelScrollLines(Saved);
  EXPECT_EQ(TopLeft(), (TGridCoord{1, 6}));
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{1, 1}));
}

// With spreadsheet behaviour off, one notch down moves the current cell from row 3 to row 4 and
// leaves the view at (1,1).
TEST_F(Sheet, WithTheBehaviourOffTheWheelStillMovesTheCurrentCell) {
  Grid.SetSpreadsheetBehaviour(false);
  Click(2, 3);
  Wheel(-120);
  EXPECT_EQ(Grid.FCurrent, (TGridCoord{2, 4}));
  EXPECT_EQ(TopLeft(), (TGridCoord{1, 1}));
}

}  // namespace
