// The model's spans as merged areas: shown in pixels, read lazily around what
// shows or all at once, and refused or replaced by the merging rules.

#include "ModelGridProbe.h"

namespace MGridsTest {
namespace {

using MGrids::MakeGridRect;
using MGrids::TGridRect;

// Nine model rows and four columns, plus a heading row and a heading column, give 10 rows and 5
// columns. The blue span at item (5, 2), three rows by two columns, shows as (3, 6)-(4, 8).
TEST_F(ShownModelGrid, ShapeHeadingsAndSpansFollowTheModel) {
  Model.SetSpan(1, 0, 2, 2, Qt::red);
  Model.SetSpan(5, 2, 3, 2, Qt::blue);
  ASSERT_TRUE(Shown.Show());
  const QImage Image = Picture();
  EXPECT_EQ(Grid->ColCount(), 5);
  EXPECT_EQ(Grid->RowCount(), 10);
  EXPECT_EQ(Grid->FixedCols(), 1);
  EXPECT_EQ(Grid->FixedRows(), 1);
  EXPECT_EQ(Grid->SortedAreas(),
            (std::vector<TGridRect>{MakeGridRect(1, 2, 2, 3), MakeGridRect(3, 6, 4, 8)}));
  EXPECT_TRUE(ShowsAsOneArea(Image, MakeGridRect(1, 2, 2, 3), Qt::red));
  EXPECT_TRUE(ShowsAsOneArea(Image, MakeGridRect(3, 6, 4, 8), Qt::blue));
  EXPECT_EQ(Grid->IndexAt(2, 1), Model.index(0, 1));
  EXPECT_FALSE(Grid->IndexAt(0, 1).isValid()) << "a heading shows no item";
  EXPECT_EQ(Grid->CellOf(Model.index(8, 3)), (MGrids::TGridCoord{4, 9}));
}

// Without headings, the span at item (0, 0), two rows by three columns, sits at (0, 0)-(2, 1);
// showing the headings again moves it one cell right and one cell down.
TEST_F(ShownModelGrid, WithoutHeadingsTheModelStartsAtTheFirstCell) {
  Model.SetSpan(0, 0, 2, 3, Qt::red);
  Grid->SetShowHeaders(false);
  ASSERT_TRUE(Shown.Show());
  const QImage Image = Picture();
  EXPECT_EQ(Grid->FixedCols(), 0);
  EXPECT_EQ(Grid->FixedRows(), 0);
  EXPECT_EQ(Grid->ColCount(), 4);
  EXPECT_EQ(Grid->RowCount(), 9);
  EXPECT_EQ(Grid->SortedAreas(), (std::vector<TGridRect>{MakeGridRect(0, 0, 2, 1)}));
  EXPECT_TRUE(ShowsAsOneArea(Image, MakeGridRect(0, 0, 2, 1), Qt::red));
  Grid->SetShowHeaders(true);
  Picture();
  EXPECT_EQ(Grid->SortedAreas(), (std::vector<TGridRect>{MakeGridRect(1, 1, 3, 2)}));
}

// FrozenModelCols counts frozen model columns beyond the heading column, so the fixed columns are
// one more.
struct SpanRuleCase {
  const char* Name;
  // Spans as the test model anchors them: row, column, rows, columns.
  std::vector<std::array<int, 4>> Spans;
  int FrozenModelCols;
  std::vector<TGridRect> Areas;
  friend void PrintTo(const SpanRuleCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class SpanRules : public ShownModelGrid, public testing::WithParamInterface<SpanRuleCase> {};

TEST_P(SpanRules, FollowTheMergingRules) {
  for (const auto& [Row, Col, Rows, Cols] : GetParam().Spans) Model.SetSpan(Row, Col, Rows, Cols);
  Grid->SetFixedCols(1 + GetParam().FrozenModelCols);
  ASSERT_TRUE(Shown.Show());
  Picture();
  EXPECT_EQ(Grid->SortedAreas(), GetParam().Areas);
  // Every cell still paints and takes the current cell.
  for (int Row = 1; Row < Grid->RowCount(); ++Row) Grid->GoToCell(Grid->ColCount() - 1, Row, true);
  Picture();
}

// In a 9-by-4 model, Overlapping keeps only the later span, rows 2 to 3 and columns 1 to 2. A span
// starting at row 7 over three rows passes row 8 and is dropped. A span starting at column 3 over
// two columns passes column 3 and is dropped. With one frozen model column, the span over model
// columns 0 and 1 straddles the frozen edge and is dropped; with two frozen columns it lies inside
// and stays. Zero, negative and one-by-one spans make no area.
INSTANTIATE_TEST_SUITE_P(
    ModelGrid, SpanRules,
    testing::Values(
        // The later span takes the cells the two share, as a later merge does.
        SpanRuleCase{"Overlapping", {{1, 0, 3, 2}, {2, 1, 2, 2}}, 0, {MakeGridRect(2, 3, 3, 4)}},
        SpanRuleCase{"BeyondTheLastRow", {{7, 0, 3, 1}, {2, 0, 2, 1}}, 0, {MakeGridRect(1, 3, 1, 4)}},
        SpanRuleCase{"BeyondTheLastColumn", {{2, 3, 1, 2}}, 0, {}},
        SpanRuleCase{
            "AcrossFrozenAndScrolledColumns", {{2, 0, 1, 2}, {4, 1, 2, 2}}, 1, {MakeGridRect(2, 5, 3, 6)}},
        SpanRuleCase{"InsideFrozenColumns", {{2, 0, 2, 2}}, 2, {MakeGridRect(1, 3, 2, 4)}},
        SpanRuleCase{"EmptyAndNegative", {{1, 0, 0, 3}, {2, 0, -4, 2}, {3, 1, 1, 1}}, 0, {}}),
    [](const testing::TestParamInfo<SpanRuleCase>& Info) { return Info.param.Name; });

// In a 5000-row model, the first paint reads the spans of at most one 32-row tile across all six
// columns, and only the small span near the top is registered.
TEST(ModelGridLazySpans, OnlyTheTilesAroundWhatShowsAreRead) {
  SpanTableModel Model(5000, 6);
  Model.SetSpan(3, 1, 2, 2);
  Model.SetSpan(4000, 2, 3, 2, Qt::blue);
  TShownWindow<ModelGridProbe> Shown(QSize(420, 300));
  Shown.WithoutFrame();
  Shown.Grid->SetModel(&Model);
  EXPECT_EQ(Model.SpanCalls, 0) << "setting a model reads no span";
  ASSERT_TRUE(Shown.Show());
  Shown.Grid->grab();
  EXPECT_LE(Model.SpanCalls, 32 * 6) << "one tile of rows holds what shows";
  EXPECT_EQ(Shown.Grid->SortedAreas(), (std::vector<TGridRect>{MakeGridRect(2, 4, 3, 5)}));

  // The area starts above the first row shown and reaches into view.
  Shown.Grid->SetTopRow(4003);
  // The blue span anchored at model row 4000 covers grid rows 4001 to 4003. With row 4003 on top,
  // its anchor is out of view, yet the area is still found, and at most two tiles are read.
  const int CallsBefore = Model.SpanCalls;
  const QImage Image = Shown.Grid->grab().toImage();
  EXPECT_LE(Model.SpanCalls - CallsBefore, 2 * 32 * 6);
  EXPECT_EQ(Shown.Grid->MergedAreaAt(3, 4003), MakeGridRect(3, 4001, 4, 4003));
  const MGrids::TRect Shown4003 = Shown.Grid->CellRect(3, 4003);
  // Blue at the right edge of cell (3, 4003) means no grid line is drawn between the area's two
  // columns.
  EXPECT_EQ(Image.pixelColor(Shown4003.Right, Shown4003.Top + 3), QColor(Qt::blue));

  // Painting again reads nothing more.
  const int CallsAfter = Model.SpanCalls;
  Shown.Grid->grab();
  EXPECT_EQ(Model.SpanCalls, CallsAfter);
}

// Setting the model again with OffersAllSpans on makes the grid ask once for every span and
// register them without calling span(), even after painting. Item (6, 1), three by three, shows as
// (2, 7)-(4, 9).
TEST_F(ShownModelGrid, SpansHandedOverUpFrontAreRegisteredInOnePass) {
  Model.SetSpan(1, 0, 2, 2);
  Model.SetSpan(6, 1, 3, 3, Qt::blue);
  Model.OffersAllSpans = true;
  Grid->SetModel(nullptr);
  Grid->SetModel(&Model);
  EXPECT_EQ(Model.AllSpansAsked, 1);
  EXPECT_EQ(Grid->SortedAreas(),
            (std::vector<TGridRect>{MakeGridRect(1, 2, 2, 3), MakeGridRect(2, 7, 4, 9)}));
  ASSERT_TRUE(Shown.Show());
  EXPECT_TRUE(ShowsAsOneArea(Picture(), MakeGridRect(2, 7, 4, 9), Qt::blue));
  EXPECT_EQ(Model.SpanCalls, 0);
}

}  // namespace
}  // namespace MGridsTest
