// Immediate repaints of a shown string grid are paced to the screen: a
// change shows at once when the grid has not painted within the last frame,
// otherwise one paint that the event loop serves shows every change of that
// frame. Updates through the row and column views paint once, at their end.
// The tick count is the test's, so a frame passes without sleeping.

#include "Counters.h"
#include "OnScreen.h"
#include "StringGridProbe.h"

#include "platform/Clock.h"
#include "platform/FramePacing.h"

#include <QApplication>

#include <algorithm>

#include <functional>
#include <string>

namespace {

using namespace StringGridTest;

class PacedRepaint : public testing::Test {
 protected:
  PacedRepaint() : Shown(6, 4, 60, 20) {
    Platform::SetTickCountSource([this] { return Now; });
    Frame = Platform::FrameInterval(Shown.Grid);
    QApplication::processEvents();
    Counter.Watch(Shown.Grid->viewport());
    NextFrame();
  }
  ~PacedRepaint() override { Platform::SetTickCountSource({}); }

  void NextFrame() { Now += static_cast<quint32>(Frame); }
  // The paints that the event loop serves from now on.
  int PaintsServedLater() {
    const int Before = Counter.Paints;
    for (int I = 0; I < 3; ++I) QApplication::processEvents();
    return Counter.Paints - Before;
  }
  void ExpectScreenIsFresh() {
    const MGridsTest::TDifference Stale =
        MGridsTest::DifferenceOf(MGridsTest::OnScreen(*Grid), MGridsTest::FreshPaint(*Grid));
    EXPECT_EQ(Stale.Pixels, 0) << "stale pixels in " << Stale.Box.x() << "," << Stale.Box.y() << " "
                               << Stale.Box.width() << "x" << Stale.Box.height();
  }

  ShownStringGrid Shown;
  StringGridProbe* Grid = Shown.Grid;
  MGridsTest::PaintCounter Counter;
  // Far from zero, and moved by whole frames; a wrap of the tick count is
  // the pacer's own test.
  quint32 Now = 1'000'000;
  int Frame = 16;
};

TEST_F(PacedRepaint, TheFrameFollowsTheScreensRefreshRate) {
  const qreal Rate = Grid->screen()->refreshRate();
  EXPECT_EQ(Frame, Rate >= 1 ? static_cast<int>(1000 / Rate) : 16);
}

TEST_F(PacedRepaint, AWriteWithinAFrameIsShownByTheFramesOneLaterPaint) {
  Grid->SetCells(1, 1, QStringLiteral("first"));
  EXPECT_EQ(Counter.Paints, 1) << "the first write of a frame paints at once";
  Now += static_cast<quint32>(Frame / 2);
  Grid->SetCells(2, 1, QStringLiteral("second"));
  Grid->SetCells(3, 1, QStringLiteral("third"));
  EXPECT_EQ(Counter.Paints, 1) << "writes within the frame wait";
  EXPECT_EQ(PaintsServedLater(), 1);
  ExpectScreenIsFresh();
}

TEST_F(PacedRepaint, AWriteAFrameAfterThePreviousPaintIsShownAtOnce) {
  Grid->SetCells(1, 1, QStringLiteral("first"));
  NextFrame();
  Grid->SetCells(1, 2, QStringLiteral("second"));
  EXPECT_EQ(Counter.Paints, 2);
  EXPECT_EQ(PaintsServedLater(), 0);
  ExpectScreenIsFresh();
}

TEST_F(PacedRepaint, ALoopThatNeverReturnsToTheEventLoopStillPaintsOnceAFrame) {
  // Five frames, a write every quarter of a frame.
  const int Step = std::max(1, Frame / 4);
  const int Writes = 5 * Frame / Step;
  for (int I = 0; I < Writes; ++I) {
    Grid->SetCells(1 + I % 5, 1, QString::number(I));
    Now += static_cast<quint32>(Step);
  }
  EXPECT_GE(Counter.Paints, 5);
  EXPECT_LE(Counter.Paints, 6);
  PaintsServedLater();
  ExpectScreenIsFresh();
}

TEST_F(PacedRepaint, AHiddenGridPaintsNothingAndShowsTheChangeWhenShown) {
  Shown.Window.hide();
  Grid->SetCells(1, 1, QStringLiteral("hidden"));
  ASSERT_EQ(Grid->MergeCells(2, 2, 3, 3), 0);
  EXPECT_EQ(Counter.Paints, 0);
  ASSERT_TRUE(Shown.Show());
  ExpectScreenIsFresh();
}

struct TUpdateCase {
  std::string Name;
  std::function<Platform::TStrings&(StringGridProbe&)> View;
};

void PrintTo(const TUpdateCase& Case, std::ostream* Out) { *Out << Case.Name; }

class PacedUpdate : public PacedRepaint, public testing::WithParamInterface<TUpdateCase> {};

TEST_P(PacedUpdate, NothingPaintsUntilTheOutermostEndUpdateWhichPaintsOnce) {
  Platform::TStrings& View = GetParam().View(*Grid);
  View.BeginUpdate();
  View.BeginUpdate();
  for (int I = 0; I < 4; ++I) {
    View.SetStrings(I, QStringLiteral("u%1").arg(I));
    NextFrame();
  }
  View.EndUpdate();
  EXPECT_EQ(Counter.Paints, 0);
  EXPECT_EQ(PaintsServedLater(), 0) << "the event loop paints nothing inside the update either";
  View.EndUpdate();
  EXPECT_EQ(Counter.Paints, 1);
  EXPECT_EQ(PaintsServedLater(), 0);
  ExpectScreenIsFresh();
}

TEST_F(PacedRepaint, UpdatesOfTwoViewsEndWithTheLastOfThem) {
  Platform::TStrings& Row = Grid->Rows(1);
  Platform::TStrings& Col = Grid->Cols(2);
  Row.BeginUpdate();
  Col.BeginUpdate();
  Row.SetStrings(1, QStringLiteral("row"));
  Row.EndUpdate();
  NextFrame();
  Col.SetStrings(3, QStringLiteral("column"));
  EXPECT_EQ(Counter.Paints, 0);
  EXPECT_EQ(PaintsServedLater(), 0);
  Col.EndUpdate();
  EXPECT_EQ(Counter.Paints, 1);
  ExpectScreenIsFresh();
}

// An area's text is drawn across the area, which is painted at its
// bottom-right cell: a write into any of its cells repaints all of it.
TEST_F(PacedRepaint, AWriteIntoAnAreaShowsAcrossTheArea) {
  ASSERT_EQ(Grid->MergeCells(1, 1, 3, 2), 0);
  NextFrame();
  Grid->SetCells(2, 2, QStringLiteral("across the area"));
  ExpectScreenIsFresh();
  NextFrame();
  Platform::TStrings& Row = Grid->Rows(1);
  Row.BeginUpdate();
  Row.SetStrings(3, QStringLiteral("written in an update"));
  Row.EndUpdate();
  ExpectScreenIsFresh();
}

INSTANTIATE_TEST_SUITE_P(
    Views, PacedUpdate,
    testing::Values(TUpdateCase{"Row", [](StringGridProbe& G) -> Platform::TStrings& { return G.Rows(1); }},
                    TUpdateCase{"Column",
                                [](StringGridProbe& G) -> Platform::TStrings& { return G.Cols(2); }}),
    [](const testing::TestParamInfo<TUpdateCase>& Info) { return Info.param.Name; });

struct TAreaCase {
  std::string Name;
  std::function<void(StringGridProbe&)> Change;
};

void PrintTo(const TAreaCase& Case, std::ostream* Out) { *Out << Case.Name; }

class PacedAreaChange : public PacedRepaint, public testing::WithParamInterface<TAreaCase> {};

TEST_P(PacedAreaChange, PaintsOnceAtOnce) {
  Grid->SetCells(1, 1, QStringLiteral("area"));
  ASSERT_EQ(Grid->MergeCells(3, 2, 4, 3), 0);
  NextFrame();
  const int Before = Counter.Paints;
  GetParam().Change(*Grid);
  EXPECT_EQ(Counter.Paints - Before, 1);
  EXPECT_EQ(PaintsServedLater(), 0);
  ExpectScreenIsFresh();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PacedAreaChange,
    testing::Values(TAreaCase{"MergeCells", [](StringGridProbe& G) { G.MergeCells(1, 1, 2, 2); }},
                    TAreaCase{"MergeCellsOverAnArea", [](StringGridProbe& G) { G.MergeCells(2, 1, 4, 3); }},
                    TAreaCase{"SplitCells", [](StringGridProbe& G) { G.SplitCells(4, 3); }},
                    TAreaCase{"ClearMergedCells", [](StringGridProbe& G) { G.ClearMergedCells(); }},
                    TAreaCase{"DrawingStyle",
                              [](StringGridProbe& G) { G.SetDrawingStyle(MGrids::gdsGradient); }}),
    [](const testing::TestParamInfo<TAreaCase>& Info) { return Info.param.Name; });

}  // namespace
