// The in-place editor window: placing, showing and hiding it over the grid,
// and what it does with the pointer and its text.

#include "mgrids/InplaceEdit.h"
#include "mgrids/CustomGrid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>

namespace MGrids {

using namespace Platform;

QEvent::Type TTypedCharEvent::EventType() {
  static const auto Type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return Type;
}

TMInplaceEdit::TMInplaceEdit(QWidget* AOwner) : QPlainTextEdit(AOwner) {
  // Borderless, no scroll bars, wrapping at the cell's width, and never a
  // stop of the focus chain: the grid is the control the user tabs to.
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setFocusPolicy(Qt::ClickFocus);
  document()->setDocumentMargin(0);
  // The margins around the formatting rectangle are the editor's too.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  hide();
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (FGrid && !FSettingText) Guarded([this] { FGrid->EditorTextChanged(); });
  });
}

void TMInplaceEdit::SetText(const QString& Value) {
  // Text set by the program is no edit: it does not reach the cell.
  FSettingText = true;
  setPlainText(Value);
  FSettingText = false;
  MarkUnchanged();
}

void TMInplaceEdit::SetGridFont(const TFont& Value) {
  setFont(Value.Font);
  QPalette Colors = palette();
  Colors.setColor(QPalette::Text, ToQColor(Value.Color));
  setPalette(Colors);
}

void TMInplaceEdit::Move(const TRect& Loc) { MoveEditorWindow(Loc, true); }

void TMInplaceEdit::UpdateLoc(const TRect& Loc) { MoveEditorWindow(Loc, false); }

void TMInplaceEdit::MoveEditorWindow(const TRect& Loc, bool Redraw) {
  if (Loc.IsEmpty()) {
    Hide();
    return;
  }
  Redraw = Redraw || !isVisible();
  Invalidate();
  setGeometry(Loc.ToQRect());
  raise();
  show();
  EditorBoundsChanged();
  if (Redraw) Invalidate();
  if (FGrid && FGrid->hasFocus()) setFocus(Qt::OtherFocusReason);
}

void TMInplaceEdit::Hide() {
  if (!isVisible()) return;
  Invalidate();
  // The grid takes the focus before the editor goes: a hidden focus widget
  // would pass the focus on to whatever control comes next.
  if (hasFocus() && FGrid) FGrid->setFocus(Qt::OtherFocusReason);
  hide();
}

void TMInplaceEdit::Invalidate() {
  viewport()->update();
  update();
  if (!FGrid) return;
  const TRect Cur = TRect::FromQRect(geometry());
  FGrid->ValidateRect(Cur);
  // Off its cell or area (the view scrolled under it, the cell moved), the
  // editor no longer hides what the grid paints there.
  if (Cur != FGrid->InplaceEditorRect()) FGrid->InvalidateRect(Cur, false);
}

void TMInplaceEdit::Deselect() {
  QTextCursor Cursor = textCursor();
  Cursor.movePosition(QTextCursor::End);
  setTextCursor(Cursor);
}

bool TMInplaceEdit::PosEqual(const TRect& Rect) const { return TRect::FromQRect(geometry()) == Rect; }

void TMInplaceEdit::SetFocus() {
  if (isVisible()) setFocus(Qt::OtherFocusReason);
}

void TMInplaceEdit::LoadCellContents() {
  SetText({});
  FLoadedText = FGrid->CellEditText(FGrid->FCurrent.X, FGrid->FCurrent.Y);
  FCommittedSinceLoad = false;
  SetText(FLoadedText);
  FMaxLength = FGrid->EditorMaxLength();
}

void TMInplaceEdit::EditorBoundsChanged() { SetFormattingRect(2, 2); }

void TMInplaceEdit::SetFormattingRect(int Left, int Right) {
  setViewportMargins(Left, 2, Right, 0);
  ensureCursorVisible();
}

int TMInplaceEdit::CaretCharPos() const {
  // A multi-line edit reports the caret as its character index with the
  // line number in the upper half: the plain index holds on the first line
  // only, so the caret at the end of a later line is not "at the end".
  const QTextCursor Cursor = textCursor();
  const QTextBlock Block = Cursor.block();
  int Line = 0;
  for (QTextBlock B = document()->firstBlock(); B.isValid() && B != Block; B = B.next())
    Line += B.layout() ? std::max(1, B.layout()->lineCount()) : 1;
  if (const QTextLayout* Layout = Block.layout(); Layout && Layout->lineCount() > 0)
    Line += Layout->lineForTextPosition(Cursor.positionInBlock()).lineNumber();
  return (Line << 16) | (Cursor.position() & 0xFFFF);
}

bool TMInplaceEdit::CaretAtStart() const {
  const QTextCursor Cursor = textCursor();
  const int Length = Text().length();
  return CaretCharPos() == 0 && Cursor.selectionStart() == 0 &&
         (Cursor.selectionEnd() == 0 || Cursor.selectionEnd() == Length);
}

bool TMInplaceEdit::CaretAtEnd() const {
  const QTextCursor Cursor = textCursor();
  const int Length = Text().length();
  return CaretCharPos() == Length &&
         (Cursor.selectionStart() == 0 || Cursor.selectionStart() == Cursor.selectionEnd()) &&
         Cursor.selectionEnd() == Length;
}

bool TMInplaceEdit::CanModify() const { return FGrid && FGrid->EditorCanModify(); }

QString TMInplaceEdit::FitToMaxLength(const QString& Inserted) const {
  if (FMaxLength <= 0) return Inserted;
  const QTextCursor Cursor = textCursor();
  const int Kept = Text().length() - (Cursor.selectionEnd() - Cursor.selectionStart());
  return Inserted.left(std::max(0, FMaxLength - Kept));
}

void TMInplaceEdit::DblClick() { FGrid->DblClick(); }

void TMInplaceEdit::mousePressEvent(QMouseEvent* Event) {
  // A click on the grid that opened the editor, followed quickly by a click
  // on the editor, is one double click.
  const bool Double =
      Event->button() == Qt::LeftButton && FClickTime != 0 &&
      Event->timestamp() - FClickTime < static_cast<quint64>(QApplication::doubleClickInterval());
  if (Event->button() == Qt::LeftButton) FClickTime = 0;
  if (Double) {
    mouseDoubleClickEvent(Event);
  } else {
    QPlainTextEdit::mousePressEvent(Event);
  }
}

void TMInplaceEdit::mouseDoubleClickEvent(QMouseEvent* Event) {
  FClickTime = 0;
  QPlainTextEdit::mouseDoubleClickEvent(Event);
  Guarded([this] { DblClick(); });
}

void TMInplaceEdit::wheelEvent(QWheelEvent* Event) {
  // The wheel scrolls the grid, not the text.
  if (FGrid) FGrid->wheelEvent(Event);
}

void TMInplaceEdit::focusInEvent(QFocusEvent* Event) {
  QPlainTextEdit::focusInEvent(Event);
  QWidget* Previous = PreviousFocusedWindow();
  if (FGrid && !IsWindowSwitch(Event->reason()))
    Guarded([this, Previous] { FGrid->EditorGotFocus(Previous); });
}

void TMInplaceEdit::focusOutEvent(QFocusEvent* Event) {
  QPlainTextEdit::focusOutEvent(Event);
  // Another window coming up (a message box, another program) leaves the
  // editor its window's focused control; it gets the focus back after.
  QWidget* Next = QApplication::focusWidget();
  if (FGrid && !IsWindowSwitch(Event->reason())) Guarded([this, Next] { FGrid->EditorLostFocus(Next); });
}

void TMInplaceEdit::contextMenuEvent(QContextMenuEvent* Event) {
  std::unique_ptr<QMenu> Menu(createStandardContextMenu(Event->pos()));
  // What would change a text the grid keeps unchanged is not offered.
  if (!CanModify()) {
    for (QAction* Action : Menu->actions()) {
      const QString Name = Action->objectName();
      if (Name == u"edit-cut" || Name == u"edit-paste" || Name == u"edit-delete" || Name == u"edit-undo" ||
          Name == u"edit-redo")
        Action->setEnabled(false);
    }
  }
  Menu->exec(Event->globalPos());
}

bool TMInplaceEdit::canInsertFromMimeData(const QMimeData* Source) const {
  return CanModify() && QPlainTextEdit::canInsertFromMimeData(Source);
}

void TMInplaceEdit::insertFromMimeData(const QMimeData* Source) {
  if (!CanModify() || !Source->hasText()) return;
  textCursor().insertText(FitToMaxLength(Source->text()));
  ensureCursorVisible();
}

}  // namespace MGrids
