/*
 * Decides whether a paint is due by comparing the milliseconds since the last recorded paint with
 * the frame interval of the widget's screen.
 */
#include "platform/FramePacing.h"

#include "platform/Clock.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Platform {

int FrameInterval(const QWidget* Widget) {
  const QScreen* Screen = Widget ? Widget->screen() : nullptr;
  // A missing screen or a rate below 1 Hz counts as 60 Hz, giving a 16 ms interval.
  const qreal Rate = Screen && Screen->refreshRate() >= 1 ? Screen->refreshRate() : 60;
  return std::clamp(static_cast<int>(1000 / Rate), 1, 1000);
}

bool TFramePacer::PaintDue(int Interval) const {
  // Unsigned difference: right across the tick count's wrap.
  return !FLastPaint || GetTickCount() - *FLastPaint >= static_cast<quint32>(Interval);
}

void TFramePacer::Painted() { FLastPaint = GetTickCount(); }

}  // namespace Platform
