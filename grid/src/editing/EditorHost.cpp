// The grid's side of in-place editing: when the editor may show, how it is
// opened, loaded, placed, committed and hidden.

#include "mgrids/CustomGrid.h"
#include "mgrids/InplaceEdit.h"

#include "platform/Mouse.h"

#include <QCoreApplication>

namespace MGrids {

std::unique_ptr<TMGridInplaceEdit> TMCustomGrid::CreateInplaceEditor() {
  return std::make_unique<TMGridInplaceEdit>(viewport());
}

bool TMCustomGrid::EditorCanShow() {
  return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && FEditorMode && !IsDesigning() &&
         HandleAllocated() && (FOptions.Contains(goAlwaysShowEditor) || IsActiveGrid());
}

bool TMCustomGrid::EditorAcceptsKey(QChar) { return true; }

bool TMCustomGrid::EditorCanModify() { return FCanEditModify; }

void TMCustomGrid::OpenEditor() {
  FEditorMode = true;
  UpdateInplaceEditor();
}

void TMCustomGrid::CloseEditor() {
  FEditorMode = false;
  HideInplaceEditor();
}

void TMCustomGrid::SetEditorMode(bool Value) {
  if (Value) {
    OpenEditor();
    if (FInplaceEdit) FInplaceEdit->Deselect();
  } else {
    CloseEditor();
  }
}

void TMCustomGrid::OpenEditorWithChar(QChar Ch) {
  OpenEditor();
  // The editor has loaded and selected the cell's text, which the character
  // replaces. It is handed over at once: the keys typed after it reach the
  // editor before anything posted now would, and would come first.
  if (FInplaceEdit && FInplaceEdit->Visible()) {
    TTypedCharEvent Typed(Ch);
    QCoreApplication::sendEvent(FInplaceEdit.get(), &Typed);
  }
}

TRect TMCustomGrid::InplaceEditorRect() {
  const TMergedLookup Found = FindMergedArea(FCurrent.X, FCurrent.Y);
  if (!IsMergedPaintCell(Found, FCurrent.X, FCurrent.Y)) return CellRect(FCurrent.X, FCurrent.Y);
  return PlaceMergedArea(Found, TGridMetrics{}, false, FTopLeft.X, FTopLeft.Y).Rect;
}

void TMCustomGrid::UpdateInplaceEditor() {
  if (!EditorCanShow()) return;
  bool Load = true;
  if (!FInplaceEdit) {
    FInplaceEdit = CreateInplaceEditor();
    FInplaceEdit->AttachGrid(this);
    FInplaceEdit->setParent(viewport());
    FInplaceEdit->SetGridFont(ViewFont());
  } else if (FCurrent != TGridCoord{FInplaceCol, FInplaceRow}) {
    HideInplaceEditor();
  } else {
    Load = false;
  }
  if (Load) {
    // The editor holds the cell only once it has loaded it: a load that
    // fails leaves nothing to commit anywhere.
    FInplaceCol = -1;
    FInplaceRow = -1;
    FInplaceEdit->LoadCellContents();
    FInplaceCol = FCurrent.X;
    FInplaceRow = FCurrent.Y;
    FCanEditModify = FInplaceEdit->MaxLength() != -1;
    FInplaceEdit->selectAll();
    ++FEditSession;
  }
  // Loading ran the grid's hooks, which may have changed what is showable.
  if (EditorCanShow()) FInplaceEdit->Move(InplaceEditorRect());
}

void TMCustomGrid::HideInplaceEditor() {
  if (!FInplaceEdit) return;
  // The cell is forgotten and the editor hidden even when the commit fails.
  struct TForgetAndHide {
    TMCustomGrid& Grid;
    ~TForgetAndHide() {
      Grid.FInplaceCol = -1;
      Grid.FInplaceRow = -1;
      Grid.FInplaceEdit->Hide();
      ++Grid.FEditSession;
      Grid.EditSessionEnded();
    }
  } Forget{*this};
  FlushEditorText();
}

void TMCustomGrid::FlushEditorText() {
  // Leaving an editor the person did not change leaves its cell exactly as
  // it is; the cell may also have changed since the editor loaded it.
  if (!FInplaceEdit || FInplaceCol == -1 || FInplaceRow == -1 || !FInplaceEdit->Modified()) return;
  CommitEditText(FInplaceCol, FInplaceRow, FInplaceEdit->Text());
  // Only a commit that went through hands the text over: a refused one is
  // offered again when the editor hides.
  FInplaceEdit->MarkCommitted();
}

void TMCustomGrid::CancelEditor() {
  if (FInplaceEdit && FInplaceCol != -1 && FInplaceRow != -1) {
    // Every keystroke reached the cell already, so the cell is written back
    // the way the keystrokes were: handlers, views and the undo step all see
    // the text return. Showing the loaded text again leaves hiding nothing
    // to commit, also of a keystroke whose commit was refused.
    const QString Loaded = FInplaceEdit->LoadedText();
    if (FInplaceEdit->CommittedSinceLoad()) CommitEditText(FInplaceCol, FInplaceRow, Loaded);
    FInplaceEdit->SetText(Loaded);
  }
  // An editor that always shows stays, as over a cell just reached: the
  // text selected, so that typing replaces it.
  if (FOptions.Contains(goAlwaysShowEditor)) {
    ReloadEditor();
  } else {
    CloseEditor();
  }
}

void TMCustomGrid::DblClick() {
  TCustomControl::DblClick();
  if (!FSpreadsheetBehaviour || !FOptions.Contains(goEditing) || (FInplaceEdit && FInplaceEdit->Visible()))
    return;
  // The first press of the double click made the cell current; a double
  // click anywhere else (a heading, beyond the cells) opens nothing.
  const TPoint P = ScreenToClient(Platform::GetCursorPos());
  TGridCoord Cell = MouseCoord(P.X, P.Y);
  if (const TMergedLookup Found = FindMergedArea(Cell.X, Cell.Y); Found.Found())
    Cell = MergedAreaInGrid(Found.Rect()).BottomRight();
  if (Cell != FCurrent) return;
  SetEditorMode(true);
  if (!FInplaceEdit || !FInplaceEdit->Visible()) return;
  const QPoint InEditor = FInplaceEdit->viewport()->mapFrom(viewport(), QPoint(P.X, P.Y));
  FInplaceEdit->setTextCursor(FInplaceEdit->cursorForPosition(InEditor));
}

void TMCustomGrid::EditorTextChanged() { FlushEditorText(); }

void TMCustomGrid::ReloadEditor() {
  // An editor that holds no cell loads the current one afresh.
  FInplaceCol = -1;
  FInplaceRow = -1;
  UpdateInplaceEditor();
}

bool TMCustomGrid::IsEditorWindow(const QWidget* W) const {
  for (; W; W = W->parentWidget())
    if (W == FInplaceEdit.get()) return true;
  return false;
}

}  // namespace MGrids
