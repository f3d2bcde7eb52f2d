// The model grid against QTableView over the same model, in one process and
// one run, so that only the ratio grid/view matters, not the machine.
//
// The model has 1,000,000 rows of 20 columns and 100,000 spans of 2 x 2
// cells, one on every tenth row; the grid reads them from span(), the view is
// given the same spans through setSpan. Both show 1,600 x 900 pixels with one
// heading row and column. Printed, one line per case: the grid's and the
// view's median time in microseconds, their ratio and the goal:
//
//   set model         setting the model on a grid (nothing is done per row)
//   full repaint      a warm repaint of a screen in the middle of the table
//   one cell changed  dataChanged of one cell: the cells the grid repaints
//   sort via proxy    QSortFilterProxyModel::sort of all rows, shown after
//
// Progress goes to stderr.

#include <MGrids.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rows = 1'000'000;
constexpr int Cols = 20;
constexpr int SpanEvery = 10;
constexpr int Width = 1600;
constexpr int Height = 900;
constexpr int Repetitions = 7;

using Clock = std::chrono::steady_clock;

// Texts computed from the coordinates, a number in the first column to sort
// by, and a 2 x 2 span on every tenth row, walking across the columns.
class SpannedModel : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex& Parent = {}) const override { return Parent.isValid() ? 0 : Rows; }
  int columnCount(const QModelIndex& Parent = {}) const override { return Parent.isValid() ? 0 : Cols; }
  QVariant data(const QModelIndex& Index, int Role) const override {
    if (Role != Qt::DisplayRole) return {};
    if (Index.column() == 0) return SortKey(Index.row());
    return QStringLiteral("r%1c%2").arg(Index.row()).arg(Index.column());
  }
  QSize span(const QModelIndex& Index) const override {
    return SpanAnchor(Index.row()) == Index.column() ? QSize(2, 2) : QSize(1, 1);
  }
  // The column the span of Row starts in, -1 for none.
  static int SpanAnchor(int Row) { return Row % SpanEvery == 0 ? 1 + (Row / SpanEvery) % (Cols - 2) : -1; }
  static int SortKey(int Row) { return static_cast<int>((std::int64_t{Row} * 7919) % 1'000'003); }
  void Touch(int Row, int Col) { Q_EMIT dataChanged(index(Row, Col), index(Row, Col)); }
};

// The median over the repetitions of Run's time in microseconds.
double MedianMicroseconds(int Count, const std::function<void()>& Run) {
  std::vector<double> Times;
  for (int I = 0; I < Count; ++I) {
    const auto Start = Clock::now();
    Run();
    Times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - Start).count());
  }
  std::nth_element(Times.begin(), Times.begin() + Times.size() / 2, Times.end());
  return Times[Times.size() / 2];
}

void PrintRow(const char* Case, double Grid, double View, const char* Goal, bool Met) {
  std::printf("%-18s %14.1f %14.1f %8.3f   %-14s %s\n", Case, Grid, View, View > 0 ? Grid / View : 0.0, Goal,
              Met ? "met" : "MISSED");
  std::fflush(stdout);
}

void Show(QWidget& Widget) {
  Widget.resize(Width, Height);
  Widget.show();
  (void)QTest::qWaitForWindowExposed(&Widget);
  QApplication::processEvents();
}

MGrids::TMModelGrid* NewGrid() {
  auto* Grid = new MGrids::TMModelGrid;
  Grid->SetBorderStyle(Platform::bsNone);
  Grid->SetScrollBars(Platform::ssNone);
  return Grid;
}

QTableView* NewView(QAbstractItemModel* Model) {
  auto* View = new QTableView;
  View->setFrameShape(QFrame::NoFrame);
  View->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  View->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  View->verticalHeader()->setDefaultSectionSize(24);
  View->horizontalHeader()->setDefaultSectionSize(64);
  View->setModel(Model);
  return View;
}

void GiveSpans(QTableView& View) {
  for (int Row = 0; Row < Rows; Row += SpanEvery) View.setSpan(Row, SpannedModel::SpanAnchor(Row), 2, 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  SpannedModel Model;
  std::printf("model %d rows x %d columns, %d spans of 2 x 2\n", Rows, Cols, Rows / SpanEvery);
  std::printf("%-18s %14s %14s %8s   %-14s\n", "case", "grid (us)", "view (us)", "ratio", "goal");

  std::fprintf(stderr, "setting the model\n");
  {
    auto* Grid = NewGrid();
    const double GridSet = MedianMicroseconds(Repetitions, [&] {
      Grid->SetModel(nullptr);
      Grid->SetModel(&Model);
    });
    QTableView View;
    const double ViewSet = MedianMicroseconds(Repetitions, [&] {
      View.setModel(nullptr);
      View.setModel(&Model);
    });
    PrintRow("set model", GridSet, ViewSet, "grid <= 1 ms", GridSet <= 1000.0);
    delete Grid;
  }

  std::fprintf(stderr, "full repaints\n");
  auto* Grid = NewGrid();
  Grid->SetModel(&Model);
  Show(*Grid);
  Grid->SetTopRow(Rows / 2);
  Grid->viewport()->repaint();
  auto* View = NewView(&Model);
  std::fprintf(stderr, "  giving the view its spans\n");
  GiveSpans(*View);
  Show(*View);
  View->scrollTo(Model.index(Rows / 2, 0), QAbstractItemView::PositionAtTop);
  View->viewport()->repaint();
  const double GridPaint = MedianMicroseconds(Repetitions * 3, [&] { Grid->viewport()->repaint(); });
  const double ViewPaint = MedianMicroseconds(Repetitions * 3, [&] { View->viewport()->repaint(); });
  PrintRow("full repaint", GridPaint, ViewPaint, "<= 1/3", GridPaint * 3 <= ViewPaint);

  std::fprintf(stderr, "one cell changed\n");
  {
    int CellsDrawn = 0;
    Grid->OnDrawCell = [&](Platform::TObject*, int, int, const MGrids::TRect&, MGrids::TGridDrawState) {
      ++CellsDrawn;
    };
    const int Row = Rows / 2 + 5;
    Model.Touch(Row, 3);
    QApplication::processEvents();
    Grid->OnDrawCell = nullptr;
    std::printf("%-18s %14d %14s %8s   %-14s %s\n", "one cell changed", CellsDrawn, "cells drawn", "",
                "1 cell", CellsDrawn == 1 ? "met" : "MISSED");
  }

  std::fprintf(stderr, "sorting through proxies\n");
  {
    QSortFilterProxyModel GridProxy;
    GridProxy.setSourceModel(&Model);
    Grid->SetModel(&GridProxy);
    Grid->viewport()->repaint();
    QSortFilterProxyModel ViewProxy;
    ViewProxy.setSourceModel(&Model);
    View->setModel(&ViewProxy);
    GiveSpans(*View);
    View->viewport()->repaint();
    bool Descending = false;
    const auto SortAndShow = [&](QSortFilterProxyModel& Proxy, const std::function<void()>& Paint) {
      Descending = !Descending;
      Proxy.sort(0, Descending ? Qt::DescendingOrder : Qt::AscendingOrder);
      Paint();
    };
    const double GridSort =
        MedianMicroseconds(3, [&] { SortAndShow(GridProxy, [&] { Grid->viewport()->repaint(); }); });
    Descending = false;
    const double ViewSort =
        MedianMicroseconds(3, [&] { SortAndShow(ViewProxy, [&] { View->viewport()->repaint(); }); });
    PrintRow("sort via proxy", GridSort, ViewSort, "<= 1.2x", GridSort <= 1.2 * ViewSort);
    Grid->SetModel(nullptr);
    View->setModel(nullptr);
  }
  delete Grid;
  delete View;
  return 0;
}
