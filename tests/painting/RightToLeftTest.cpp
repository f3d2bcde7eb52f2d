// Right-to-left painting: the grid is mirrored, the cell event is not.

#include "ShownGrid.h"

#include "platform/Exceptions.h"

namespace MGridsTest {
namespace {

using namespace MGrids;

class RightToLeft : public ::testing::Test {
 protected:
  RightToLeft() {
    Grid().SetDrawingStyle(gdsClassic);
    Grid().setLayoutDirection(Qt::RightToLeft);
  }
  PaintGrid& Grid() { return *Shown.Grid; }
  int Width() { return Grid().ClientWidth(); }
  ShownGrid Shown;
};

TEST_F(RightToLeft, ColumnZeroIsAtTheRightEdgeAndTheEventDrawsUnmirrored) {
  Grid().MergeCells(2, 2, 3, 3);
  Shown.FillCell(1, 1, Platform::clRed);
  const QImage Image = Shown.Shot();
  const int W = Width();

  EXPECT_EQ(Shown.At(0, 0).Rect, (TRect{W - 64, 0, W, 24}));
  EXPECT_EQ(Shown.At(1, 1).Rect, (TRect{W - 129, 25, W - 65, 49}));
  EXPECT_EQ(Shown.At(3, 3).Rect, (TRect{W - 259, 50, W - 130, 99}));
  // The fixed column is at the right, its line left of it.
  EXPECT_EQ(Image.pixel(W - 30, 35), Rgb(Grid().FixedColor()));
  EXPECT_EQ(Image.pixel(W - 65, 35), Rgb(Platform::clBlack));
  // What the event drew lands exactly on the mirrored cell.
  EXPECT_EQ(Image.pixel(W - 129, 35), Rgb(Platform::clRed));
  EXPECT_EQ(Image.pixel(W - 66, 35), Rgb(Platform::clRed));
  EXPECT_EQ(Image.pixel(W - 130, 35), Rgb(Platform::clSilver));
  // The raised edge of a fixed cell is mirrored with it.
  EXPECT_EQ(Image.pixel(W - 1, 10), Rgb(Platform::clBtnHighlight));
}

TEST_F(RightToLeft, Screenshot) {
  Shown.StageScreenshotScene();
  const QImage Image = Shown.Shot();
  SaveScreenshot(Image, QStringLiteral("painting-right-to-left"));
  EXPECT_TRUE(Shown.ShowsScreenshotScene(Image));
}

TEST_F(RightToLeft, AnExceptionWhileDrawingACellLeavesGeometryMirrored) {
  std::vector<std::string> Reported;
  Platform::SetApplicationExceptionHandler([&](const std::exception& E) { Reported.push_back(E.what()); });
  const struct {
    const char* Name;
    bool FromEvent;  // else from a descendant's drawing, on the mirrored canvas
  } Cases[] = {{"OnDrawCell", true}, {"descendant", false}};
  for (const auto& Case : Cases) {
    Reported.clear();
    const auto Fail = [](int ACol, int ARow) {
      if (ACol == 2 && ARow == 2) throw Platform::Exception(QStringLiteral("drawing failed"));
    };
    Shown.Draw = [&](int ACol, int ARow, TRect, TGridDrawState) {
      if (Case.FromEvent) Fail(ACol, ARow);
    };
    Grid().DrawOwnContent = [&](int ACol, int ARow) {
      if (!Case.FromEvent) Fail(ACol, ARow);
    };
    Shown.Shot();

    ASSERT_EQ(Reported, std::vector<std::string>{"drawing failed"}) << Case.Name;
    EXPECT_EQ(Shown.Calls(3, 2), 0) << Case.Name;  // the paint ended there
    EXPECT_FALSE(Grid().FCanvasMirrored) << Case.Name;
    EXPECT_EQ(Grid().CellRect(0, 0), (TRect{Width() - 64, 0, Width(), 24})) << Case.Name;
  }
  Platform::SetApplicationExceptionHandler({});
}

}  // namespace
}  // namespace MGridsTest
