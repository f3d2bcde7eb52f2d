/*
 * Keeps each distinct cell format once, in a deque indexed by id and a hash from format to id; the
 * constructor puts the empty format at id 0. Intern answers from the hash or appends a new id.
 * Compact renumbers the survivors and rebuilds both containers and the border flag, so ids held
 * before it must be mapped through its result.
 */
#include "formats/FormatTable.h"

#include "mgrids/GridTypes.h"

#include <algorithm>

namespace MGrids {

namespace {

bool ShowsBorder(const TCellFormat& Format) {
  return std::any_of(
      Format.Borders.begin(), Format.Borders.end(),
      [](const std::optional<TCellBorder>& Border) { return Border && Border->Style != blsNone; });
}

}  // namespace

TFormatTable::TFormatTable() {
  FFormats.emplace_back();
  FIds.insert(TCellFormat{}, 0);
}

TFormatId TFormatTable::Intern(const TCellFormat& Format) {
  if (const auto Found = FIds.constFind(Format); Found != FIds.cend()) return *Found;
  // Ids run to Capacity inclusive: with 65535 formats the next id, 65535, still fits, and with
  // 65536 the call raises.
  if (FFormats.size() > Capacity)
    RaiseGridError(QStringLiteral("A grid holds at most %1 distinct cell formats").arg(Capacity));
  const auto Id = static_cast<TFormatId>(FFormats.size());
  FFormats.push_back(Format);
  FIds.insert(Format, Id);
  FHasBorders = FHasBorders || ShowsBorder(Format);
  return Id;
}

std::vector<TFormatId> TFormatTable::Compact(const std::vector<bool>& Live) {
  std::vector<TFormatId> NewIds(FFormats.size(), 0);
  std::deque<TCellFormat> Kept;
  FIds.clear();
  FHasBorders = false;
  for (std::size_t Id = 0; Id < FFormats.size(); ++Id) {
    // Id 0 is always kept first, so the empty format stays 0, and every dropped id maps to 0.
    if (Id != 0 && (Id >= Live.size() || !Live[Id])) continue;
    NewIds[Id] = static_cast<TFormatId>(Kept.size());
    FIds.insert(FFormats[Id], NewIds[Id]);
    FHasBorders = FHasBorders || ShowsBorder(FFormats[Id]);
    Kept.push_back(std::move(FFormats[Id]));
  }
  FFormats = std::move(Kept);
  return NewIds;
}

std::size_t TFormatTable::Bytes() const {
  // The hash holds a copy of each format beside the id.
  return FFormats.size() * (2 * sizeof(TCellFormat) + sizeof(TFormatId));
}

}  // namespace MGrids
