// A string grid's cells as a table model: checked by Qt's own model tester
// while the grid changes, and shown by a model grid through a proxy.

#include "ModelGridProbe.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

#include <functional>

namespace MGridsTest {
namespace {

using MGrids::MakeGridRect;
using MGrids::TGridRect;

// Collects what Qt's model tester reports, so a broken promise fails the test
// with its message instead of ending the program.
class TesterReports {
 public:
  // Installs a message handler that keeps any message of the qt.modeltest category, or any text
  // containing FAIL, in Messages, and passes every other message on to the handler that was
  // installed before; the destructor puts that earlier handler back.
  TesterReports() {
    Active = this;
    Previous =
        qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
          if (QByteArrayView(Context.category) == "qt.modeltest" || Text.contains(QLatin1String("FAIL")))
            Active->Messages.push_back(Text.toStdString());
          else if (Active->Previous)
            Active->Previous(Type, Context, Text);
        });
  }
  ~TesterReports() { qInstallMessageHandler(Previous); }
  std::vector<std::string> Messages;

 private:
  // A message handler is a plain function pointer, so the lambda cannot capture; it reaches the
  // collecting instance through this static, which the most recently built instance sets.
  static inline TesterReports* Active = nullptr;
  QtMessageHandler Previous = nullptr;
};

// Each test starts from 4 columns and 7 rows whose cell at column c, row r reads "c:r", so
// Cells(2, 5) is "2:5" and shows at model row 5, column 2.
class StringGridAsModel : public testing::Test {
 protected:
  StringGridAsModel() {
    Grid.SetColCount(4);
    Grid.SetRowCount(7);
    for (int Row = 0; Row < 7; ++Row)
      for (int Col = 0; Col < 4; ++Col) Grid.SetCells(Col, Row, QStringLiteral("%1:%2").arg(Col).arg(Row));
  }

  // Takes the row first, as the model does, while Grid.Cells takes the column first.
  QString Text(int Row, int Col) const { return Model->index(Row, Col).data().toString(); }

  // Members are built in declaration order, so the handler is in place before the tester starts
  // checking, and Model is read only once Grid exists; the tester is destroyed before the grid and
  // the handler last.
  TesterReports Reports;
  MGrids::TMStringGrid Grid;
  QAbstractItemModel* Model = Grid.model();
  // Warning mode makes the tester log broken rules instead of aborting, and those logs end up in
  // Reports.Messages.
  QAbstractItemModelTester Tester{Model, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(StringGridAsModel, CellsAndAreasReadAsItemsAndSpans) {
  EXPECT_EQ(Model, Grid.model()) << "one model per grid";
  EXPECT_EQ(Model->rowCount(), 7);
  EXPECT_EQ(Model->columnCount(), 4);
  EXPECT_EQ(Text(5, 2), QStringLiteral("2:5"));
  // Merges columns 1 to 3 and rows 2 to 3, so the top-left item at row 2, column 1 spans 3 columns
  // by 2 rows, which is the QSize(3, 2) below.
  ASSERT_EQ(Grid.MergeCells(1, 2, 3, 3), 0);
  EXPECT_EQ(Model->span(Model->index(2, 1)), QSize(3, 2));
  EXPECT_EQ(Model->span(Model->index(3, 2)), QSize(1, 1)) << "only the top-left cell declares the area";
  // Row 3, column 3 lies inside the area, yet the text lands in the area's top-left cell, column
  // 1, row 2.
  EXPECT_TRUE(Model->setData(Model->index(3, 3), QStringLiteral("written")));
  EXPECT_EQ(Grid.Cells(1, 2), QStringLiteral("written")) << "a write through any cell of an area";
  // gtest evaluates a streamed message only when the check fails, so front() is reached only when
  // at least one message was collected.
  EXPECT_TRUE(Reports.Messages.empty()) << Reports.Messages.front();
}

struct GridChangeCase {
  const char* Name;
  std::function<void(MGrids::TMStringGrid&)> Change;
  int Rows;
  int Cols;
  // The item at row 1, column 1 before the change, where it is afterwards.
  QPoint Followed;
  // Lets gtest show each parameter by its name.
  friend void PrintTo(const GridChangeCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class StringGridChanges : public StringGridAsModel, public testing::WithParamInterface<GridChangeCase> {};

TEST_P(StringGridChanges, ReachTheModelAsSignals) {
  QSignalSpy Changed(Model, &QAbstractItemModel::dataChanged);
  // The model moves a persistent index along with moved or removed rows and columns, so where it
  // ends up shows which change signals the grid sent.
  const QPersistentModelIndex Followed(Model->index(1, 1));
  GetParam().Change(Grid);
  EXPECT_EQ(Model->rowCount(), GetParam().Rows);
  EXPECT_EQ(Model->columnCount(), GetParam().Cols);
  for (int Row = 0; Row < Model->rowCount(); ++Row)
    for (int Col = 0; Col < Model->columnCount(); ++Col) ASSERT_EQ(Text(Row, Col), Grid.Cells(Col, Row));
  ASSERT_TRUE(Followed.isValid());
  // Followed holds the column first, so its position is compared as (column, row).
  EXPECT_EQ(QPoint(Followed.column(), Followed.row()), GetParam().Followed);
  EXPECT_TRUE(Reports.Messages.empty()) << Reports.Messages.front();
}

// The case names also name the tests, so they must stay letters, digits and underscores. Moving
// row 1 to 5 takes the followed item to column 1, row 5. Moving column 1 to 3 takes it to column
// 3, row 1.
INSTANTIATE_TEST_SUITE_P(
    ModelGrid, StringGridChanges,
    testing::Values(
        GridChangeCase{"MoreRows", [](auto& G) { G.SetRowCount(12); }, 12, 4, {1, 1}},
        GridChangeCase{"FewerRowsAndColumns",
                       [](auto& G) {
                         // Shrinking to 3 rows and 2 columns still keeps row 1 and column 1, so
                         // the followed item stays at (1, 1).
                         G.SetRowCount(3);
                         G.SetColCount(2);
                       },
                       3,
                       2,
                       {1, 1}},
        GridChangeCase{"RowMovedDown", [](auto& G) { G.Move(MGrids::MRow, 1, 5); }, 7, 4, {1, 5}},
        GridChangeCase{"ColumnMovedLeft", [](auto& G) { G.Move(MGrids::MCol, 1, 3); }, 7, 4, {3, 1}},
        GridChangeCase{"ATextWritten", [](auto& G) { G.SetCells(2, 2, QStringLiteral("x")); }, 7, 4, {1, 1}},
        GridChangeCase{"AreasMergedAndSplit",
                       [](auto& G) {
                         // Splitting at the area's top-left cell undoes the merge, so the shape
                         // stays 7 by 4 and nothing moves.
                         G.MergeCells(1, 1, 2, 2);
                         G.SplitCells(1, 1);
                       },
                       7,
                       4,
                       {1, 1}}),
    [](const testing::TestParamInfo<GridChangeCase>& Info) { return Info.param.Name; });

TEST_F(StringGridAsModel, AModelGridShowsTheStringGridsAreasThroughAProxy) {
  Grid.SetFixedCols(0);
  Grid.SetFixedRows(0);
  Grid.MergeCells(1, 1, 2, 3);
  QSortFilterProxyModel Proxy;
  Proxy.setSourceModel(Model);
  TShownWindow<ModelGridProbe> Shown(QSize(420, 300));
  Shown.WithoutFrame();
  Shown.Grid->SetModel(&Proxy);
  ASSERT_TRUE(Shown.Show());
  Shown.Grid->grab();
  // Areas show one column and one row further on in the model grid: the string grid's (1, 1)-(2,
  // 3) appears as (2, 2)-(3, 4), and (0, 5)-(3, 6) further down appears as (1, 6)-(4, 7).
  EXPECT_EQ(Shown.Grid->SortedAreas(), (std::vector<TGridRect>{MakeGridRect(2, 2, 3, 4)}));

  // A new area in the string grid reaches the model grid.
  Grid.MergeCells(0, 5, 3, 6);
  Shown.Grid->grab();
  EXPECT_EQ(Shown.Grid->SortedAreas(),
            (std::vector<TGridRect>{MakeGridRect(2, 2, 3, 4), MakeGridRect(1, 6, 4, 7)}));
  Grid.SetCells(1, 1, QStringLiteral("merged"));
  // (2, 2) in the model grid is the string grid's (1, 1), so the text reaches it through the
  // proxy.
  EXPECT_EQ(Shown.Grid->IndexAt(2, 2).data().toString(), QStringLiteral("merged"));
  EXPECT_TRUE(Reports.Messages.empty()) << Reports.Messages.front();
}

}  // namespace
}  // namespace MGridsTest
