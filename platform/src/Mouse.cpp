#include "platform/Mouse.h"
#include "platform/Controls.h"

#include <QMouseEvent>

namespace Platform {

TMouseButton MouseButtonOf(Qt::MouseButton Button) {
  switch (Button) {
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

TShiftState MouseShiftStateOf(const QMouseEvent& Event) {
  TShiftState Shift = ShiftStateOf(Event.modifiers());
  const Qt::MouseButtons Buttons = Event.buttons();
  if (Buttons & Qt::LeftButton) Shift += ssLeft;
  if (Buttons & Qt::RightButton) Shift += ssRight;
  if (Buttons & Qt::MiddleButton) Shift += ssMiddle;
  if (Event.type() == QEvent::MouseButtonDblClick) Shift += ssDouble;
  return Shift;
}

void TCustomControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TCustomControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TCustomControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

// The scroll area hands the viewport's mouse events here with positions in
// viewport, that is client, coordinates.
void TCustomControl::mousePressEvent(QMouseEvent* Event) {
  const QPoint P = Event->position().toPoint();
  Guarded([&] { MouseDown(MouseButtonOf(Event->button()), MouseShiftStateOf(*Event), P.x(), P.y()); });
}

void TCustomControl::mouseDoubleClickEvent(QMouseEvent* Event) { mousePressEvent(Event); }

void TCustomControl::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint P = Event->position().toPoint();
  Guarded([&] { MouseMove(MouseShiftStateOf(*Event), P.x(), P.y()); });
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* Event) {
  const QPoint P = Event->position().toPoint();
  Guarded([&] { MouseUp(MouseButtonOf(Event->button()), MouseShiftStateOf(*Event), P.x(), P.y()); });
}

}  // namespace Platform
