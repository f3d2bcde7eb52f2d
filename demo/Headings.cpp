#include "Headings.h"

#include <algorithm>

QString ColumnHeading(int Index) {
  // Letters in base 26 without a zero digit, so that Z is followed by AA.
  QString Name;
  for (long long Rest = std::max(Index, 0) + 1LL; Rest > 0; Rest = (Rest - 1) / 26)
    Name.prepend(QChar(u'A' + int((Rest - 1) % 26)));
  return Name;
}

QString RowHeading(int Index) { return QString::number(Index + 1LL); }

QString BlockHeading(const MGrids::TMCustomGrid& Grid, const MGrids::TGridRect& Block) {
  const auto Cell = [&Grid](MGrids::TGridCoord C) {
    return ColumnHeading(C.X - Grid.FixedCols()) + RowHeading(C.Y - Grid.FixedRows());
  };
  const QString First = Cell(Block.TopLeft());
  return Block.TopLeft() == Block.BottomRight() ? First : First + u':' + Cell(Block.BottomRight());
}
