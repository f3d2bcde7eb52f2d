/*
 * Draws header sections, hot menu items and button faces through the control's QStyle, or with
 * qdrawutil's classic bevels for unthemed buttons, and reads the palette colours that go with
 * them. Header and menu drawing goes through the canvas's DrawClipped, whose callback supplies the
 * device rectangle that becomes the style option's rect. ThemeControl chooses themed or classic
 * from the style's name unless SetThemeControlOverride has fixed the answer. That override and the
 * settable Win32MajorVersion, which starts at 6, are function-local statics shared by every
 * caller.
 */
#include "platform/Themes.h"

#include <qdrawutil.h>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include <algorithm>

namespace Platform {

namespace {
int& MajorVersion() {
  static int Version = 6;
  return Version;
}

// Draws a style element into an image of its own size, then the image: Qt
// clips lines at the edge of the device they are drawn on, which can take
// the corner pixel of an element that the window's edge cuts, and that
// element would then differ from the same one fully in view.
template <typename F>
void DrawWhole(QPainter& Painter, const QRect& Element, F&& Draw) {
  if (Element.isEmpty()) return;
  // A painter without a device uses ratio 1. The image is sized in device pixels, so a 20x10
  // element at ratio 1.5 gets a 30x15 image, which the stored ratio draws back at 20x10.
  const qreal Ratio = Painter.device() ? Painter.device()->devicePixelRatioF() : 1.0;
  QImage Image((QSizeF(Element.size()) * Ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  Image.setDevicePixelRatio(Ratio);
  // The image starts transparent, so whatever the style leaves unpainted lets the background show.
  Image.fill(Qt::transparent);
  {
    // The inner painter ends with this scope, before the image is drawn; translating it lands the
    // element's top-left corner at the image's origin.
    QPainter ImagePainter(&Image);
    ImagePainter.translate(-Element.topLeft());
    Draw(ImagePainter);
  }
  Painter.drawImage(Element.topLeft(), Image);
}
}  // namespace

int Win32MajorVersion() { return MajorVersion(); }
void SetWin32MajorVersion(int Value) { MajorVersion() = Value; }

void DrawThemedHeaderItem(TCanvas& Canvas, const QWidget* Control, const TRect& R, const TRect& Clip,
                          THeaderItemState State) {
  QStyleOptionHeader Option;
  Option.initFrom(Control);
  Option.orientation = Qt::Horizontal;
  Option.position = QStyleOptionHeader::Middle;
  Option.state |= QStyle::State_Horizontal | QStyle::State_Raised;
  // Hover and focus copied from the control are cleared, so that only State decides them.
  Option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
  if (State == THeaderItemState::Hot) Option.state |= QStyle::State_MouseOver;
  if (State == THeaderItemState::Pressed)
    Option.state = (Option.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
  Canvas.DrawClipped(R, Clip, [&](QPainter& Painter, const QRect& Device) {
    // The rect is set inside the callback because only DrawClipped knows the device rectangle.
    Option.rect = Device;
    Control->style()->drawControl(QStyle::CE_HeaderSection, &Option, &Painter, Control);
  });
}

void DrawThemedHotMenuItem(TCanvas& Canvas, const QWidget* Control, const TRect& R, const TRect& Clip) {
  QStyleOptionMenuItem Option;
  Option.initFrom(Control);
  Option.menuItemType = QStyleOptionMenuItem::Normal;
  Option.state |= QStyle::State_Selected | QStyle::State_Enabled;
  Option.state &= ~QStyle::State_HasFocus;
  Canvas.DrawClipped(R, Clip, [&](QPainter& Painter, const QRect& Device) {
    Option.rect = Device;
    // Only the menu item goes through DrawWhole; the header section is drawn straight onto the
    // device.
    DrawWhole(Painter, Device, [&](QPainter& Whole) {
      Control->style()->drawControl(QStyle::CE_MenuItem, &Option, &Whole, Control);
    });
  });
}

TColor ThemedHotMenuItemTextColor(const QWidget* Control) {
  // These colours come from the Active group whether or not the control is active.
  return FromQColor(Control->palette().color(QPalette::Active, QPalette::HighlightedText));
}

TColor ThemedListViewFillColor(const QWidget* Control) {
  return FromQColor(Control->palette().color(QPalette::Active, QPalette::Base));
}

TColor ThemedHeaderEdgeColor(const QWidget* Control) {
  return FromQColor(Control->palette().color(QPalette::Active, QPalette::Mid));
}

namespace {

QStyleOptionButton ButtonOption(const QWidget* Control, const QRect& R, TButtonState State) {
  QStyleOptionButton Option;
  Option.initFrom(Control);
  Option.rect = R;
  // Each case starts from a plain raised button; only the enabled flag is kept from the control.
  Option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus | QStyle::State_Sunken);
  Option.state |= QStyle::State_Raised;
  switch (State) {
    case TButtonState::Normal:
      break;
    case TButtonState::Hot:
      Option.state |= QStyle::State_MouseOver;
      break;
    case TButtonState::Pressed:
      Option.state = (Option.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
      break;
    case TButtonState::Disabled:
      Option.state &= ~QStyle::State_Enabled;
      break;
  }
  return Option;
}

// The classic face: raised, or flat (a shadow frame) while pressed.
void DrawClassicFace(QPainter& Painter, const QWidget* Control, const QRect& R, TButtonState State) {
  const QPalette& Colors = Control->palette();
  // The classic face shows just two looks: Hot and Disabled draw the same bevel as Normal.
  if (State == TButtonState::Pressed) {
    qDrawPlainRect(&Painter, R, Colors.color(QPalette::Dark), 1, &Colors.brush(QPalette::Button));
  } else {
    qDrawWinButton(&Painter, R, Colors, false, &Colors.brush(QPalette::Button));
  }
}

}  // namespace

void DrawPushButtonFace(QPainter& Painter, const QWidget* Control, const QRect& R, TButtonState State,
                        bool Themed) {
  if (!Themed) return DrawClassicFace(Painter, Control, R, State);
  const QStyleOptionButton Option = ButtonOption(Control, R, State);
  Control->style()->drawControl(QStyle::CE_PushButtonBevel, &Option, &Painter, Control);
}

void DrawDropDownButton(QPainter& Painter, const QWidget* Control, const QRect& R, TButtonState State,
                        bool Themed) {
  QStyleOptionButton Option = ButtonOption(Control, R, State);
  if (Themed) {
    Control->style()->drawControl(QStyle::CE_PushButtonBevel, &Option, &Painter, Control);
  } else {
    DrawClassicFace(Painter, Control, R, State);
  }
  // The arrow sits in the middle, a pixel lower while pressed.
  const int Size = std::max(5, std::min(R.width(), R.height()) / 2);
  Option.rect = QRect(0, 0, Size, Size);
  Option.rect.moveCenter(R.center() + (State == TButtonState::Pressed ? QPoint(1, 1) : QPoint()));
  // The option still carries the button's state, so a disabled button's arrow is drawn disabled
  // too.
  Control->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &Option, &Painter, Control);
}

namespace {
std::optional<bool>& ThemeOverride() {
  static std::optional<bool> Themed;
  return Themed;
}
}  // namespace

bool ThemeControl(const QWidget* Control) {
  // A set override wins over the style; setting it back to nullopt restores the name check.
  if (ThemeOverride()) return *ThemeOverride();
  // Qt's "Windows" style is the classic, unthemed look; every other style
  // draws themed headers and frames.
  return Control->style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

void SetThemeControlOverride(std::optional<bool> Themed) { ThemeOverride() = Themed; }

}  // namespace Platform
