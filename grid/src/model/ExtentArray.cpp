/*
 * Keeps the extents of one axis's lines in a vector, with summaries per block of entries built
 * lazily on first use: sum, highest running sum, widest entry, and the sum and highest suffix sum
 * of lines whose extent is positive. Every edit goes through Changed, which marks the touched
 * blocks stale and takes a new stamp. The searches add a fixed Pad to each line and skip whole
 * blocks when a summary shows the answer cannot lie inside. TScaledExtents uses the stamp to tell
 * when its scaled copy must be rebuilt.
 */
#include "mgrids/ExtentArray.h"

#include "mgrids/GridTypes.h"

#include <algorithm>
#include <limits>

namespace MGrids {

void TExtentArray::Set(int Index, int Value) {
  FEntries[static_cast<std::size_t>(Index)] = Value;
  Changed(Index, Index);
}

namespace {

// Stamps are handed out from one count, so that no two states of any two
// tables share one.
std::uint64_t NextStamp() {
  static std::uint64_t Last = 0;
  // Stamps start at 1 and only grow.
  return ++Last;
}

}  // namespace

void TExtentArray::Free() {
  FEntries = {};
  FBlocks = {};
  // A new stamp tells any cached copy that the old content is gone.
  FStamp = NextStamp();
}

void TExtentArray::Changed(int First, int Last) {
  FStamp = NextStamp();
  // The block list tracks the entry count, rounded up: with 10 entries and blocks of 4 there are 3
  // blocks. With no entries LastBlock is -1 and nothing is marked.
  FBlocks.resize((FEntries.size() + BlockSize - 1) / BlockSize);
  const int LastBlock = std::min(Last >> BlockShift, static_cast<int>(FBlocks.size()) - 1);
  for (int B = First >> BlockShift; B <= LastBlock; ++B) FBlocks[static_cast<std::size_t>(B)].Stale = true;
}

const TExtentArray::TBlock& TExtentArray::Block(int Index, int Pad) const {
  // The summaries include Pad, so a call with another Pad than the last one rebuilds every block.
  if (Pad != FBlockPad) {
    for (TBlock& B : FBlocks) B.Stale = true;
    FBlockPad = Pad;
  }
  TBlock& B = FBlocks[static_cast<std::size_t>(Index >> BlockShift)];
  if (B.Stale) {
    constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
    const int First = Index & ~(BlockSize - 1);
    const int Last = std::min(Count(), First + BlockSize) - 1;
    // Running maxima start at the lowest value, so the first line sets them.
    B = {0, Lowest, 0, Lowest, std::numeric_limits<int>::min(), false};
    for (int I = First; I <= Last; ++I) {
      // With extents 10, 0, 5 and Pad 1 the running sums are 11, 12, 18, so Sum and HighestPrefix
      // are both 18.
      B.Sum += std::int64_t{Extent(I)} + Pad;
      B.HighestPrefix = std::max(B.HighestPrefix, B.Sum);
      B.Widest = std::max(B.Widest, Extent(I));
    }
    // From the block's end, only lines with a positive extent count: for 10, 0, 5 with Pad 1 the
    // suffix sums are 6, 6, 17.
    for (int I = Last; I >= First; --I) {
      if (Extent(I) <= 0) continue;
      B.ShownSum += std::int64_t{Extent(I)} + Pad;
      B.HighestShownSuffix = std::max(B.HighestShownSuffix, B.ShownSum);
    }
  }
  return B;
}

std::int64_t TExtentArray::SumOf(int First, int Last, int Pad) const {
  std::int64_t Sum = 0;
  for (int I = First; I <= Last;) {
    if (BlockFrom(I, Last)) {
      Sum += Block(I, Pad).Sum;
      I += BlockSize;
    } else {
      Sum += std::int64_t{Extent(I++)} + Pad;
    }
  }
  return Sum;
}

// Returns the first line whose step would take End past Limit, with End holding the total before
// that line; for End 0, Limit 20, extents 10, 10 and Pad 1 it stops at the second line with End
// 11. Returns Last + 1 when no line passes.
int TExtentArray::FirstPast(int First, int Last, int Pad, std::int64_t& End, std::int64_t Limit) const {
  for (int I = First; I <= Last;) {
    // No partial sum of a block passes Limit when its highest one does not.
    if (BlockFrom(I, Last)) {
      const TBlock& B = Block(I, Pad);
      if (End + B.HighestPrefix <= Limit) {
        End += B.Sum;
        I += BlockSize;
        continue;
      }
    }
    const std::int64_t Step = std::int64_t{Extent(I)} + Pad;
    if (End + Step > Limit) return I;
    End += Step;
    ++I;
  }
  return Last + 1;
}

int TExtentArray::FirstWider(int From, int Stop, int Than) const {
  for (int I = From; I <= Stop;) {
    // Widest does not depend on Pad, so the last Pad is passed and the other summaries are kept.
    if (BlockFrom(I, Stop) && Block(I, FBlockPad).Widest <= Than) {
      I += BlockSize;
    } else if (Extent(I) > Than) {
      return I;
    } else {
      ++I;
    }
  }
  return Stop + 1;
}

int TExtentArray::LastWider(int From, int Stop, int Than) const {
  for (int I = From; I >= Stop;) {
    const int BlockStart = I - (BlockSize - 1);
    if (BlockStart >= Stop && BlockFrom(BlockStart, I) && Block(BlockStart, FBlockPad).Widest <= Than) {
      I = BlockStart - 1;
    } else if (Extent(I) > Than) {
      return I;
    } else {
      --I;
    }
  }
  return Stop - 1;
}

int TExtentArray::LastShownPast(int From, int Stop, int Pad, std::int64_t& Room, std::int64_t Floor) const {
  for (int I = From; I >= Stop;) {
    // No run of a block's last shown lines takes Room below Floor when the
    // one that takes the most does not.
    const int BlockStart = I - (BlockSize - 1);
    if (BlockStart >= Stop && BlockFrom(BlockStart, I)) {
      const TBlock& B = Block(BlockStart, Pad);
      // A block with no shown line has a ShownSum of zero and is skipped at no cost.
      if (B.Widest <= 0 || Room - B.HighestShownSuffix >= Floor) {
        Room -= B.ShownSum;
        I = BlockStart - 1;
        continue;
      }
    }
    if (Extent(I) > 0) {
      const std::int64_t Step = std::int64_t{Extent(I)} + Pad;
      if (Room - Step < Floor) return I;
      Room -= Step;
    }
    --I;
  }
  return Stop - 1;
}

void ResizeExtents(TExtentArray& Extents, int Index, int Amount, int Default) {
  if (Amount == 0) return;
  const int OldCount = Extents.Count();
  if (Index < 0 || Index > OldCount) RaiseGridError(SIndexOutOfRange);
  // The count is computed in long long, so a large Amount cannot overflow before the checks. With
  // OldCount 5, Index 2 and Amount 3, entries 2 to 4 are reset and 3 are appended.
  const long long NewCount = static_cast<long long>(OldCount) + Amount;
  if (NewCount < 0) RaiseGridError(STooManyDeleted);
  if (NewCount >= MaxExtentCount) RaiseGridError(SGridTooLarge);
  if (NewCount == 0) {
    Extents.Free();
    return;
  }
  auto& Entries = Extents.FEntries;
  // Each entry is written once: the kept ones from Index on are reset, the
  // added ones come with Default. Removing entries at the end leaves Index
  // past the new count: then there is no kept entry to reset.
  const auto KeptEnd = static_cast<int>(std::min<long long>(OldCount, NewCount));
  if (Index < KeptEnd) std::fill(Entries.begin() + Index, Entries.begin() + KeptEnd, Default);
  Entries.resize(static_cast<std::size_t>(NewCount), Default);
  // Index is clamped to the new last entry: cutting 5 entries to 3 at Index 5 marks entry 2
  // onward.
  Extents.Changed(std::min(Index, Extents.Count() - 1), Extents.Count() - 1);
}

void SetExtentCount(TExtentArray& Extents, int NewCount, int Default) {
  const int OldCount = Extents.Count();
  ResizeExtents(Extents, OldCount, NewCount - OldCount, Default);
}

void MoveExtentEntry(TExtentArray& Extents, int From, int To) {
  // Positions outside the table would write past it; such a move has no line
  // to carry and is ignored.
  const int Count = Extents.Count();
  // Positions count from 1: entries a, b, c, d with From 1 and To 3 become b, c, a, d.
  if (From < 1 || From > Count || To < 1 || To > Count || From == To) return;
  auto& Entries = Extents.FEntries;
  const auto Source = Entries.begin() + (From - 1);
  const auto Target = Entries.begin() + (To - 1);
  if (From < To) {
    std::rotate(Source, Source + 1, Target + 1);
  } else {
    std::rotate(Target, Source, Source + 1);
  }
  Extents.Changed(std::min(From, To) - 1, std::max(From, To) - 1);
}

bool SameExtents(const TExtentArray& A, const TExtentArray& B) { return A == B; }

const TExtentArray& TScaledExtents::Of(const TExtentArray& Source, int Percent) {
  // At 100 percent the source itself is returned. A scaled copy is reused only while the source
  // keeps the stamp it had when the copy was made.
  if (Percent == 100) return Source;
  if (Source.Stamp() == FSourceStamp && Percent == FPercent && FScaled.Count() == Source.Count())
    return FScaled;
  FScaled.FEntries.resize(Source.FEntries.size());
  std::transform(Source.FEntries.begin(), Source.FEntries.end(), FScaled.FEntries.begin(),
                 [Percent](int Size) { return ScaledExtent(Size, Percent); });
  FScaled.Changed(0, FScaled.Count() - 1);
  FSourceStamp = Source.Stamp();
  FPercent = Percent;
  return FScaled;
}

}  // namespace MGrids
