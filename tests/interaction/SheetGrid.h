#pragma once
// A string grid set up as a spreadsheet (editing, range selection, the
// spreadsheet behaviour), shown as the active control of a window and driven
// by real pointer, key and wheel events. 12 columns and 20 rows of default
// size in a 520 x 260 view: columns 1 .. 7 and rows 1 .. 9 show whole, so a
// swapped axis shows.

#include "MouseGrid.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QWheelEvent>

namespace SheetTest {

using namespace MouseTest;
using namespace MGrids;

class SheetGrid : public MouseGrid {
 public:
  using MouseGrid::MouseGrid;
  using TMCustomGrid::EditorMode;
};

using ShownSheet = ShownMouseGridOf<SheetGrid>;

inline const TGridOptions SheetOptions = DefaultGridOptions + goEditing;

class Sheet : public testing::Test {
 protected:
  Sheet() : Shown(520, 260) {
    Grid.SetColCount(12);
    Grid.SetRowCount(20);
    Grid.SetOptions(SheetOptions);
    Grid.SetSpreadsheetBehaviour(true);
  }

  // A click: the button goes down and up on the cell.
  void Click(int ACol, int ARow, Qt::KeyboardModifiers Modifiers = {}) {
    Shown.Press(Shown.CenterOf(ACol, ARow), Modifiers);
    Shown.Release(Shown.CenterOf(ACol, ARow));
  }

  void Drag(TGridCoord From, TGridCoord To) {
    Shown.Press(Shown.CenterOf(From.X, From.Y));
    Shown.DragTo(Shown.CenterOf(To.X, To.Y));
    Shown.Release(Shown.CenterOf(To.X, To.Y));
  }

  void Key(Qt::Key AKey, Qt::KeyboardModifiers Modifiers = {}) { QTest::keyClick(&Grid, AKey, Modifiers); }

  // One wheel event over the middle of the view, as a wheel or a touchpad
  // sends it: the rotation in eighths of a degree and, for a touchpad, the
  // distance in pixels.
  void Wheel(int AngleY, Qt::KeyboardModifiers Modifiers = {}, int PixelsY = 0) {
    const QPointF Pos(Grid.ClientWidth() / 2, Grid.ClientHeight() / 2);
    QWheelEvent Event(Pos, Grid.viewport()->mapToGlobal(Pos), QPoint(0, PixelsY), QPoint(0, AngleY),
                      Qt::NoButton, Modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid.viewport(), &Event);
  }

  TGridCoord TopLeft() const { return {Grid.LeftCol(), Grid.TopRow()}; }

  ShownSheet Shown;
  SheetGrid& Grid = *Shown.Grid;
};

}  // namespace SheetTest
