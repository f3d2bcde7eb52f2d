// The clipboard and undo keys of a string grid, taken only when the
// application asks for them (SpreadsheetKeys, or SpreadsheetBehaviour, which
// adds Delete) and the editor is closed: an open editor keeps its own copy,
// cut, paste, undo and Delete.

#include "mgrids/StringGrid.h"

#include <QUndoStack>

#include <QApplication>
#include <QKeyEvent>

namespace MGrids {

namespace {

enum class TSpreadsheetCommand { None, Copy, Cut, Paste, Undo, Redo, Delete };

TSpreadsheetCommand CommandOf(const QKeyEvent& Event, bool WithDelete) {
  // The platform's bindings first (Ctrl+Insert, Shift+Delete and the like on
  // some desktops), then the keys every spreadsheet knows.
  if (Event.matches(QKeySequence::Copy)) return TSpreadsheetCommand::Copy;
  if (Event.matches(QKeySequence::Cut)) return TSpreadsheetCommand::Cut;
  if (Event.matches(QKeySequence::Paste)) return TSpreadsheetCommand::Paste;
  if (Event.matches(QKeySequence::Undo)) return TSpreadsheetCommand::Undo;
  if (Event.matches(QKeySequence::Redo)) return TSpreadsheetCommand::Redo;
  const Qt::KeyboardModifiers Modifiers =
      Event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (WithDelete && Modifiers == Qt::NoModifier && Event.key() == Qt::Key_Delete)
    return TSpreadsheetCommand::Delete;
  if (Modifiers == Qt::ControlModifier) {
    switch (Event.key()) {
      case Qt::Key_C:
        return TSpreadsheetCommand::Copy;
      case Qt::Key_X:
        return TSpreadsheetCommand::Cut;
      case Qt::Key_V:
        return TSpreadsheetCommand::Paste;
      case Qt::Key_Z:
        return TSpreadsheetCommand::Undo;
      case Qt::Key_Y:
        return TSpreadsheetCommand::Redo;
      default:
        break;
    }
  }
  if (Modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && Event.key() == Qt::Key_Z)
    return TSpreadsheetCommand::Redo;
  return TSpreadsheetCommand::None;
}

}  // namespace

bool TMStringGrid::SpreadsheetKey(const QKeyEvent& Event, bool Run) {
  if (!(FSpreadsheetKeys || FSpreadsheetBehaviour) || EditorMode()) return false;
  const TSpreadsheetCommand Command = CommandOf(Event, FSpreadsheetBehaviour);
  if (Command == TSpreadsheetCommand::None || !Run) return Command != TSpreadsheetCommand::None;
  switch (Command) {
    case TSpreadsheetCommand::Copy:
      CopyToClipboard();
      break;
    case TSpreadsheetCommand::Cut:
      CutToClipboard();
      break;
    case TSpreadsheetCommand::Paste:
      // As a refused key in the editor: a beep, no dialog.
      if (!PasteFromClipboard()) QApplication::beep();
      break;
    case TSpreadsheetCommand::Undo:
      if (FUndoStack) FUndoStack->undo();
      break;
    case TSpreadsheetCommand::Redo:
      if (FUndoStack) FUndoStack->redo();
      break;
    case TSpreadsheetCommand::Delete:
      ClearSelectedTexts();
      break;
    case TSpreadsheetCommand::None:
      break;
  }
  return true;
}

bool TMStringGrid::event(QEvent* Event) {
  // A key the grid takes is not a shortcut of its window.
  if (Event->type() == QEvent::ShortcutOverride && SpreadsheetKey(*static_cast<QKeyEvent*>(Event), false)) {
    Event->accept();
    return true;
  }
  return TMDrawGrid::event(Event);
}

void TMStringGrid::keyPressEvent(QKeyEvent* Event) {
  if (!SpreadsheetKey(*Event, false)) return TMDrawGrid::keyPressEvent(Event);
  // OnKeyDown hears the key first and may take it away.
  Platform::Guarded([this, Event] {
    Platform::Word Key = Platform::VirtualKeyOf(*Event);
    if (Key != 0) KeyDown(Key, Platform::ShiftStateOf(Event->modifiers()));
    if (Key != 0) SpreadsheetKey(*Event, true);
  });
  Event->accept();
}

}  // namespace MGrids
