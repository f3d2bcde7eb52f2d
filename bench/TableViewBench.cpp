// The string grid against QTableView on the same work, in one process and
// one run, so that only the ratio grid/view matters, not the machine.
//
// Both show the same texts ("r<row>c<col>" for the data cells, numbers in
// the headers) in a 1600 x 900 widget with 64 x 24 cells, one fixed row and
// column (the view's headers), the same font, and the same 2 x 2 merged
// areas spread evenly over the data cells. The grid stores texts only for
// the cells the measured positions show; the view asks its model.
//
// Per case the two contenders run interleaved, 9 repetitions each; a
// repetition times a batch of operations and keeps the mean, and the table
// shows the median of the repetitions in microseconds. Besides repaints of
// a screen painted before (warm), each case paints screens never shown:
// one-row scrolls walking down into new rows and thumb jumps to new windows
// (cold). The first case also runs the loops a program runs on shown
// controls: 10,000 cell writes against setData (the model emitting
// dataChanged per write), batches of row writes inside BeginUpdate, and
// 1,000 merges against setSpan with the view's repaint served after each
// span; both sides get the event loop's turn after every 100 writes. With --large the
// cases with 100,000 areas run too. A worst case merges every data cell of
// a 1,000 x 1,000 grid into 2 x 2 areas. Last, the program runs itself once
// per contender and size to measure peak memory, each in its own process.
// Progress goes to stderr.

#include "BenchSupport.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QProcess>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Width = 1600;
constexpr int Height = 900;
constexpr int CellWidth = 64;
constexpr int CellHeight = 24;
constexpr int Repetitions = 9;
// Operations per repetition: one is too short for the clock to be fair.
constexpr int Batch = 10;
// A margin of cells beyond what 1600 x 900 shows, so the scrolled row and a
// partial column have their texts too.
constexpr int ShownCols = Width / CellWidth + 3;
constexpr int ShownRows = Height / CellHeight + 4;
// The loops a program runs on a shown control: cell writes, with the event
// loop's turn after every batch, and merges.
constexpr int Writes = 10'000;
constexpr int WritesPerBatch = 100;
constexpr int Merges = 1'000;
// Each repetition of a loop is long already.
constexpr int LoopRepetitions = 3;

using Clock = std::chrono::steady_clock;

QString DataText(int Row, int Col) { return QStringLiteral("r%1c%2").arg(Row).arg(Col); }

// Every cell answers its coordinates until it is written; only written
// cells are stored, and each write tells the view at once, as an editable
// model does.
class CoordModel : public QAbstractTableModel {
 public:
  CoordModel(int Rows, int Cols) : FRows(Rows), FCols(Cols) {}
  int rowCount(const QModelIndex& Parent = {}) const override { return Parent.isValid() ? 0 : FRows; }
  int columnCount(const QModelIndex& Parent = {}) const override { return Parent.isValid() ? 0 : FCols; }
  QVariant data(const QModelIndex& Index, int Role) const override {
    if (Role != Qt::DisplayRole || !Index.isValid()) return {};
    if (!FWritten.isEmpty()) {
      const auto Found = FWritten.constFind(KeyOf(Index));
      if (Found != FWritten.cend()) return *Found;
    }
    return DataText(Index.row(), Index.column());
  }
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override {
    if (Role != Qt::EditRole || !Index.isValid()) return false;
    FWritten.insert(KeyOf(Index), Value.toString());
    Q_EMIT dataChanged(Index, Index, {Qt::DisplayRole});
    return true;
  }

 private:
  static qint64 KeyOf(const QModelIndex& Index) { return (qint64(Index.row()) << 32) | Index.column(); }

  int FRows;
  int FCols;
  QHash<qint64, QString> FWritten;
};

using MGrids::TGridCoord;

// Every data cell in a 2 x 2 block, by the blocks' top-left grid cells: the
// most areas a grid can hold.
std::vector<TGridCoord> TileBlocks(int Rows, int Cols) {
  std::vector<TGridCoord> Corners;
  for (int Row = 0; Row + 1 < Rows; Row += 2)
    for (int Col = 0; Col + 1 < Cols; Col += 2) Corners.push_back({Col + 1, Row + 1});
  return Corners;
}

// The 2 x 2 block at grid cell Corner, which is the view's index one row and
// column up, as the view's headers stand for the fixed row and column.
void MergeInGrid(MGrids::TMStringGrid& Grid, TGridCoord Corner) {
  Grid.MergeCells(Corner.X, Corner.Y, Corner.X + 1, Corner.Y + 1);
}
void SpanInView(QTableView& View, TGridCoord Corner) { View.setSpan(Corner.Y - 1, Corner.X - 1, 2, 2); }

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

double MicrosSince(Clock::time_point Start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - Start).count();
}

// Counts the paints a viewport receives, so a measurement that paints
// nothing shows up in the table rather than as a fast time.
class PaintCounter : public QObject {
 public:
  int Paints = 0;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) ++Paints;
    return QObject::eventFilter(Watched, Event);
  }
};

struct Contenders {
  int Rows;  // data rows, without the fixed row
  int Cols;  // data columns, without the fixed column
  std::unique_ptr<MGrids::TMStringGrid> Grid;
  std::unique_ptr<CoordModel> Model;
  std::unique_ptr<QTableView> View;
  PaintCounter GridPaints;
  PaintCounter ViewPaints;

  void Show() {
    for (QWidget* Widget : Widgets()) {
      Widget->show();
      (void)QTest::qWaitForWindowExposed(Widget);
    }
    QApplication::processEvents();
  }

  // The grid's cell (Col + 1, Row + 1) is the view's index (Row, Col).
  void ShowAt(int Row, int Col) {
    if (Grid) {
      Grid->SetTopRow(Row + 1);
      Grid->SetLeftCol(Col + 1);
    }
    if (View) {
      View->verticalScrollBar()->setValue(Row);
      View->horizontalScrollBar()->setValue(Col);
    }
    QApplication::processEvents();
  }

  void Merge(TGridCoord Corner) {
    if (Grid) MergeInGrid(*Grid, Corner);
    if (View) SpanInView(*View, Corner);
  }

  std::vector<QWidget*> Widgets() const {
    std::vector<QWidget*> Shown;
    if (Grid) Shown.push_back(Grid.get());
    if (View) Shown.push_back(View.get());
    return Shown;
  }

  // Texts for the window of data cells at (Row, Col) and the headers above
  // and beside it, as the view's headers number their sections from 1.
  void StoreTexts(int Row, int Col, int Count = ShownRows) {
    if (!Grid) return;
    for (int R = Row; R < std::min(Rows, Row + Count); ++R) {
      Grid->SetCells(0, R + 1, QString::number(R + 1));
      for (int C = Col; C < std::min(Cols, Col + ShownCols); ++C)
        Grid->SetCells(C + 1, R + 1, DataText(R, C));
    }
    for (int C = Col; C < std::min(Cols, Col + ShownCols); ++C)
      Grid->SetCells(C + 1, 0, QString::number(C + 1));
  }
};

enum class TSides { Both, GridOnly, ViewOnly };

std::unique_ptr<Contenders> Build(int Rows, int Cols, TSides Sides = TSides::Both) {
  auto Pair = std::make_unique<Contenders>();
  Pair->Rows = Rows;
  Pair->Cols = Cols;
  const QFont Font = QApplication::font();

  if (Sides != TSides::ViewOnly) {
    Pair->Grid = std::make_unique<MGrids::TMStringGrid>();
    MGrids::TMStringGrid& Grid = *Pair->Grid;
    Grid.setFont(Font);
    Grid.SetDefaultColWidth(CellWidth);
    Grid.SetDefaultRowHeight(CellHeight);
    Grid.SetColCount(Cols + 1);
    Grid.SetRowCount(Rows + 1);
    Grid.SetFixedCols(1);
    Grid.SetFixedRows(1);
    Grid.resize(Width, Height);
    Grid.viewport()->installEventFilter(&Pair->GridPaints);
  }

  if (Sides != TSides::GridOnly) {
    Pair->Model = std::make_unique<CoordModel>(Rows, Cols);
    Pair->View = std::make_unique<QTableView>();
    QTableView& View = *Pair->View;
    View.setFont(Font);
    View.setModel(Pair->Model.get());
    View.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    View.setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    View.horizontalHeader()->setMinimumSectionSize(4);
    View.verticalHeader()->setMinimumSectionSize(4);
    View.horizontalHeader()->setDefaultSectionSize(CellWidth);
    View.verticalHeader()->setDefaultSectionSize(CellHeight);
    // The headers stand in for the grid's fixed row and column: same size.
    View.horizontalHeader()->setFixedHeight(CellHeight);
    View.verticalHeader()->setFixedWidth(CellWidth);
    View.resize(Width, Height);
    View.viewport()->installEventFilter(&Pair->ViewPaints);
  }

  Pair->StoreTexts(0, 0);
  Pair->StoreTexts(Rows / 2, Cols / 2);
  return Pair;
}

// Paints whatever is pending in the view's window now, as the grid's Update
// does for its own: the view marks its dirty parts and leaves the paint to
// the window's next update request.
void FlushView(QTableView& View) { QCoreApplication::sendPostedEvents(View.window(), QEvent::UpdateRequest); }

struct Row {
  std::string Name;
  double Grid;
  double View;
  // Viewport paints per timed operation; negative when not counted.
  double GridPaints;
  double ViewPaints;
};
std::vector<Row> Table;

// Runs Grid and View alternately, which one goes first alternating too, so
// drift in the machine falls on both.
void Measure(const std::string& Name, Contenders& Pair, const std::function<void()>& Grid,
             const std::function<void()>& View, int Ops = Batch, int Reps = Repetitions) {
  std::vector<double> GridTimes;
  std::vector<double> ViewTimes;
  Pair.GridPaints.Paints = 0;
  Pair.ViewPaints.Paints = 0;
  // One untimed round each, so first-use costs (caches, glyphs) count for
  // neither.
  Grid();
  View();
  const int GridBefore = Pair.GridPaints.Paints;
  const int ViewBefore = Pair.ViewPaints.Paints;
  auto TimeOf = [Ops](const std::function<void()>& Op) {
    const Clock::time_point Start = Clock::now();
    for (int I = 0; I < Ops; ++I) Op();
    return MicrosSince(Start) / Ops;
  };
  for (int Rep = 0; Rep < Reps; ++Rep) {
    if (Rep % 2 == 0) {
      GridTimes.push_back(TimeOf(Grid));
      ViewTimes.push_back(TimeOf(View));
    } else {
      ViewTimes.push_back(TimeOf(View));
      GridTimes.push_back(TimeOf(Grid));
    }
  }
  const double Timed = double(Reps) * Ops;
  std::fprintf(stderr, "done: %s\n", Name.c_str());
  Table.push_back({Name, Median(GridTimes), Median(ViewTimes), (Pair.GridPaints.Paints - GridBefore) / Timed,
                   (Pair.ViewPaints.Paints - ViewBefore) / Timed});
}

// Top-left data cells of Count windows that no measurement showed before:
// down the grid a window at a time, then on to the next band of columns,
// starting one window in so the warm places stay apart.
std::vector<std::pair<int, int>> FreshWindows(int Rows, int Cols, int Count) {
  const int Down = std::max(1, (Rows - ShownRows) / ShownRows);
  std::vector<std::pair<int, int>> Windows;
  for (int K = 0; K < Count; ++K)
    Windows.push_back({(1 + K % Down) * ShownRows, std::min(Cols - ShownCols, (1 + K / Down) * ShownCols)});
  return Windows;
}

// A cell of the top-left window for write I, by grid coordinates; the view
// writes the index one row and column up.
TGridCoord WrittenCell(int I) { return {1 + I % 20, 1 + (I / 20) % 30}; }

void WriteInView(CoordModel& Model, TGridCoord Cell, const QString& Text) {
  Model.setData(Model.index(Cell.Y - 1, Cell.X - 1), Text, Qt::EditRole);
}

// The loops a program runs on shown controls, from the top-left window,
// which they leave without areas.
void RunLoops(const std::string& Case, Contenders& Pair) {
  MGrids::TMStringGrid& Grid = *Pair.Grid;
  QTableView& View = *Pair.View;
  CoordModel& Model = *Pair.Model;
  Pair.ShowAt(0, 0);

  int GridWrite = 0;
  int ViewWrite = 0;
  // The event loop's turn comes between batches, for both alike.
  auto AfterWrite = [](int& Count) {
    if (++Count % WritesPerBatch == 0) QApplication::processEvents();
  };
  Measure(
      Case + " 10,000 cell writes, per write", Pair,
      [&] {
        const TGridCoord Cell = WrittenCell(GridWrite);
        Grid.SetCells(Cell.X, Cell.Y, QString::number(GridWrite));
        AfterWrite(GridWrite);
      },
      [&] {
        WriteInView(Model, WrittenCell(ViewWrite), QString::number(ViewWrite));
        AfterWrite(ViewWrite);
      },
      Writes, LoopRepetitions);

  // A row's strings written between BeginUpdate and EndUpdate; the view
  // writes the same cells.
  int GridBatch = 0;
  int ViewBatch = 0;
  Measure(
      Case + " 100 row writes in BeginUpdate, per batch", Pair,
      [&] {
        const int Row = 1 + GridBatch++ % 30;
        MGrids::TMStringGridStrings& Strings = Grid.Rows(Row);
        Strings.BeginUpdate();
        for (int I = 0; I < WritesPerBatch; ++I)
          Strings.SetStrings(1 + I % 20, QString::number(I + GridBatch));
        Strings.EndUpdate();
        QApplication::processEvents();
      },
      [&] {
        const int Row = 1 + ViewBatch++ % 30;
        for (int I = 0; I < WritesPerBatch; ++I)
          WriteInView(Model, {1 + I % 20, Row}, QString::number(I + ViewBatch));
        QApplication::processEvents();
      },
      Writes / WritesPerBatch, LoopRepetitions);

  // Areas over the top-left 64 x 64 cells, a fifth of them on screen; the
  // view serves the repaint of each span before the next, as the grid shows
  // each merge.
  const std::vector<TGridCoord> Blocks = TileBlocks(64, 64);
  int GridMerge = 0;
  int ViewMerge = 0;
  Measure(
      Case + " 1,000 merges, shown, per merge", Pair,
      [&] { MergeInGrid(Grid, Blocks[GridMerge++ % Merges]); },
      [&] {
        SpanInView(View, Blocks[ViewMerge++ % Merges]);
        FlushView(View);
      },
      Merges, LoopRepetitions);
  Grid.ClearMergedCells();
  View.clearSpans();
  QApplication::processEvents();
}

// GridRows and GridCols count the fixed row and column too, as RowCount and
// ColCount do; the view has one data row and column fewer plus its headers.
// Blocks are given by their top-left grid cells.
void RunCase(const std::string& Case, int GridRows, int GridCols, const std::vector<TGridCoord>& Blocks,
             bool Loops = false) {
  const int Rows = GridRows - 1;
  const int Cols = GridCols - 1;
  std::unique_ptr<Contenders> Pair = Build(Rows, Cols);
  std::fprintf(stderr, "built: %d x %d\n", GridRows, GridCols);
  MGrids::TMStringGrid& Grid = *Pair->Grid;
  QTableView& View = *Pair->View;

  // On a shown grid every MergeCells repaints it whole, so registering all
  // areas is timed with the widgets hidden, and a short run of areas is
  // timed per area while they are shown.
  auto Register = [&](const std::string& Name, std::size_t Count, bool PerArea) {
    std::vector<double> GridTimes;
    std::vector<double> ViewTimes;
    for (int Rep = 0; Rep < Repetitions; ++Rep) {
      Grid.ClearMergedCells();
      View.clearSpans();
      QApplication::processEvents();
      auto RegisterGrid = [&] {
        const Clock::time_point Start = Clock::now();
        for (std::size_t I = 0; I < Count; ++I) MergeInGrid(Grid, Blocks[I]);
        GridTimes.push_back(MicrosSince(Start) / (PerArea ? Count : 1));
      };
      auto RegisterView = [&] {
        const Clock::time_point Start = Clock::now();
        for (std::size_t I = 0; I < Count; ++I) SpanInView(View, Blocks[I]);
        // The view defers its repaint; the grid's is inside MergeCells.
        FlushView(View);
        ViewTimes.push_back(MicrosSince(Start) / (PerArea ? Count : 1));
      };
      if (Rep % 2 == 0) {
        RegisterGrid();
        RegisterView();
      } else {
        RegisterView();
        RegisterGrid();
      }
    }
    QApplication::processEvents();
    std::fprintf(stderr, "done: %s\n", Name.c_str());
    Table.push_back({Name, Median(GridTimes), Median(ViewTimes), -1, -1});
  };
  if (!Blocks.empty()) {
    Pair->Show();
    Register(Case + " register, shown, per area", std::min<std::size_t>(50, Blocks.size()), true);
    Grid.hide();
    View.hide();
    QApplication::processEvents();
    // Leaves every area registered for the paints below.
    Register(Case + " register all areas (hidden)", Blocks.size(), false);
  }
  Pair->Show();

  struct Place {
    const char* Name;
    int Row;
    int Col;
  };
  for (const Place& At : {Place{"top", 0, 0}, Place{"middle", Rows / 2, Cols / 2}}) {
    Pair->ShowAt(At.Row, At.Col);
    Measure(
        Case + " " + At.Name + " full repaint", *Pair,
        [&] {
          Grid.Invalidate();
          Grid.Update();
        },
        [&] {
          View.viewport()->update();
          View.horizontalHeader()->viewport()->update();
          View.verticalHeader()->viewport()->update();
          FlushView(View);
        });

    // One row down, then back up on the next call, so the position stays.
    int GridStep = 1;
    int ViewStep = 1;
    Measure(
        Case + " " + At.Name + " one-row scroll", *Pair,
        [&] {
          Grid.SetTopRow(Grid.TopRow() + GridStep);
          Grid.Update();
          GridStep = -GridStep;
        },
        [&] {
          QScrollBar* Bar = View.verticalScrollBar();
          Bar->setValue(Bar->value() + ViewStep);
          FlushView(View);
          ViewStep = -ViewStep;
        });
    Pair->ShowAt(At.Row, At.Col);
  }

  // One-row scrolls walking down into rows never shown, from a quarter down.
  const int WalkRows = (Repetitions + 1) * Batch;
  Grid.hide();
  Pair->StoreTexts(Rows / 4, 0, ShownRows + WalkRows);
  Pair->Show();
  Pair->ShowAt(Rows / 4, 0);
  Measure(
      Case + " one-row scrolls into new rows", *Pair,
      [&] {
        Grid.SetTopRow(Grid.TopRow() + 1);
        Grid.Update();
      },
      [&] {
        QScrollBar* Bar = View.verticalScrollBar();
        Bar->setValue(Bar->value() + 1);
        FlushView(View);
      });

  // Thumb jumps, each to a window whose texts nothing has painted yet.
  const std::vector<std::pair<int, int>> Windows = FreshWindows(Rows, Cols, WalkRows + 1);
  // Stored hidden: on a shown grid each write would be shown, which is
  // not what is measured here.
  Grid.hide();
  for (const auto& [Row, Col] : Windows) Pair->StoreTexts(Row, Col);
  Pair->Show();
  std::size_t GridJump = 0;
  std::size_t ViewJump = 0;
  Measure(
      Case + " cold full repaint (thumb jump)", *Pair,
      [&] {
        const auto [Row, Col] = Windows[GridJump++];
        Grid.SetTopRow(Row + 1);
        Grid.SetLeftCol(Col + 1);
        Grid.Update();
      },
      [&] {
        const auto [Row, Col] = Windows[ViewJump++];
        View.verticalScrollBar()->setValue(Row);
        View.horizontalScrollBar()->setValue(Col);
        FlushView(View);
      });

  if (Loops) RunLoops(Case, *Pair);
  Pair->Grid.reset();
  Pair->View.reset();
}

void PrintTable() {
  std::printf("\n%-44s %12s %12s %8s %6s %6s\n", "case (times in us, median of 9)", "grid", "view",
              "grid/view", "gpnt", "vpnt");
  for (const Row& R : Table) {
    std::printf("%-44s %12.1f %12.1f %8.3f", R.Name.c_str(), R.Grid, R.View, R.Grid / R.View);
    if (R.GridPaints >= 0)
      std::printf(" %6.3f %6.3f\n", R.GridPaints, R.ViewPaints);
    else
      std::printf(" %6s %6s\n", "-", "-");
  }
  std::printf("gpnt/vpnt: viewport paints per timed operation (grid/view); 0 means nothing was painted.\n");
  std::printf(
      "writes: the view's model emits dataChanged per write; both serve their pending events after"
      " every %d writes, as an event loop between batches would.\n",
      WritesPerBatch);
}

// Peak resident memory, in KB, of a process that built one contender (Side
// "grid" or "view") with 1,000,000 x 1,000 cells, the largest set of areas
// and the measured texts (Size "large"), or a 5 x 5 grid (Size "small"),
// and painted it at the top and in the middle.
long PeakMemoryOf(const std::string& Side, const std::string& Size) {
  const bool Large = Size == "large";
  const int Rows = Large ? 999'999 : 4;
  const int Cols = Large ? 999 : 4;
  std::unique_ptr<Contenders> Pair = Build(Rows, Cols, Side == "grid" ? TSides::GridOnly : TSides::ViewOnly);
  if (Large)
    for (const TGridCoord Corner : SpreadBlocks(100'000, Cols, Rows)) Pair->Merge(Corner);
  Pair->Show();
  for (const auto& [Row, Col] : {std::pair{0, 0}, std::pair{Rows / 2, Cols / 2}}) {
    Pair->ShowAt(Row, Col);
    if (Pair->Grid) {
      Pair->Grid->Invalidate();
      Pair->Grid->Update();
    }
    if (Pair->View) {
      Pair->View->viewport()->update();
      FlushView(*Pair->View);
    }
  }
  // The high-water mark of this process's own memory: getrusage would
  // report the parent's peak too, which a child inherits across exec.
  QFile Status(QStringLiteral("/proc/self/status"));
  if (!Status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& Line : Status.readAll().split('\n'))
    if (Line.startsWith("VmHWM:")) return Line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

// Runs this program again to measure one contender's peak memory in a
// process of its own; -1 when that run failed.
long PeakMemoryInChild(const char* Side, const char* Size) {
  QProcess Child;
  Child.start(QCoreApplication::applicationFilePath(), {"--memory", Side, Size});
  if (!Child.waitForFinished(600'000) || Child.exitCode() != 0) return -1;
  bool Ok = false;
  const long Kb = Child.readAllStandardOutput().trimmed().toLong(&Ok);
  return Ok ? Kb : -1;
}

void PrintMemory() {
  std::printf("\n%-44s %12s %12s %12s\n", "peak memory, MB, each in its own process", "large", "5 x 5",
              "difference");
  double Differences[2] = {};
  int Side = 0;
  for (const char* Name : {"grid", "view"}) {
    std::fprintf(stderr, "memory: %s\n", Name);
    const long Large = PeakMemoryInChild(Name, "large");
    const long Small = PeakMemoryInChild(Name, "small");
    Differences[Side] = (Large - Small) / 1024.0;
    std::printf("%-44s %12.2f %12.2f %12.2f\n", Name, Large / 1024.0, Small / 1024.0, Differences[Side++]);
  }
  std::printf(
      "large: 1,000,000 x 1,000 cells, 100,000 areas, the measured texts, painted at top and middle;"
      " grid/view of the differences: %.3f\n",
      Differences[0] / Differences[1]);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  const std::vector<std::string> Args(argv + 1, argv + argc);
  if (Args.size() == 3 && Args[0] == "--memory") {
    std::printf("%ld\n", PeakMemoryOf(Args[1], Args[2]));
    return 0;
  }
  // --only TEXT runs the cases whose name holds TEXT, to profile one of
  // them; the memory runs are left out then.
  const bool Large = std::find(Args.begin(), Args.end(), "--large") != Args.end();
  const auto OnlyAt = std::find(Args.begin(), Args.end(), "--only");
  const std::string Only = OnlyAt != Args.end() && OnlyAt + 1 != Args.end() ? *(OnlyAt + 1) : "";
  const auto Wanted = [&](const std::string& Case) { return Case.find(Only) != std::string::npos; };
  constexpr int Cols = 1000;
  std::vector<int> AreaCounts = {0, 10'000};
  if (Large) AreaCounts.push_back(100'000);
  for (const int Rows : {1'000, 1'000'000}) {
    for (const int Areas : AreaCounts) {
      const std::vector<TGridCoord> Blocks = SpreadBlocks(Areas, Cols - 1, Rows - 1);
      const std::string Case = "R=" + std::to_string(Rows) + " S=" + std::to_string(Areas);
      if (static_cast<int>(Blocks.size()) != Areas) {
        std::printf("%s: %d areas do not fit apart in this grid, case skipped\n", Case.c_str(), Areas);
        continue;
      }
      if (Wanted(Case)) RunCase(Case, Rows, Cols, Blocks, Rows == 1'000 && Areas == 0);
    }
  }
  // Every data cell merged: 1,000 x 1,000 data cells in 250,000 areas.
  const std::string EveryCell = "R=1001 every cell merged";
  if (Wanted(EveryCell)) RunCase(EveryCell, 1'001, 1'001, TileBlocks(1'000, 1'000));
  PrintTable();
  if (Only.empty()) PrintMemory();
  return 0;
}
