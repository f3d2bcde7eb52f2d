/*
 * Supplies a millisecond tick count, taken from a replaceable source once one is set and otherwise
 * from a timer started on the first call.
 */
#include "platform/Clock.h"

#include <QElapsedTimer>

namespace Platform {

namespace {
std::function<quint32()>& TickCountSource() {
  static std::function<quint32()> Source;
  return Source;
}
}  // namespace

quint32 GetTickCount() {
  if (TickCountSource()) return TickCountSource()();
  static QElapsedTimer Clock;
  if (!Clock.isValid()) Clock.start();
  return static_cast<quint32>(Clock.elapsed());
}

void SetTickCountSource(std::function<quint32()> Source) { TickCountSource() = std::move(Source); }

}  // namespace Platform
