#include "RadioGroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent)
    : QGroupBox(Caption, Parent), FButtons(this) {
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(8, 2, 8, 2);
  Layout->setSpacing(0);
  for (int I = 0; I < Items.size(); ++I) {
    auto* Button = new QRadioButton(Items[I], this);
    // At its own width: a radio button answers clicks on its circle and
    // text only, not on the empty space a wider caption leaves beside it.
    Layout->addWidget(Button, 0, Qt::AlignLeft);
    FButtons.addButton(Button, I);
  }
  SetItemIndex(0);
  QObject::connect(&FButtons, &QButtonGroup::idClicked, this, [this] {
    if (OnClick) OnClick();
  });
}

void TRadioGroup::SetItemIndex(int Index) {
  if (QAbstractButton* Button = FButtons.button(Index)) Button->setChecked(true);
}
