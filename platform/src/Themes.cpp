#include "platform/Themes.h"

#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace Platform {

namespace {
int& MajorVersion() {
  static int Version = 6;
  return Version;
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
  Option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
  if (State == THeaderItemState::Hot) Option.state |= QStyle::State_MouseOver;
  if (State == THeaderItemState::Pressed)
    Option.state = (Option.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
  Canvas.DrawClipped(R, Clip, [&](QPainter& Painter, const QRect& Device) {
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
    Control->style()->drawControl(QStyle::CE_MenuItem, &Option, &Painter, Control);
  });
}

TColor ThemedHotMenuItemTextColor(const QWidget* Control) {
  return FromQColor(Control->palette().color(QPalette::Active, QPalette::HighlightedText));
}

TColor ThemedListViewFillColor(const QWidget* Control) {
  return FromQColor(Control->palette().color(QPalette::Active, QPalette::Base));
}

TColor ThemedHeaderEdgeColor(const QWidget* Control) {
  return FromQColor(Control->palette().color(QPalette::Active, QPalette::Mid));
}

}  // namespace Platform
