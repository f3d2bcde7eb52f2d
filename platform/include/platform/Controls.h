#pragma once
// The control base that the grid is written against: a scroll area whose
// viewport is the client area and whose two bars are the window scroll bars.
// It offers the window operations under the names the grid uses and keeps a
// record of them so tests can see what the window was asked to do.

#include "platform/Classes.h"
#include "platform/Exceptions.h"
#include "platform/Types.h"

#include <QAbstractScrollArea>
#include <QRegion>

#include <functional>
#include <optional>
#include <vector>

namespace Platform {

enum TBorderStyle { bsNone, bsSingle };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

enum class TComponentStateFlag { csLoading, csReading, csWriting, csDestroying, csDesigning, csUpdating };
using TComponentState = TSet<TComponentStateFlag>;

// One operation the window was asked to do. Rect is the rectangle invalidated
// or scrolled (client coordinates); DX and DY are scroll distances.
struct TWindowOperation {
  enum class TKind { InvalidateRect, Invalidate, Update, Repaint, ScrollWindow };
  TKind Kind = TKind::Invalidate;
  TRect Rect;
  int DX = 0;
  int DY = 0;
  friend bool operator==(const TWindowOperation&, const TWindowOperation&) = default;
};

// The application-wide handler of exceptions that reach an event handler
// boundary. Unset, the message is written to the debug log.
using TExceptionHandler = std::function<void(const std::exception&)>;
void SetApplicationExceptionHandler(TExceptionHandler Handler);
void HandleApplicationException(const std::exception& E);

// Whether the widget style draws this control with visual themes. A test can
// force either answer; std::nullopt returns to asking the style.
bool ThemeControl(const QWidget* Control);
void SetThemeControlOverride(std::optional<bool> Themed);

class TCustomControl : public QAbstractScrollArea, public TPersistent {
 public:
  explicit TCustomControl(QWidget* Parent = nullptr);
  ~TCustomControl() override;

  // The window exists once the widget has been shown the first time.
  bool HandleAllocated() const { return FHandleAllocated; }
  // Creates the window now if it does not exist yet (CreateParams, CreateWnd).
  void HandleNeeded();
  // Applies the creation parameters again, as a recreated window would.
  void RecreateWnd();

  int Width() const { return width(); }
  int Height() const { return height(); }
  int ClientWidth() const;
  int ClientHeight() const;
  TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

  // Marks the whole client area, or one rectangle, as needing a paint.
  void Invalidate();
  void InvalidateRect(const TRect& R, bool Erase = false);
  // Paints what is pending now; Repaint and Refresh invalidate everything first.
  void Update();
  void Repaint();
  void Refresh() { Repaint(); }

  TComponentState ComponentState() const { return FComponentState; }
  void SetComponentState(TComponentState Value) { FComponentState = Value; }
  bool IsDesigning() const { return FComponentState.Contains(TComponentStateFlag::csDesigning); }

  // The record of window operations: off until a test starts it.
  void StartRecording() {
    FRecording = true;
    FOperations.clear();
  }
  void StopRecording() { FRecording = false; }
  const std::vector<TWindowOperation>& RecordedOperations() const { return FOperations; }
  void ClearRecordedOperations() { FOperations.clear(); }

 protected:
  // The window creation hooks; a descendant extends them and calls the base.
  virtual void CreateParams() {}
  virtual void CreateWnd() { CreateParams(); }
  // Paints the client area; the painter-backed canvas exists during the call.
  virtual void Paint() {}

  void Record(const TWindowOperation& Operation);
  // Runs F and hands any exception to the application's handler, so that no
  // exception crosses a Qt event handler.
  template <typename F>
  void Guarded(F&& Body) {
    try {
      Body();
    } catch (const std::exception& E) {
      HandleApplicationException(E);
    }
  }

  void showEvent(QShowEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  bool viewportEvent(QEvent* Event) override;

 private:
  void CreateHandle();

  bool FHandleAllocated = false;
  bool FRecording = false;
  // What was invalidated and not painted yet, so Update paints exactly that.
  QRegion FPendingRegion;
  TComponentState FComponentState;
  std::vector<TWindowOperation> FOperations;
};

}  // namespace Platform
