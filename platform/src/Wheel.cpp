// The mouse wheel in whole notches and the pan gesture, handed to the
// control's overridable handlers.

#include "platform/Controls.h"

#include <QApplication>
#include <QGestureEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>

namespace Platform {

int WheelScrollLines() { return QApplication::wheelScrollLines(); }

bool TCustomControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  // Fine-grained wheels send fractions of a notch; they add up until they
  // make one.
  FWheelAccumulator += WheelDelta;
  bool Handled = false;
  // Several quarter-notch deltas, for example, fire a single DoMouseWheelUp on the fourth call,
  // and what is left stays for the next event. The result is that of the last notch handled, and
  // false when no notch completes.
  while (std::abs(FWheelAccumulator) >= WHEEL_DELTA) {
    const bool Down = FWheelAccumulator < 0;
    FWheelAccumulator += Down ? WHEEL_DELTA : -WHEEL_DELTA;
    Handled = Down ? DoMouseWheelDown(Shift, MousePos) : DoMouseWheelUp(Shift, MousePos);
  }
  return Handled;
}

bool TCustomControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  bool Handled = false;
  if (OnMouseWheelDown) OnMouseWheelDown(this, Shift, MousePos, Handled);
  return Handled;
}

bool TCustomControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  bool Handled = false;
  if (OnMouseWheelUp) OnMouseWheelUp(this, Shift, MousePos, Handled);
  return Handled;
}

void TCustomControl::DoGesture(const TGestureEventInfo& EventInfo, bool& Handled) {
  (void)EventInfo;
  (void)Handled;
}

void TCustomControl::wheelEvent(QWheelEvent* Event) {
  Guarded([this, Event] {
    const QPoint Global = Event->globalPosition().toPoint();
    // An unhandled wheel is ignored, so Qt can pass it on to the parent.
    if (!DoMouseWheel(ShiftStateOf(Event->modifiers()), Event->angleDelta().y(), {Global.x(), Global.y()}))
      Event->ignore();
  });
}

bool TCustomControl::eventFilter(QObject* Watched, QEvent* Event) {
  const bool OnBar = Watched == horizontalScrollBar() || Watched == verticalScrollBar();
  if (OnBar && Event->type() == QEvent::Wheel) {
    // A wheel over either scroll bar goes to the same handler, and is consumed here even when that
    // handler ignores it.
    wheelEvent(static_cast<QWheelEvent*>(Event));
    return true;
  }
  return QAbstractScrollArea::eventFilter(Watched, Event);
}

bool TCustomControl::PanGestureEvent(QEvent* Event) {
  auto* GestureEvent = static_cast<QGestureEvent*>(Event);
  auto* Pan = static_cast<QPanGesture*>(GestureEvent->gesture(Qt::PanGesture));
  if (!Pan) return false;
  // The pan reports where it started and how far it has gone since.
  const QPoint Location = viewport()->mapFromGlobal(Pan->hotSpot().toPoint()) + Pan->offset().toPoint();
  TGestureEventInfo Info{igiPan, {Location.x(), Location.y()}, {}};
  if (Pan->state() == Qt::GestureStarted) Info.Flags += gfBegin;
  // A canceled pan counts as ended, so DoGesture always sees an end.
  if (Pan->state() == Qt::GestureFinished || Pan->state() == Qt::GestureCanceled) Info.Flags += gfEnd;
  bool Handled = false;
  Guarded([&] { DoGesture(Info, Handled); });
  // The pan is accepted only when DoGesture reports it handled.
  GestureEvent->setAccepted(Pan, Handled);
  return Handled;
}

}  // namespace Platform
