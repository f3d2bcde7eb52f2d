#pragma once
// The visual-style services the grid draws with, taken from the widget's
// QStyle and QPalette: header items for fixed cells, the hot popup-menu item
// for highlighted cells, and the colours of those elements.

#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Types.h"

#include <optional>

class QPainter;
class QRect;
class QWidget;

namespace Platform {

// The platform's major version. From 6 on the grid's themed look follows the
// newer rules; a test may set an older one to reach the older rules.
int Win32MajorVersion();
void SetWin32MajorVersion(int Value);

enum class THeaderItemState { Normal = 1, Hot = 2, Pressed = 3 };

// Draws a header item filling R, shown only inside Clip.
void DrawThemedHeaderItem(TCanvas& Canvas, const QWidget* Control, const TRect& R, const TRect& Clip,
                          THeaderItemState State);
// Draws the hot (selected) item of a popup menu filling R, shown only
// inside Clip.
void DrawThemedHotMenuItem(TCanvas& Canvas, const QWidget* Control, const TRect& R, const TRect& Clip);

// The looks of a button inside a control.
enum class TButtonState { Normal, Hot, Pressed, Disabled };

// A push button filling R: themed, the style's button in the state;
// classic, a raised two-pixel edge, flat when pressed.
void DrawPushButtonFace(QPainter& Painter, const QWidget* Control, const QRect& R, TButtonState State,
                        bool Themed);
// A combo box's drop-down button filling R, the same way, with its arrow.
void DrawDropDownButton(QPainter& Painter, const QWidget* Control, const QRect& R, TButtonState State,
                        bool Themed);

// The text colour of the hot popup-menu item.
TColor ThemedHotMenuItemTextColor(const QWidget* Control);
// The fill colour of list-view items.
TColor ThemedListViewFillColor(const QWidget* Control);
// The colour of the edges between header items.
TColor ThemedHeaderEdgeColor(const QWidget* Control);

// Whether the widget style draws this control with visual themes. A test can
// force either answer; std::nullopt returns to asking the style.
bool ThemeControl(const QWidget* Control);
void SetThemeControlOverride(std::optional<bool> Themed);

}  // namespace Platform
