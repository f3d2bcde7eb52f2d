// The window's own messages beside input and focus: the corner between the
// two scroll bars, and what the form designer may pass to the grid.

#include "mgrids/CustomGrid.h"

#include <QWidget>

namespace MGrids {

void TMCustomGrid::EraseScrollCorner() {
  // The corner between the bars is the only part of the control that
  // painting does not cover; it takes the grid's colour.
  QWidget* Corner = cornerWidget();
  if (!Corner) {
    Corner = new QWidget(this);
    Corner->setAutoFillBackground(true);
    setCornerWidget(Corner);
  }
  QPalette Colors = Corner->palette();
  Colors.setColor(QPalette::Window, Platform::ToQColor(Platform::ColorToRGB(FColor)));
  Corner->setPalette(Colors);
}

int TMCustomGrid::CMDesignHitTest(TPoint P) {
  // The designer lets the mouse through to the grid only where a line can
  // be dragged, or while one is.
  return IsSizingPoint(P.X, P.Y) ? -1 : 0;
}

}  // namespace MGrids
