// The drop-down list of values: filling it, dropping it down under (or above)
// the editor, taking a value from it, and its incremental search.

#include "mgrids/CustomGrid.h"
#include "mgrids/InplaceEdit.h"
#include "platform/Strings.h"

#include "platform/Clock.h"

#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>

namespace MGrids {

using namespace Platform;

void TMInplaceEditList::LoadPickList() {
  if (FPickListLoaded) return;
  if (OnGetPickListitems) OnGetPickListitems(FGrid->FCurrent.X, FGrid->FCurrent.Y, &PickList().Items());
  FPickListLoaded = PickList().count() > 0;
}

void TMInplaceEditList::OpenList() {
  if (FListVisible || !FActiveList) return;
  FActiveList->resize(width(), FActiveList->height());
  if (FActiveList == FPickList.get()) {
    TPopupListbox& List = *FPickList;
    LoadPickList();
    List.setPalette(palette());
    List.setFont(font());
    const int Rows = FDropDownRows > 0 && List.count() >= FDropDownRows ? FDropDownRows : List.count();
    const int ItemHeight = List.ItemHeight();
    // The item that holds the cell's text shows selected.
    List.setCurrentRow(Text().isEmpty() ? -1 : List.Items().IndexOf(Text()));
    if (List.currentRow() < 0) List.clearSelection();
    int Widest = 0;
    for (int I = 0; I < List.count(); ++I)
      Widest = std::max(Widest, List.fontMetrics().horizontalAdvance(List.item(I)->text()));
    const int Frame = 2 * List.frameWidth();
    const int ScrollBar = Rows < List.count() ? List.verticalScrollBar()->sizeHint().width() : 0;
    List.resize(std::max(List.width(), Widest + Frame + ScrollBar + 4), Rows * ItemHeight + 4);
  }
  // Below the editor, or above it where it would pass the screen's bottom.
  const QPoint P = mapToGlobal(QPoint(0, 0));
  int Y = P.y() + height();
  const QScreen* Screen = screen();
  if (Screen && Y + FActiveList->height() > Screen->geometry().bottom() + 1)
    Y = P.y() - FActiveList->height();
  FActiveList->move(P.x(), Y);
  FActiveList->show();
  FActiveList->raise();
  FListVisible = true;
  Invalidate();
  setFocus(Qt::OtherFocusReason);
}

void TMInplaceEditList::CloseList(bool Accept) {
  if (!FListVisible || !FPickList || FActiveList != FPickList.get()) return;
  EndButtonTracking();
  FDraggingInList = false;
  TPopupListbox& List = *FPickList;
  const QListWidgetItem* Chosen =
      List.currentRow() >= 0 && List.currentItem()->isSelected() ? List.currentItem() : nullptr;
  const QString Value = Chosen ? Chosen->text() : QString();
  List.hide();
  FListVisible = false;
  Invalidate();
  if (Accept && Chosen && Value != Text()) TakeListValue(Value);
}

void TMInplaceEditList::PickListMouseUp(Qt::MouseButton Button, QPoint Pos) {
  if (Button == Qt::LeftButton) CloseList(FPickList->viewport()->rect().contains(Pos));
}

void TMGridInplaceEdit::OpenList() {
  if (!ListVisible()) {
    // The application fills the grid's list for this cell; the editor's
    // list then holds a copy of it.
    if (FGrid->OnGetPickListitems) {
      if (!FGrid->FPickList) FGrid->FPickList = std::make_unique<TStringList>();
      FGrid->OnGetPickListitems(FGrid, FGrid->FCurrent.X, FGrid->FCurrent.Y, FGrid->FPickList.get());
    }
    TStrings& Items = PickList().Items();
    if (FGrid->FPickList) {
      Items.Assign(*FGrid->FPickList);
    } else {
      Items.Clear();
    }
  }
  TMInplaceEditList::OpenList();
}

void TMGridInplaceEdit::ButtonClicked() { FGrid->CellButtonClicked(); }

TPopupListbox::TPopupListbox(TMInplaceEditList* AEditor)
    : QListWidget(AEditor), FEditor(AEditor), FItems(*this) {
  // A floating window over everything, outside the grid's clipping, that
  // never takes the focus from the editor.
  // A tool-tip window is the kind that window systems never activate.
  setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUniformItemSizes(true);
  hide();
}

int TPopupListbox::ItemHeight() const { return count() > 0 ? sizeHintForRow(0) : fontMetrics().height(); }

void TPopupListbox::keyPressEvent(QKeyEvent* Event) {
  const QString Typed = Event->text();
  if (Event->key() == Qt::Key_Backspace || Event->key() == Qt::Key_Escape) {
    FSearchText.clear();
  } else if (Typed.size() == 1 && Typed[0].unicode() >= 0x20 && Typed[0].unicode() <= 0x44F) {
    Search(Typed[0]);
    return;
  }
  QListWidget::keyPressEvent(Event);
}

void TPopupListbox::Search(QChar Ch) {
  const quint32 Now = GetTickCount();
  if (Now - FSearchTickCount > 2000) FSearchText.clear();
  FSearchTickCount = Now;
  if (FSearchText.size() < 32) FSearchText += Ch;
  for (int I = 0; I < count(); ++I) {
    if (item(I)->text().startsWith(FSearchText, Qt::CaseInsensitive)) {
      setCurrentRow(I);
      return;
    }
  }
}

void TPopupListbox::mouseReleaseEvent(QMouseEvent* Event) {
  QListWidget::mouseReleaseEvent(Event);
  const QPoint P = Event->position().toPoint();
  Guarded([&] {
    FEditor->PickListMouseUp(Event->button(), P);
    // A release of another button closes the list here.
    FEditor->CloseList(P.x() >= 0 && P.x() < width() && P.y() >= 0 && P.y() < height());
  });
}

}  // namespace MGrids
