#pragma once
// The demo's status line under the grid: the grid's zoom as a slider and a
// percentage, which follow the grid when its keys or the wheel zoom it.

#include <MGrids.h>

#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>

class TZoomControl : public QWidget {
 public:
  TZoomControl(MGrids::TMCustomGrid& Grid, QWidget* Parent);

  QSlider* Slider;
  QSpinBox* PercentEdit;
  // Back to 100 %.
  QToolButton* ResetButton;

 private:
  // Shows Percent in both controls without asking the grid again.
  void Show(int Percent);

  MGrids::TMCustomGrid& Grid;
};
