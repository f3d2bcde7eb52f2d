/*
 * Converts colours between TColor values, Qt colours and hue, luminance and saturation. System
 * colours resolve through a table to a group and role of the application palette. Other values are
 * taken as RGB, with red in the lowest byte. The HLS conversions work on a 0..240 scale with
 * rounding, and the shadow and highlight helpers shift luminance on that scale.
 */
#include "platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>
#include <optional>

namespace Platform {

namespace {

struct TPaletteEntry {
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

constexpr TPaletteEntry Active(QPalette::ColorRole Role) { return {QPalette::Active, Role}; }
constexpr TPaletteEntry Inactive(QPalette::ColorRole Role) { return {QPalette::Inactive, Role}; }
constexpr TPaletteEntry Disabled(QPalette::ColorRole Role) { return {QPalette::Disabled, Role}; }

// The palette role that plays each system colour's part, by index. Index 25 is
// unassigned, as in the system colour table the indexes come from.
const std::array<std::optional<TPaletteEntry>, 31> SystemColorRoles = {
    Active(QPalette::Button),             // clScrollBar
    Active(QPalette::Window),             // clBackground
    Active(QPalette::Highlight),          // clActiveCaption
    Inactive(QPalette::Highlight),        // clInactiveCaption
    Active(QPalette::Window),             // clMenu
    Active(QPalette::Base),               // clWindow
    Active(QPalette::Shadow),             // clWindowFrame
    Active(QPalette::WindowText),         // clMenuText
    Active(QPalette::Text),               // clWindowText
    Active(QPalette::HighlightedText),    // clCaptionText
    Active(QPalette::Window),             // clActiveBorder
    Inactive(QPalette::Window),           // clInactiveBorder
    Active(QPalette::Mid),                // clAppWorkSpace
    Active(QPalette::Highlight),          // clHighlight
    Active(QPalette::HighlightedText),    // clHighlightText
    Active(QPalette::Button),             // clBtnFace
    Active(QPalette::Dark),               // clBtnShadow
    Disabled(QPalette::Text),             // clGrayText
    Active(QPalette::ButtonText),         // clBtnText
    Inactive(QPalette::HighlightedText),  // clInactiveCaptionText
    Active(QPalette::Light),              // clBtnHighlight
    Active(QPalette::Shadow),             // cl3DDkShadow
    Active(QPalette::Midlight),           // cl3DLight
    Active(QPalette::ToolTipText),        // clInfoText
    Active(QPalette::ToolTipBase),        // clInfoBk
    std::nullopt,                         // unassigned
    Active(QPalette::Link),               // clHotLight
    Active(QPalette::Highlight),          // clGradientActiveCaption
    Inactive(QPalette::Highlight),        // clGradientInactiveCaption
    Active(QPalette::Highlight),          // clMenuHighlight
    Active(QPalette::Window),             // clMenuBar
};

constexpr int HLSMax = 240;
constexpr int RGBMax = 255;
// The hue reported for greys, where hue has no meaning.
constexpr int UndefinedHue = HLSMax * 2 / 3;

// Red sits in the lowest byte, green in the next and blue in the third: 0x00FF8040 gives red 0x40,
// green 0x80 and blue 0xFF.
int Red(TColor C) { return C & 0xFF; }
int Green(TColor C) { return (C >> 8) & 0xFF; }
int Blue(TColor C) { return (C >> 16) & 0xFF; }

// One channel of the HLS to RGB conversion, on the 0..240 scale.
int HueToRGB(int N1, int N2, int Hue) {
  // ColorHLSToRGB's offsets put Hue up to a third of the scale outside 0..240, so one wrap brings
  // it back.
  if (Hue < 0) Hue += HLSMax;
  if (Hue > HLSMax) Hue -= HLSMax;
  // This is a rounded ramp from N1 to N2 over the first sixth: N1=0, N2=240, Hue=20 gives
  // (4800+20)/40 = 120.
  if (Hue < HLSMax / 6) return N1 + ((N2 - N1) * Hue + HLSMax / 12) / (HLSMax / 6);
  if (Hue < HLSMax / 2) return N2;
  if (Hue < HLSMax * 2 / 3) return N1 + ((N2 - N1) * (HLSMax * 2 / 3 - Hue) + HLSMax / 12) / (HLSMax / 6);
  return N1;
}

// The value rounds to nearest: 120 gives (120*255+120)/240 = 128.
int ToRGBScale(int Value) { return (Value * RGBMax + HLSMax / 2) / HLSMax; }

TColor ShiftLuminance(TColor Color, int Shift) {
  int Hue = 0, Luminance = 0, Saturation = 0;
  ColorRGBToHLS(ColorToRGB(Color), Hue, Luminance, Saturation);
  // Only luminance changes, clamped to 0..240, while hue and saturation come back as read, so
  // greys keep saturation 0 and stay grey.
  return ColorHLSToRGB(Hue, std::clamp(Luminance + Shift, 0, HLSMax), Saturation);
}

}  // namespace

TColor ColorToRGB(TColor Color) {
  if (!IsSystemColor(Color)) return Color;
  const auto Index = static_cast<std::size_t>(Color & 0xFF);
  // Indexes past the table and the unassigned entry give black.
  if (Index >= SystemColorRoles.size() || !SystemColorRoles[Index]) return clBlack;
  const TPaletteEntry& Entry = *SystemColorRoles[Index];
  return FromQColor(QGuiApplication::palette().color(Entry.Group, Entry.Role));
}

QColor ToQColor(TColor Color) {
  if (Color == clNone) return QColor(Qt::transparent);
  const TColor C = ColorToRGB(Color);
  return QColor(Red(C), Green(C), Blue(C));
}

TColor FromQColor(const QColor& Color) { return RGB(Color.red(), Color.green(), Color.blue()); }

void ColorRGBToHLS(TColor RGBColor, int& Hue, int& Luminance, int& Saturation) {
  const int R = Red(RGBColor), G = Green(RGBColor), B = Blue(RGBColor);
  const int Max = std::max({R, G, B});
  const int Min = std::min({R, G, B});
  // Luminance is the rounded mean of the largest and smallest channel: white gives
  // (510*240+255)/510 = 240.
  Luminance = ((Max + Min) * HLSMax + RGBMax) / (2 * RGBMax);
  if (Max == Min) {
    Saturation = 0;
    Hue = UndefinedHue;
    return;
  }
  const int Delta = Max - Min;
  // At or below mid luminance the spread is divided by the sum of max and min; above it, by that
  // sum's complement to 510.
  if (Luminance <= HLSMax / 2) {
    Saturation = (Delta * HLSMax + (Max + Min) / 2) / (Max + Min);
  } else {
    const int Complement = 2 * RGBMax - Max - Min;
    Saturation = (Delta * HLSMax + Complement / 2) / Complement;
  }
  // This is a channel's distance below the maximum as a share of the spread, where a sixth of the
  // hue circle is 40.
  const auto Distance = [&](int Channel) { return ((Max - Channel) * (HLSMax / 6) + Delta / 2) / Delta; };
  // A maximum in red centres the hue on 0, in green on 80 and in blue on 160: pure red 255,0,0
  // gives 40 - 40 = 0.
  if (R == Max) {
    Hue = Distance(B) - Distance(G);
  } else if (G == Max) {
    Hue = HLSMax / 3 + Distance(R) - Distance(B);
  } else {
    Hue = HLSMax * 2 / 3 + Distance(G) - Distance(R);
  }
  if (Hue < 0) Hue += HLSMax;
  if (Hue >= HLSMax) Hue -= HLSMax;
}

TColor ColorHLSToRGB(int Hue, int Luminance, int Saturation) {
  // Any hue wraps into 0..239, negatives too: -40 becomes 200.
  Hue = (Hue % HLSMax + HLSMax) % HLSMax;
  Luminance = std::clamp(Luminance, 0, HLSMax);
  Saturation = std::clamp(Saturation, 0, HLSMax);
  if (Saturation == 0) {
    // Greys scale luminance straight to 0..255, truncating: 120 gives 127.
    const int Grey = Luminance * RGBMax / HLSMax;
    return RGB(Grey, Grey, Grey);
  }
  // Magic2 and Magic1 are the upper and lower channel bounds on the 240 scale; the three channels
  // sample the hue a third of the circle apart.
  const int Magic2 = Luminance <= HLSMax / 2
                         ? (Luminance * (HLSMax + Saturation) + HLSMax / 2) / HLSMax
                         : Luminance + Saturation - (Luminance * Saturation + HLSMax / 2) / HLSMax;
  const int Magic1 = 2 * Luminance - Magic2;
  return RGB(ToRGBScale(HueToRGB(Magic1, Magic2, Hue + HLSMax / 3)),
             ToRGBScale(HueToRGB(Magic1, Magic2, Hue)),
             ToRGBScale(HueToRGB(Magic1, Magic2, Hue - HLSMax / 3)));
}

// Both shift luminance by the signed amount given, so a negative value darkens either colour.
TColor GetShadowColor(TColor Color, int Luminance) { return ShiftLuminance(Color, Luminance); }
TColor GetHighLightColor(TColor Color, int Luminance) { return ShiftLuminance(Color, Luminance); }

}  // namespace Platform
