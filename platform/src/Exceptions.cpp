#include "platform/Exceptions.h"

namespace Platform {

void ListIndexError(int Index) {
  throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

}  // namespace Platform
