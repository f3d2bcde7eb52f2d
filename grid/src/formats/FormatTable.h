#pragma once
// The distinct formats of one grid, each stored once under a small id that
// cells, rows and columns hold instead of the format itself.

#include "mgrids/CellFormat.h"

#include <QHash>

#include <cstdint>
#include <deque>
#include <vector>

namespace MGrids {

// 0 is the empty format, which every unformatted cell has.
using TFormatId = std::uint16_t;

class TFormatTable {
 public:
  // Ids run from 0 to this; a grid showing more distinct formats at once
  // than a spreadsheet file can hold is refused rather than given wider ids
  // that every formatted cell would pay for.
  static constexpr std::size_t Capacity = 0xFFFF;

  TFormatTable();

  // Valid until the table is compacted; interning keeps it.
  const TCellFormat& At(TFormatId Id) const { return FFormats[Id]; }
  // The id of Format, adding it when it is new; raises EInvalidGridOperation
  // when the table is full.
  TFormatId Intern(const TCellFormat& Format);
  std::size_t Count() const { return FFormats.size(); }
  // Whether a format holding a border that shows was ever interned since
  // the table was made or last compacted.
  bool HasBorders() const { return FHasBorders; }
  // Keeps only the formats whose ids are marked in Live (the empty one
  // always) and returns each old id's new one.
  std::vector<TFormatId> Compact(const std::vector<bool>& Live);
  std::size_t Bytes() const;

 private:
  std::deque<TCellFormat> FFormats;
  QHash<TCellFormat, TFormatId> FIds;
  bool FHasBorders = false;
};

}  // namespace MGrids
