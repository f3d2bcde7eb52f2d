// Printing: a 10,000-row by 12-column string grid with 1,000 merged areas
// exported to PDF, against the floor of drawing the same texts and lines
// straight onto a QPdfWriter with QPainter, page for page at the same scale;
// and the page layout of a grid of a million rows. Prints a table of the
// figures with the ratio to the floor.

#include "BenchSupport.h"

#include "MGrids.h"

#include <benchmark/benchmark.h>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// The printed grid is 12 columns by 10,000 rows. The floor treats row 0 as the heading row, so
// each page holds data rows starting from row 1.
constexpr int Cols = 12;
constexpr int Rows = 10'000;
constexpr int Areas = 1'000;
constexpr int LayoutRows = 1'000'000;

std::unique_ptr<MGrids::TMStringGrid> Grid;
std::unique_ptr<MGrids::TMStringGrid> TallGrid;
QTemporaryDir Folder;

// The grid is built once, on the first call, and shared by both PDF benchmarks so the floor draws
// the same texts. Filling its 120,000 cells happens before either timing loop starts.
MGrids::TMStringGrid& PrintedGrid() {
  if (Grid) return *Grid;
  Grid = std::make_unique<MGrids::TMStringGrid>();
  Grid->SetColCount(Cols);
  Grid->SetRowCount(Rows);
  for (int Row = 0; Row < Rows; ++Row)
    for (int Col = 0; Col < Cols; ++Col) Grid->SetCells(Col, Row, QStringLiteral("%1:%2").arg(Col).arg(Row));
  for (const MGrids::TGridCoord& C : SpreadBlocks(Areas, Cols - 1, Rows - 1))
    Grid->MergeCells(C.X, C.Y, C.X + 1, C.Y + 1);
  return *Grid;
}

void BM_GridToPdf(benchmark::State& State) {
  MGrids::TMStringGrid& G = PrintedGrid();
  int Pages = 0;
  for (auto _ : State) {
    MGrids::TGridPrinter Printer(G);
    // A failed export marks the run as an error but does not stop the loop.
    if (!Printer.ExportPdf(Folder.filePath(QStringLiteral("grid.pdf")))) State.SkipWithError("export failed");
    Pages = Printer.PageCount();
  }
  // Both counters come from the last iteration. The page count is what the last printer reported,
  // and the byte count is the size of the file that each iteration overwrites.
  State.counters["pages"] = Pages;
  State.counters["bytes"] =
      static_cast<double>(QFileInfo(Folder.filePath(QStringLiteral("grid.pdf"))).size());
}

// The same texts and grid lines, laid out as the grid's pages: rows of 25
// pixels, columns of 65, the heading row and column on every page, fonts
// sized as the grid's canvas sizes them.
void BM_FloorToPdf(benchmark::State& State) {
  MGrids::TMStringGrid& G = PrintedGrid();
  const MGrids::TPrintOptions Options;
  int Pages = 0;
  for (auto _ : State) {
    QPdfWriter Writer(Folder.filePath(QStringLiteral("floor.pdf")));
    Writer.setPageLayout(Options.PageLayout);
    QPainter Painter(&Writer);
    // The painter is scaled by writer dpi over grid dpi so that grid pixels land at the grid's
    // size. The font's point size is divided by the same ratio so text does not grow twice. For
    // example, at 96 and 1200 dpi the scale is 12.5, and a 9 pt font is set to 0.72 pt.
    const double GridDpi = G.logicalDpiY();
    const double Scale = Writer.logicalDpiY() / GridDpi;
    QFont Font = G.font();
    Font.setPointSizeF(Font.pointSizeF() * GridDpi / Writer.logicalDpiY());
    Painter.setFont(Font);
    // This is the page's paint height in grid pixels divided by the 25-pixel rows, less one row
    // for the heading. A 10-inch height at 96 dpi gives 960 / 25 = 38, so 37 data rows per page.
    const int RowsPerPage =
        static_cast<int>(Options.PageLayout.paintRect(QPageLayout::Inch).height() * GridDpi / 25) - 1;
    Pages = 0;
    // With 37 rows per page, the 9,999 data rows fill 271 pages.
    for (int First = 1; First < Rows; First += RowsPerPage, ++Pages) {
      // The writer starts with one page open, so a new page is added only before the second and
      // later pages.
      if (First > 1) Writer.newPage();
      // Saving and restoring keeps each page's scale from multiplying onto the last.
      Painter.save();
      Painter.scale(Scale, Scale);
      int Y = 0;
      // Row 0 is redrawn at the top of every page as its heading.
      for (int Row : {0}) {
        for (int Col = 0; Col < Cols; ++Col)
          Painter.drawText(QRect(Col * 65 + 2, Y + 2, 61, 22), Qt::AlignLeft | Qt::AlignTop,
                           G.Cells(Col, Row));
        Y += 25;
      }
      for (int Row = First; Row < std::min(Rows, First + RowsPerPage); ++Row, Y += 25) {
        for (int Col = 0; Col < Cols; ++Col)
          Painter.drawText(QRect(Col * 65 + 2, Y + 2, 61, 22), Qt::AlignLeft | Qt::AlignTop,
                           G.Cells(Col, Row));
        Painter.drawLine(0, Y + 24, Cols * 65, Y + 24);
      }
      // Each column line runs from the top of the page down to Y, which is the bottom of the
      // page's last row.
      for (int Col = 0; Col < Cols; ++Col) Painter.drawLine(Col * 65 + 64, 0, Col * 65 + 64, Y);
      Painter.restore();
    }
  }
  State.counters["pages"] = Pages;
  State.counters["bytes"] =
      static_cast<double>(QFileInfo(Folder.filePath(QStringLiteral("floor.pdf"))).size());
}

// This grid has no cell texts, because only the page layout is timed. The printer is built outside
// the loop, so each iteration times PageCount alone.
void BM_LayOutMillionRows(benchmark::State& State) {
  if (!TallGrid) {
    TallGrid = std::make_unique<MGrids::TMStringGrid>();
    TallGrid->SetColCount(Cols);
    TallGrid->SetRowCount(LayoutRows);
    for (const MGrids::TGridCoord& C : SpreadBlocks(Areas, Cols - 1, LayoutRows - 1))
      TallGrid->MergeCells(C.X, C.Y, C.X + 1, C.Y + 1);
  }
  MGrids::TGridPrinter Printer(*TallGrid);
  int Pages = 0;
  for (auto _ : State) benchmark::DoNotOptimize(Pages = Printer.PageCount());
  State.counters["pages"] = Pages;
}

BENCHMARK(BM_GridToPdf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_FloorToPdf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_LayOutMillionRows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TTableReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  // A name that is missing, for example because a filter skipped that benchmark, gives 0, and the
  // table row that needs it is not printed.
  const auto Time = [&](const char* Name) {
    const auto Found = Reporter.Millis.find(Name);
    return Found == Reporter.Millis.end() ? 0.0 : Found->second;
  };
  // These keys are the names the benchmark library builds from Iterations(3) and UseRealTime.
  const double Pdf = Time("BM_GridToPdf/iterations:3/real_time");
  const double Floor = Time("BM_FloorToPdf/iterations:3/real_time");
  std::printf("\n%-44s %10s %10s %8s %8s\n", "case", "grid ms", "floor ms", "ratio", "target");
  if (Pdf > 0 && Floor > 0)
    std::printf("%-44s %10.1f %10.1f %8.2f %8s\n", "10,000 x 12, 1,000 areas to PDF", Pdf, Floor, Pdf / Floor,
                "<= 1.5");
  if (const double Layout = Time("BM_LayOutMillionRows/real_time"); Layout > 0)
    std::printf("%-44s %10.1f %10s %8s %8s\n", "page layout of 1,000,000 rows", Layout, "", "", "<= 100 ms");
  // The grids are released here while App still exists, as widgets require.
  Grid.reset();
  TallGrid.reset();
  return 0;
}
