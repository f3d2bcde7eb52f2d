// Window timers: a control keeps its own, by identifier, as a window does.

#include "platform/Controls.h"

#include <QTimerEvent>

namespace Platform {

void TCustomControl::SetTimer(int IDEvent, int Elapse) {
  Record({TWindowOperation::TKind::SetTimer, TRect{}, 0, 0, IDEvent, Elapse});
  FTimers[IDEvent].start(Elapse, this);
}

void TCustomControl::KillTimer(int IDEvent) {
  Record({TWindowOperation::TKind::KillTimer, TRect{}, 0, 0, IDEvent, 0});
  FTimers.erase(IDEvent);
}

void TCustomControl::timerEvent(QTimerEvent* Event) {
  for (const auto& [ID, Timer] : FTimers) {
    if (Timer.timerId() != Event->timerId()) continue;
    // The handler may kill timers, so it runs on a copy of the identifier.
    const int Expired = ID;
    Guarded([this, Expired] { WMTimer(Expired); });
    return;
  }
  QAbstractScrollArea::timerEvent(Event);
}

}  // namespace Platform
