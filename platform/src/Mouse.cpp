// Mouse buttons and moves as the grid receives them, the capture that keeps
// them coming while a button is held, the pointer's position and the cursor
// shape over the control.

#include "platform/Mouse.h"
#include "platform/Controls.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

namespace Platform {

namespace {

// Like the window system, the application has one pointer and at most one
// control holding its capture.
struct TPointerState {
  QPointer<TCustomControl> Capture;
  // In screen coordinates, as the last mouse event reported it to a control.
  QPoint LastReported;
};

TPointerState& Pointer() {
  static TPointerState State;
  return State;
}

}  // namespace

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

Qt::CursorShape CursorShapeOf(TCursor Cursor) {
  switch (Cursor) {
    case crHSplit:
      return Qt::SplitHCursor;
    case crVSplit:
      return Qt::SplitVCursor;
    default:
      return Qt::ArrowCursor;
  }
}

TPoint GetCursorPos() {
  // While a control holds the capture every move of the pointer reaches it,
  // so the last position reported is where the pointer is; otherwise the
  // window system knows.
  const QPoint P = Pointer().Capture ? Pointer().LastReported : QCursor::pos();
  return {P.x(), P.y()};
}

bool TCustomControl::MouseCapture() const { return Pointer().Capture.data() == this; }

void TCustomControl::SetMouseCapture(bool Value) {
  if (Value) {
    Pointer().Capture = this;
  } else if (MouseCapture()) {
    Pointer().Capture = nullptr;
  }
}

void TCustomControl::SetCursor(TCursor Cursor) {
  // Without a shape of its own the control shows its parent's, the default.
  if (Cursor == crDefault) {
    unsetCursor();
  } else {
    setCursor(CursorShapeOf(Cursor));
  }
}

TPoint TCustomControl::ScreenToClient(TPoint P) const {
  const QPoint Client = viewport()->mapFromGlobal(QPoint(P.X, P.Y));
  return {Client.x(), Client.y()};
}

void TCustomControl::WMSetCursor() { SetCursor(crDefault); }

void TCustomControl::CMMouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

void TCustomControl::CMCancelMode() { SetMouseCapture(false); }

void TCustomControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TCustomControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TCustomControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TCustomControl::PointerOver(QPoint ClientPos) {
  WMNCHitTest({ClientPos.x(), ClientPos.y()});
  WMSetCursor();
}

// The scroll area hands the viewport's mouse events here with positions in
// viewport, that is client, coordinates.
void TCustomControl::mousePressEvent(QMouseEvent* Event) {
  const QPoint P = Event->position().toPoint();
  Pointer().LastReported = Event->globalPosition().toPoint();
  Guarded([&] {
    if (!MouseCapture()) PointerOver(P);
    SetMouseCapture(true);
    MouseDown(MouseButtonOf(Event->button()), MouseShiftStateOf(*Event), P.x(), P.y());
  });
}

void TCustomControl::mouseDoubleClickEvent(QMouseEvent* Event) { mousePressEvent(Event); }

void TCustomControl::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint P = Event->position().toPoint();
  Pointer().LastReported = Event->globalPosition().toPoint();
  Guarded([&] {
    // A move with no button held while the capture is: the release went
    // somewhere else, a popup or another window took it.
    if (MouseCapture() && Event->buttons() == Qt::NoButton) CMCancelMode();
    if (!MouseCapture()) PointerOver(P);
    MouseMove(MouseShiftStateOf(*Event), P.x(), P.y());
  });
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* Event) {
  const QPoint P = Event->position().toPoint();
  Pointer().LastReported = Event->globalPosition().toPoint();
  const bool LastButton = Event->buttons() == Qt::NoButton;
  if (LastButton) SetMouseCapture(false);
  Guarded([&] { MouseUp(MouseButtonOf(Event->button()), MouseShiftStateOf(*Event), P.x(), P.y()); });
  // The cursor follows what now lies under the pointer, as after any move.
  if (LastButton) Guarded([&] { PointerOver(P); });
}

}  // namespace Platform
