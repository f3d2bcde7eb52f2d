// The Qt signals that fire beside the grid's events: once for each change,
// never for a change that was refused or changed nothing.

#include "MGrids.h"
#include "Printers.h"
#include "ShownWindow.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

namespace MGridsTest {
namespace {

// Reaches the cell button's click, which otherwise only the editor's button
// calls.
class SignalGrid : public MGrids::TMStringGrid {
 public:
  using TMStringGrid::CellButtonClicked;
  using TMStringGrid::TMStringGrid;
};

// A shown 20 x 20 string grid with one heading row and column, the current
// cell at (1, 1) and the area (3, 3)-(4, 5) merged.
class QtSignalsTest : public testing::Test, protected TShownWindow<SignalGrid> {
 protected:
  // The 300 x 200 window leaves later columns outside the view, which is why SetCol(4) in
  // CarryTheNewPlaces has to scroll.
  QtSignalsTest() : TShownWindow({300, 200}) {}

  // The setup steps that can fail use ASSERT, which gtest allows only in void functions such as
  // SetUp, so they sit here and not in the constructor.
  void SetUp() override {
    Grid->SetColCount(20);
    Grid->SetRowCount(20);
    // MergeCells returns 0 on success. The merged area (3, 3)-(4, 5) is what "area split", "areas
    // cleared" and the write at (4, 5) in CarryTheNewPlaces depend on.
    ASSERT_EQ(Grid->MergeCells(3, 3, 4, 5), 0);
    ASSERT_TRUE(Show());
  }
};

// One case: the signal to spy on, in SIGNAL() string form; the action run on the shown grid; and
// how many emissions the spy must count after it. Name labels the case and becomes its test name.
struct TSignalCase {
  const char* Name;
  const char* Signal;
  std::function<void(SignalGrid&)> Action;
  int Expected;
};

// Prints only the label, so gtest shows the case name instead of dumping the bytes of the
// std::function.
void PrintTo(const TSignalCase& C, std::ostream* Out) { *Out << C.Name; }

const TSignalCase SignalCases[] = {
    {"current cell moves", SIGNAL(currentCellChanged(int, int)), [](SignalGrid& G) { G.SetCol(2); }, 1},
    {"current cell stays", SIGNAL(currentCellChanged(int, int)), [](SignalGrid& G) { G.SetCol(1); }, 0},
    {"selection refused", SIGNAL(currentCellChanged(int, int)),
     [](SignalGrid& G) {
       // The handler refuses every cell, so SetCol(2) leaves the current cell at (1, 1) and no
       // signal fires.
       G.OnSelectCell = [](Platform::TObject*, int, int, bool& CanSelect) { CanSelect = false; };
       G.SetCol(2);
     },
     0},
    {"current column moved with its column", SIGNAL(currentCellChanged(int, int)),
     [](SignalGrid& G) { G.Move(MGrids::MCol, 1, 6); }, 1},
    {"current row untouched by a row move", SIGNAL(currentCellChanged(int, int)),
     [](SignalGrid& G) { G.Move(MGrids::MRow, 6, 8); }, 0},
    {"current cell pulled back by fewer columns", SIGNAL(currentCellChanged(int, int)),
     [](SignalGrid& G) {
       // Two emissions: one for the move to column 9, and one when cutting the count to 6 leaves
       // column 9 outside the grid and the current cell is pulled back.
       G.SetCol(9);
       G.SetColCount(6);
     },
     2},
    {"current cell reset by a fixed count", SIGNAL(currentCellChanged(int, int)),
     [](SignalGrid& G) { G.SetFixedRows(2); }, 1},
    {"selection follows the current cell", SIGNAL(selectionChanged()), [](SignalGrid& G) { G.SetRow(2); }, 1},
    {"selection set", SIGNAL(selectionChanged()),
     [](SignalGrid& G) {
       // The current cell is (1, 1), so the selection is (1, 1)-(1, 1) and this range differs from
       // it.
       G.SetSelection({1, 1, 2, 2});
     },
     1},
    {"selection set to itself", SIGNAL(selectionChanged()),
     [](SignalGrid& G) {
       // This range is already the selection, so the call changes nothing and must not emit.
       G.SetSelection({1, 1, 1, 1});
     },
     0},
    {"top row moves", SIGNAL(topLeftChanged(int, int)), [](SignalGrid& G) { G.SetTopRow(4); }, 1},
    {"top row stays", SIGNAL(topLeftChanged(int, int)), [](SignalGrid& G) { G.SetTopRow(1); }, 0},
    {"cell written", SIGNAL(cellTextChanged(int, int)), [](SignalGrid& G) { G.SetCells(2, 2, "x"); }, 1},
    {"object written", SIGNAL(cellTextChanged(int, int)), [](SignalGrid& G) { G.SetObjects(2, 2, nullptr); },
     0},
    {"cells merged", SIGNAL(mergedAreasChanged()), [](SignalGrid& G) { G.MergeCells(3, 3, 6, 6); }, 1},
    {"invalid block not merged", SIGNAL(mergedAreasChanged()),
     [](SignalGrid& G) { G.MergeCells(3, 3, 99, 6); }, 0},
    {"area split", SIGNAL(mergedAreasChanged()), [](SignalGrid& G) { G.SplitCells(4, 4); }, 1},
    {"nothing to split", SIGNAL(mergedAreasChanged()), [](SignalGrid& G) { G.SplitCells(8, 8); }, 0},
    {"areas cleared", SIGNAL(mergedAreasChanged()), [](SignalGrid& G) { G.ClearMergedCells(); }, 1},
    {"nothing to clear", SIGNAL(mergedAreasChanged()),
     [](SignalGrid& G) {
       // The first clear removes the area merged in SetUp and emits once. The second finds no
       // area, so the count stays at 1.
       G.ClearMergedCells();
       G.ClearMergedCells();
     },
     1},
    {"column moved", SIGNAL(columnMoved(int, int)), [](SignalGrid& G) { G.Move(MGrids::MCol, 2, 5); }, 1},
    {"column onto itself", SIGNAL(columnMoved(int, int)), [](SignalGrid& G) { G.Move(MGrids::MCol, 2, 2); },
     0},
    {"column beyond the grid", SIGNAL(columnMoved(int, int)),
     [](SignalGrid& G) { EXPECT_THROW(G.Move(MGrids::MCol, 2, 99), MGrids::EInvalidGridOperation); }, 0},
    {"row moved", SIGNAL(rowMoved(int, int)), [](SignalGrid& G) { G.Move(MGrids::MRow, 6, 2); }, 1},
    {"cell button clicked", SIGNAL(cellButtonClicked(int, int)), [](SignalGrid& G) { G.CellButtonClicked(); },
     1},
};

class QtSignalCountTest : public QtSignalsTest, public testing::WithParamInterface<TSignalCase> {};

// The spy is created here, after SetUp, so it counts only what the action emits and not what
// showing or merging did.
TEST_P(QtSignalCountTest, FiresOncePerChange) {
  const TSignalCase& C = GetParam();
  QSignalSpy Spy(Grid, C.Signal);
  // A signal string that names no signal of the grid makes the spy invalid. Without this check,
  // that case would count zero and wrongly pass every case that expects 0.
  ASSERT_TRUE(Spy.isValid());
  C.Action(*Grid);
  EXPECT_EQ(Spy.count(), C.Expected);
}

// Test names may hold only letters, digits and '_', so every other character of the label becomes
// '_': "current cell moves" becomes current_cell_moves.
INSTANTIATE_TEST_SUITE_P(Changes, QtSignalCountTest, testing::ValuesIn(SignalCases),
                         [](const testing::TestParamInfo<TSignalCase>& Info) {
                           std::string Name = Info.param.Name;
                           for (char& Ch : Name)
                             if (!std::isalnum(static_cast<unsigned char>(Ch))) Ch = '_';
                           return Name;
                         });

// Each spy records the arguments of every emission. takeFirst reads the first emission and
// takeLast the last.
TEST_F(QtSignalsTest, CarryTheNewPlaces) {
  QSignalSpy Current(Grid, &MGrids::TMCustomGrid::currentCellChanged);
  QSignalSpy TopLeft(Grid, &MGrids::TMCustomGrid::topLeftChanged);
  QSignalSpy Text(Grid, &MGrids::TMStringGrid::cellTextChanged);
  QSignalSpy Moved(Grid, &MGrids::TMCustomGrid::rowMoved);
  Grid->SetCol(4);  // scrolls column 4 into view
  Grid->SetLeftCol(3);
  Grid->SetCells(4, 5, "area");  // written to the area's top-left cell
  Grid->Move(MGrids::MRow, 7, 2);
  // Arguments come as column, then row: SetCol(4) leaves row 1 and moves to column 4.
  EXPECT_EQ(Current.takeFirst(), (QList<QVariant>{4, 1}));
  // SetCol(4) may itself scroll and emit, so the last emission is checked: left column 3, top row
  // 1.
  EXPECT_EQ(TopLeft.takeLast(), (QList<QVariant>{3, 1}));
  // Writing to (4, 5), inside the area, reports the area's top-left cell (3, 3).
  EXPECT_EQ(Text.takeFirst(), (QList<QVariant>{3, 3}));
  EXPECT_EQ(Moved.takeFirst(), (QList<QVariant>{7, 2}));
}

}  // namespace
}  // namespace MGridsTest
