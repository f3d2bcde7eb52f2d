// The window scroll bars on the scroll area's two QScrollBars, and moving the
// client area's pixels.

#include "platform/Controls.h"

#include <QScopedValueRollback>
#include <QScrollBar>

namespace Platform {

namespace {

// The scroll code of a slider action; -1 for a plain move of the slider,
// which is not the user's request but Qt's own follow-up.
int ScrollCodeOf(int Action) {
  switch (Action) {
    case QAbstractSlider::SliderSingleStepSub:
      return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
      return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
      return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
      return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
      return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
      return SB_BOTTOM;
    default:
      return -1;
  }
}

QScrollBar* ScrollBarOf(const QAbstractScrollArea& Area, int Bar) {
  return Bar == SB_HORZ ? Area.horizontalScrollBar() : Area.verticalScrollBar();
}

}  // namespace

void TCustomControl::SetUpScrollBars() {
  for (const int Bar : {SB_HORZ, SB_VERT}) {
    QScrollBar* ScrollBar = ScrollBarOf(*this, Bar);
    // Without tracking a dragged thumb follows the pointer while the value
    // stays; the control hears the drag and decides where the bar goes.
    ScrollBar->setTracking(false);
    // The bar's own menu would set the value behind the control's back.
    ScrollBar->setContextMenuPolicy(Qt::NoContextMenu);
    // The wheel over a bar is the wheel over the control.
    ScrollBar->installEventFilter(this);
    connect(ScrollBar, &QAbstractSlider::actionTriggered, this,
            [this, Bar](int Action) { ScrollBarAction(Bar, Action); });
    connect(ScrollBar, &QAbstractSlider::sliderMoved, this,
            [this, Bar](int Pos) { DeliverScrollCode(Bar, SB_THUMBTRACK, Pos); });
    connect(ScrollBar, &QAbstractSlider::sliderReleased, this, [this, Bar] { ScrollBarReleased(Bar); });
    connect(ScrollBar, &QAbstractSlider::valueChanged, this,
            [this, Bar](int Value) { ScrollBarValueChanged(Bar, Value); });
  }
  // The horizontal bar runs left to right in either layout direction; a
  // right-to-left control mirrors its thumb positions itself.
  horizontalScrollBar()->setLayoutDirection(Qt::LeftToRight);
}

void TCustomControl::ScrollBarAction(int Bar, int Action) {
  QScrollBar* ScrollBar = ScrollBarOf(*this, Bar);
  // Qt has moved the slider already; it goes back, and only the control
  // moves it on (Qt then sets the value to where the slider is).
  ScrollBar->setSliderPosition(ScrollBar->value());
  const int Code = ScrollCodeOf(Action);
  if (Code >= 0) DeliverScrollCode(Bar, Code, ScrollBar->value());
}

void TCustomControl::ScrollBarReleased(int Bar) {
  DeliverScrollCode(Bar, SB_THUMBPOSITION, ScrollBarOf(*this, Bar)->sliderPosition());
}

void TCustomControl::ScrollBarValueChanged(int Bar, int Value) {
  if (FWritingScrollBar) return;
  // Code outside the control set the value (an application, a kinetic
  // scroller, assistive technology): the control scrolls as if the thumb had
  // been dragged there, and the bar then shows where the control went, which
  // need not be where the caller put it.
  DeliverScrollCode(Bar, SB_THUMBPOSITION, Value);
  QScrollBar* ScrollBar = ScrollBarOf(*this, Bar);
  if (ScrollBar->value() != FScrollBarValue[Bar])
    WriteScrollBar(Bar, [&] { ScrollBar->setValue(FScrollBarValue[Bar]); });
}

void TCustomControl::WriteScrollBar(int Bar, const std::function<void()>& Write) {
  {
    const QScopedValueRollback<bool> Writing(FWritingScrollBar, true);
    Write();
  }
  FScrollBarValue[Bar] = ScrollBarOf(*this, Bar)->value();
}

void TCustomControl::DeliverScrollCode(int Bar, int ScrollCode, int Pos) {
  Guarded([&] {
    if (Bar == SB_HORZ) {
      WMHScroll(ScrollCode, Pos);
    } else {
      WMVScroll(ScrollCode, Pos);
    }
  });
}

void TCustomControl::WMHScroll(int ScrollCode, int Pos) {
  (void)ScrollCode;
  (void)Pos;
}

void TCustomControl::WMVScroll(int ScrollCode, int Pos) {
  (void)ScrollCode;
  (void)Pos;
}

void TCustomControl::scrollContentsBy(int DX, int DY) {
  (void)DX;
  (void)DY;
}

void TCustomControl::SetScrollRange(int Bar, int Min, int Max) {
  QScrollBar* ScrollBar = ScrollBarOf(*this, Bar);
  if (ScrollBar->minimum() == Min && ScrollBar->maximum() == Max) return;
  WriteScrollBar(Bar, [&] { ScrollBar->setRange(Min, Max); });
  // Qt would show or hide the bar later; applying the policy again lays the
  // bars out now, so the client size is right when this returns.
  if (Bar == SB_HORZ) {
    setHorizontalScrollBarPolicy(horizontalScrollBarPolicy());
  } else {
    setVerticalScrollBarPolicy(verticalScrollBarPolicy());
  }
}

void TCustomControl::GetScrollRange(int Bar, int& Min, int& Max) const {
  const QScrollBar* ScrollBar = ScrollBarOf(*this, Bar);
  Min = ScrollBar->minimum();
  Max = ScrollBar->maximum();
}

void TCustomControl::SetScrollPos(int Bar, int Pos) {
  WriteScrollBar(Bar, [&] { ScrollBarOf(*this, Bar)->setValue(Pos); });
}

// The position the control last gave the bar: while a caller's value is
// being turned into a scroll, the bar holds the caller's value, and the
// control compares against its own.
int TCustomControl::GetScrollPos(int Bar) const { return FScrollBarValue[Bar]; }

int TCustomControl::GetSystemMetrics(int Index) const {
  // The thickness the scroll area lays each bar out with.
  if (Index == SM_CXVSCROLL) return verticalScrollBar()->sizeHint().width();
  if (Index == SM_CYHSCROLL) return horizontalScrollBar()->sizeHint().height();
  return 0;
}

void TCustomControl::ScrollWindowEx(int DX, int DY, const TRect& ScrollRect) {
  Record({TWindowOperation::TKind::ScrollWindow, ScrollRect, DX, DY});
  if (ScrollRect.IsEmpty() || (DX == 0 && DY == 0)) return;
  const QRect Area = ScrollRect.ToQRect();
  // What waited for a paint inside the rectangle moves with its pixels, and
  // the strip the move uncovers waits as well, so Update paints both.
  const QRegion Moved = (FPendingRegion & Area).translated(DX, DY) & Area;
  FPendingRegion -= Area;
  FPendingRegion += Moved + (QRegion(Area) - Area.translated(DX, DY));
  viewport()->scroll(DX, DY, Area);
}

bool TCustomControl::CanFocus() const { return isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus; }

void TCustomControl::SetFocus() { setFocus(Qt::OtherFocusReason); }

}  // namespace Platform
