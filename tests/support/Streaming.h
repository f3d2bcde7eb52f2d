#pragma once
// A grid's published properties written to and read from the component
// stream, as a form file holds them.

#include "MGrids.h"

#include "platform/Stream.h"

#include <QByteArray>

namespace MGridsTest {

// Properties equal to Ancestor's are left out, as for an inherited form.
inline QByteArray Streamed(MGrids::TMCustomGrid& Grid, MGrids::TMCustomGrid* Ancestor = nullptr) {
  QByteArray Buffer;
  Platform::TWriter Writer(Buffer);
  Writer.SetAncestor(Ancestor);
  Writer.WriteProperties(Grid);
  return Buffer;
}

inline void ReadInto(MGrids::TMCustomGrid& Grid, const QByteArray& Buffer) {
  Platform::TReader Reader(Buffer);
  Reader.ReadProperties(Grid);
}

}  // namespace MGridsTest
