// Where the form's controls sit: the panel across the top at the height its
// controls need, the grid filling the rest of the window whatever its size.
// Every size comes from the controls' own size hints, so captions fit at any
// font and scale, and the layouts mirror the whole form right to left.

#include "FileMenu.h"
#include "FindBar.h"
#include "FormatBar.h"
#include "SortButton.h"
#include "Unit1.h"
#include "ZoomControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room for a short line of cell text in the memo, in average characters.
constexpr int MemoColumns = 20;
// Narrower than the style's margins, so the window can shrink to 700 pixels
// across without cutting the panel.
constexpr int PanelMargin = 6;

}  // namespace

void TForm1::ArrangeComponents() {
  auto* Form = new QVBoxLayout(this);
  Form->setContentsMargins(0, 0, 0, 0);
  Form->setSpacing(0);
  Form->setMenuBar(FileMenu);
  Form->addWidget(GroupBox2);
  Form->addWidget(MStringGrid1, 1);
  Form->addWidget(FindBar);
  Form->addWidget(ZoomControl);
  // The window never shrinks below what its controls need at the current
  // font, so a person cannot squeeze a caption until it is clipped.
  Form->setSizeConstraint(QLayout::SetMinimumSize);
  // However small the window, the panel keeps its height; the grid shrinks.
  GroupBox2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  ZoomControl->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  auto* Counts = new QGridLayout;
  Counts->addWidget(Label1, 0, 0);
  Counts->addWidget(SpinEdit1, 0, 1);
  Counts->addWidget(Label3, 0, 2);
  Counts->addWidget(SpinEdit3, 0, 3);
  Counts->addWidget(Label2, 1, 0);
  Counts->addWidget(SpinEdit2, 1, 1);
  Counts->addWidget(Label4, 1, 2);
  Counts->addWidget(SpinEdit4, 1, 3);
  auto* MergeButtons = new QHBoxLayout;
  for (QPushButton* Button : {Button1, Button2, Button4}) MergeButtons->addWidget(Button);
  Counts->addLayout(MergeButtons, 2, 0, 1, 4);
  // Two to a row: four in one would make the panel wider than the narrowest
  // window.
  auto* ClipboardButtons = new QHBoxLayout;
  for (QPushButton* Button : {CopyButton, PasteButton}) ClipboardButtons->addWidget(Button);
  Counts->addLayout(ClipboardButtons, 3, 0, 1, 4);
  auto* UndoButtons = new QHBoxLayout;
  for (QPushButton* Button : {UndoButton, RedoButton}) UndoButtons->addWidget(Button);
  UndoButtons->addWidget(SortButton);
  Counts->addLayout(UndoButtons, 4, 0, 1, 4);
  Counts->addWidget(PrintButtons, 5, 0, 1, 4);
  Counts->addWidget(FormatBar, 6, 0, 1, 4);

  // The memo is as tall as the panel allows, under its button.
  auto* Text = new QVBoxLayout;
  Text->setSpacing(0);
  Text->addWidget(Button3);
  Text->addWidget(Memo1, 1);
  Memo1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  Memo1->setMinimumWidth(Memo1->fontMetrics().averageCharWidth() * MemoColumns);

  auto* Panel = new QHBoxLayout(GroupBox2);
  Panel->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
  Panel->addLayout(Counts);
  Panel->addLayout(Text);
  Panel->addWidget(RadioGroup1, 0, Qt::AlignTop);
  Panel->addWidget(RadioGroup2, 0, Qt::AlignTop);
  Panel->addStretch(1);
}

void TForm1::PlaceOnScreen() {
  // Centred on the work area of its screen; on a screen smaller than the
  // form its title bar and top-left corner stay on screen.
  const QRect Available = screen()->availableGeometry();
  QRect Frame(QPoint(0, 0), size());
  Frame.moveCenter(Available.center());
  move(std::max(Frame.left(), Available.left()), std::max(Frame.top(), Available.top()));
}

void TForm1::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Without a window manager nothing holds the window to its minimum size:
  // a size forced on it from outside is taken back, so no caption is cut.
  const QSize Least = size().expandedTo(minimumSize());
  if (Least != size()) resize(Least);
}
