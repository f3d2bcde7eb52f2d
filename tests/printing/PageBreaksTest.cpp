// Where pages break along one axis, and how large the pages come out.

#include "printing/PageBreaks.h"
#include "printing/PageLayout.h"

#include "MGrids.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace MGrids {
// Lets gtest print a TBand as "[First..Last]" in failure messages, so a wrong band list reads as
// ranges rather than raw bytes.
inline void PrintTo(const TBand& B, std::ostream* Out) { *Out << "[" << B.First << ".." << B.Last << "]"; }
}  // namespace MGrids

namespace {

using MGrids::TAxisLines;
using MGrids::TBand;
using MGrids::TLineSpan;

// Lines 0 .. Extents.size() - 1 with those extents.
TAxisLines LinesOf(std::vector<int> Extents, int LineWidth, std::vector<TLineSpan> Areas = {}) {
  TAxisLines Lines;
  // Last is one below the count, so an empty Extents gives Last = -1, the empty range that
  // NoLinesMakeOneBand expects back as the single band {0, -1}.
  Lines.Last = static_cast<int>(Extents.size()) - 1;
  // The lambda captures Extents by value, so the vector lives on after LinesOf returns; Index must
  // lie in 0..Last, since it is cast straight to an element position.
  Lines.Extent = [Extents](int Index) { return Extents[static_cast<std::size_t>(Index)]; };
  Lines.LineWidth = LineWidth;
  Lines.Areas = std::move(Areas);
  return Lines;
}

// One table row for the parameterized test: Name becomes the test's name suffix, Areas are spans
// of lines that should stay on one band, and Room is the space each band may fill.
struct TBreakCase {
  std::string Name;
  std::vector<int> Extents;
  std::vector<TLineSpan> Areas;
  std::int64_t Room;
  std::vector<TBand> Expected;
};

class BreakIntoBandsTest : public ::testing::TestWithParam<TBreakCase> {};

TEST_P(BreakIntoBandsTest, Bands) {
  const TBreakCase& C = GetParam();
  // With LineWidth 1 each line costs its extent plus one, so a line of 9 costs 10; the band cap of
  // 1000 is far above anything these cases make.
  EXPECT_EQ(MGrids::BreakIntoBands(LinesOf(C.Extents, 1, C.Areas), C.Room, 1000), C.Expected);
}

// Lines of 9 pixels and a grid line: three to a room of 30.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BreakIntoBandsTest,
    ::testing::Values(
        TBreakCase{"FillsEachBand", {9, 9, 9, 9, 9, 9, 9}, {}, 30, {{0, 2}, {3, 5}, {6, 6}}},
        TBreakCase{
            "AreaThatWouldStraddleMovesWhole", {9, 9, 9, 9, 9, 9, 9}, {{2, 3}}, 30, {{0, 1}, {2, 4}, {5, 6}}},
        TBreakCase{"AreaEndingAtBreakStays", {9, 9, 9, 9, 9, 9, 9}, {{1, 2}}, 30, {{0, 2}, {3, 5}, {6, 6}}},
        TBreakCase{"OverlappingAreasMoveTogether",
                   {9, 9, 9, 9, 9, 9, 9},
                   {{1, 2}, {2, 3}},
                   30,
                   {{0, 0}, {1, 3}, {4, 6}}},
        TBreakCase{"AreaLongerThanRoomIsCutAtLines",
                   {9, 9, 9, 9, 9, 9, 9, 9},
                   {{1, 6}},
                   30,
                   {{0, 2}, {3, 5}, {6, 7}}},
        TBreakCase{"HiddenLinesTakeNoRoom", {9, 0, 9, -1, 9, 9}, {}, 30, {{0, 4}, {5, 5}}},
        TBreakCase{"LineLongerThanRoomAlone", {9, 50, 9}, {}, 30, {{0, 0}, {1, 1}, {2, 2}}},
        TBreakCase{"NoRoomStillOneLineEach", {9, 9}, {}, 0, {{0, 0}, {1, 1}}},
        TBreakCase{"NoLinesMakeOneBand", {}, {}, 30, {{0, -1}}}),
    [](const auto& Info) { return Info.param.Name; });

TEST(BreakIntoBands, AreasReachingPastTheLinesOnlyBindWithin) {
  TAxisLines Lines = LinesOf({9, 9, 9, 9, 9, 9, 9, 9}, 1, {{0, 4}});
  Lines.First = 3;
  // Lines 3 and 4 belong to an area that starts before the printed lines.
  Lines.Areas.push_back({6, 9});
  EXPECT_EQ(MGrids::BreakIntoBands(Lines, 30, 100), (std::vector<TBand>{{3, 5}, {6, 7}}));
}

TEST(BreakIntoBands, TooManyBandsIsAnError) {
  // Fifty lines at 10 each into a room of 10 need fifty one-line bands, more than the cap of 20.
  EXPECT_THROW(MGrids::BreakIntoBands(LinesOf(std::vector<int>(50, 9), 1), 10, 20),
               MGrids::EInvalidGridOperation);
}

TEST(RoomForBands, LeastRoomForTheCount) {
  const TAxisLines Lines = LinesOf({9, 9, 9, 9, 9, 9}, 1, {{2, 3}});
  // All six lines at 10 each take 60 in a single band.
  EXPECT_EQ(MGrids::RoomForBands(Lines, 1), 60);
  // Two bands: [0..2] would cut the area, so [0..3] and [4..5].
  EXPECT_EQ(MGrids::RoomForBands(Lines, 2), 40);
  // Three bands of two lines, [0..1], [2..3] and [4..5], keep the area whole in 20.
  EXPECT_EQ(MGrids::RoomForBands(Lines, 3), 20);
}

// A layout of 30 rows and 10 columns of 19 pixels (20 with the grid line).
MGrids::TPageLayoutInput TenByThirty() {
  MGrids::TPageLayoutInput Input;
  // Each column costs 19 + 1 = 20, so the ten columns take 200 pixels against a page width of 100.
  Input.Cols = LinesOf(std::vector<int>(10, 19), 1);
  Input.Rows = LinesOf(std::vector<int>(30, 19), 1);
  Input.PageWidth = 100;
  Input.PageHeight = 200;
  return Input;
}

// The heading is added to every column band: 5 × 20 + 20 = 120 pixels must fit into 100.
TEST(LayOutPages, FitToPagesWideShrinksToWholeColumns) {
  MGrids::TPageLayoutInput Input = TenByThirty();
  Input.HeadingWidth = 20;
  Input.PagesWide = 2;
  const MGrids::TPageLayout Layout = MGrids::LayOutPages(Input);
  // Five columns and the heading on each page: 120 pixels into 100.
  EXPECT_DOUBLE_EQ(Layout.Scale, 100.0 / 120.0);
  EXPECT_EQ(Layout.ColBands, (std::vector<TBand>{{0, 4}, {5, 9}}));
  // 200 / (100 / 120) = 240 pixels of rows: 12 to a page.
  EXPECT_EQ(Layout.RowBands, (std::vector<TBand>{{0, 11}, {12, 23}, {24, 29}}));
}

// The ten columns take 200 pixels on a page 1000 wide; the expected scale stays 1.0 rather than 5.
TEST(LayOutPages, FitNeverEnlarges) {
  MGrids::TPageLayoutInput Input = TenByThirty();
  Input.PageWidth = 1000;
  EXPECT_DOUBLE_EQ(MGrids::LayOutPages(Input).Scale, 1.0);
}

TEST(LayOutPages, FixedScale) {
  MGrids::TPageLayoutInput Input = TenByThirty();
  Input.Fit = MGrids::TPrintFit::FixedScale;
  Input.Scale = 2;
  const MGrids::TPageLayout Layout = MGrids::LayOutPages(Input);
  // 50 x 100 pixels of cells at twice their size.
  EXPECT_EQ(Layout.ColBands.size(), 5u);
  EXPECT_EQ(Layout.RowBands.size(), 6u);
  // Width 100 / 2 = 50 pixels holds two 20-pixel columns, giving 5 bands; height 200 / 2 = 100
  // holds five rows, giving 6 bands; 5 × 6 = 30 pages.
  EXPECT_EQ(Layout.PageCount(), 30);
}

TEST(LayOutPages, ReadingOrder) {
  MGrids::TPageLayoutInput Input = TenByThirty();
  Input.Fit = MGrids::TPrintFit::FixedScale;
  Input.PageHeight = 400;
  // Two columns bands of five, two row bands of twenty and ten.
  Input.Order = MGrids::TPageOrder::DownThenAcross;
  const MGrids::TPageLayout Down = MGrids::LayOutPages(Input);
  // BandsOf counts pages from 0 and returns the column band, then the row band. Down then across,
  // page 1 is the second row band of the first column band.
  EXPECT_EQ(Down.BandsOf(1), (std::pair<TBand, TBand>{{0, 4}, {20, 29}}));
  EXPECT_EQ(Down.BandsOf(2), (std::pair<TBand, TBand>{{5, 9}, {0, 19}}));
  Input.Order = MGrids::TPageOrder::AcrossThenDown;
  const MGrids::TPageLayout Across = MGrids::LayOutPages(Input);
  // Across then down, page 1 moves to the second column band instead.
  EXPECT_EQ(Across.BandsOf(1), (std::pair<TBand, TBand>{{5, 9}, {0, 19}}));
  EXPECT_EQ(Across.BandsOf(2), (std::pair<TBand, TBand>{{0, 4}, {20, 29}}));
}

TEST(LayOutPages, OptionsThatCannotPrintAreErrors) {
  // Each call starts from a fresh TenByThirty, so every change is tested alone.
  const auto Fails = [](auto&& Change) {
    MGrids::TPageLayoutInput Input = TenByThirty();
    Change(Input);
    EXPECT_THROW(MGrids::LayOutPages(Input), MGrids::EInvalidGridOperation);
  };
  Fails([](auto& I) { I.PagesWide = 0; });
  Fails([](auto& I) {
    I.Fit = MGrids::TPrintFit::FixedScale;
    I.Scale = 0;
  });
  Fails([](auto& I) {
    I.Fit = MGrids::TPrintFit::FixedScale;
    I.Scale = std::numeric_limits<double>::quiet_NaN();
  });
  Fails([](auto& I) { I.PageHeight = 0; });
  // A scale that would make millions of pages.
  Fails([](auto& I) {
    // At scale 50 a page 200 high holds 4 pixels of cells, so each 20-pixel row would stand alone
    // as its own band: two million row bands.
    I.Rows = LinesOf(std::vector<int>(2'000'000, 19), 1);
    I.Fit = MGrids::TPrintFit::FixedScale;
    I.Scale = 50;
  });
}

}  // namespace
