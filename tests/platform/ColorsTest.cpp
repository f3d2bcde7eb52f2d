#include "platform/Colors.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QPalette>

using namespace Platform;

namespace {

struct THLSCase {
  TColor Color;
  int Hue, Luminance, Saturation;
};

// Pure colours sit exactly on the HLS grid, so they convert both ways without
// rounding loss. Greys report the conventional undefined hue 160.
const THLSCase PureColors[] = {
    {clRed, 0, 120, 240},    {clYellow, 40, 120, 240},   {clLime, 80, 120, 240}, {clAqua, 120, 120, 240},
    {clBlue, 160, 120, 240}, {clFuchsia, 200, 120, 240}, {clBlack, 160, 0, 0},   {clWhite, 160, 240, 0},
};

TEST(ColorsTest, PureColorsConvertToHLSAndBackExactly) {
  for (const THLSCase& Case : PureColors) {
    SCOPED_TRACE(Case.Color);
    int H = -1, L = -1, S = -1;
    ColorRGBToHLS(Case.Color, H, L, S);
    EXPECT_EQ(H, Case.Hue);
    EXPECT_EQ(L, Case.Luminance);
    EXPECT_EQ(S, Case.Saturation);
    EXPECT_EQ(ColorHLSToRGB(H, L, S), Case.Color);
  }
}

TEST(ColorsTest, RoundTripStaysWithinIntegerRounding) {
  // 241 steps of lightness cannot hold 256 levels per channel; over the whole
  // colour cube a round trip moves a channel by at most 5 levels.
  const auto Channel = [](TColor C, int Shift) { return (C >> Shift) & 0xFF; };
  for (int R = 0; R < 256; R += 3) {
    for (int G = 0; G < 256; G += 3) {
      for (int B = 0; B < 256; B += 3) {
        int H = 0, L = 0, S = 0;
        ColorRGBToHLS(RGB(R, G, B), H, L, S);
        ASSERT_TRUE(H >= 0 && H < 240 && L >= 0 && L <= 240 && S >= 0 && S <= 240)
            << R << "," << G << "," << B;
        const TColor Back = ColorHLSToRGB(H, L, S);
        ASSERT_NEAR(Channel(Back, 0), R, 5) << R << "," << G << "," << B;
        ASSERT_NEAR(Channel(Back, 8), G, 5) << R << "," << G << "," << B;
        ASSERT_NEAR(Channel(Back, 16), B, 5) << R << "," << G << "," << B;
      }
    }
  }
}

struct TShadeCase {
  TColor Color;
  int Luminance;
  TColor Expected;
};

// Grey 240: L = ((240 + 240) * 240 + 255) / 510 = 226 (integer division).
// Greys have saturation 0 and convert back as L * 255 / 240, truncated.
const TShadeCase Shades[] = {
    // 226 - 25 = 201 -> 201 * 255 / 240 = 213.56 -> 213 = 0xD5.
    {RGB(240, 240, 240), -25, RGB(213, 213, 213)},
    // 226 - 45 = 181 -> 192.3 -> 192 = 0xC0.
    {RGB(240, 240, 240), -45, RGB(192, 192, 192)},
    // 226 - 50 = 176 -> 187 = 0xBB, the default shadow.
    {RGB(240, 240, 240), -50, RGB(187, 187, 187)},
    // Red has L = 120, S = 240; at L = 60 the top channel is (120 * 255 + 120) / 240 = 128.
    {clRed, -60, clMaroon},
    // Red lightened to L = 139: Magic2 = 139 + 240 - (139 * 240 + 120) / 240 = 240 and
    // Magic1 = 2 * 139 - 240 = 38, so the dark channels become (38 * 255 + 120) / 240 = 40.
    {clRed, 19, RGB(255, 40, 40)},
    // Clamped at both ends of the scale.
    {RGB(240, 240, 240), 100, clWhite},
    {RGB(20, 20, 20), -100, clBlack},
    {clBlue, 120, clWhite},
};

TEST(ColorsTest, ShadowShiftsLuminanceAndKeepsHue) {
  for (const TShadeCase& Case : Shades) {
    SCOPED_TRACE(testing::Message() << std::hex << Case.Color << " by " << std::dec << Case.Luminance);
    EXPECT_EQ(GetShadowColor(Case.Color, Case.Luminance), Case.Expected);
    EXPECT_EQ(GetHighLightColor(Case.Color, Case.Luminance), Case.Expected);
  }
}

TEST(ColorsTest, DefaultShiftsDarkenAndLighten) {
  EXPECT_EQ(GetShadowColor(RGB(240, 240, 240)), RGB(187, 187, 187));
  EXPECT_EQ(GetHighLightColor(clRed), RGB(255, 40, 40));
}

class SystemColorsTest : public testing::Test {
 protected:
  // A palette in which every role has its own colour, so a wrong role shows.
  void SetUp() override {
    FSaved = QGuiApplication::palette();
    QPalette P;
    int Shade = 10;
    for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      for (int Role = 0; Role < QPalette::NColorRoles; ++Role) {
        P.setColor(Group, QPalette::ColorRole(Role), QColor(Shade, 255 - Shade, Shade / 2));
        Shade += 3;
      }
    }
    QGuiApplication::setPalette(P);
  }
  void TearDown() override { QGuiApplication::setPalette(FSaved); }

  static TColor Role(QPalette::ColorRole R, QPalette::ColorGroup G = QPalette::Active) {
    return FromQColor(QGuiApplication::palette().color(G, R));
  }

 private:
  QPalette FSaved;
};

TEST_F(SystemColorsTest, ResolveThroughTheirPaletteRoles) {
  const struct {
    TColor System;
    TColor Expected;
  } Cases[] = {
      {clWindow, Role(QPalette::Base)},
      {clWindowText, Role(QPalette::Text)},
      {clBtnFace, Role(QPalette::Button)},
      {clBtnText, Role(QPalette::ButtonText)},
      {clHighlight, Role(QPalette::Highlight)},
      {clHighlightText, Role(QPalette::HighlightedText)},
      {clBtnShadow, Role(QPalette::Dark)},
      {cl3DDkShadow, Role(QPalette::Shadow)},
      {clBtnHighlight, Role(QPalette::Light)},
      {cl3DLight, Role(QPalette::Midlight)},
      {clGrayText, Role(QPalette::Text, QPalette::Disabled)},
      {clInfoText, Role(QPalette::ToolTipText)},
      {clInfoBk, Role(QPalette::ToolTipBase)},
      {clHotLight, Role(QPalette::Link)},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.System & 0xFF);
    EXPECT_EQ(ColorToRGB(Case.System), Case.Expected);
    EXPECT_EQ(ToQColor(Case.System), ToQColor(Case.Expected));
  }
}

TEST_F(SystemColorsTest, ShadesResolveSystemColorsFirst) {
  EXPECT_EQ(GetShadowColor(clHighlight, 45), GetShadowColor(ColorToRGB(clHighlight), 45));
  EXPECT_EQ(GetHighLightColor(clBtnFace), GetHighLightColor(ColorToRGB(clBtnFace)));
}

TEST(ColorsTest, PlainColorsAndMarkersPassThrough) {
  for (TColor Color : {clBlack, clWhite, RGB(1, 2, 3), clNone, clDefault})
    EXPECT_EQ(ColorToRGB(Color), Color);
  // Index 25 has no system colour and unknown indexes have none either.
  EXPECT_EQ(ColorToRGB(clSystemColor | 25), clBlack);
  EXPECT_EQ(ColorToRGB(clSystemColor | 200), clBlack);
}

TEST(ColorsTest, ConvertsToAndFromQColor) {
  EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
  EXPECT_EQ(ToQColor(RGB(0x12, 0x34, 0x56)), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(ToQColor(clNone).alpha(), 0);
}

TEST(ColorsTest, HLSInputsOutsideTheScaleAreClamped) {
  EXPECT_EQ(ColorHLSToRGB(0, 999, 240), clWhite);
  EXPECT_EQ(ColorHLSToRGB(0, -5, 240), clBlack);
  EXPECT_EQ(ColorHLSToRGB(240, 120, 999), clRed);
  EXPECT_EQ(ColorHLSToRGB(-80, 120, 240), ColorHLSToRGB(160, 120, 240));
}

}  // namespace
