// Following the model's signals: after each structural change the areas, the
// current cell and the pixels match the model; changed data repaints only
// its cells.

#include "ModelGridProbe.h"

#include <QSortFilterProxyModel>

#include <functional>

namespace MGridsTest {
namespace {

using MGrids::MakeGridRect;
using MGrids::TGridCoord;
using MGrids::TGridRect;
using Platform::TWindowOperation;

// One structural change: Change edits the model, Areas are expected in top-then-left order, and
// Current and CurrentText are the current cell and its text afterwards.
struct StructureCase {
  const char* Name;
  std::function<void(SpanTableModel&)> Change;
  std::vector<TGridRect> Areas;
  TGridCoord Current;
  QString CurrentText;
  friend void PrintTo(const StructureCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ModelStructure : public ShownModelGrid, public testing::WithParamInterface<StructureCase> {};

// Before the change, the red span at item (1, 0) shows as (1, 2)-(2, 3), the blue span at item (5,
// 2) shows as (3, 6)-(4, 7), and the current cell (2, 7) shows item (6, 1).
TEST_P(ModelStructure, AreasCurrentCellAndPixelsFollow) {
  Model.SetSpan(1, 0, 2, 2, Qt::red);
  Model.SetSpan(5, 2, 2, 2, Qt::blue);
  ASSERT_TRUE(Shown.Show());
  Picture();
  Grid->GoToCell(2, 7, true);
  ASSERT_EQ(Grid->CurrentText(), QStringLiteral("r6c1"));

  GetParam().Change(Model);
  const QImage Image = Picture();
  // One more row than the model, for the heading row.
  EXPECT_EQ(Grid->RowCount(), Model.rowCount() + 1);
  EXPECT_EQ(Grid->SortedAreas(), GetParam().Areas);
  EXPECT_EQ(Grid->FCurrent, GetParam().Current);
  EXPECT_EQ(Grid->CurrentText(), GetParam().CurrentText);
  // The shared selection's current index follows the grid's current cell.
  EXPECT_EQ(Grid->selectionModel()->currentIndex(), Grid->IndexAt(Grid->FCurrent.X, Grid->FCurrent.Y));
  const QColor Colors[] = {Qt::red, Qt::blue};
  for (const TGridRect& Area : GetParam().Areas) {
    // Each area's colour is read from the background of its top-left item, which the model gives
    // only at a span's anchor.
    const QColor Color = Grid->IndexAt(Area.Left, Area.Top).data(Qt::BackgroundRole).value<QBrush>().color();
    EXPECT_TRUE(std::find(std::begin(Colors), std::end(Colors), Color) != std::end(Colors));
    EXPECT_TRUE(ShowsAsOneArea(Image, Area, Color)) << "area at " << Area.Left << ", " << Area.Top;
  }
  // A cell that was in an area before and is not now shows its own grid line.
  for (const TGridRect& Before : {MakeGridRect(1, 2, 2, 3), MakeGridRect(3, 6, 4, 7)}) {
    if (std::find(GetParam().Areas.begin(), GetParam().Areas.end(), Before) != GetParam().Areas.end())
      continue;
    EXPECT_FALSE(ShowsAsOneArea(Image, Before, Qt::red) || ShowsAsOneArea(Image, Before, Qt::blue));
  }
}

// Spans travel with their rows. Inserting two rows at 0 pushes both areas and the current cell
// down two. Removing rows 6 to 8 drops item (6, 1), so the current cell falls to the last row; the
// blue span is dropped too, since it would now reach past that row. Moving row 6 to the top shifts
// rows 0 to 5 down one. Reversing nine rows sends row r to 8 - r, so red moves from row 1 to 7 and
// blue from 5 to 3. A reset leaves no span and puts the current cell at the first non-heading
// cell.
INSTANTIATE_TEST_SUITE_P(ModelGrid, ModelStructure,
                         testing::Values(StructureCase{"InsertAbove",
                                                       [](SpanTableModel& M) { M.InsertRowsAt(0, 2); },
                                                       {MakeGridRect(1, 4, 2, 5), MakeGridRect(3, 8, 4, 9)},
                                                       {2, 9},
                                                       QStringLiteral("r6c1")},
                                         StructureCase{"InsertBelow",
                                                       [](SpanTableModel& M) { M.InsertRowsAt(9, 1); },
                                                       {MakeGridRect(1, 2, 2, 3), MakeGridRect(3, 6, 4, 7)},
                                                       {2, 7},
                                                       QStringLiteral("r6c1")},
                                         StructureCase{"RemoveAbove",
                                                       [](SpanTableModel& M) { M.RemoveRowsAt(0, 1); },
                                                       {MakeGridRect(1, 1, 2, 2), MakeGridRect(3, 5, 4, 6)},
                                                       {2, 6},
                                                       QStringLiteral("r6c1")},
                                         StructureCase{"RemoveTheCurrentItem",
                                                       [](SpanTableModel& M) { M.RemoveRowsAt(6, 3); },
                                                       {MakeGridRect(1, 2, 2, 3)},
                                                       {2, 6},
                                                       QStringLiteral("r5c1")},
                                         StructureCase{"MoveTheCurrentRowToTheTop",
                                                       [](SpanTableModel& M) { M.MoveRow(6, 0); },
                                                       {MakeGridRect(1, 3, 2, 4), MakeGridRect(3, 7, 4, 8)},
                                                       {2, 1},
                                                       QStringLiteral("r6c1")},
                                         StructureCase{"LayoutChangeReversingRows",
                                                       [](SpanTableModel& M) { M.ReverseRows(); },
                                                       {MakeGridRect(3, 4, 4, 5), MakeGridRect(1, 8, 2, 9)},
                                                       {2, 3},
                                                       QStringLiteral("r6c1")},
                                         StructureCase{"Reset",
                                                       [](SpanTableModel& M) { M.ResetTo(4); },
                                                       {},
                                                       {1, 1},
                                                       QStringLiteral("r2000c0")}),
                         [](const testing::TestParamInfo<StructureCase>& Info) { return Info.param.Name; });

// Item (4, 2) is the single cell (3, 5). Item (1, 0) anchors the red span, so the whole area (1,
// 2)-(2, 3) is invalidated as one rectangle.
TEST_F(ShownModelGrid, ChangedDataRepaintsOnlyItsCellOrArea) {
  Model.SetSpan(1, 0, 2, 2, Qt::red);
  ASSERT_TRUE(Shown.Show());
  Picture();
  struct Case {
    QModelIndex Index;
    TGridRect Repainted;
  };
  for (const Case& C : {Case{Model.index(4, 2), MakeGridRect(3, 5, 3, 5)},
                        Case{Model.index(1, 0), MakeGridRect(1, 2, 2, 3)}}) {
    Grid->StartRecording();
    Model.setData(C.Index, QStringLiteral("changed"), Qt::EditRole);
    Grid->StopRecording();
    std::vector<MGrids::TRect> Invalidated;
    // Only invalidations may be recorded while the data changes.
    for (const TWindowOperation& Op : Grid->RecordedOperations()) {
      EXPECT_EQ(Op.Kind, TWindowOperation::TKind::InvalidateRect);
      Invalidated.push_back(Op.Rect);
    }
    MGrids::TRect Expected = Grid->CellRect(C.Repainted.Left, C.Repainted.Top);
    const MGrids::TRect Last = Grid->CellRect(C.Repainted.Right, C.Repainted.Bottom);
    // The expected rectangle runs from the top-left cell to the bottom-right one, taking in the
    // grid line to the right of and below it.
    Expected.Right = Last.Right + Grid->GridLineWidth();
    Expected.Bottom = Last.Bottom + Grid->GridLineWidth();
    EXPECT_EQ(Invalidated, std::vector<MGrids::TRect>{Expected});
  }
  const QImage Image = Picture();
  // Changing the anchor's text leaves the area painted as one piece.
  EXPECT_TRUE(ShowsAsOneArea(Image, MakeGridRect(1, 2, 2, 3), Qt::red));
}

// Sorting column 0 in descending order lists the texts from r8c0 down to r0c0, which reverses the
// rows. Item row r moves to 8 - r, so the current item r3c1 goes from cell row 4 to cell row 6.
TEST_F(ShownModelGrid, AProxySortingRowsCarriesSpansAndTheCurrentItem) {
  Model.SetSpan(1, 0, 2, 2, Qt::red);
  Model.SetSpan(5, 2, 3, 1, Qt::blue);
  QSortFilterProxyModel Proxy;
  Proxy.setSourceModel(&Model);
  Grid->SetModel(&Proxy);
  ASSERT_TRUE(Shown.Show());
  Picture();
  Grid->GoToCell(2, 4, true);
  ASSERT_EQ(Grid->CurrentText(), QStringLiteral("r3c1"));

  Proxy.sort(0, Qt::DescendingOrder);
  const QImage Image = Picture();
  // Rows 8 .. 0 now: a span is anchored where its row went and covers the
  // rows below it in the sorted order.
  EXPECT_EQ(Grid->SortedAreas(),
            (std::vector<TGridRect>{MakeGridRect(3, 4, 3, 6), MakeGridRect(1, 8, 2, 9)}));
  EXPECT_EQ(Grid->FCurrent, (TGridCoord{2, 6}));
  EXPECT_EQ(Grid->CurrentText(), QStringLiteral("r3c1"));
  EXPECT_TRUE(ShowsAsOneArea(Image, MakeGridRect(3, 4, 3, 6), Qt::blue));
  EXPECT_TRUE(ShowsAsOneArea(Image, MakeGridRect(1, 8, 2, 9), Qt::red));

  // Filtering column 0 keeps rows r0 to r4, five rows plus the heading row. The blue span's anchor
  // r5 is filtered out, and the red span at r1, fourth in sorted order, shows at rows 4 and 5.
  Proxy.setFilterRegularExpression(QStringLiteral("^r[0-4]"));
  Picture();
  EXPECT_EQ(Grid->RowCount(), 6);
  EXPECT_EQ(Grid->SortedAreas(), (std::vector<TGridRect>{MakeGridRect(1, 4, 2, 5)}));
  EXPECT_EQ(Grid->CurrentText(), QStringLiteral("r3c1"));
}

// Once the model is destroyed under it, the grid drops the model, its areas and its selection
// model, and falls back to two columns and two rows.
TEST_F(ShownModelGrid, ADestroyedModelLeavesAnEmptyGrid) {
  auto* Owned = new SpanTableModel(6, 3);
  Owned->SetSpan(0, 0, 2, 2);
  Grid->SetModel(Owned);
  ASSERT_TRUE(Shown.Show());
  Picture();
  delete Owned;
  Picture();
  EXPECT_EQ(Grid->model(), nullptr);
  EXPECT_EQ(Grid->ColCount(), 2);
  EXPECT_EQ(Grid->RowCount(), 2);
  EXPECT_TRUE(Grid->MergedAreas().empty());
  EXPECT_EQ(Grid->selectionModel(), nullptr);
}

}  // namespace
}  // namespace MGridsTest
