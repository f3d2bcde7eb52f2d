/*
 * Provides a find and replace bar for a grid. The window's shortcuts and the bar's own controls
 * all go through Guarded to Open, FindNext, ReplaceCurrent, ReplaceAll or Close. Highlighting
 * rests on two pieces of state. FChained is set once, when ChainHighlight wraps the grid's
 * OnDrawCell handler. FMatcher is rebuilt by SearchChanged on each edit or option toggle while the
 * bar is visible and is cleared by Close. PaintHighlight tests each drawn cell against it, so
 * nothing is highlighted until Open has run.
 */
#include "FindBar.h"

#include "Headings.h"

#include "platform/Exceptions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShortcut>

#include <initializer_list>
#include <utility>

using namespace MGrids;

namespace {

// Room for a short text in the find and replace fields, in average
// characters.
constexpr int FieldColumns = 18;

template <typename F>
auto Guarded(F Body) {
  // The wrapper takes and ignores any signal arguments, such as clicked's bool or textChanged's
  // text, so one Body with no parameters fits every signal.
  return [Body](auto&&...) { Platform::Guarded(Body); };
}

}  // namespace

TFindBar::TFindBar(TMStringGrid* Grid, QWidget* Window)
    : QWidget(Window),
      FindEdit(new QLineEdit(this)),
      ReplaceEdit(new QLineEdit(this)),
      CaseBox(new QCheckBox(QStringLiteral("Match case"), this)),
      WholeCellBox(new QCheckBox(QStringLiteral("Whole cell"), this)),
      RegexBox(new QCheckBox(QStringLiteral("Regex"), this)),
      PreviousButton(new QPushButton(QStringLiteral("Previous"), this)),
      NextButton(new QPushButton(QStringLiteral("Next"), this)),
      ReplaceButton(new QPushButton(QStringLiteral("Replace"), this)),
      ReplaceAllButton(new QPushButton(QStringLiteral("Replace all"), this)),
      CloseButton(new QPushButton(QStringLiteral("Close"), this)),
      Status(new QLabel(this)),
      FGrid(Grid) {
  FindEdit->setPlaceholderText(QStringLiteral("Find"));
  ReplaceEdit->setPlaceholderText(QStringLiteral("Replace with"));
  // The text fields take the room; the search row above the replace row,
  // so the bar fits the form's narrowest width at any font.
  for (QLineEdit* Edit : {FindEdit, ReplaceEdit})
    Edit->setMinimumWidth(Edit->fontMetrics().averageCharWidth() * FieldColumns);
  auto* Rows = new QGridLayout(this);
  Rows->setContentsMargins(6, 3, 6, 3);
  // Only column 0 stretches, so extra width goes to the text fields and the button rows keep their
  // size.
  Rows->setColumnStretch(0, 1);
  Rows->addWidget(FindEdit, 0, 0);
  Rows->addWidget(ReplaceEdit, 1, 0);
  auto* SearchRow = new QHBoxLayout;
  for (QWidget* Control : std::initializer_list<QWidget*>{PreviousButton, NextButton, CaseBox, WholeCellBox,
                                                          RegexBox, CloseButton})
    SearchRow->addWidget(Control);
  Rows->addLayout(SearchRow, 0, 1);
  auto* ReplaceRow = new QHBoxLayout;
  for (QWidget* Control : std::initializer_list<QWidget*>{ReplaceButton, ReplaceAllButton, Status})
    ReplaceRow->addWidget(Control);
  ReplaceRow->addStretch(1);
  Rows->addLayout(ReplaceRow, 1, 1);
  // The bar starts hidden; Open shows it.
  hide();

  // These shortcuts belong to Window, so they work wherever the focus is inside it, even while the
  // bar is hidden.
  connect(new QShortcut(QKeySequence::Find, Window), &QShortcut::activated, this,
          Guarded([this] { Open(); }));
  connect(new QShortcut(QKeySequence(Qt::Key_F3), Window), &QShortcut::activated, this,
          Guarded([this] { FindNext(false); }));
  connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), Window), &QShortcut::activated, this,
          Guarded([this] { FindNext(true); }));
  auto* Escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Escape belongs to the bar and fires only while the focus is inside it, so elsewhere the grid
  // keeps the key.
  Escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(Escape, &QShortcut::activated, this, Guarded([this] { Close(); }));

  connect(FindEdit, &QLineEdit::returnPressed, this, Guarded([this] { FindNext(false); }));
  connect(NextButton, &QPushButton::clicked, this, Guarded([this] { FindNext(false); }));
  connect(PreviousButton, &QPushButton::clicked, this, Guarded([this] { FindNext(true); }));
  connect(ReplaceButton, &QPushButton::clicked, this, Guarded([this] { ReplaceCurrent(); }));
  connect(ReplaceAllButton, &QPushButton::clicked, this, Guarded([this] { ReplaceAll(); }));
  connect(CloseButton, &QPushButton::clicked, this, Guarded([this] { Close(); }));
  // Each edit or option change rebuilds the matcher, so the highlight follows the typing.
  connect(FindEdit, &QLineEdit::textChanged, this, Guarded([this] { SearchChanged(); }));
  for (QCheckBox* Box : {CaseBox, WholeCellBox, RegexBox})
    connect(Box, &QCheckBox::toggled, this, Guarded([this] { SearchChanged(); }));
}

void TFindBar::Open() {
  // The handler is chained before the first matcher exists, so the repaint that SearchChanged
  // triggers already draws highlights.
  ChainHighlight();
  show();
  FindEdit->setFocus();
  FindEdit->selectAll();
  // This must come after show(), because SearchChanged builds a matcher only while the bar is
  // visible.
  SearchChanged();
}

void TFindBar::Close() {
  hide();
  FMatcher.reset();
  // Invalidating after the matcher is reset repaints the grid without highlights.
  FGrid->Invalidate();
  FGrid->setFocus();
}

void TFindBar::FindNext(bool Backward) {
  // F3 before anything was sought opens the bar to type it in; later it
  // finds the last text again, the bar open or not.
  if (FindEdit->text().isEmpty()) return Open();
  try {
    const std::optional<TGridCoord> Found = FGrid->Find(FindEdit->text(), Options(Backward));
    // A match is reported as the heading of a one-cell block.
    Status->setText(Found ? BlockHeading(*FGrid, {Found->X, Found->Y, Found->X, Found->Y})
                          : QStringLiteral("Not found"));
  } catch (const EInvalidGridOperation& Error) {
    Status->setText(Error.Message());
  }
}

void TFindBar::ReplaceCurrent() {
  // The current cell's match, if it holds one, is replaced and the next
  // one found, so that pressing Replace again and again steps through them.
  FGrid->Replace(FindEdit->text(), ReplaceEdit->text(), Options(false));
  // The next match is sought from the cell just replaced, so the current cell moves on.
  FindNext(false);
}

void TFindBar::ReplaceAll() {
  const int Count = FGrid->ReplaceAll(FindEdit->text(), ReplaceEdit->text(), Options(false));
  Status->setText(QStringLiteral("Replaced in %1 cells").arg(Count));
}

TFindOptions TFindBar::Options(bool Backward) const {
  TFindOptions O;
  O.CaseSensitive = CaseBox->isChecked();
  O.WholeCell = WholeCellBox->isChecked();
  O.RegularExpression = RegexBox->isChecked();
  O.Backward = Backward;
  return O;
}

void TFindBar::SearchChanged() {
  FMatcher.reset();
  Status->clear();
  try {
    // Toggles made while the bar is hidden leave no matcher, so nothing is painted.
    if (isVisible()) FMatcher.emplace(FindEdit->text(), Options(false));
  } catch (const EInvalidGridOperation& Error) {
    // A regular expression half typed: nothing is highlighted until it is whole.
    Status->setText(Error.Message());
  }
  FGrid->Invalidate();
}

void TFindBar::ChainHighlight() {
  // std::exchange returns the old flag, so only the first call wraps the handler; each further
  // wrap would call PaintHighlight once more for every cell.
  if (std::exchange(FChained, true)) return;
  // The earlier handler is captured by value and runs first, so the highlight lies over the form's
  // own drawing.
  FGrid->OnDrawCell = [this, Previous = FGrid->OnDrawCell](TObject* Sender, int ACol, int ARow, TRect Rect,
                                                           TGridDrawState State) {
    if (Previous) Previous(Sender, ACol, ARow, Rect, State);
    PaintHighlight(ACol, ARow, Rect);
  };
}

void TFindBar::PaintHighlight(int ACol, int ARow, const TRect& Rect) {
  // The fixed lines are never sought, so they are never highlighted.
  if (!FMatcher || ACol < FGrid->FixedCols() || ARow < FGrid->FixedRows()) return;
  if (!FGrid->CellMatches(ACol, ARow, *FMatcher)) return;
  FGrid->Canvas()->DrawClipped(
      Rect, Rect, [](QPainter& Painter, const QRect& Device) { Painter.fillRect(Device, HighlightColor()); });
}
