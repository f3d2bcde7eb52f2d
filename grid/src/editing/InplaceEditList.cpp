// The editor's cell button: where it sits, how it looks and follows the
// pointer, and what a click, a double click and the list keys do with it.

#include "mgrids/CustomGrid.h"
#include "mgrids/InplaceEdit.h"
#include "platform/Strings.h"

#include "platform/Themes.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace MGrids {

using namespace Platform;

TMInplaceEditList::TMInplaceEditList(QWidget* AOwner)
    : TMInplaceEdit(AOwner), FButtonWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent)) {
  setAttribute(Qt::WA_Hover);
}

TMInplaceEditList::~TMInplaceEditList() = default;

TPopupListbox& TMInplaceEditList::PickList() {
  if (!FPickList) FPickList = std::make_unique<TPopupListbox>(this);
  return *FPickList;
}

TRect TMInplaceEditList::ButtonArea() const {
  if (FGrid && FGrid->UseRightToLeftAlignment()) return {0, 0, FButtonWidth, height()};
  return {width() - FButtonWidth, 0, width(), height()};
}

void TMInplaceEditList::RestoreContents() { FGrid->FlushEditorText(); }

void TMInplaceEditList::LoadCellContents() {
  FActiveList = nullptr;
  FPickListLoaded = false;
  FEditStyle = FGrid->CellEditStyle(FGrid->FCurrent.X, FGrid->FCurrent.Y);
  if (FEditStyle == esPickList) FActiveList = &PickList();
  TMInplaceEdit::LoadCellContents();
}

void TMInplaceEditList::EditorBoundsChanged() {
  if (FEditStyle == esSimple) return SetFormattingRect(2, 2);
  if (FGrid && FGrid->UseRightToLeftAlignment()) return SetFormattingRect(FButtonWidth, 2);
  SetFormattingRect(2, 2 + FButtonWidth);
}

void TMInplaceEditList::ButtonClicked() {
  if (OnEditButtonClick) OnEditButtonClick(FGrid);
}

void TMInplaceEditList::ListKeys(Word& Key, TShiftState Shift) {
  const bool Alt = Shift.Contains(ssAlt);
  if ((Key == VK_RETURN || Key == VK_ESCAPE) && FListVisible && !Alt) {
    CloseList(Key == VK_RETURN);
    Key = 0;
  } else if ((Key == VK_UP || Key == VK_DOWN) && Alt) {
    if (FListVisible) {
      CloseList(true);
    } else {
      OpenList();
    }
    Key = 0;
  }
}

void TMInplaceEditList::KeyDown(Word& Key, TShiftState Shift) {
  // Ctrl+Enter clicks the ellipsis button instead of breaking the line.
  if (FEditStyle == esEllipsis && Key == VK_RETURN && Shift == TShiftState{ssCtrl}) {
    ButtonClicked();
    DiscardPendingChar();
    Key = 0;
    return;
  }
  TMInplaceEdit::KeyDown(Key, Shift);
}

void TMInplaceEditList::keyPressEvent(QKeyEvent* Event) {
  if (FEditStyle != esPickList) return TMInplaceEdit::keyPressEvent(Event);
  Word Key = VirtualKeyOf(*Event);
  Guarded([&] { ListKeys(Key, ShiftStateOf(Event->modifiers())); });
  if (Key == 0 && VirtualKeyOf(*Event) != 0) return;
  // While the list is down, it navigates and searches with the keys.
  if (FListVisible && FPickList) {
    QApplication::sendEvent(FPickList.get(), Event);
    return;
  }
  TMInplaceEdit::keyPressEvent(Event);
}

void TMInplaceEditList::DblClick() {
  if (FEditStyle == esSimple || FGrid->OnDblClick) return TMInplaceEdit::DblClick();
  if (FEditStyle == esEllipsis) return ButtonClicked();
  if (FActiveList != FPickList.get()) return;
  // A double click steps the cell to the next value of the list it
  // dropped down last, from the last back to the first.
  LoadPickList();
  const int Count = FPickList->count();
  if (Count == 0) return;
  const int Next = (FPickList->currentRow() + 1) % Count;
  FPickList->setCurrentRow(Next);
  TakeListValue(FPickList->item(Next)->text());
  selectAll();
}

void TMInplaceEditList::TakeListValue(const QString& Value) {
  // Text set by the program sends no change notification, so the value is
  // committed here.
  SetText(Value);
  document()->setModified(true);
  FGrid->CommitEditText(FGrid->FCurrent.X, FGrid->FCurrent.Y, Value);
  MarkCommitted();
}

bool TMInplaceEditList::event(QEvent* Event) {
  switch (Event->type()) {
    case QEvent::Paint: {
      const bool Result = TMInplaceEdit::event(Event);
      PaintButton();
      return Result;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      bool Used = false;
      Guarded([&] { Used = ButtonMouseEvent(static_cast<QMouseEvent*>(Event)); });
      if (Used) return true;
      break;
    }
    case QEvent::Enter:
    case QEvent::Leave:
      SetMouseInControl(Event->type() == QEvent::Enter);
      break;
    default:
      break;
  }
  return TMInplaceEdit::event(Event);
}

bool TMInplaceEditList::ButtonMouseEvent(QMouseEvent* Event) {
  const QPoint P = Event->position().toPoint();
  const bool OnButton = FEditStyle != esSimple && PointOnButton({P.x(), P.y()});
  const bool Left = Event->button() == Qt::LeftButton;
  switch (Event->type()) {
    case QEvent::MouseButtonPress:
      if (!Left || !OnButton) return false;
      if (FListVisible) {
        CloseList(false);
      } else {
        FTracking = true;
        TrackButtonPress(P.x(), P.y());
        if (FActiveList) OpenList();
      }
      return true;
    case QEvent::MouseMove:
      if (FDraggingInList) {
        ForwardToList(Event);
        return true;
      }
      if (!FTracking) return false;
      TrackButtonPress(P.x(), P.y());
      if (FListVisible && FPickList &&
          FPickList->viewport()->rect().contains(
              FPickList->viewport()->mapFromGlobal(Event->globalPosition()).toPoint())) {
        // The drag goes on in the list, selecting what it passes over.
        EndButtonTracking();
        FDraggingInList = true;
        QMouseEvent Press(QEvent::MouseButtonPress, Event->position(), Event->globalPosition(),
                          Qt::LeftButton, Qt::LeftButton, Event->modifiers());
        ForwardToList(&Press);
      }
      return true;
    case QEvent::MouseButtonRelease: {
      if (FDraggingInList) {
        FDraggingInList = false;
        ForwardToList(Event);
        return true;
      }
      if (!FTracking) return false;
      const bool WasPressed = FPressed;
      EndButtonTracking();
      if (Left && FEditStyle == esEllipsis && WasPressed) ButtonClicked();
      return true;
    }
    case QEvent::MouseButtonDblClick:
      // A quick second click on the button is a click of its own, not a
      // double click of the editor.
      return OnButton;
    default:
      return false;
  }
}

void TMInplaceEditList::ForwardToList(QMouseEvent* Event) {
  QWidget* Target = FPickList->viewport();
  const QPointF Local = Target->mapFromGlobal(Event->globalPosition());
  QMouseEvent Forwarded(Event->type(), Local, Event->globalPosition(), Event->button(), Event->buttons(),
                        Event->modifiers());
  QApplication::sendEvent(Target, &Forwarded);
}

void TMInplaceEditList::TrackButtonPress(int X, int Y) {
  const bool Pressed = PointOnButton({X, Y});
  if (Pressed == FPressed) return;
  FPressed = Pressed;
  update(ButtonArea().ToQRect());
}

void TMInplaceEditList::EndButtonTracking() {
  if (!FTracking) return;
  TrackButtonPress(-1, -1);
  FTracking = false;
}

void TMInplaceEditList::CancelMode() {
  EndButtonTracking();
  FDraggingInList = false;
  CloseList(false);
}

void TMInplaceEditList::SetMouseInControl(bool Value) {
  // Only themed buttons have a hot look.
  if (!ThemeControl(this) || Value == FMouseInControl) return;
  FMouseInControl = Value;
  Invalidate();
}

void TMInplaceEditList::PaintButton() {
  if (FEditStyle == esSimple) return;
  // An editor over a huge area can be millions of pixels tall: its button
  // is drawn over the part that shows, or stroking the whole face would
  // take minutes, and the dots sit in the middle of what the person sees.
  const QRect R = ButtonArea().ToQRect().intersected(visibleRegion().boundingRect());
  if (R.isEmpty()) return;
  QPainter Painter(this);
  const bool Themed = ThemeControl(this);
  const TButtonState Look = FPressed          ? TButtonState::Pressed
                            : FMouseInControl ? TButtonState::Hot
                                              : TButtonState::Normal;
  if (FEditStyle == esPickList) {
    DrawDropDownButton(Painter, this, R, FActiveList ? Look : TButtonState::Disabled, Themed);
    return;
  }
  DrawPushButtonFace(Painter, this, R, Look, Themed);
  // Three black dots across the middle, a pixel lower and to the right
  // while pressed.
  const int W = std::max(1, FButtonWidth >> 3);
  const int Shift = FPressed ? 1 : 0;
  const int X = R.left() + R.width() / 2 - 1 + Shift;
  const int Y = R.top() + R.height() / 2 - 1 + Shift;
  for (const int Left : {X - 2 * W, X, X + 2 * W}) Painter.fillRect(Left, Y, W, W, Qt::black);
}

void TMInplaceEditList::focusOutEvent(QFocusEvent* Event) {
  TMInplaceEdit::focusOutEvent(Event);
  Guarded([this] { CloseList(false); });
}

void TMInplaceEditList::hideEvent(QHideEvent* Event) {
  TMInplaceEdit::hideEvent(Event);
  Guarded([this] { CancelMode(); });
}

}  // namespace MGrids
