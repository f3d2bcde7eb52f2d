// What a control hears about the pointer besides its own mouse events: the
// pointer leaving the client area, and the events after which a mouse action
// in progress cannot go on.

#include "platform/Controls.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <functional>
#include <utility>

namespace Platform {

namespace {

// Shows every event of the objects it watches to a function first, which
// answers whether the event is used up.
class TEventTap : public QObject {
 public:
  explicit TEventTap(std::function<bool(QObject*, QEvent*)> Tap) : FTap(std::move(Tap)) {}
  bool eventFilter(QObject* Watched, QEvent* Event) override { return FTap(Watched, Event); }

 private:
  std::function<bool(QObject*, QEvent*)> FTap;
};

bool IsEscape(QEvent* Event) {
  const bool KeyEvent = Event->type() == QEvent::KeyPress || Event->type() == QEvent::ShortcutOverride;
  return KeyEvent && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape;
}

}  // namespace

std::unique_ptr<QObject> TCustomControl::WatchMouse() {
  auto Tap = std::make_unique<TEventTap>([this](QObject* Watched, QEvent* Event) {
    if (Watched == viewport()) {
      if (Event->type() == QEvent::Leave) {
        SetCursor(crDefault);
        Guarded([this] { CMMouseLeave(); });
      }
      return false;
    }
    switch (Event->type()) {
      case QEvent::WindowDeactivate:
        Guarded([this] { CMCancelMode(); });
        return false;
      case QEvent::FocusOut:
        if (MouseCapture() || static_cast<QFocusEvent*>(Event)->reason() == Qt::PopupFocusReason)
          Guarded([this] { CMCancelMode(); });
        return false;
      default:
        break;
    }
    // Escape while a button is held drops what the button is doing, and
    // nothing else: not a shortcut, not the key handling.
    if (!IsEscape(Event) || !MouseCapture()) return false;
    if (Event->type() == QEvent::KeyPress) Guarded([this] { CMCancelMode(); });
    Event->accept();
    return true;
  });
  installEventFilter(Tap.get());
  viewport()->installEventFilter(Tap.get());
  // Moves without a button held reach the control too: the cursor shape and
  // the hot-tracked cell follow the pointer.
  viewport()->setMouseTracking(true);
  return Tap;
}

}  // namespace Platform
