#include "platform/Controls.h"

#include <QDebug>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>

namespace Platform {

namespace {
TExceptionHandler& ApplicationExceptionHandler() {
  static TExceptionHandler Handler;
  return Handler;
}
}  // namespace

void SetApplicationExceptionHandler(TExceptionHandler Handler) {
  ApplicationExceptionHandler() = std::move(Handler);
}

void HandleApplicationException(const std::exception& E) {
  if (auto& Handler = ApplicationExceptionHandler()) {
    Handler(E);
  } else {
    qWarning("%s", E.what());
  }
}

namespace {
std::optional<bool>& ThemeOverride() {
  static std::optional<bool> Themed;
  return Themed;
}
}  // namespace

bool ThemeControl(const QWidget* Control) {
  if (ThemeOverride()) return *ThemeOverride();
  // Qt's "Windows" style is the classic, unthemed look; every other style
  // draws themed headers and frames.
  return Control->style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

void SetThemeControlOverride(std::optional<bool> Themed) { ThemeOverride() = Themed; }

TCustomControl::TCustomControl(QWidget* Parent) : QAbstractScrollArea(Parent) {
  // The control paints every pixel of its client area itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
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
  if (FHandleAllocated) CreateWnd();
}

void TCustomControl::showEvent(QShowEvent* Event) {
  QAbstractScrollArea::showEvent(Event);
  HandleNeeded();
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

void TCustomControl::Update() {
  Record({TWindowOperation::TKind::Update});
  if (isVisible() && !FPendingRegion.isEmpty()) viewport()->repaint(FPendingRegion);
}

void TCustomControl::Repaint() {
  Record({TWindowOperation::TKind::Repaint, ClientRect()});
  if (isVisible()) {
    viewport()->repaint();
  } else {
    viewport()->update();
  }
}

void TCustomControl::paintEvent(QPaintEvent* Event) {
  FPendingRegion -= Event->region();
  Guarded([this] { Paint(); });
}

bool TCustomControl::viewportEvent(QEvent* Event) {
  if (Event->type() == QEvent::Paint) {
    paintEvent(static_cast<QPaintEvent*>(Event));
    return true;
  }
  return QAbstractScrollArea::viewportEvent(Event);
}

}  // namespace Platform
