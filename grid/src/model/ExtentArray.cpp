#include "mgrids/ExtentArray.h"

#include "mgrids/GridTypes.h"

#include <algorithm>

namespace MGrids {

void ResizeExtents(TExtentArray& Extents, int Index, int Amount, int Default) {
  if (Amount == 0) return;
  const int OldCount = Extents.Count();
  if (Index < 0 || Index > OldCount) RaiseGridError(SIndexOutOfRange);
  const long long NewCount = static_cast<long long>(OldCount) + Amount;
  if (NewCount < 0) RaiseGridError(STooManyDeleted);
  if (NewCount >= MaxExtentCount) RaiseGridError(SGridTooLarge);
  if (NewCount == 0) {
    Extents.Free();
    return;
  }
  auto& Entries = Extents.FEntries;
  Entries.resize(static_cast<std::size_t>(NewCount));
  // Removing entries at the end leaves Index past the new count: then there
  // is no entry from Index on to reset.
  if (Index < NewCount) std::fill(Entries.begin() + Index, Entries.end(), Default);
}

void SetExtentCount(TExtentArray& Extents, int NewCount, int Default) {
  const int OldCount = Extents.Count();
  ResizeExtents(Extents, OldCount, NewCount - OldCount, Default);
}

void MoveExtentEntry(TExtentArray& Extents, int From, int To) {
  // Positions outside the table would write past it; such a move has no line
  // to carry and is ignored.
  const int Count = Extents.Count();
  if (From < 1 || From > Count || To < 1 || To > Count || From == To) return;
  auto& Entries = Extents.FEntries;
  const auto Source = Entries.begin() + (From - 1);
  const auto Target = Entries.begin() + (To - 1);
  if (From < To) {
    std::rotate(Source, Source + 1, Target + 1);
  } else {
    std::rotate(Target, Source, Source + 1);
  }
}

bool SameExtents(const TExtentArray& A, const TExtentArray& B) { return A == B; }

}  // namespace MGrids
