#pragma once
// The tick count: what time-outs between user actions are measured with.

#include <QtGlobal>

#include <functional>

namespace Platform {

// Milliseconds since an arbitrary start, wrapping like a 32-bit tick count.
// A test may replace the clock; an empty function returns to the real one.
quint32 GetTickCount();
void SetTickCountSource(std::function<quint32()> Source);

}  // namespace Platform
