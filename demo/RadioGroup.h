#pragma once
// A captioned group of radio buttons that reports the chosen item by index,
// and a click on any item through OnClick.

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

#include <functional>

class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent);

  int ItemIndex() const { return FButtons.checkedId(); }
  // Selecting from code checks the button without running OnClick.
  void SetItemIndex(int Index);

  std::function<void()> OnClick;

 private:
  QButtonGroup FButtons;
};
