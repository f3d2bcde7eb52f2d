#pragma once
// The keys of the row groups a sort orders, taken once, and the order they
// give.

#include "mgrids/SortOptions.h"

#include <QCollatorSortKey>
#include <QString>

#include <vector>

namespace MGrids {

class TMStringGrid;

// Compares two texts with digit runs taken as the numbers they write.
int CompareNatural(QStringView A, QStringView B, Qt::CaseSensitivity Case);

class TSortKeys {
 public:
  // The keys of the rows KeyRows, in the columns of Options' keys, as the
  // grid shows them (a merged area's text in any of its cells).
  TSortKeys(const TMStringGrid& Grid, const std::vector<int>& KeyRows, const TSortOptions& Options);

  // Whether the row at index A of KeyRows sorts before the one at B.
  bool Less(int A, int B) const;

 private:
  struct TColumn {
    TSortKey Key;
    std::vector<QString> Texts;
    // Made for locale collation only.
    std::vector<QCollatorSortKey> Collated;
  };
  int Compare(const TColumn& Column, int A, int B) const;

  std::vector<TColumn> FColumns;
};

}  // namespace MGrids
