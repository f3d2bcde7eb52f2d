// The keyboard focus arriving at and leaving the grid, and font changes: the
// selection's focused look and the in-place editor follow them.

#include "mgrids/CustomGrid.h"
#include "mgrids/InplaceEdit.h"

#include "accessibility/GridAccessible.h"

namespace MGrids {

void TMCustomGrid::WMSetFocus(QWidget* Previous) {
  TCustomControl::WMSetFocus(Previous);
  TGridAccessible::FocusEntered(*this);
  // Back from its own editor the grid looks as it did.
  if (FInplaceEdit && IsEditorWindow(Previous)) return;
  InvalidateRange(Selection());
  UpdateInplaceEditor();
}

void TMCustomGrid::WMKillFocus(QWidget* Next) {
  TCustomControl::WMKillFocus(Next);
  InvalidateRange(Selection());
  if (FInplaceEdit && !IsEditorWindow(Next)) HideInplaceEditor();
}

void TMCustomGrid::EditorGotFocus(QWidget* Previous) {
  if (Previous == this || IsEditorWindow(Previous)) return;
  InvalidateRange(Selection());
  DoEnter();
}

void TMCustomGrid::EditorLostFocus(QWidget* Next) {
  if (Next == this || IsEditorWindow(Next)) return;
  InvalidateRange(Selection());
  DoExit();
}

void TMCustomGrid::DoExit() {
  TCustomControl::DoExit();
  // The editor hides, and the editor mode stays, so that coming back shows
  // it again; an editor that always shows stays where it is.
  if (!FOptions.Contains(goAlwaysShowEditor)) HideInplaceEditor();
}

void TMCustomGrid::CMFontChanged() {
  TCustomControl::CMFontChanged();
  if (FInplaceEdit) FInplaceEdit->SetGridFont(ViewFont());
}

namespace {

// A focused child, such as the in-place editor, counts as the grid: the
// editor stands in for it while it has the focus.
bool IsGridOrChild(const QWidget& Grid, const QWidget* W) {
  return W && (W == &Grid || Grid.isAncestorOf(W));
}

}  // namespace

bool TMCustomGrid::IsActiveGrid() const {
  if (parentWidget()) return HoldsWindowFocus() && Platform::ActiveForm() == window();
  return IsGridOrChild(*this, Platform::FocusedWindow());
}

bool TMCustomGrid::HoldsWindowFocus() const { return IsGridOrChild(*this, window()->focusWidget()); }

}  // namespace MGrids
