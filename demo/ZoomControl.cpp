/*
 * The slider and percentage box set the grid's zoom, and the reset button sets it to 100. The
 * grid's zoomChanged signal then writes the grid's value back into both controls through Show.
 * This also keeps them current when the grid is zoomed by its keys or the wheel.
 */
#include "ZoomControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

TZoomControl::TZoomControl(MGrids::TMCustomGrid& AGrid, QWidget* Parent)
    : QWidget(Parent),
      Slider(new QSlider(Qt::Horizontal, this)),
      PercentEdit(new QSpinBox(this)),
      ResetButton(new QToolButton(this)),
      Grid(AGrid) {
  using MGrids::TMCustomGrid;
  // Both controls take the grid's own zoom limits, so neither can offer a percentage outside them.
  Slider->setRange(TMCustomGrid::MinZoom, TMCustomGrid::MaxZoom);
  PercentEdit->setRange(TMCustomGrid::MinZoom, TMCustomGrid::MaxZoom);
  PercentEdit->setSuffix(QStringLiteral(" %"));
  PercentEdit->setSingleStep(10);
  Slider->setPageStep(25);
  ResetButton->setText(QStringLiteral("100 %"));
  ResetButton->setToolTip(QStringLiteral("Ctrl+0 in the grid"));
  Slider->setToolTip(QStringLiteral("Ctrl+wheel, Ctrl++ and Ctrl+- in the grid"));
  auto* Layout = new QHBoxLayout(this);
  Layout->setContentsMargins(6, 2, 6, 2);
  Layout->addStretch(1);
  Layout->addWidget(new QLabel(QStringLiteral("Zoom"), this));
  Layout->addWidget(Slider);
  Layout->addWidget(PercentEdit);
  Layout->addWidget(ResetButton);
  // The starting zoom is loaded before any connection exists, so it never reaches Grid.SetZoom.
  Show(Grid.Zoom());
  connect(Slider, &QSlider::valueChanged, this, [this](int Percent) { Grid.SetZoom(Percent); });
  connect(PercentEdit, &QSpinBox::valueChanged, this, [this](int Percent) { Grid.SetZoom(Percent); });
  connect(ResetButton, &QToolButton::clicked, this, [this] { Grid.SetZoom(100); });
  connect(&Grid, &MGrids::TMCustomGrid::zoomChanged, this, [this](int Percent) { Show(Percent); });
}

void TZoomControl::Show(int Percent) {
  // Without the blockers, setValue would emit valueChanged and call SetZoom again from inside the
  // grid's own zoomChanged.
  const QSignalBlocker QuietSlider(Slider);
  const QSignalBlocker QuietEdit(PercentEdit);
  Slider->setValue(Percent);
  PercentEdit->setValue(Percent);
}
