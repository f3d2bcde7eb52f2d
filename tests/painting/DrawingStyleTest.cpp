// The three drawing styles, highlights, default drawing and grid lines on
// real pixels.

#include "ShownGrid.h"

#include "platform/Themes.h"

#include <cstdlib>
#include <optional>

namespace MGridsTest {
namespace {

using namespace MGrids;
using Platform::TColor;

// Alpha FF followed by zero red, green and blue, the form QImage::pixel returns.
constexpr QRgb Black = 0xFF000000;

// Compares red, green and blue separately and ignores alpha. The default tolerance of 2 leaves
// room for rounding in gradient fills.
bool Near(QRgb A, QRgb B, int Tolerance = 2) {
  return std::abs(qRed(A) - qRed(B)) <= Tolerance && std::abs(qGreen(A) - qGreen(B)) <= Tolerance &&
         std::abs(qBlue(A) - qBlue(B)) <= Tolerance;
}

class DrawingStyles : public ::testing::Test {
 protected:
  // Whatever the widget style, the themed look is drawn as themed.
  DrawingStyles() { Platform::SetThemeControlOverride(true); }
  // Resets the theme override and the Windows major version, so a test that sets version 5 leaves
  // nothing behind for the tests after it.
  ~DrawingStyles() override {
    Platform::SetThemeControlOverride(std::nullopt);
    Platform::SetWin32MajorVersion(6);
  }
  PaintGrid& Grid() { return *Shown.Grid; }
  ShownGrid Shown;
};

// Fixed cell (1, 0) covers x 65 .. 128 and y 0 .. 23 with lines after it.
TEST_F(DrawingStyles, ClassicFixedCellsHaveFixedColorAndRaisedEdges) {
  Grid().SetDrawingStyle(gdsClassic);
  const QImage Image = Shown.Shot();
  EXPECT_EQ(Image.pixel(100, 10), Rgb(Grid().FixedColor()));
  // Raised edges: highlight on the left edge (x 65) and the top edge (y 0), shadow on the right
  // edge (x 128) and the bottom edge (y 23). The black grid line follows at x 129.
  EXPECT_EQ(Image.pixel(65, 10), Rgb(Platform::clBtnHighlight));
  EXPECT_EQ(Image.pixel(100, 0), Rgb(Platform::clBtnHighlight));
  EXPECT_EQ(Image.pixel(128, 10), Rgb(Platform::clBtnShadow));
  EXPECT_EQ(Image.pixel(100, 23), Rgb(Platform::clBtnShadow));
  EXPECT_EQ(Image.pixel(129, 10), Black);
  // Scrolled cells (beside the selected current one): the window colour
  // between silver lines.
  EXPECT_EQ(Image.pixel(165, 40), Rgb(Platform::clWindow));
  // Column 2 covers x 130 to 193, so its line is at x 194. Row 1 covers y 25 to 48, so its line is
  // at y 49.
  EXPECT_EQ(Image.pixel(194, 40), Rgb(Platform::clSilver));
  EXPECT_EQ(Image.pixel(165, 49), Rgb(Platform::clSilver));
}

TEST_F(DrawingStyles, PressedClassicFixedCellIsSunkenWithoutRaisedEdges) {
  Grid().SetDrawingStyle(gdsClassic);
  // Marks fixed cell (1, 0) as the hot cell pressed with the left button.
  Grid().FHotTrackCell = {{1, 0}, true, Platform::mbLeft};
  const QImage Image = Shown.Shot();
  // Sunken: dark shadow on the left and 3D light just inside the right edge. The right edge at x
  // 128 keeps the fixed colour instead of a shadow.
  EXPECT_EQ(Image.pixel(65, 10), Rgb(Platform::cl3DDkShadow));
  EXPECT_EQ(Image.pixel(127, 10), Rgb(Platform::cl3DLight));
  EXPECT_EQ(Image.pixel(128, 10), Rgb(Grid().FixedColor()));
  // The content moves one pixel right and down.
  EXPECT_EQ(Shown.At(1, 0).Rect, (TRect{66, 1, 129, 24}));
  EXPECT_TRUE(Shown.At(1, 0).State.Contains(gdPressed));
}

TEST_F(DrawingStyles, GradientFixedCellRunsFromStartToEndColor) {
  Grid().SetDrawingStyle(gdsGradient);
  Grid().SetGradientStartColor(Platform::RGB(255, 0, 0));
  Grid().SetGradientEndColor(Platform::RGB(0, 0, 255));
  const struct {
    bool Pressed;
    TColor Top, Bottom;
  } Cases[] = {{false, Platform::RGB(255, 0, 0), Platform::RGB(0, 0, 255)},
               {true, Platform::RGB(0, 0, 255), Platform::RGB(255, 0, 0)}};
  for (const auto& Case : Cases) {
    Grid().FHotTrackCell = {{1, 0}, Case.Pressed, Platform::mbLeft};
    const QImage Image = Shown.Shot();
    EXPECT_TRUE(Near(Image.pixel(100, 0), Rgb(Case.Top))) << Case.Pressed;
    EXPECT_TRUE(Near(Image.pixel(100, 23), Rgb(Case.Bottom))) << Case.Pressed;
    // The middle row is more than 40 off the top colour in some channel, so the fill really
    // changes down the cell and is not one flat colour.
    EXPECT_FALSE(Near(Image.pixel(100, 12), Rgb(Case.Top), 40)) << Case.Pressed;
  }
}

TEST_F(DrawingStyles, ThemedFixedCellsDifferFromClassicOnes) {
  Grid().SetDrawingStyle(gdsClassic);
  const QImage Classic = Shown.Shot();
  Grid().SetDrawingStyle(gdsThemed);
  ASSERT_EQ(Grid().DrawingStyle(), gdsThemed);
  const QImage Themed = Shown.Shot();
  const TRect FixedCell{65, 0, 129, 24};
  int Differing = 0;
  for (int Y = FixedCell.Top; Y < FixedCell.Bottom; ++Y)
    for (int X = FixedCell.Left; X < FixedCell.Right; ++X)
      Differing += Classic.pixel(X, Y) != Themed.pixel(X, Y);
  // Needs more differing pixels than one row of the cell (64), so a few stray pixels are not
  // enough.
  EXPECT_GT(Differing, FixedCell.Width());
  // The themed cells and the area beyond them take the list-view fill.
  const QRgb Fill = Rgb(Platform::ThemedListViewFillColor(Shown.Grid));
  EXPECT_EQ(Themed.pixel(165, 40), Fill);
  // x 410 lies beyond the last column, and x 129 is where the classic style draws its black line.
  EXPECT_EQ(Themed.pixel(410, 40), Fill);
  EXPECT_EQ(Themed.pixel(129, 40), Rgb(Platform::RGB(240, 240, 240)));
}

TEST_F(DrawingStyles, SelectedCellsAreHighlighted) {
  const QRgb Highlight = Rgb(Platform::clHighlight);
  const QRgb Window = Rgb(Platform::clWindow);
  const struct {
    const char* Name;
    bool Active;
    TGridOptions Extra;
    // Pixels checked: (100, 35) is column 1 row 1, (165, 35) is column 2 row 1, (100, 60) is
    // column 1 row 2, (165, 60) is the current cell, and (230, 60) is column 3, outside the
    // selection.
    QRgb Current;  // the current cell (2, 2)
  } Cases[] = {
      {"inactive", false, {}, Highlight},
      {"active", true, {}, Window},
      {"active, focus drawn selected", true, {goDrawFocusSelected}, Highlight},
  };
  Grid().SetDrawingStyle(gdsClassic);
  for (const auto& Case : Cases) {
    Grid().SetOptions(DefaultGridOptions + Case.Extra);
    // Once the window is active the current cell takes the window colour, unless
    // goDrawFocusSelected asks for it to be highlighted.
    if (Case.Active) EXPECT_TRUE(Shown.Activate());
    Grid().SetSelection(MakeGridRect(1, 1, 2, 2));
    const QImage Image = Shown.Shot();
    EXPECT_EQ(Image.pixel(100, 35), Highlight) << Case.Name;
    EXPECT_EQ(Image.pixel(165, 35), Highlight) << Case.Name;
    EXPECT_EQ(Image.pixel(100, 60), Highlight) << Case.Name;
    EXPECT_EQ(Image.pixel(165, 60), Case.Current) << Case.Name;
    EXPECT_EQ(Image.pixel(230, 60), Window) << Case.Name;
  }
}

TEST_F(DrawingStyles, GradientAndThemedHighlightsDifferFromTheBackground) {
  Grid().SetSelection(MakeGridRect(1, 1, 2, 2));
  Grid().SetDrawingStyle(gdsGradient);
  QImage Image = Shown.Shot();
  // A frame in the highlight colour around a lighter gradient.
  EXPECT_EQ(Image.pixel(100, 25), Rgb(Platform::clHighlight));
  EXPECT_TRUE(Near(Image.pixel(100, 26), Rgb(Platform::GetShadowColor(Platform::clHighlight, 45))));
  Grid().SetDrawingStyle(gdsThemed);
  Image = Shown.Shot();
  const QRgb Fill = Rgb(Platform::ThemedListViewFillColor(Shown.Grid));
  EXPECT_NE(Image.pixel(100, 35), Fill);
  // Row 1 is selected and differs from the fill, while row 3 (y 85) is not selected and takes it.
  EXPECT_EQ(Image.pixel(100, 85), Fill);
}

TEST_F(DrawingStyles, ThemedBeforeWindows6UsesTheOlderColorsAndAClassicHighlight) {
  // Only this test sets version 5; the fixture's destructor sets 6 again.
  Platform::SetWin32MajorVersion(5);
  Grid().SetDrawingStyle(gdsThemed);
  Grid().SetSelection(MakeGridRect(1, 1, 2, 2));
  const QImage Image = Shown.Shot();
  EXPECT_EQ(Image.pixel(194, 80), Rgb(Platform::RGB(236, 233, 216)));
  EXPECT_EQ(Image.pixel(30, 24), Rgb(Platform::RGB(203, 199, 184)));
  EXPECT_EQ(Image.pixel(100, 35), Rgb(Platform::clHighlight));
}

TEST_F(DrawingStyles, WithoutDefaultDrawingOnlyTheCellEventDraws) {
  Grid().SetDrawingStyle(gdsClassic);
  Grid().SetDefaultDrawing(false);
  EXPECT_TRUE(Shown.Activate());
  Shown.FillCell(1, 1, Platform::clRed);  // the current cell
  const QImage Image = Shown.Shot();
  // Fixed cell: no background, no edges; scrolled cell: no background.
  EXPECT_EQ(Image.pixel(100, 10), Unpainted);
  EXPECT_EQ(Image.pixel(65, 10), Unpainted);
  EXPECT_EQ(Image.pixel(165, 35), Unpainted);
  // No focus frame over what the event drew.
  const int Red = CountPixels(Image, {65, 25, 129, 26}, [](QRgb P) { return P == Rgb(Platform::clRed); });
  EXPECT_EQ(Red, 64);
  // The cell is still marked focused even though no frame was drawn.
  EXPECT_TRUE(Shown.At(1, 1).State.Contains(gdFocused));
  // Lines and the area beyond the cells are still painted.
  EXPECT_EQ(Image.pixel(129, 35), Rgb(Platform::clSilver));
  EXPECT_EQ(Image.pixel(410, 35), Rgb(Platform::clWindow));
}

TEST_F(DrawingStyles, NoLineOptionsDrawNoLinesAndDoNotSnapTheSelection) {
  Grid().SetDrawingStyle(gdsClassic);
  // goRangeSelect is the only option, with no line options at all.
  Grid().SetOptions({goRangeSelect});
  Grid().MergeCells(2, 2, 3, 3);
  Grid().GoToCell(2, 2, true);
  const QImage Image = Shown.Shot();
  // Cells follow each other without a gap: column 1 starts at 64, row 1 at 24.
  EXPECT_EQ(Image.pixel(63, 30), Rgb(Grid().FixedColor()));
  EXPECT_EQ(Image.pixel(64, 30), Rgb(Platform::clWindow));
  EXPECT_EQ(Image.pixel(100, 23), Rgb(Grid().FixedColor()));
  EXPECT_EQ(Image.pixel(100, 24), Rgb(Platform::clWindow));
  // Columns 2 and 3 cover x 128 to 255 and rows 2 and 3 cover y 48 to 95. Cell (3, 3) therefore
  // reports the whole area, which ends at 256 and 96.
  EXPECT_EQ(Shown.At(3, 3).Rect, (TRect{128, 48, 256, 96}));
  // The selection stays the single cell (3, 3) and is not widened to the merged area (2, 2)-(3,
  // 3).
  EXPECT_EQ(Grid().Selection(), MakeGridRect(3, 3, 3, 3));
}

// One screenshot per drawing style, with fixed cells, a merged area, a
// selection and text from the cell event.
TEST_F(DrawingStyles, Screenshots) {
  Shown.StageScreenshotScene();
  const struct {
    TGridDrawingStyle Style;
    const char* Name;
  } Styles[] = {{gdsClassic, "classic"}, {gdsThemed, "themed"}, {gdsGradient, "gradient"}};
  for (const auto& Style : Styles) {
    Grid().SetDrawingStyle(Style.Style);
    const QImage Image = Shown.Shot();
    // Each style's image is saved under its own name.
    SaveScreenshot(Image, QStringLiteral("painting-style-%1").arg(QLatin1String(Style.Name)));
    // Every style must still show all parts of the staged scene.
    EXPECT_TRUE(Shown.ShowsScreenshotScene(Image)) << Style.Name;
  }
}

}  // namespace
}  // namespace MGridsTest
