// Spreadsheet files: a generated workbook of 100,000 rows by 20 columns with
// 10,000 merged areas, opened into a string grid against the orcus library
// loading the same file into its own document model, and the grid saved as
// .xlsx against libxlsxwriter writing the same cells and areas directly; and
// the memory the opened grid takes beside the size of its texts. Prints a
// table of the figures with their ratios.

#include "BenchSupport.h"

#include "MGrids.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>

#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr int Cols = 20;
constexpr int Rows = 100'000;
constexpr int Areas = 10'000;

QTemporaryDir Folder;
std::unique_ptr<MGrids::TMStringGrid> Opened;
// The memory of the opened grid and of its texts' characters, in bytes.
double GridBytes = 0;
double TextBytes = 0;

QString Source() { return Folder.filePath(QStringLiteral("source.xlsx")); }

std::string CellText(int Col, int Row) {
  return "row " + std::to_string(Row) + " col " + std::to_string(Col);
}

const std::vector<MGrids::TGridCoord>& Corners() {
  static const std::vector<MGrids::TGridCoord> C = SpreadBlocks(Areas, Cols - 1, Rows - 1);
  return C;
}

// The cells and areas written straight with libxlsxwriter: the source file,
// and the floor the grid's save is measured against.
void WriteDirectly(const QString& Path) {
  lxw_workbook* Book = workbook_new(Path.toUtf8().constData());
  lxw_worksheet* Sheet = workbook_add_worksheet(Book, "Sheet1");
  std::set<std::pair<int, int>> Covered;
  for (const MGrids::TGridCoord& C : Corners()) {
    worksheet_merge_range(Sheet, C.Y, C.X, C.Y + 1, C.X + 1, CellText(C.X, C.Y).c_str(), nullptr);
    Covered.insert({C.Y, C.X});
    Covered.insert({C.Y, C.X + 1});
    Covered.insert({C.Y + 1, C.X});
    Covered.insert({C.Y + 1, C.X + 1});
  }
  for (int Row = 0; Row < Rows; ++Row)
    for (int Col = 0; Col < Cols; ++Col)
      if (!Covered.count({Row, Col}))
        worksheet_write_string(Sheet, Row, Col, CellText(Col, Row).c_str(), nullptr);
  workbook_close(Book);
}

void BM_GridOpen(benchmark::State& State) {
  for (auto _ : State) {
    State.PauseTiming();
    Opened.reset();
    const std::size_t Before = mallinfo2().uordblks;
    State.ResumeTiming();
    Opened = std::make_unique<MGrids::TMStringGrid>();
    Opened->LoadFromSpreadsheet(Source());
    State.PauseTiming();
    GridBytes = double(mallinfo2().uordblks - Before);
    State.ResumeTiming();
  }
  State.counters["areas"] = double(Opened->MergedAreas().size());
}

void BM_OrcusDocumentLoad(benchmark::State& State) {
  for (auto _ : State) {
    orcus::spreadsheet::document Document({1048576, 16384});
    orcus::spreadsheet::import_factory Factory(Document);
    orcus::orcus_xlsx Reader(&Factory);
    Reader.read_file(Source().toStdString());
    benchmark::DoNotOptimize(Document.get_sheet_count());
  }
}

void BM_GridSave(benchmark::State& State) {
  if (!Opened) {
    Opened = std::make_unique<MGrids::TMStringGrid>();
    Opened->LoadFromSpreadsheet(Source());
  }
  for (auto _ : State) Opened->SaveToSpreadsheet(Folder.filePath(QStringLiteral("grid.xlsx")));
}

void BM_WriterAlone(benchmark::State& State) {
  for (auto _ : State) WriteDirectly(Folder.filePath(QStringLiteral("writer.xlsx")));
}

BENCHMARK(BM_GridOpen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_OrcusDocumentLoad)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_GridSave)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_WriterAlone)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  WriteDirectly(Source());
  for (int Row = 0; Row < Rows; ++Row)
    for (int Col = 0; Col < Cols; ++Col) TextBytes += 2.0 * double(CellText(Col, Row).size());
  TTableReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  const auto Time = [&](const char* Name) {
    const auto Found = Reporter.Millis.find(Name);
    return Found == Reporter.Millis.end() ? 0.0 : Found->second;
  };
  const double Open = Time("BM_GridOpen/iterations:3/real_time");
  const double Load = Time("BM_OrcusDocumentLoad/iterations:3/real_time");
  const double Save = Time("BM_GridSave/iterations:3/real_time");
  const double Write = Time("BM_WriterAlone/iterations:3/real_time");
  std::printf("\n%-52s %10s %10s %8s %8s\n", "100,000 x 20 cells, 10,000 areas", "grid", "floor", "ratio",
              "target");
  if (Open > 0 && Load > 0)
    std::printf("%-52s %8.0f ms %8.0f ms %8.2f %8s\n", "open .xlsx (floor: orcus loading its own document)",
                Open, Load, Open / Load, "<= 1.5");
  if (Save > 0 && Write > 0)
    std::printf("%-52s %8.0f ms %8.0f ms %8.2f %8s\n", "save .xlsx (floor: libxlsxwriter writing the cells)",
                Save, Write, Save / Write, "<= 1.5");
  if (GridBytes > 0)
    std::printf("%-52s %7.0f MB %7.0f MB %8.2f %8s\n", "memory of the opened grid (floor: its texts)",
                GridBytes / 1e6, TextBytes / 1e6, GridBytes / TextBytes, "<= 2");
  Opened.reset();
  return 0;
}
