#pragma once
// Pacing of immediate repaints to the screen. A control asked to show a
// change at once paints synchronously only when it has not painted within
// the last frame; otherwise the change waits for one paint that the event
// loop serves with every other change of that frame. A loop of changes that
// never returns to the event loop still shows progress once a frame.

#include <QtGlobal>

#include <optional>

class QWidget;

namespace Platform {

// How many milliseconds one frame of the screen that Widget is on lasts,
// from the screen's refresh rate; 60 frames a second when it does not say.
int FrameInterval(const QWidget* Widget);

// When a control last painted, by the tick count (GetTickCount), so a test
// steers it with its own clock.
class TFramePacer {
 public:
  // Whether a paint now comes at least Interval milliseconds after the
  // last one, or is the first.
  bool PaintDue(int Interval) const;
  // A paint reached the screen now.
  void Painted();

 private:
  std::optional<quint32> FLastPaint;
};

}  // namespace Platform
