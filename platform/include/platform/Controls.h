#pragma once
// The control base that the grid is written against: a scroll area whose
// viewport is the client area and whose two bars are the window scroll bars.
// It offers the window operations under the names the grid uses and keeps a
// record of them so tests can see what the window was asked to do.

#include "platform/Canvas.h"
#include "platform/Classes.h"
#include "platform/Exceptions.h"
#include "platform/FramePacing.h"
#include "platform/Keys.h"
#include "platform/Mouse.h"
#include "platform/ScrollBars.h"
#include "platform/Themes.h"
#include "platform/Touch.h"
#include "platform/Types.h"
#include "platform/Wheel.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QRegion>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Platform {

enum TBorderStyle { bsNone, bsSingle };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

enum class TComponentStateFlag { csLoading, csReading, csWriting, csDestroying, csDesigning, csUpdating };
using TComponentState = TSet<TComponentStateFlag>;

// One operation the window was asked to do. Rect is the rectangle invalidated
// or scrolled (client coordinates); DX and DY are scroll distances; TimerID
// and Elapse name the timer started or killed and its interval.
struct TWindowOperation {
  enum class TKind { InvalidateRect, Invalidate, Update, Repaint, ScrollWindow, SetTimer, KillTimer };
  TKind Kind = TKind::Invalidate;
  TRect Rect;
  int DX = 0;
  int DY = 0;
  int TimerID = 0;
  int Elapse = 0;
  friend bool operator==(const TWindowOperation&, const TWindowOperation&) = default;
};

// The active top-level window, and the widget that has the keyboard focus;
// null when there is none.
QWidget* ActiveForm();
QWidget* FocusedWindow();
// Starts following the application's focus changes, so that a control
// gaining the focus learns where it came from. Controls start it themselves.
void StartFocusTracking();
// During a focus event: the widget that had the focus before.
QWidget* PreviousFocusedWindow();
// Whether the focus moves because another window (or a popup) becomes
// active: the control stays its window's focused control.
bool IsWindowSwitch(Qt::FocusReason Reason);

// A line drawn over the painted client area by inverting the pixels under
// it, outside Paint (the sizing line and the move indicator). Points are
// client coordinates.
struct TOverlayLine {
  TPoint From;
  TPoint To;
  int Width = 1;
  TPenStyle Style = psSolid;
  friend bool operator==(const TOverlayLine&, const TOverlayLine&) = default;
};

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
  // The whole client area at once, but no more often than the screen shows
  // frames: within a frame of the last paint, the event loop's next paint
  // shows it.
  void Repaint();
  void Refresh() { Repaint(); }
  // What is pending, paced like Repaint: for changes that invalidated
  // exactly what they changed.
  void UpdatePaced();

  // The control's font with its colour; the canvas starts every paint with it.
  TFont Font() const { return {font(), FFontColor}; }
  void SetFont(const TFont& Value);

  // Toggling a line draws it, toggling it again removes it; either way only
  // the band under the line is repainted.
  void ToggleOverlayLine(const TOverlayLine& Line);
  const std::vector<TOverlayLine>& OverlayLines() const { return FOverlayLines; }

  // The caret is never shown; its position (client coordinates) tells input
  // methods where the user is working.
  void SetCaretPos(TPoint Value) { FCaretPos = Value; }
  TPoint CaretPos() const { return FCaretPos; }
  // Reports the caret as the input-method cursor rectangle.
  QVariant inputMethodQuery(Qt::InputMethodQuery Query) const override;

  // Touch settings. Taking igPan grabs the pan gesture, so the control
  // receives it; without it panning passes to the parent.
  TInteractiveGestures InteractiveGestures() const { return FInteractiveGestures; }
  void SetInteractiveGestures(TInteractiveGestures Value);
  TInteractiveGestureOptions InteractiveGestureOptions() const { return FInteractiveGestureOptions; }
  void SetInteractiveGestureOptions(TInteractiveGestureOptions Value) { FInteractiveGestureOptions = Value; }
  // Whether a touch property is written to the component stream: when it
  // differs from the control's default (none).
  virtual bool IsTouchPropertyStored(TTouchProperty Property) const;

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

  // The window scroll bars, SB_HORZ and SB_VERT. A bar shows exactly when
  // its range is not empty and the scroll-bar policy allows it; its thumb
  // goes only where the control puts it.
  void SetScrollRange(int Bar, int Min, int Max);
  void GetScrollRange(int Bar, int& Min, int& Max) const;
  void SetScrollPos(int Bar, int Pos);
  int GetScrollPos(int Bar) const;
  // SM_CXVSCROLL or SM_CYHSCROLL: the thickness of a bar.
  int GetSystemMetrics(int Index) const;
  // Moves the pixels inside ScrollRect by DX, DY, clipped to ScrollRect, and
  // marks the strip that the move uncovers for painting.
  void ScrollWindowEx(int DX, int DY, const TRect& ScrollRect);

  // Whether the control and all its parents are shown.
  bool Showing() const { return isVisible(); }
  bool CanFocus() const;
  void SetFocus();

  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TMouseWheelUpDownEvent OnMouseWheelUp;
  TNotifyEvent OnMouseLeave;

  // The mouse capture: while a control holds it, every move and the release
  // of the pointer go to it. A press takes it, the release gives it back.
  bool MouseCapture() const;
  void SetMouseCapture(bool Value);
  // Window timers by identifier: each expiry reaches WMTimer; starting a
  // running timer starts it afresh.
  void SetTimer(int IDEvent, int Elapse);
  void KillTimer(int IDEvent);
  bool TimerRunning(int IDEvent) const { return FTimers.contains(IDEvent); }
  // Shows Cursor over the control until the next choice.
  void SetCursor(TCursor Cursor);
  TPoint ScreenToClient(TPoint P) const;

 protected:
  // The window creation hooks; a descendant extends them and calls the base.
  virtual void CreateParams() {}
  virtual void CreateWnd() { CreateParams(); }
  // Paints the client area; the painter-backed canvas exists during the call.
  virtual void Paint() {}
  // The canvas of the paint in progress; null outside Paint.
  TCanvas* Canvas() const { return FCanvas; }
  // Runs Draw with Target as the canvas of the paint, for drawing the
  // control's content onto another surface (a printed page).
  void PaintOnCanvas(TCanvas& Target, const std::function<void()>& Draw);

  void Record(const TWindowOperation& Operation);

  void showEvent(QShowEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  bool viewportEvent(QEvent* Event) override;

  // A scroll bar was worked: the code (SB_LINEUP ..) and, for the thumb
  // codes, the thumb position. The bar does not move by itself.
  virtual void WMHScroll(int ScrollCode, int Pos);
  virtual void WMVScroll(int ScrollCode, int Pos);
  // The client area changed its size; the control was shown or hidden.
  virtual void WMSize() {}
  virtual void CMShowingChanged() {}

  // A key press reaches KeyDown as a virtual-key code (which fires
  // OnKeyDown), then each character it types reaches WMChar, which hands it
  // to KeyPress (which fires OnKeyPress).
  virtual void KeyDown(Word& Key, TShiftState Shift);
  virtual void KeyPress(QChar& Key);
  virtual void KeyUp(Word& Key, TShiftState Shift);
  // A character typed into the control; a handler that uses it sets it to 0.
  virtual void WMChar(QChar& Ch);
  // The DLGC_ codes of the keys the control claims for itself.
  virtual int WMGetDlgCode() { return 0; }

  // Mouse buttons and moves over the client area; the base fires the events.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  // Before a move or press over the client area, while no capture is held:
  // the pointer's position (WM_NCHITTEST), then the choice of the cursor
  // (WM_SETCURSOR), for which the base shows the default one.
  virtual void WMNCHitTest(TPoint ClientPos) { (void)ClientPos; }
  virtual void WMSetCursor();
  // The pointer left the client area; the base fires OnMouseLeave.
  virtual void CMMouseLeave();
  // A mouse action in progress must end now: the window was deactivated, a
  // popup opened, Escape was pressed while a button is held, or the release
  // of the button went elsewhere. The base gives up the capture.
  virtual void CMCancelMode();
  // A timer started with SetTimer expired.
  virtual void WMTimer(int IDEvent) { (void)IDEvent; }
  void timerEvent(QTimerEvent* Event) override;
  // The wheel's rotation, turned into notches down or up; each notch fires
  // its event and answers whether it was handled.
  virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
  virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
  virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);
  virtual void DoGesture(const TGestureEventInfo& EventInfo, bool& Handled);

  // A left double click; the base fires OnDblClick.
  virtual void DblClick() {
    if (OnDblClick) OnDblClick(this);
  }

  // The keyboard focus arrived from Previous or left for Next (either may be
  // null); the base runs DoEnter or DoExit, which fire OnEnter and OnExit.
  virtual void WMSetFocus(QWidget* Previous);
  virtual void WMKillFocus(QWidget* Next);
  virtual void DoEnter();
  virtual void DoExit();
  // The control's font changed.
  virtual void CMFontChanged() {}
  // Takes R out of what is waiting to be painted: something else covers it.
  void ValidateRect(const TRect& R);

  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  // Text composed by an input method arrives as typed characters.
  void inputMethodEvent(QInputMethodEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
  // The control moves its pixels itself, with ScrollWindowEx.
  void scrollContentsBy(int DX, int DY) override;

 private:
  void CreateHandle();
  void PaintOverlay(QPainter& Painter, const QRegion& Region);
  void PaintPendingPaced();
  void SetUpScrollBars();
  void ScrollBarAction(int Bar, int Action);
  void ScrollBarReleased(int Bar);
  void ScrollBarValueChanged(int Bar, int Value);
  void DeliverScrollCode(int Bar, int ScrollCode, int Pos);
  // Writes a bar's value or range as the control's own change, which the
  // bar's valueChanged must not take for a request from outside.
  void WriteScrollBar(int Bar, const std::function<void()>& Write);
  // Hands a gesture event's pan to DoGesture; true when it was handled.
  bool PanGestureEvent(QEvent* Event);

  // The focus event under way comes from another window becoming active.
  bool FWindowSwitch = false;
  bool FHandleAllocated = false;
  bool FRecording = false;
  // The control itself is writing a scroll bar.
  bool FWritingScrollBar = false;
  // The value each bar had when the control last wrote it, so a bar that a
  // caller set is put back when the control does not follow.
  int FScrollBarValue[2] = {0, 0};
  // What was invalidated and not painted yet, so Update paints exactly that.
  QRegion FPendingRegion;
  TFramePacer FPacer;
  TComponentState FComponentState;
  TInteractiveGestures FInteractiveGestures;
  TInteractiveGestureOptions FInteractiveGestureOptions;
  std::vector<TWindowOperation> FOperations;
  TCanvas* FCanvas = nullptr;
  // Texts measured and shaped in earlier paints.
  TTextLineCache FTextLines;
  TColor FFontColor = clWindowText;
  std::vector<TOverlayLine> FOverlayLines;
  TPoint FCaretPos;
  // Wheel rotation not yet turned into whole notches.
  int FWheelAccumulator = 0;
  std::map<int, QBasicTimer> FTimers;
  // Hands the leaving of the client area and what cancels a mouse action to
  // the hooks above; made with the control.
  std::unique_ptr<QObject> WatchMouse();
  std::unique_ptr<QObject> FMouseWatcher = WatchMouse();
  // The pointer is over the client area at ClientPos and no capture is held:
  // WMNCHitTest, then WMSetCursor.
  void PointerOver(QPoint ClientPos);
};

}  // namespace Platform
