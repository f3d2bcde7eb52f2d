#include "platform/Controls.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace Platform {

QWidget* ActiveForm() { return QApplication::activeWindow(); }
QWidget* FocusedWindow() { return QApplication::focusWidget(); }

TCustomControl::TCustomControl(QWidget* Parent) : QAbstractScrollArea(Parent) {
  // The control paints every pixel of its client area itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  SetUpScrollBars();
  StartFocusTracking();
  // Characters composed by an input method reach the control as typing.
  setAttribute(Qt::WA_InputMethodEnabled);
}

void TCustomControl::SetInteractiveGestures(TInteractiveGestures Value) {
  FInteractiveGestures = Value;
  if (Value.Contains(igPan)) {
    viewport()->grabGesture(Qt::PanGesture);
  } else {
    viewport()->ungrabGesture(Qt::PanGesture);
  }
}

bool TCustomControl::IsTouchPropertyStored(TTouchProperty Property) const {
  return Property == tpInteractiveGestures ? !FInteractiveGestures.IsEmpty()
                                           : !FInteractiveGestureOptions.IsEmpty();
}

TCustomControl::~TCustomControl() = default;

void TCustomControl::HandleNeeded() {
  if (!FHandleAllocated) CreateHandle();
}

void TCustomControl::CreateHandle() {
  FHandleAllocated = true;
  CreateWnd();
}

void TCustomControl::RecreateWnd() {
  if (!FHandleAllocated) return;
  CreateWnd();
  // A new window learns its size, as the first one did.
  if (Showing()) WMSize();
}

void TCustomControl::showEvent(QShowEvent* Event) {
  QAbstractScrollArea::showEvent(Event);
  // Creating the window sizes the view, which may run handlers that raise.
  Guarded([this] { HandleNeeded(); });
  Guarded([this] { CMShowingChanged(); });
}

void TCustomControl::hideEvent(QHideEvent* Event) {
  QAbstractScrollArea::hideEvent(Event);
  Guarded([this] { CMShowingChanged(); });
}

int TCustomControl::ClientWidth() const { return viewport()->width(); }
int TCustomControl::ClientHeight() const { return viewport()->height(); }

void TCustomControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  setGeometry(ALeft, ATop, AWidth, AHeight);
}

void TCustomControl::Record(const TWindowOperation& Operation) {
  if (FRecording) FOperations.push_back(Operation);
}

void TCustomControl::Invalidate() {
  Record({TWindowOperation::TKind::Invalidate, ClientRect()});
  FPendingRegion = QRegion(viewport()->rect());
  viewport()->update();
}

void TCustomControl::InvalidateRect(const TRect& R, bool Erase) {
  (void)Erase;  // the client area is opaque; nothing is ever erased first
  Record({TWindowOperation::TKind::InvalidateRect, R});
  FPendingRegion += R.ToQRect();
  viewport()->update(R.ToQRect());
}

void TCustomControl::ValidateRect(const TRect& R) { FPendingRegion -= R.ToQRect(); }

void TCustomControl::Update() {
  Record({TWindowOperation::TKind::Update, TRect{}});
  if (isVisible() && !FPendingRegion.isEmpty()) viewport()->repaint(FPendingRegion);
}

void TCustomControl::Repaint() {
  Record({TWindowOperation::TKind::Repaint, ClientRect()});
  // A hidden control has nothing to paint: showing it paints it whole.
  if (!isVisible()) return;
  FPendingRegion = QRegion(viewport()->rect());
  PaintPendingPaced();
}

void TCustomControl::UpdatePaced() {
  Record({TWindowOperation::TKind::Update, TRect{}});
  PaintPendingPaced();
}

void TCustomControl::PaintPendingPaced() {
  if (!isVisible() || FPendingRegion.isEmpty()) return;
  if (FPacer.PaintDue(FrameInterval(this))) {
    viewport()->repaint(FPendingRegion);
  } else {
    // One paint served by the event loop shows every change of this frame.
    viewport()->update(FPendingRegion);
  }
}

void TCustomControl::PaintOnCanvas(TCanvas& Target, const std::function<void()>& Draw) {
  // Put back however Draw ends: a paint of the window may follow.
  struct TRestore {
    TCanvas*& Slot;
    TCanvas* Was;
    ~TRestore() { Slot = Was; }
  } Restore{FCanvas, FCanvas};
  FCanvas = &Target;
  Draw();
}

void TCustomControl::paintEvent(QPaintEvent* Event) {
  FPendingRegion -= Event->region();
  QPainter Painter(viewport());
  TCanvas PaintCanvas(Painter, Event->region(), ClientWidth(), Font(), &FTextLines);
  FCanvas = &PaintCanvas;
  Guarded([this] { Paint(); });
  FCanvas = nullptr;
  if (!FOverlayLines.empty()) PaintOverlay(Painter, Event->region());
  // Counted from the end: a paint that takes most of a frame still leaves
  // the next frame to the program.
  FPacer.Painted();
}

void TCustomControl::PaintOverlay(QPainter& Painter, const QRegion& Region) {
  // A canvas of its own: whatever state the paint left behind (clip
  // exclusions, a mirrored mapping) does not apply to the overlay.
  Painter.setClipRegion(Region);
  TCanvas Overlay(Painter, Region, ClientWidth(), Font());
  Overlay.Pen() = {clWhite, 1, psSolid, pmXor};
  for (const TOverlayLine& Line : FOverlayLines) {
    Overlay.Pen().Width = Line.Width;
    Overlay.Pen().Style = Line.Style;
    Overlay.MoveTo(Line.From.X, Line.From.Y);
    Overlay.LineTo(Line.To.X, Line.To.Y);
  }
}

void TCustomControl::SetFont(const TFont& Value) {
  FFontColor = Value.Color;
  // Qt reports a change of the font but not of its colour alone.
  if (font() == Value.Font) {
    Guarded([this] { CMFontChanged(); });
  } else {
    setFont(Value.Font);
  }
  Invalidate();
}

void TCustomControl::ToggleOverlayLine(const TOverlayLine& Line) {
  const auto Found = std::find(FOverlayLines.begin(), FOverlayLines.end(), Line);
  if (Found != FOverlayLines.end()) {
    FOverlayLines.erase(Found);
  } else {
    FOverlayLines.push_back(Line);
  }
  const int Before = Line.Width / 2;
  const QRect Band = QRect(QPoint(std::min(Line.From.X, Line.To.X), std::min(Line.From.Y, Line.To.Y)),
                           QPoint(std::max(Line.From.X, Line.To.X), std::max(Line.From.Y, Line.To.Y)))
                         .adjusted(-Before, -Before, Line.Width - Before, Line.Width - Before);
  FPendingRegion += Band;
  viewport()->update(Band);
}

QVariant TCustomControl::inputMethodQuery(Qt::InputMethodQuery Query) const {
  if (Query == Qt::ImCursorRectangle)
    return QRect(viewport()->geometry().topLeft() + QPoint(FCaretPos.X, FCaretPos.Y),
                 QSize(1, fontMetrics().height()));
  return QAbstractScrollArea::inputMethodQuery(Query);
}

bool TCustomControl::viewportEvent(QEvent* Event) {
  if (Event->type() == QEvent::Paint) {
    paintEvent(static_cast<QPaintEvent*>(Event));
    return true;
  }
  if (Event->type() == QEvent::Gesture) return PanGestureEvent(Event);
  const bool Handled = QAbstractScrollArea::viewportEvent(Event);
  if (Event->type() == QEvent::Resize) Guarded([this] { WMSize(); });
  return Handled;
}

}  // namespace Platform
