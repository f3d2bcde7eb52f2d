#pragma once
// The in-place editor: a borderless multi-line text edit that the grid lays
// over the cell or merged area being edited. It keeps the keys that edit
// text and hands those that navigate the grid back to the grid; every change
// of its text reaches the grid at once.

#include "mgrids/GridTypes.h"

#include "platform/Canvas.h"
#include "platform/Keys.h"
#include "platform/ListBox.h"
#include "platform/Types.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include <memory>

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
  // Whether the text differs from what the editor was last loaded with or
  // last handed to the grid. Only such a text is the person's: the plain
  // text of an unchanged editor is not the cell's text (line breaks, no-break
  // spaces), and writing it back would change the cell.
  bool Modified() const { return Text() != FUnchangedText; }
  // The text now shown has reached the cell.
  void MarkUnchanged() { FUnchangedText = Text(); }
  // The same, after a commit: the cell no longer holds what was loaded.
  void MarkCommitted() {
    MarkUnchanged();
    FCommittedSinceLoad = true;
  }
  bool CommittedSinceLoad() const { return FCommittedSinceLoad; }
  // The text the grid gave the editor at the last load, exactly as given:
  // the plain text may differ in its line breaks.
  const QString& LoadedText() const { return FLoadedText; }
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
  // The text control's own handling of a key (moving the caret, deleting,
  // the editing shortcuts), unless it would change a text the grid keeps.
  void TextControlKey(QKeyEvent* Event);
  // Whether the grid lets the text change.
  bool CanModify() const;
  void MoveEditorWindow(const TRect& Loc, bool Redraw);
  // The formatting rectangle: Left and Right pixels in from the editor's
  // sides, 2 from the top, none from the bottom.
  void SetFormattingRect(int Left, int Right);
  // Drops the characters of the key being handled, as removing the
  // character message that would follow a key message.
  void DiscardPendingChar() { FDiscardChars = true; }

  bool event(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void inputMethodEvent(QInputMethodEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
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
  bool FDiscardChars = false;
  QString FUnchangedText;
  QString FLoadedText;
  bool FCommittedSinceLoad = false;
  // The characters a key event types into the editor: Ctrl+Enter, and
  // Alt+Enter with the grid's spreadsheet behaviour, type a line feed,
  // which is the editor's line break.
  QString TypedCharacters(const QKeyEvent& Event) const;
  // Cuts Text down to what the length limit still admits in place of the
  // selection.
  QString FitToMaxLength(const QString& Text) const;
};

class TPopupListbox;

// The editor with a button inside its right edge (its left edge when the
// grid is mirrored): an ellipsis button that reports a click, or a drop-down
// button that opens a list of values for the cell. Which one a cell gets is
// its edit style, asked from the grid whenever the editor loads a cell.
class TMInplaceEditList : public TMInplaceEdit {
 public:
  explicit TMInplaceEditList(QWidget* AOwner = nullptr);
  ~TMInplaceEditList() override;

  int ButtonWidth() const { return FButtonWidth; }
  void SetButtonWidth(int Value) { FButtonWidth = Value; }
  // The drop-down list, created on first use.
  TPopupListbox& PickList();
  // The list the button drops down: the pick list, or none.
  QWidget* ActiveList() const { return FActiveList; }
  void SetActiveList(QWidget* Value) { FActiveList = Value; }
  TEditStyle EditStyle() const { return FEditStyle; }
  // The most rows the list shows at once; 0 shows them all.
  int DropDownRows() const { return FDropDownRows; }
  void SetDropDownRows(int Value) { FDropDownRows = Value; }
  bool ListVisible() const { return FListVisible; }
  void SetListVisible(bool Value) { FListVisible = Value; }
  bool Pressed() const { return FPressed; }
  bool PickListLoaded() const { return FPickListLoaded; }
  void SetPickListLoaded(bool Value) { FPickListLoaded = Value; }

  // The button's rectangle in the editor's client coordinates.
  TRect ButtonArea() const;
  bool PointOnButton(TPoint P) const { return ButtonArea().Contains(P); }
  // Commits the editor's text to its cell.
  void RestoreContents();

  virtual void CloseList(bool Accept);
  virtual void LoadPickList();
  virtual void OpenList();
  // Ends a press on the button and closes the list without taking a value.
  void CancelMode();

  void LoadCellContents() override;
  void EditorBoundsChanged() override;

  // Fills the pick list for a cell when it is first needed.
  TOnGetPickListItems OnGetPickListitems;
  TNotifyEvent OnEditButtonClick;

 protected:
  // Alt+Up and Alt+Down drop the list down and take its value; Enter and
  // Escape close it, taking the value or not. A key used here becomes 0.
  virtual void ListKeys(Platform::Word& Key, Platform::TShiftState Shift);
  virtual void ButtonClicked();
  void DblClick() override;
  void KeyDown(Platform::Word& Key, Platform::TShiftState Shift) override;

  bool event(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  friend class TPopupListbox;

  // The pointer over the editor itself, where the button is (the text has
  // a window of its own); true when the event was the button's.
  bool ButtonMouseEvent(QMouseEvent* Event);
  void TrackButtonPress(int X, int Y);
  void EndButtonTracking();
  // Hands a pointer event of a drag that went on into the list to it.
  void ForwardToList(QMouseEvent* Event);
  void PaintButton();
  void SetMouseInControl(bool Value);
  // The list's mouse-up: a left release inside it takes the item.
  void PickListMouseUp(Qt::MouseButton Button, QPoint Pos);
  // Sets the text as a choice from the list: shown, and committed to the cell.
  void TakeListValue(const QString& Value);

  int FButtonWidth;
  std::unique_ptr<TPopupListbox> FPickList;
  QWidget* FActiveList = nullptr;
  TEditStyle FEditStyle = esSimple;
  int FDropDownRows = 0;
  bool FListVisible = false;
  bool FTracking = false;
  bool FPressed = false;
  bool FPickListLoaded = false;
  bool FMouseInControl = false;
  // A press on the button went on as a drag inside the list.
  bool FDraggingInList = false;
};

// The editor a grid creates: its button click and its pick list come from
// the grid.
class TMGridInplaceEdit : public TMInplaceEditList {
 public:
  using TMInplaceEditList::TMInplaceEditList;

  void OpenList() override;

 protected:
  void ButtonClicked() override;
};

// The drop-down list: a floating window that never takes the focus, so the
// editor keeps it and hands the list its keys. Typing selects the first item
// that starts with what was typed within two seconds.
class TPopupListbox : public QListWidget {
 public:
  explicit TPopupListbox(TMInplaceEditList* AEditor);

  Platform::TStrings& Items() { return FItems; }
  // The height of one item in the list's font.
  int ItemHeight() const;
  QString SearchText() const { return FSearchText; }

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  // Extends the search by Ch, or starts it anew after a pause.
  void Search(QChar Ch);

  TMInplaceEditList* FEditor;
  Platform::TListBoxStrings FItems;
  QString FSearchText;
  quint32 FSearchTickCount = 0;
};

// The character typed into the grid that opened the editor, handed to the
// editor once it has loaded and selected the cell's text.
class TTypedCharEvent : public QEvent {
 public:
  static QEvent::Type EventType();
  explicit TTypedCharEvent(QChar Ch) : QEvent(EventType()), Char(Ch) {}
  QChar Char;
};

}  // namespace MGrids
