// Zooming the view: a zoomed grid draws the very pixels of a grid built at
// the scaled sizes and fonts; stored sizes, streams and printed pages stay
// unzoomed; sizing by mouse stores unzoomed sizes; the keys and the wheel
// of the spreadsheet behaviour; the range; the current cell keeps its
// place on screen; the editor takes the zoomed font.

#include "Artifacts.h"
#include "FitGrid.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <string>

namespace {

using namespace FitZoomTest;

// The same cells, areas and formats at sizes scaled by Scale: the grid that
// a zoom of Scale * 100 % must look exactly like.
void Fill(FitGrid& Grid, double Scale) {
  // Rounds to the nearest pixel: 40 becomes 20 at 0.5 and 120 at 3.0, and lround(0.5) gives 1.
  const auto Scaled = [Scale](int Size) { return static_cast<int>(std::lround(Size * Scale)); };
  QFont Font = GridFont();
  // The font is scaled with the sizes: 9 points become 18 at 2.0 and 4.5 at 0.5.
  Font.setPointSizeF(GridFont().pointSizeF() * Scale);
  Grid.setFont(Font);
  Grid.SetColCount(6);
  // The current cell is drawn as the window's activation has it: it goes
  // to a last row of no height, out of the comparison.
  Grid.SetRowCount(10);
  Grid.SetFixedCols(1);
  Grid.SetFixedRows(1);
  Grid.SetDefaultColWidth(Scaled(40));
  Grid.SetDefaultRowHeight(Scaled(20));
  // Row 9 gets no height, so the current cell placed on it by the next line draws nothing to
  // compare.
  Grid.SetRowHeights(9, 0);
  Grid.GoToCell(1, 9, true);
  // The line width never falls below one pixel, so at 50 % it stays 1.
  Grid.SetGridLineWidth(std::max(1, Scaled(1)));
  Grid.SetColWidths(2, Scaled(60));
  Grid.SetRowHeights(3, Scaled(30));
  // Column 4 is hidden at every scale, so both grids also skip a hidden line.
  Grid.SetColWidths(4, 0);
  // Every cell of rows 0..8 gets a text; row 9 stays empty.
  for (int C = 0; C < 6; ++C)
    for (int R = 0; R < 9; ++R) Grid.SetCells(C, R, QStringLiteral("%1:%2 text").arg(C).arg(R));
  // The area covers columns 1 to 3 across rows 4 and 5.
  Grid.MergeCells(1, 4, 3, 5);
  Grid.SetCells(1, 4, QStringLiteral("a merged area\nof two lines"));
  MGrids::TCellFormat Big;
  // The bold format's point size is scaled like the grid font.
  Big.PointSize = 12 * Scale;
  Big.Bold = true;
  Grid.SetCellFormat(2, 2, Big);
  MGrids::TCellFormat Wrapped;
  Wrapped.WrapText = true;
  // Cell (3, 3) wraps, so its line breaks depend on the scaled width of column 3.
  Grid.SetCellFormat(3, 3, Wrapped);
  Grid.SetCells(3, 3, QStringLiteral("wraps at its width"));
}

struct ZoomCase {
  int Percent;
  // The factor Fill scales the reference grid by; it must equal Percent / 100.
  double Scale;
};

void PrintTo(const ZoomCase& Case, std::ostream* Out) { *Out << Case.Percent << " %"; }

class ZoomPixels : public testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomPixels, AZoomedGridDrawsTheGridBuiltAtTheScaledSizes) {
  const ZoomCase& Case = GetParam();
  // Both windows start at 1 x 1 because Fill sets the counts; they share a window size, so the
  // shots can be compared.
  ShownFitGrid Zoomed(1, 1, {500, 400});
  ShownFitGrid Built(1, 1, {500, 400});
  // The first grid is built at 100 % and zoomed; the second is built at the scale and never
  // zoomed.
  Fill(*Zoomed.Grid, 1.0);
  Fill(*Built.Grid, Case.Scale);
  ASSERT_TRUE(Zoomed.Show());
  ASSERT_TRUE(Built.Show());
  // The zoom is set after the window is shown.
  Zoomed.Grid->SetZoom(Case.Percent);
  // The zoom keeps the current cell in its place, which may scroll.
  Built.Grid->SetLeftCol(Zoomed.Grid->LeftCol());
  Built.Grid->SetTopRow(Zoomed.Grid->TopRow());
  const QImage Expected = Built.Shot();
  const QImage Shown = Zoomed.Shot();
  // The viewports must match in size, or a pixel-by-pixel comparison would mean nothing.
  ASSERT_EQ(Shown.size(), Expected.size());
  int Differing = 0;
  for (int Y = 0; Y < Shown.height(); ++Y)
    for (int X = 0; X < Shown.width(); ++X) Differing += Shown.pixel(X, Y) != Expected.pixel(X, Y);
  EXPECT_EQ(Differing, 0);
  // Both pictures are saved only when they differ.
  if (Differing) {
    const QString Name = QStringLiteral("zoom-%1").arg(Case.Percent);
    MGridsTest::SaveScreenshot(Shown, Name + QStringLiteral("-zoomed"));
    MGridsTest::SaveScreenshot(Expected, Name + QStringLiteral("-built"));
  }
  // Something was drawn: the comparison is not one of two blank pictures.
  int Dark = 0;
  for (int Y = 0; Y < Shown.height(); ++Y)
    for (int X = 0; X < Shown.width(); ++X) Dark += qGray(Shown.pixel(X, Y)) < 128;
  EXPECT_GT(Dark, 100);
}

INSTANTIATE_TEST_SUITE_P(Zoom, ZoomPixels,
                         testing::Values(ZoomCase{200, 2.0}, ZoomCase{300, 3.0}, ZoomCase{50, 0.5},
                                         ZoomCase{400, 4.0}),
                         [](const testing::TestParamInfo<ZoomCase>& Info) {
                           // Names come out as Percent200, Percent50 and so on.
                           return "Percent" + std::to_string(Info.param.Percent);
                         });

// Writes the grid into an in-memory buffer and returns its bytes for comparison.
QByteArray Streamed(FitGrid& Grid) {
  QBuffer Buffer;
  Buffer.open(QIODevice::WriteOnly);
  Grid.SaveToStream(Buffer);
  return Buffer.data();
}

TEST(Zoom, StoredSizesAndSavedGridsStayUnzoomed) {
  ShownFitGrid Shown(1, 1);
  Fill(*Shown.Grid, 1.0);
  ASSERT_TRUE(Shown.Show());
  // The saved bytes at 100 % are the reference for every zoom below.
  const QByteArray Before = Streamed(*Shown.Grid);
  // The list holds both ends of the range and zooms that are not whole multiples.
  for (const int Percent : {25, 90, 175, 400}) {
    Shown.Grid->SetZoom(Percent);
    // Each stored value must be Fill's unzoomed one: 60, 30, 40, 1 and a 9-point font.
    EXPECT_EQ(Shown.Grid->ColWidths(2), 60) << Percent;
    EXPECT_EQ(Shown.Grid->RowHeights(3), 30) << Percent;
    EXPECT_EQ(Shown.Grid->DefaultColWidth(), 40) << Percent;
    EXPECT_EQ(Shown.Grid->GridLineWidth(), 1) << Percent;
    EXPECT_EQ(Shown.Grid->font().pointSizeF(), GridFont().pointSizeF()) << Percent;
    EXPECT_EQ(Streamed(*Shown.Grid), Before) << Percent;
  }
}

TEST(Zoom, PrintedPagesIgnoreTheViewsZoom) {
  ShownFitGrid Shown(1, 1);
  Fill(*Shown.Grid, 1.0);
  ASSERT_TRUE(Shown.Show());
  // Renders the first page into a white 600 x 800 image.
  const auto Page = [&] {
    MGrids::TGridPrinter Printer(*Shown.Grid);
    EXPECT_GE(Printer.PageCount(), 1);
    QImage Image(600, 800, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Printer.RenderPage(&Painter, 0);
    return Image;
  };
  const QImage AtFull = Page();
  Shown.Grid->SetZoom(250);
  // The page rendered at 250 % must match the one rendered at 100 %, pixel for pixel.
  EXPECT_EQ(Page(), AtFull);
  EXPECT_EQ(Shown.Grid->Zoom(), 250) << "printing leaves the zoom as it was";
}

TEST(Zoom, ADraggedSizeIsStoredUnzoomed) {
  ShownFitGrid Shown(4, 4);
  FitGrid& Grid = *Shown.Grid;
  Grid.SetOptions(Grid.Options() + MGrids::TGridOptions{MGrids::goColSizing});
  ASSERT_TRUE(Shown.ShowActive());
  Grid.SetZoom(200);
  // At 200 % the fixed column is 100 wide with a line of 2: column 1's
  // line lies at 202.
  QTest::mousePress(Grid.viewport(), Qt::LeftButton, {}, {202, 10});
  // A drag of 60 screen pixels at 200 % is 30 unzoomed, so the column grows from 50 to 80 stored
  // and is drawn 160 wide.
  QTest::mouseMove(Grid.viewport(), {262, 10});
  QTest::mouseRelease(Grid.viewport(), Qt::LeftButton, {}, {262, 10});
  EXPECT_EQ(Grid.ColWidths(1), 80);
  EXPECT_EQ(Grid.CellRect(1, 1).Width(), 160);
}

TEST(Zoom, TheRangeIsClampedAndTheSignalFiresOncePerChange) {
  ShownFitGrid Shown(4, 4);
  QSignalSpy Spy(Shown.Grid, &MGrids::TMCustomGrid::zoomChanged);
  // Pairs of asked and expected zoom: below 25 clamps to 25 and above 400 to 400. The 25 after 25
  // is no change and fires nothing, which leaves five signals in all.
  const std::pair<int, int> Cases[] = {{10, 25}, {25, 25}, {1000, 400}, {-5, 25}, {100, 100}, {137, 137}};
  int Signals = 0;
  // Last starts at 100, the zoom the test expects a new grid to have.
  int Last = 100;
  for (const auto& [Asked, Got] : Cases) {
    Shown.Grid->SetZoom(Asked);
    EXPECT_EQ(Shown.Grid->Zoom(), Got) << Asked;
    if (Got != Last) ++Signals;
    Last = Got;
    ASSERT_EQ(Spy.count(), Signals) << Asked;
    if (Spy.count() > 0) {
      // The signal must carry the new zoom.
      EXPECT_EQ(Spy.last().at(0).toInt(), Got);
    }
  }
}

struct ZoomKeyCase {
  std::string Name;
  bool Spreadsheet;
  // The zoom set before the action.
  int From;
  std::function<void(FitGrid&)> Act;
  int Expected;
};

void PrintTo(const ZoomKeyCase& Case, std::ostream* Out) { *Out << Case.Name; }

void CtrlWheel(FitGrid& Grid, int Angle) {
  // Sends a Ctrl wheel event to the centre of the viewport: 120 is one notch up, and -120 one
  // notch down.
  const QPointF Pos(Grid.ClientWidth() / 2, Grid.ClientHeight() / 2);
  QWheelEvent Event(Pos, Grid.viewport()->mapToGlobal(Pos), QPoint(), QPoint(0, Angle), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Grid.viewport(), &Event);
}

class ZoomKeys : public testing::TestWithParam<ZoomKeyCase> {};

TEST_P(ZoomKeys, StepTheZoomUnderTheSpreadsheetBehaviourOnly) {
  const ZoomKeyCase& Case = GetParam();
  ShownFitGrid Shown(6, 30);
  FitGrid& Grid = *Shown.Grid;
  Grid.SetSpreadsheetBehaviour(Case.Spreadsheet);
  // Editing is on, so a key that were not taken as a zoom could open an editor or type into the
  // cell.
  Grid.SetOptions(Grid.Options() + MGrids::TGridOptions{MGrids::goEditing});
  ASSERT_TRUE(Shown.ShowActive());
  Grid.SetZoom(Case.From);
  const MGrids::TGridCoord Current = Grid.FCurrent;
  Case.Act(Grid);
  EXPECT_EQ(Grid.Zoom(), Case.Expected);
  // Only under the spreadsheet behaviour does the key reach the zoom, so only then are the side
  // effects checked.
  if (Case.Spreadsheet) {
    EXPECT_EQ(Grid.FCurrent, Current) << "a zoom key moves no cell";
    EXPECT_FALSE(Grid.EditorMode()) << "a zoom key opens no editor";
    EXPECT_EQ(Grid.Cells(Current.X, Current.Y), QString()) << "a zoom key types nothing";
  }
}

// The cases pin the steps: 100 goes up to 110 and down to 90; 150 goes up to 175; 137 falls to
// 125, the next lower step. The range ends stay put, Ctrl+0 returns to 100, and the classic
// behaviour ignores all of these.
INSTANTIATE_TEST_SUITE_P(
    Zoom, ZoomKeys,
    testing::Values(
        ZoomKeyCase{"CtrlPlus", true, 100,
                    [](FitGrid& G) { QTest::keyClick(&G, Qt::Key_Plus, Qt::ControlModifier); }, 110},
        ZoomKeyCase{"CtrlEqualsOnTheMainKeyboard", true, 100,
                    [](FitGrid& G) { QTest::keyClick(&G, Qt::Key_Equal, Qt::ControlModifier); }, 110},
        ZoomKeyCase{
            "CtrlPlusOnTheKeypad", true, 150,
            [](FitGrid& G) { QTest::keyClick(&G, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier); },
            175},
        ZoomKeyCase{"CtrlMinus", true, 100,
                    [](FitGrid& G) { QTest::keyClick(&G, Qt::Key_Minus, Qt::ControlModifier); }, 90},
        ZoomKeyCase{"CtrlMinusBetweenSteps", true, 137,
                    [](FitGrid& G) { QTest::keyClick(&G, Qt::Key_Minus, Qt::ControlModifier); }, 125},
        ZoomKeyCase{"CtrlPlusAtTheTop", true, 400,
                    [](FitGrid& G) { QTest::keyClick(&G, Qt::Key_Plus, Qt::ControlModifier); }, 400},
        ZoomKeyCase{"CtrlMinusAtTheBottom", true, 25,
                    [](FitGrid& G) { QTest::keyClick(&G, Qt::Key_Minus, Qt::ControlModifier); }, 25},
        ZoomKeyCase{"CtrlZero", true, 250,
                    [](FitGrid& G) { QTest::keyClick(&G, Qt::Key_0, Qt::ControlModifier); }, 100},
        ZoomKeyCase{"CtrlWheelUp", true, 100, [](FitGrid& G) { CtrlWheel(G, 120); }, 110},
        ZoomKeyCase{"CtrlWheelDown", true, 100, [](FitGrid& G) { CtrlWheel(G, -120); }, 90},
        ZoomKeyCase{"ClassicCtrlPlus", false, 100,
                    [](FitGrid& G) { QTest::keyClick(&G, Qt::Key_Plus, Qt::ControlModifier); }, 100},
        ZoomKeyCase{"ClassicCtrlWheel", false, 100, [](FitGrid& G) { CtrlWheel(G, 120); }, 100}),
    [](const testing::TestParamInfo<ZoomKeyCase>& Info) { return Info.param.Name; });

TEST(Zoom, TheCurrentCellKeepsItsPlaceOnScreen) {
  ShownFitGrid Shown(40, 200, {600, 400});
  FitGrid& Grid = *Shown.Grid;
  ASSERT_TRUE(Shown.ShowActive());
  // Scrolling to column 5 and row 50 puts current cell (8, 58) away from the heading.
  Grid.SetLeftCol(5);
  Grid.SetTopRow(50);
  Grid.GoToCell(8, 58, true);
  const MGrids::TRect Before = Grid.CellRect(8, 58);
  ASSERT_FALSE(Before.IsEmpty());
  // Columns 51 wide at 100 % fall on whole columns of 102 at 200 %: there
  // and back, the cell comes back to the very place.
  Grid.SetZoom(200);
  EXPECT_EQ(Grid.CellRect(8, 58).Left, Before.Left);
  Grid.SetZoom(100);
  EXPECT_EQ(Grid.CellRect(8, 58).Left, Before.Left);
  // 33 % does not divide the sizes evenly, so whole-line scrolling has to round.
  for (const int Percent : {150, 200, 50, 33, 100}) {
    const MGrids::TRect Was = Grid.CellRect(8, 58);
    Grid.SetZoom(Percent);
    const MGrids::TRect Is = Grid.CellRect(8, 58);
    // Whole lines scroll: the cell lands within one line of where it was,
    // unless the grown heading lines leave no room before it.
    const int Line = Grid.Zoomed(1);
    const auto Near = [&](int Now, int Then, int Step, int Heading) {
      // If the cell was at or before the heading's edge, it must land just after the heading.
      // Otherwise it may move back by less than one step but never forward. At 200 % the step is
      // 102, so a cell at 400 may land anywhere from 299 to 400.
      if (Then <= Heading) return Now == Heading;
      return Now <= Then && Now > Then - Step;
    };
    EXPECT_PRED4(Near, Is.Left, Was.Left, Grid.Zoomed(50) + Line, Grid.Zoomed(50) + Line) << Percent;
    EXPECT_PRED4(Near, Is.Top, Was.Top, Grid.Zoomed(20) + Line, Grid.Zoomed(20) + Line) << Percent;
  }
}

TEST(Zoom, TheEditorShowsTheZoomedFontOverTheZoomedCell) {
  ShownFitGrid Shown(4, 4);
  FitGrid& Grid = *Shown.Grid;
  Grid.SetOptions(Grid.Options() + MGrids::TGridOptions{MGrids::goEditing});
  ASSERT_TRUE(Shown.ShowActive());
  Grid.SetCells(1, 1, QStringLiteral("edit me"));
  // The editor opens before the zoom, so the zoom has to update an editor that is already showing.
  Grid.SetEditorMode(true);
  ASSERT_TRUE(Grid.FInplaceEdit);
  Grid.SetZoom(200);
  // At 200 % the editor's 9-point font must become 18 points.
  EXPECT_EQ(Grid.FInplaceEdit->font().pointSizeF(), 2 * GridFont().pointSizeF());
  const MGrids::TRect Cell = Grid.CellRect(1, 1);
  // The editor must cover exactly the zoomed cell.
  EXPECT_EQ(Grid.FInplaceEdit->geometry().width(), Cell.Width());
  EXPECT_EQ(Grid.FInplaceEdit->geometry().height(), Cell.Height());
  Grid.SetZoom(100);
  EXPECT_EQ(Grid.FInplaceEdit->font().pointSizeF(), GridFont().pointSizeF());
}

TEST(Zoom, AScreenReaderHearsTheZoomedExtents) {
  ShownFitGrid Shown(5, 7);
  FitGrid& Grid = *Shown.Grid;
  // The area covers columns 1 to 3 across rows 2 and 3; the merge must report 0.
  ASSERT_EQ(Grid.MergeCells(1, 2, 3, 3), 0);
  ASSERT_TRUE(Shown.ShowActive());
  // Accessibility is turned on before the table interface is queried.
  QAccessible::setActive(true);
  QAccessibleInterface* Table = QAccessible::queryAccessibleInterface(&Grid);
  ASSERT_TRUE(Table && Table->tableInterface());
  Grid.SetZoom(200);
  // Pairs are (row, column), the order cellAt takes, while RangeRect takes the column first.
  for (const auto& [Row, Col] : {std::pair{1, 1}, std::pair{4, 2}, std::pair{5, 1}}) {
    const MGrids::TRect R = Grid.RangeRect(Col, Row, Col, Row);
    // The expected rect is the cell's zoomed viewport rect moved to global coordinates.
    const QRect Expected(Grid.viewport()->mapToGlobal(QPoint(R.Left, R.Top)), QSize(R.Width(), R.Height()));
    EXPECT_EQ(Table->tableInterface()->cellAt(Row, Col)->rect(), Expected) << Row << ", " << Col;
  }
  // The area is one cell, as wide as its zoomed columns and their lines
  // that show.
  const MGrids::TRect Area = Grid.RangeRect(1, 2, 3, 3);
  // Cell (row 3, column 2) lies inside the area, so it must report the whole area's width.
  EXPECT_EQ(Table->tableInterface()->cellAt(3, 2)->rect().width(), Area.Width());
  // Two zoomed columns and two lines come to 204. Unzoomed, three columns and their lines come to
  // only 152, so an unzoomed area cannot pass this check.
  EXPECT_GT(Area.Width(), 2 * 100 + 2 * 2);
}

}  // namespace
