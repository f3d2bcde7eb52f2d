// The keyboard focus arriving at and leaving a control, and the changes of
// its font.

#include "platform/Controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>

namespace Platform {

namespace {

// The widget that held the focus before the current one. Qt tells a widget
// gaining the focus why, but not where the focus came from; the application
// reports each change after the widgets have heard of it, so during a focus
// event this still names the widget that had the focus before.
QPointer<QWidget>& LastFocusedWindow() {
  static QPointer<QWidget> Last;
  return Last;
}

void TrackFocusChanges() {
  static bool Tracking = false;
  if (Tracking || !qApp) return;
  Tracking = true;
  LastFocusedWindow() = QApplication::focusWidget();
  QObject::connect(qApp, &QApplication::focusChanged,
                   [](QWidget*, QWidget* Now) { LastFocusedWindow() = Now; });
}

bool IsInside(const QWidget* W, const QWidget* Control) {
  return W && (W == Control || Control->isAncestorOf(W));
}

}  // namespace

QWidget* PreviousFocusedWindow() { return LastFocusedWindow(); }

bool IsWindowSwitch(Qt::FocusReason Reason) {
  return Reason == Qt::ActiveWindowFocusReason || Reason == Qt::PopupFocusReason;
}

void TCustomControl::focusInEvent(QFocusEvent* Event) {
  QAbstractScrollArea::focusInEvent(Event);
  FWindowSwitch = IsWindowSwitch(Event->reason());
  QWidget* Previous = LastFocusedWindow();
  Guarded([this, Previous] { WMSetFocus(Previous == this ? nullptr : Previous); });
}

void TCustomControl::focusOutEvent(QFocusEvent* Event) {
  QAbstractScrollArea::focusOutEvent(Event);
  FWindowSwitch = IsWindowSwitch(Event->reason());
  // The application names the new focus before the old one hears of it.
  QWidget* Next = FocusedWindow();
  Guarded([this, Next] { WMKillFocus(Next == this ? nullptr : Next); });
}

void TCustomControl::WMSetFocus(QWidget* Previous) {
  // A move of the focus among the control's own parts is no entering, and
  // another window coming and going leaves the control its window's.
  if (!FWindowSwitch && !IsInside(Previous, this)) DoEnter();
}

void TCustomControl::WMKillFocus(QWidget* Next) {
  if (!FWindowSwitch && !IsInside(Next, this)) DoExit();
}

void TCustomControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TCustomControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TCustomControl::changeEvent(QEvent* Event) {
  QAbstractScrollArea::changeEvent(Event);
  if (Event->type() == QEvent::FontChange) Guarded([this] { CMFontChanged(); });
}

void StartFocusTracking() { TrackFocusChanges(); }

}  // namespace Platform
