#pragma once
// The in-place editor: a borderless multi-line text edit that the grid lays
// over the cell or merged area being edited. It keeps the keys that edit
// text and hands those that navigate the grid back to the grid; every change
// of its text reaches the grid at once.

#include "platform/Canvas.h"
#include "platform/Keys.h"
#include "platform/Types.h"

#include <QPlainTextEdit>

namespace MGrids {

using Platform::TPoint;
using Platform::TRect;

class TMCustomGrid;

class TMInplaceEdit : public QPlainTextEdit {
 public:
  explicit TMInplaceEdit(QWidget* AOwner = nullptr);

  void AttachGrid(TMCustomGrid* Grid) { FGrid = Grid; }
  TMCustomGrid* Grid() const { return FGrid; }

  // Shows the editor over Loc (grid client coordinates); an empty Loc hides
  // it. Move repaints the editor, UpdateLoc only where it was not visible.
  void Move(const TRect& Loc);
  void UpdateLoc(const TRect& Loc);
  void Hide();
  // Repaints the editor, and the grid under it only when the editor no
  // longer sits exactly on the edited cell or area.
  void Invalidate();
  // No selection, caret after the last character.
  void Deselect();
  // Whether the editor's rectangle in grid client coordinates equals Rect.
  bool PosEqual(const TRect& Rect) const;
  // Takes the keyboard focus, only while visible.
  void SetFocus();
  bool Visible() const { return isVisible(); }

  // Loads the text and the length limit of the grid's current cell.
  virtual void LoadCellContents();
  // Places the formatting rectangle inside the editor's bounds.
  virtual void EditorBoundsChanged();

  QString Text() const { return toPlainText(); }
  // Sets the text without it counting as an edit: it does not reach the cell.
  void SetText(const QString& Value);
  // Takes the grid's font and font colour.
  void SetGridFont(const Platform::TFont& Value);
  // The most characters the text may hold: 0 is no limit, -1 forbids any
  // change.
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int Value) { FMaxLength = Value; }
  // When the grid last received a left press (milliseconds of the event
  // clock); a press on the editor soon after counts as a double click.
  void SetClickTime(quint64 Time) { FClickTime = Time; }

  // Where the caret is, from the selection and the caret position.
  bool CaretAtStart() const;
  bool CaretAtEnd() const;

 protected:
  // The editor's key handling, in the grid's terms: virtual-key codes with
  // a shift state, then the characters typed.
  virtual void KeyDown(Platform::Word& Key, Platform::TShiftState Shift);
  virtual void KeyPress(QChar& Key);
  virtual void KeyUp(Platform::Word& Key, Platform::TShiftState Shift);
  virtual void DblClick();
  // What the memo itself does with a typed character that survived
  // KeyPress; Source is the key event that typed it, null for a posted one.
  void InsertTypedCharacter(QChar Key, QKeyEvent* Source);
  // Whether the grid lets the text change.
  bool CanModify() const;
  void MoveEditorWindow(const TRect& Loc, bool Redraw);
  // The formatting rectangle, narrowed by ButtonSpace at the right (or at
  // the left).
  void SetFormattingRect(int ButtonSpace, bool ButtonAtLeft = false);

  bool event(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void inputMethodEvent(QInputMethodEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void contextMenuEvent(QContextMenuEvent* Event) override;
  bool canInsertFromMimeData(const QMimeData* Source) const override;
  void insertFromMimeData(const QMimeData* Source) override;

  TMCustomGrid* FGrid = nullptr;
  quint64 FClickTime = 0;
  int FMaxLength = 0;

 private:
  // The caret as the character index, with the visual line number in the
  // upper 16 bits.
  int CaretCharPos() const;
  bool FSettingText = false;
  // The characters a key event types into the editor: Ctrl+Enter types a
  // line feed, which is the editor's line break.
  static QString TypedCharacters(const QKeyEvent& Event);
  // Cuts Text down to what the length limit still admits in place of the
  // selection.
  QString FitToMaxLength(const QString& Text) const;
};

// The editor a grid creates.
class TMGridInplaceEdit : public TMInplaceEdit {
 public:
  using TMInplaceEdit::TMInplaceEdit;
};

// Posted to the editor by OpenEditorWithChar: the character typed into the
// grid, processed once the editor has loaded and selected the cell's text.
class TPostedCharEvent : public QEvent {
 public:
  static QEvent::Type EventType();
  explicit TPostedCharEvent(QChar Ch) : QEvent(EventType()), Char(Ch) {}
  QChar Char;
};

}  // namespace MGrids
