// An exception thrown by an application's event handler, of any type, stops
// at the control: the application's exception handler gets it with a
// message, and the grid goes on painting and navigating.

#include "InteractionGrid.h"

#include <gtest/gtest.h>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace InteractionTest;
using Platform::TObject;

// One kind of thrown object: Throw raises it, and Message must appear in every message the
// application's handler records for it.
struct TThrownKind {
  const char* Name;
  std::function<void()> Throw;
  // Part of the message the application's handler receives.
  std::string Message;
};

// A standard exception, the grid's own error type and an int that is no exception at all; for the
// int, the test only requires that each recorded message contains "int".
const TThrownKind Kinds[] = {
    {"std::exception", [] { throw std::runtime_error("standard failure"); }, "standard failure"},
    {"grid error", [] { throw MGrids::EInvalidGridOperation(QStringLiteral("grid failure")); },
     "grid failure"},
    {"int", [] { throw 7; }, "int"},
};

// A handler that throws, set on the grid, and what a person does that
// raises it.
struct THandlerCase {
  const char* Name;
  // Install receives the throwing function and puts it into one handler; the handler captures a
  // copy of it, so it still works after Install returns.
  std::function<void(InteractionGrid&, const std::function<void()>&)> Install;
  std::function<void(InteractionGrid&)> Provoke;
};

// The centre of a cell in the grid's cell coordinates, which ClickCell passes to the viewport.
QPoint CellCentre(InteractionGrid& Grid, int ACol, int ARow) {
  return Grid.CellRect(ACol, ARow).ToQRect().center();
}

// A single click: the one before it is longer ago than a double click.
void ClickCell(InteractionGrid& Grid) {
  // The delay of one double-click interval plus 50 ms stops repeated clicks on the same cell, one
  // per case, from joining into a double click.
  QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(Grid, 2, 2),
                    QApplication::doubleClickInterval() + 50);
}

// The lower arrow of the vertical bar, clicked with the mouse.
void ClickLineDown(InteractionGrid& Grid) {
  QScrollBar* Bar = Grid.verticalScrollBar();
  // Three pixels above the bar's bottom edge, halfway across, lands on the lower arrow; the line
  // scroll it causes changes the top row and raises OnTopLeftChanged.
  QTest::mouseClick(Bar, Qt::LeftButton, Qt::NoModifier, QPoint(Bar->width() / 2, Bar->height() - 3));
}

// Each handler is paired with an input that raises it; OnTopLeftChanged appears twice, reached
// once by the scroll bar and once by PageDown.
const THandlerCase Handlers[] = {
    {"OnDrawCell",
     [](InteractionGrid& G, const std::function<void()>& Throw) {
       // repaint() paints the viewport at once, so this handler throws during painting.
       G.OnDrawCell = [Throw](TObject*, int, int, Platform::TRect, MGrids::TGridDrawState) { Throw(); };
     },
     [](InteractionGrid& G) { G.viewport()->repaint(); }},
    {"OnSelectCell",
     [](InteractionGrid& G, const std::function<void()>& Throw) {
       // Down from row 1 selects another cell, which asks OnSelectCell.
       G.OnSelectCell = [Throw](TObject*, int, int, bool&) { Throw(); };
     },
     [](InteractionGrid& G) { QTest::keyClick(&G, Qt::Key_Down); }},
    {"OnClick",
     [](InteractionGrid& G, const std::function<void()>& Throw) {
       G.OnClick = [Throw](TObject*) { Throw(); };
     },
     ClickCell},
    {"OnKeyDown",
     [](InteractionGrid& G, const std::function<void()>& Throw) {
       G.OnKeyDown = [Throw](TObject*, Platform::Word&, Platform::TShiftState) { Throw(); };
     },
     [](InteractionGrid& G) { QTest::keyClick(&G, Qt::Key_Down); }},
    {"OnMouseDown",
     [](InteractionGrid& G, const std::function<void()>& Throw) {
       G.OnMouseDown = [Throw](TObject*, Platform::TMouseButton, Platform::TShiftState, int, int) {
         Throw();
       };
     },
     ClickCell},
    {"OnTopLeftChanged",
     [](InteractionGrid& G, const std::function<void()>& Throw) {
       G.OnTopLeftChanged = [Throw](TObject*) { Throw(); };
     },
     ClickLineDown},
    {"OnTopLeftChanged by key",
     [](InteractionGrid& G, const std::function<void()>& Throw) {
       G.OnTopLeftChanged = [Throw](TObject*) { Throw(); };
     },
     [](InteractionGrid& G) { QTest::keyClick(&G, Qt::Key_PageDown); }},
};

class HandlerExceptions : public testing::Test {
 protected:
  void SetUp() override {
    // Every exception that reaches the application's handler is kept as its message text; TearDown
    // removes the handler so it cannot outlive this fixture.
    Platform::SetApplicationExceptionHandler(
        [this](const std::exception& E) { Messages.push_back(E.what()); });
    Grid.SetColCount(GridLines);
    Grid.SetRowCount(GridLines);
    Grid.ShowWithSize(ViewWidth, ViewHeight);
    // The window must be active and the grid focused for the simulated keys to reach the grid.
    Grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Grid));
    Grid.setFocus();
  }
  void TearDown() override { Platform::SetApplicationExceptionHandler({}); }

  // Resets all six handlers the cases set, so no throwing handler carries over into the checks or
  // into the next case.
  void ClearHandlers() {
    Grid.OnDrawCell = {};
    Grid.OnSelectCell = {};
    Grid.OnClick = {};
    Grid.OnKeyDown = {};
    Grid.OnMouseDown = {};
    Grid.OnTopLeftChanged = {};
  }

  InteractionGrid Grid;
  std::vector<std::string> Messages;
};

TEST_F(HandlerExceptions, StopAtTheControlAndTheGridGoesOn) {
  // Seven handler cases times three kinds gives 21 runs, all in one shared grid.
  for (const THandlerCase& Handler : Handlers) {
    for (const TThrownKind& Kind : Kinds) {
      SCOPED_TRACE(std::string(Handler.Name) + " throwing " + Kind.Name);
      Messages.clear();
      // Each run starts from the same view and current cell (1, 1), so Down, PageDown and the line
      // scroll each have room to move.
      Grid.SetLeftCol(1);
      Grid.SetTopRow(1);
      Grid.SetCol(1);
      Grid.SetRow(1);
      Handler.Install(Grid, Kind.Throw);
      Handler.Provoke(Grid);
      // Delivers queued events, so a handler reached through them has run before the messages are
      // checked.
      QApplication::processEvents();
      // Clearing before the assertions means the painting and navigation checks below run without
      // the throwing handler.
      ClearHandlers();
      // A handler can run more than once, e.g. OnDrawCell for each cell, so every recorded message
      // is checked, not only the first.
      ASSERT_FALSE(Messages.empty());
      for (const std::string& Message : Messages)
        EXPECT_NE(Message.find(Kind.Message), std::string::npos) << Message;

      // Painting and navigating still work.
      int Drawn = 0;
      // A counting handler stands in for the throwing one; more than zero calls shows that
      // painting still reaches the cell handler.
      Grid.OnDrawCell = [&](TObject*, int, int, Platform::TRect, MGrids::TGridDrawState) { ++Drawn; };
      Grid.viewport()->repaint();
      EXPECT_GT(Drawn, 0);
      Grid.OnDrawCell = {};
      // The row is read just before the key, so the check holds whichever row the earlier case
      // left current.
      const int Row = Grid.Row();
      QTest::keyClick(&Grid, Qt::Key_Down);
      EXPECT_EQ(Grid.Row(), Row + 1);
    }
  }
}

}  // namespace
