#pragma once
// How TMStringGrid::SortRows orders rows, and what it does with the merged
// areas among them.

#include "mgrids/GridTypes.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace MGrids {

enum class TSortCompare {
  // Character by character, as QString::compare.
  Text,
  // Runs of digits as the numbers they write, the rest as Text: "item9"
  // before "item10".
  Natural,
  // QCollator's order for TSortOptions::Locale.
  Locale,
};

struct TSortKey {
  int Col = 0;
  TSortCompare Compare = TSortCompare::Text;
  bool Descending = false;
  bool CaseSensitive = false;
};

enum class TMergePolicy {
  // Every merged area in the block must span the same number of rows, and
  // the rows it spans must not be spanned by another area reaching further;
  // anything else is refused, naming the first area that breaks the rule.
  RefuseUneven,
  // The rows held together by merged areas move as one group, sorted by the
  // key of their top row.
  MoveRowGroups,
};

struct TSortOptions {
  // Ties on the first key are ordered by the second, and so on; rows equal
  // on every key keep their order. Empty keys sort after all others in
  // either direction.
  std::vector<TSortKey> Keys;
  TMergePolicy Policy = TMergePolicy::RefuseUneven;
  QLocale Locale;
};

// A sort refused for a merged area: Area() is that area, and the message
// names it in A1 notation ("B3:C4": column 0 is A, row 0 is 1).
class ESortRefused : public EInvalidGridOperation {
 public:
  ESortRefused(const QString& Message, const TGridRect& Area) : EInvalidGridOperation(Message), FArea(Area) {}
  const TGridRect& Area() const { return FArea; }

 private:
  TGridRect FArea;
};

// A cell block in A1 notation: "B3:C4", or "B3" for one cell.
QString BlockName(const TGridRect& Block);

}  // namespace MGrids
