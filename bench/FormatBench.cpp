// Cell formats: what a screen of formatted cells costs to repaint, against
// the same grid without formats and against QTableView showing the same
// formats through its model's font, foreground and background roles and a
// delegate drawing the same borders; how long formatting a million cells in
// one block call takes; and the memory a formatted cell adds.
//
// The screen is 1600 x 900 with 64 x 24 cells, one fixed row and column,
// every cell holding text; each data cell has one of 20 formats (bold,
// italic, text colours, fills, borders), neighbours different; a third grid
// has one format per row instead, as a report bands its lines. Repaints run
// interleaved, 9 repetitions of 10 paints each, and the table shows the
// medians in microseconds. Progress goes to stderr.

#include "BenchSupport.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using MGrids::TCellBorder;
using MGrids::TCellFormat;
using Clock = std::chrono::steady_clock;

constexpr int Width = 1600;
constexpr int Height = 900;
constexpr int CellWidth = 64;
constexpr int CellHeight = 24;
constexpr int DataCols = Width / CellWidth;
constexpr int DataRows = Height / CellHeight;
constexpr int Repetitions = 9;
constexpr int Batch = 10;
constexpr int FormatCount = 20;

QString DataText(int Row, int Col) { return QStringLiteral("r%1c%2").arg(Row).arg(Col); }

// Twenty formats that differ in font, colours and borders.
std::array<TCellFormat, FormatCount> MakeFormats() {
  const QColor Texts[] = {QColor(20, 20, 20), QColor(180, 0, 0), QColor(0, 70, 170), QColor(0, 120, 0),
                          QColor(120, 0, 120)};
  const QColor Fills[] = {QColor(255, 245, 200), QColor(220, 235, 250), QColor(225, 245, 220)};
  std::array<TCellFormat, FormatCount> Formats;
  for (int I = 0; I < FormatCount; ++I) {
    TCellFormat& F = Formats[static_cast<std::size_t>(I)];
    F.Bold = I % 2 == 0;
    F.Italic = I % 3 == 0;
    F.TextColor = Texts[I % 5];
    if (I % 4 != 3) F.FillColor = Fills[I % 3];
    if (I % 4 == 0) F.Borders[MGrids::ceBottom] = TCellBorder{MGrids::blsThin, Qt::black};
    if (I % 5 == 1) F.Borders[MGrids::ceRight] = TCellBorder{MGrids::blsMedium, QColor(0, 0, 160)};
  }
  return Formats;
}

const std::array<TCellFormat, FormatCount> Formats = MakeFormats();

// Neighbours across and down always differ.
const TCellFormat& FormatAt(int Row, int Col) {
  return Formats[static_cast<std::size_t>((Col * 7 + Row * 3) % FormatCount)];
}

QFont FontOf(const TCellFormat& F, const QFont& Base) { return F.FontOver(Base); }

// The model shows the formats through the view's roles.
class FormatModel : public QAbstractTableModel {
 public:
  explicit FormatModel(const QFont& Base) : FBase(Base) {}
  int rowCount(const QModelIndex& Parent = {}) const override { return Parent.isValid() ? 0 : DataRows + 4; }
  int columnCount(const QModelIndex& Parent = {}) const override {
    return Parent.isValid() ? 0 : DataCols + 4;
  }
  QVariant data(const QModelIndex& Index, int Role) const override {
    if (!Index.isValid()) return {};
    const TCellFormat& F = FormatAt(Index.row(), Index.column());
    switch (Role) {
      case Qt::DisplayRole:
        return DataText(Index.row(), Index.column());
      case Qt::FontRole:
        return FontOf(F, FBase);
      case Qt::ForegroundRole:
        return QBrush(*F.TextColor);
      case Qt::BackgroundRole:
        return F.FillColor ? QVariant(QBrush(*F.FillColor)) : QVariant();
      default:
        return {};
    }
  }

 private:
  QFont FBase;
};

// Draws the right and bottom borders of the cell's format over what the
// view draws, as the grid does: on the cell's last pixels, the medium one
// two pixels wide.
class BorderDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QStyledItemDelegate::paint(Painter, Option, Index);
    const TCellFormat& F = FormatAt(Index.row(), Index.column());
    const QRect R = Option.rect;
    if (const auto& Right = F.Borders[MGrids::ceRight]) {
      const int Across = Right->Style == MGrids::blsMedium ? 2 : 1;
      Painter->fillRect(QRect(R.right() + 1 - Across, R.top(), Across, R.height()), Right->Color);
    }
    if (const auto& Bottom = F.Borders[MGrids::ceBottom])
      Painter->fillRect(QRect(R.left(), R.bottom(), R.width(), 1), Bottom->Color);
  }
};

// How a grid's data cells are formatted: not at all, every neighbour
// different, or one format per row, as a report bands its lines.
enum class TLayout { Plain, Scattered, Banded };

std::unique_ptr<MGrids::TMStringGrid> MakeGrid(TLayout Layout) {
  auto Grid = std::make_unique<MGrids::TMStringGrid>();
  Grid->setFont(QApplication::font());
  Grid->SetDefaultColWidth(CellWidth);
  Grid->SetDefaultRowHeight(CellHeight);
  Grid->SetColCount(DataCols + 4);
  Grid->SetRowCount(DataRows + 4);
  for (int Row = 0; Row < DataRows + 4; ++Row)
    for (int Col = 0; Col < DataCols + 4; ++Col) {
      Grid->SetCells(Col, Row,
                     Row == 0 || Col == 0 ? QString::number(Row + Col) : DataText(Row - 1, Col - 1));
      if (Row == 0 || Col == 0 || Layout == TLayout::Plain) continue;
      Grid->SetCellFormat(Col, Row,
                          Layout == TLayout::Scattered
                              ? FormatAt(Row - 1, Col - 1)
                              : Formats[static_cast<std::size_t>(Row % FormatCount)]);
    }
  ShowWithClientSize(*Grid, Width, Height);
  return Grid;
}

std::unique_ptr<QTableView> MakeView(FormatModel& Model) {
  auto View = std::make_unique<QTableView>();
  View->setFont(QApplication::font());
  View->setModel(&Model);
  View->setItemDelegate(new BorderDelegate(View.get()));
  View->horizontalHeader()->setMinimumSectionSize(4);
  View->verticalHeader()->setMinimumSectionSize(4);
  View->horizontalHeader()->setDefaultSectionSize(CellWidth);
  View->verticalHeader()->setDefaultSectionSize(CellHeight);
  View->horizontalHeader()->setFixedHeight(CellHeight);
  View->verticalHeader()->setFixedWidth(CellWidth);
  View->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  View->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  View->setFrameShape(QFrame::NoFrame);
  View->resize(Width, Height);
  View->show();
  (void)QTest::qWaitForWindowExposed(View.get());
  QApplication::processEvents();
  return View;
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

double MicrosOf(const std::function<void()>& Op, int Ops) {
  const Clock::time_point Start = Clock::now();
  for (int I = 0; I < Ops; ++I) Op();
  return std::chrono::duration<double, std::micro>(Clock::now() - Start).count() / Ops;
}

// The medians of the contenders, run in turn, the first one changing with
// every repetition so that drift falls on all of them.
std::vector<double> Interleaved(const std::vector<std::function<void()>>& Contenders) {
  std::vector<std::vector<double>> Times(Contenders.size());
  for (const auto& Op : Contenders) Op();
  for (int Rep = 0; Rep < Repetitions; ++Rep)
    for (std::size_t K = 0; K < Contenders.size(); ++K) {
      const std::size_t Which = (K + static_cast<std::size_t>(Rep)) % Contenders.size();
      Times[Which].push_back(MicrosOf(Contenders[Which], Batch));
    }
  std::vector<double> Medians;
  for (const auto& T : Times) Medians.push_back(Median(T));
  return Medians;
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Formats a million cells in one call, on a grid with no formats and on one
// whose rows each hold ten runs of two formats; milliseconds, median of the
// repetitions, each on a grid made afresh.
double MillionCellBlock(bool Striped) {
  std::vector<double> Times;
  for (int Rep = 0; Rep < 5; ++Rep) {
    MGrids::TMStringGrid Grid;
    Grid.SetColCount(1001);
    Grid.SetRowCount(1001);
    if (Striped)
      for (int Row = 1; Row <= 1000; ++Row)
        for (int Band = 0; Band < 10; ++Band)
          Grid.SetCellFormats(QRect(1 + Band * 100, Row, 100, 1),
                              Formats[static_cast<std::size_t>((Row + Band) % 2)]);
    TCellFormat Change;
    Change.FillColor = QColor(Qt::yellow);
    const Clock::time_point Start = Clock::now();
    Grid.SetCellFormats(QRect(1, 1, 1000, 1000), Change);
    Times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - Start).count());
  }
  return Median(Times);
}

// Heap bytes per cell that formatting Cols x Rows cells one by one adds to
// a grid holding their texts, neighbours all different.
double BytesPerFormattedCell(int Cols, int Rows) {
  MGrids::TMStringGrid Grid;
  Grid.SetColCount(Cols + 1);
  Grid.SetRowCount(Rows + 1);
  for (int Row = 1; Row <= Rows; ++Row)
    for (int Col = 1; Col <= Cols; ++Col) Grid.SetCells(Col, Row, DataText(Row, Col));
  const std::size_t Before = HeapInUse();
  for (int Row = 1; Row <= Rows; ++Row)
    for (int Col = 1; Col <= Cols; ++Col) Grid.SetCellFormat(Col, Row, FormatAt(Row, Col));
  return double(HeapInUse() - Before) / (double(Cols) * Rows);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);

  std::fprintf(stderr, "repaints\n");
  const auto Plain = MakeGrid(TLayout::Plain);
  const auto Formatted = MakeGrid(TLayout::Scattered);
  const auto Banded = MakeGrid(TLayout::Banded);
  FormatModel Model(QApplication::font());
  const auto View = MakeView(Model);
  const auto Repaint = [](MGrids::TMStringGrid& Grid) -> std::function<void()> {
    return [&Grid] {
      Grid.Invalidate();
      Grid.Update();
    };
  };
  const std::vector<double> Paints =
      Interleaved({Repaint(*Formatted), Repaint(*Plain), Repaint(*Banded), [&] {
                     View->viewport()->update();
                     View->horizontalHeader()->viewport()->update();
                     View->verticalHeader()->viewport()->update();
                     QCoreApplication::sendPostedEvents(View->window(), QEvent::UpdateRequest);
                   }});

  std::fprintf(stderr, "block calls\n");
  const double EmptyBlock = MillionCellBlock(false);
  const double StripedBlock = MillionCellBlock(true);
  std::fprintf(stderr, "memory\n");
  const double PerCell = BytesPerFormattedCell(1000, 500);

  std::printf("%-58s %12s %8s\n", "case", "measured", "target");
  std::printf("%-58s %10.0f us\n", "repaint, every cell one of 20 formats", Paints[0]);
  std::printf("%-58s %10.0f us\n", "repaint, the same grid unformatted", Paints[1]);
  std::printf("%-58s %10.0f us\n", "repaint, one of the formats per row (bands)", Paints[2]);
  std::printf("%-58s %10.0f us\n", "repaint, QTableView with the formats' roles and borders", Paints[3]);
  std::printf("%-58s %12.2f %8s\n", "  formatted / unformatted grid", Paints[0] / Paints[1], "<= 1.2");
  std::printf("%-58s %12.2f %8s\n", "  banded / unformatted grid", Paints[2] / Paints[1], "<= 1.2");
  std::printf("%-58s %12.2f %8s\n", "  formatted grid / QTableView", Paints[0] / Paints[3], "<= 0.33");
  std::printf("%-58s %10.1f ms %8s\n", "format 10^6 cells in one block call, none before", EmptyBlock,
              "<= 50");
  std::printf("%-58s %10.1f ms %8s\n", "format 10^6 cells in one block call, 10 runs per row", StripedBlock,
              "<= 50");
  std::printf("%-58s %12.2f %8s\n", "heap bytes per formatted cell, 500,000 cells one by one", PerCell,
              "<= 8");
  return 0;
}
