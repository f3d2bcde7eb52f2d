#include "FormResource.h"

#include "platform/Stream.h"

#include <QFile>

QByteArray FormResourceBytes() {
  // The resource lives in a static library; initialising it by name keeps
  // the linker from dropping it.
  Q_INIT_RESOURCE(demo);
  QFile Resource(QStringLiteral(":/MStringGrid1.stream"));
  if (!Resource.open(QIODevice::ReadOnly))
    throw Platform::EReadError(QStringLiteral("Form resource not found"));
  return Resource.readAll();
}

void LoadFormResource(MGrids::TMStringGrid& Grid) {
  Platform::TReader Reader(FormResourceBytes());
  Reader.ReadProperties(Grid);
}
