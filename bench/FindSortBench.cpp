// Find and sort against their floors, side by side in one run.
//
// Find: a 20 x 1,000,000 string grid, every cell holding a text, looked
// through for a whole-cell, case-sensitive text that only the last cell
// holds, against a plain loop comparing the same QStrings, kept in a
// vector, with ==.
//
// Sort: 100,000 rows of 4 columns with 10,000 two-row merged areas, sorted
// by a text key column, against std::stable_sort of the 100,000 key
// strings. Each sort starts from the same random order: the grid's is put
// back by undo, the floor's by a fresh copy, neither timed.
//
// "cold" is the first run, "warm" the median of the runs after it. Prints
// a table; progress goes to stderr.

#include "MGrids.h"

#include <QApplication>
#include <QUndoStack>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int FindCols = 20;
constexpr int FindRows = 1'000'000;
constexpr int SortCols = 4;
constexpr int SortRows = 100'000;
constexpr int SortAreas = 10'000;
constexpr int WarmRuns = 5;

// The grid filled through its row store, as a file load fills it, without
// a repaint bookkeeping entry per cell.
class TFilledGrid : public MGrids::TMStringGrid {
 public:
  using TMStringGrid::RowStore;
  using TMStringGrid::SetCurrentCell;
};

struct TTimes {
  double Cold = 0;
  double Warm = 0;
};

// Runs Prepare untimed, then Run timed, once cold and WarmRuns times warm.
TTimes Measure(const std::function<void()>& Prepare, const std::function<void()>& Run) {
  std::vector<double> Times;
  for (int I = 0; I <= WarmRuns; ++I) {
    Prepare();
    const auto Start = Clock::now();
    Run();
    Times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - Start).count());
  }
  std::sort(Times.begin() + 1, Times.end());
  return {Times.front(), Times[1 + WarmRuns / 2]};
}

// A thousand distinct texts, shared by the cells as a real sheet shares
// repeated values, so that the grid fits in memory twice over.
std::vector<QString> TextPool() {
  std::vector<QString> Pool;
  for (int I = 0; I < 1000; ++I) Pool.push_back(QStringLiteral("value %1").arg(I * 7919 % 100000));
  return Pool;
}

void PrintRow(const char* Case, const TTimes& T) {
  std::printf("%-52s %10.1f %10.1f\n", Case, T.Cold, T.Warm);
}

void PrintRatio(const char* Case, const TTimes& Measured, const TTimes& Floor, const char* Target) {
  std::printf("%-52s %10.2f %10.2f %8s\n", Case, Measured.Cold / Floor.Cold, Measured.Warm / Floor.Warm,
              Target);
}

void BenchFind() {
  std::fprintf(stderr, "find: filling %d x %d cells\n", FindCols, FindRows);
  const std::vector<QString> Pool = TextPool();
  const QString Needle = QStringLiteral("needle");
  TFilledGrid Grid;
  Grid.SetColCount(FindCols);
  Grid.SetRowCount(FindRows);
  Grid.SetFixedCols(0);
  Grid.SetFixedRows(0);
  std::vector<QString> Floor;
  Floor.reserve(std::size_t{FindCols} * FindRows);
  for (int Row = 0; Row < FindRows; ++Row) {
    MGrids::TStringSparseList& Store = Grid.RowStore(Row);
    for (int Col = 0; Col < FindCols; ++Col) {
      const bool Last = Row == FindRows - 1 && Col == FindCols - 1;
      const QString& Text =
          Last ? Needle : Pool[static_cast<std::size_t>(Row * FindCols + Col) % Pool.size()];
      Store.Put(Col, Text);
      Floor.push_back(Text);
    }
  }
  MGrids::TFindOptions Options;
  Options.WholeCell = true;
  Options.CaseSensitive = true;
  Options.WrapAround = false;

  std::fprintf(stderr, "find: running\n");
  std::size_t FloorFound = 0;
  const TTimes Loop = Measure([] {},
                              [&] {
                                FloorFound =
                                    std::find_if(Floor.begin(), Floor.end(),
                                                 [&](const QString& Text) { return Text == Needle; }) -
                                    Floor.begin();
                              });
  std::optional<MGrids::TGridCoord> Found;
  const TTimes Find =
      Measure([&] { Grid.SetCurrentCell(0, 0, true, false); }, [&] { Found = Grid.Find(Needle, Options); });
  if (!Found || *Found != MGrids::TGridCoord{FindCols - 1, FindRows - 1} || FloorFound != Floor.size() - 1)
    std::fprintf(stderr, "find: the text was not found where it is\n");

  PrintRow("find, 20 x 10^6 cells, text in the last cell", Find);
  PrintRow("  floor: loop comparing the same QStrings with ==", Loop);
  PrintRatio("  find / floor", Find, Loop, "<= 1.5");
}

void BenchSort() {
  std::fprintf(stderr, "sort: filling %d rows with %d areas\n", SortRows, SortAreas);
  TFilledGrid Grid;
  Grid.SetColCount(SortCols);
  Grid.SetRowCount(SortRows);
  Grid.SetFixedCols(0);
  Grid.SetFixedRows(0);
  std::mt19937 Random(31);
  std::vector<QString> Keys;
  for (int Row = 0; Row < SortRows; ++Row) {
    MGrids::TStringSparseList& Store = Grid.RowStore(Row);
    Keys.push_back(QStringLiteral("key %1").arg(std::uniform_int_distribution<int>(0, 999'999)(Random)));
    Store.Put(0, Keys.back());
    for (int Col = 1; Col < SortCols; ++Col) Store.Put(Col, QStringLiteral("%1:%2").arg(Col).arg(Row));
  }
  // Every tenth pair of rows merged beside the key column.
  const int Spacing = SortRows / SortAreas;
  for (int Area = 0; Area < SortAreas; ++Area) Grid.MergeCells(1, Area * Spacing, 2, Area * Spacing + 1);
  QUndoStack Stack;
  Grid.SetUndoStack(&Stack);
  MGrids::TSortOptions Options;
  Options.Keys = {{0, MGrids::TSortCompare::Text, false, true}};

  std::fprintf(stderr, "sort: running\n");
  std::vector<QString> Sorted;
  const TTimes Floor =
      Measure([&] { Sorted = Keys; }, [&] { std::stable_sort(Sorted.begin(), Sorted.end()); });
  const TTimes Sort = Measure(
      [&] {
        if (Stack.canUndo()) Stack.undo();
      },
      [&] { Grid.SortRows(Options); });
  // A group's second row keeps its own key: the top rows' keys are in order.
  std::vector<bool> SecondRow(SortRows, false);
  for (const MGrids::TGridRect& Area : Grid.MergedAreas())
    SecondRow[static_cast<std::size_t>(Area.Bottom)] = true;
  QString Previous;
  for (int Row = 0; Row < SortRows; ++Row) {
    if (SecondRow[static_cast<std::size_t>(Row)]) continue;
    if (Grid.Cells(0, Row) < Previous) {
      std::fprintf(stderr, "sort: row %d is out of order\n", Row);
      break;
    }
    Previous = Grid.Cells(0, Row);
  }

  PrintRow("sort 10^5 rows, 10^4 two-row areas, by a text key", Sort);
  PrintRow("  floor: std::stable_sort of the key strings", Floor);
  PrintRatio("  sort / floor", Sort, Floor, "<= 2");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  std::printf("%-52s %10s %10s %8s\n", "case (ms)", "cold", "warm", "target");
  BenchFind();
  BenchSort();
  return 0;
}
