// A new grid's state, the setters that shape the whole grid and what they
// repaint, the drawing style in effect, and the window parameters as the Qt
// widget shows them.

#include "GeometryGrid.h"

#include "platform/Colors.h"

#include <QFrame>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace GeometryTest;
using namespace MGrids;

// Every value a grid has straight after construction, before it is shown or changed.
TEST(NewGridTest, StartsWithEveryDefault) {
  GeometryGrid Grid;
  EXPECT_EQ((TGridCoord{Grid.ColCount(), Grid.RowCount()}), (TGridCoord{5, 5}));
  EXPECT_EQ((TGridCoord{Grid.FixedCols(), Grid.FixedRows()}), (TGridCoord{1, 1}));
  EXPECT_EQ((TGridCoord{Grid.Col(), Grid.Row()}), (TGridCoord{1, 1}));
  EXPECT_EQ((TGridCoord{Grid.LeftCol(), Grid.TopRow()}), (TGridCoord{1, 1}));
  EXPECT_EQ(Grid.Selection(), (TGridRect{1, 1, 1, 1}));
  EXPECT_EQ((TGridCoord{Grid.Width(), Grid.Height()}), (TGridCoord{320, 120}));
  EXPECT_EQ(Grid.Options().Bits(), 0x1Fu);
  EXPECT_EQ(Grid.DrawingStyle(), gdsThemed);
  EXPECT_EQ(Grid.GradientStartColor(), 0xFFFFFF);
  // The default end colour is derived from 0xF0F0F0 by the platform shadow function, so it differs
  // from that base.
  EXPECT_EQ(Grid.GradientEndColor(), Platform::GetShadowColor(0xF0F0F0, -25));
  EXPECT_NE(Grid.GradientEndColor(), 0xF0F0F0);
  EXPECT_EQ(Grid.FixedColor(), Platform::clBtnFace);
  EXPECT_EQ(Grid.Color(), Platform::clWindow);
  EXPECT_EQ(Grid.GridLineWidth(), 1);
  EXPECT_EQ((TGridCoord{Grid.DefaultColWidth(), Grid.DefaultRowHeight()}), (TGridCoord{64, 24}));
  EXPECT_EQ(Grid.BorderStyle(), Platform::bsSingle);
  EXPECT_EQ(Grid.ScrollBars(), Platform::ssBoth);
  EXPECT_TRUE(Grid.TabStop());
  EXPECT_TRUE(Grid.DefaultDrawing());
  EXPECT_EQ(Grid.FFirstTopLeftCoord, (TGridCoord{5, 5}));
  EXPECT_EQ(Grid.FMergedSelection, NoMergedRect);
  // Neither size table is present on a new grid.
  EXPECT_FALSE(Grid.FColWidths.Present());
  EXPECT_FALSE(Grid.FRowHeights.Present());
}

// The stored flag follows the value and not the calls: setting the initial colour back clears it
// again.
TEST(NewGridTest, TheGradientEndColourIsStoredOnlyWhenChanged) {
  GeometryGrid Grid;
  EXPECT_FALSE(Grid.GradientEndColorStored());
  const TColor Initial = Grid.GradientEndColor();
  Grid.SetGradientEndColor(0x123456);
  EXPECT_TRUE(Grid.GradientEndColorStored());
  Grid.SetGradientEndColor(Initial);
  EXPECT_FALSE(Grid.GradientEndColorStored());
}

// Row selection and an always-shown editor do not go together. With goRowSelect present,
// goAlwaysShowEditor is removed from the options. Without it, the same flag is kept.
TEST(OptionsTest, RowSelectDropsAlwaysShowEditor) {
  GeometryGrid Grid;
  Grid.SetOptions({goRowSelect, goAlwaysShowEditor, goEditing});
  EXPECT_EQ(Grid.Options(), (TGridOptions{goRowSelect, goEditing}));
  Grid.SetOptions({goAlwaysShowEditor, goEditing});
  EXPECT_EQ(Grid.Options(), (TGridOptions{goAlwaysShowEditor, goEditing}));
}

// The selection starts at column 3. Fixing two columns moves LeftCol to 2 and collapses the
// selection to (2, 1), the first cell that is not fixed.
TEST(FixedCountTest, ChangingOneResetsTheViewAndTheSelection) {
  GeometryGrid Grid;
  Grid.SetColCount(GridLines);
  Grid.SetSelection({3, 2, 4, 4});
  Grid.SetFixedCols(2);
  EXPECT_EQ((TGridCoord{Grid.LeftCol(), Grid.TopRow()}), (TGridCoord{2, 1}));
  EXPECT_EQ(Grid.Selection(), (TGridRect{2, 1, 2, 1}));
  Grid.SetOptions(Grid.Options() + goRowSelect);
  // With goRowSelect on, the collapsed selection spans every scrollable column of row 2, from 2 to
  // GridLines - 1.
  Grid.SetFixedRows(2);
  EXPECT_EQ(Grid.Selection(), (TGridRect{2, 2, GridLines - 1, 2})) << "row selection spans the row";
}

struct TSetterCase {
  const char* Name;
  std::function<void(GeometryGrid&)> Set;
  // An empty value means the window must be asked for nothing.
  std::optional<TWindowOperation::TKind> Repaint;  // what the window is asked; none when unchanged
};

void PrintTo(const TSetterCase& C, std::ostream* Out) { *Out << C.Name; }

class SetterRepaintTest : public StandardViewTest, public testing::WithParamInterface<TSetterCase> {};

// Only the kinds of the operations are compared, so the test checks that exactly one repaint
// request is made, not which rect it covers.
TEST_P(SetterRepaintTest, RepaintsTheWholeControlOnlyWhenTheValueChanges) {
  const TSetterCase& C = GetParam();
  std::vector<TWindowOperation::TKind> Kinds;
  for (const TWindowOperation& Op : Grid.OperationsOf([&] { C.Set(Grid); })) Kinds.push_back(Op.Kind);
  EXPECT_EQ(Kinds, C.Repaint ? std::vector<TWindowOperation::TKind>{*C.Repaint}
                             : std::vector<TWindowOperation::TKind>{});
}

using Kind = TWindowOperation::TKind;

// Colour, line width, options and fixed counts ask for an Invalidate. Both gradient colours and
// the drawing style ask for a Repaint. Each "Same" case sets the value the standard view already
// has, so no request is expected.
INSTANTIATE_TEST_SUITE_P(
    StandardView, SetterRepaintTest,
    testing::Values(
        TSetterCase{"FixedColor", [](GeometryGrid& G) { G.SetFixedColor(Platform::clRed); },
                    Kind::Invalidate},
        TSetterCase{"SameFixedColor", [](GeometryGrid& G) { G.SetFixedColor(Platform::clBtnFace); },
                    std::nullopt},
        TSetterCase{"GridLineWidth", [](GeometryGrid& G) { G.SetGridLineWidth(2); }, Kind::Invalidate},
        TSetterCase{"SameGridLineWidth", [](GeometryGrid& G) { G.SetGridLineWidth(1); }, std::nullopt},
        TSetterCase{"Options", [](GeometryGrid& G) { G.SetOptions({goVertLine}); }, Kind::Invalidate},
        TSetterCase{"SameOptions", [](GeometryGrid& G) { G.SetOptions(DefaultGridOptions); }, std::nullopt},
        TSetterCase{"FixedCols", [](GeometryGrid& G) { G.SetFixedCols(2); }, Kind::Invalidate},
        TSetterCase{"SameFixedRows", [](GeometryGrid& G) { G.SetFixedRows(1); }, std::nullopt},
        TSetterCase{"GradientStartColor", [](GeometryGrid& G) { G.SetGradientStartColor(0); }, Kind::Repaint},
        TSetterCase{"GradientEndColor", [](GeometryGrid& G) { G.SetGradientEndColor(0); }, Kind::Repaint},
        TSetterCase{"DrawingStyle", [](GeometryGrid& G) { G.SetDrawingStyle(gdsGradient); }, Kind::Repaint},
        TSetterCase{"SameDrawingStyle", [](GeometryGrid& G) { G.SetDrawingStyle(gdsThemed); }, std::nullopt}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Whether the platform draws with themes is forced for the test and given
// back to the style afterwards.
class DrawingStyleTest : public testing::Test {
 protected:
  // Clears the forced theme setting so that later tests see the platform's own setting.
  void TearDown() override { Platform::SetThemeControlOverride(std::nullopt); }
  GeometryGrid Grid;
};

// DrawingStyle reports the style that was set. FInternalDrawingStyle is the one in effect, checked
// after the grid is shown. Without themes, gdsThemed falls back to gdsClassic, while gdsGradient
// is used as it is.
TEST_F(DrawingStyleTest, ThemedFallsBackToClassicWithoutThemes) {
  Platform::SetThemeControlOverride(false);
  Grid.show();
  EXPECT_EQ(Grid.DrawingStyle(), gdsThemed);
  EXPECT_EQ(Grid.FInternalDrawingStyle, gdsClassic);
  Grid.SetDrawingStyle(gdsGradient);
  EXPECT_EQ(Grid.FInternalDrawingStyle, gdsGradient);
  Grid.SetDrawingStyle(gdsThemed);
  EXPECT_EQ(Grid.FInternalDrawingStyle, gdsClassic);
}

// With themes forced on, the style in effect stays gdsThemed.
TEST_F(DrawingStyleTest, ThemedStaysThemedWithThemes) {
  Platform::SetThemeControlOverride(true);
  Grid.show();
  EXPECT_EQ(Grid.FInternalDrawingStyle, gdsThemed);
}

struct TFrameCase {
  const char* Name;
  Platform::TBorderStyle Border;
  bool Ctl3D;
  int Style;  // QFrame shape and shadow
};

void PrintTo(const TFrameCase& C, std::ostream* Out) { *Out << C.Name; }

class WindowFrameTest : public testing::TestWithParam<TFrameCase> {};

// The frame follows the border style and the 3D look, applied again when
// the border style of a shown grid changes.
TEST_P(WindowFrameTest, BorderStyleAndCtl3DDecideTheFrame) {
  // Ctl3D is set before the border style, so the frame is applied again by the border-style change
  // of an already shown grid.
  const TFrameCase& C = GetParam();
  GeometryGrid Grid;
  Grid.show();
  Grid.SetCtl3D(C.Ctl3D);
  Grid.SetBorderStyle(C.Border);
  EXPECT_EQ(Grid.frameStyle(), C.Style);
}

// A single border gives a sunken styled panel with the 3D look and a plain box without it. No
// border gives no frame, whatever Ctl3D is.
INSTANTIATE_TEST_SUITE_P(
    Frames, WindowFrameTest,
    testing::Values(TFrameCase{"ClientEdge", Platform::bsSingle, true, QFrame::StyledPanel | QFrame::Sunken},
                    TFrameCase{"PlainBorder", Platform::bsSingle, false, QFrame::Box | QFrame::Plain},
                    TFrameCase{"NoBorder", Platform::bsNone, true, QFrame::NoFrame}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TScrollBarsCase {
  Platform::TScrollStyle Style;
  Qt::ScrollBarPolicy Horizontal;
  Qt::ScrollBarPolicy Vertical;
};

class WindowScrollBarsTest : public testing::TestWithParam<TScrollBarsCase> {};

// Each bar the style allows is shown as needed, and any bar it leaves out is always off.
TEST_P(WindowScrollBarsTest, OnlyTheAllowedBarsMayShow) {
  const TScrollBarsCase& C = GetParam();
  GeometryGrid Grid;
  Grid.show();
  Grid.SetScrollBars(C.Style);
  EXPECT_EQ(Grid.horizontalScrollBarPolicy(), C.Horizontal);
  EXPECT_EQ(Grid.verticalScrollBarPolicy(), C.Vertical);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, WindowScrollBarsTest,
    testing::Values(TScrollBarsCase{Platform::ssNone, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
                    TScrollBarsCase{Platform::ssHorizontal, Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff},
                    TScrollBarsCase{Platform::ssVertical, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded},
                    TScrollBarsCase{Platform::ssBoth, Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded}));

// A new grid takes focus by tab and by click. Turning TabStop off leaves only click focus.
TEST(TabStopTest, DecidesWhetherTabbingReachesTheGrid) {
  GeometryGrid Grid;
  EXPECT_EQ(Grid.focusPolicy(), Qt::StrongFocus);
  Grid.SetTabStop(false);
  EXPECT_EQ(Grid.focusPolicy(), Qt::ClickFocus);
}

}  // namespace
