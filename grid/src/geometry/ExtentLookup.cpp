// Walks over the lines of one axis, the table's part through its block
// summaries and the default-sized parts by arithmetic.

#include "mgrids/GridMetrics.h"

namespace MGrids {

namespace {

// How many of Count steps of one size End takes before it would exceed
// Limit; End grows by them.
std::int64_t StepsWithin(std::int64_t Count, std::int64_t Step, std::int64_t& End, std::int64_t Limit) {
  std::int64_t Passed = 0;
  // Steps that take no room never pass Limit after the first one has not.
  if (End + Step <= Limit) Passed = Step <= 0 ? Count : std::min(Count, (Limit - End) / Step);
  End += Passed * Step;
  return Passed;
}

// FirstPast over lines that all take Step.
int UniformPast(int First, int Last, std::int64_t Step, std::int64_t& End, std::int64_t Limit) {
  return static_cast<int>(First + StepsWithin(std::int64_t{Last} - First + 1, Step, End, Limit));
}

}  // namespace

std::int64_t TExtentLookup::SumOf(int First, int Last, int Pad) const {
  if (Last < First) return 0;
  const std::int64_t Step = std::int64_t{Default()} + Pad;
  const int TableFirst = std::max(First, 0);
  const int TableLast = std::min(Last, StoredCount() - 1);
  if (TableFirst > TableLast) return (std::int64_t{Last} - First + 1) * Step;
  const std::int64_t DefaultLines = (std::int64_t{Last} - First + 1) - (TableLast - TableFirst + 1);
  return FExtents->SumOf(TableFirst, TableLast, Pad) + DefaultLines * Step;
}

int TExtentLookup::FirstPast(int First, int Last, int Pad, std::int64_t& End, std::int64_t Limit) const {
  if (First > Last) return Last + 1;
  const std::int64_t Step = std::int64_t{Default()} + Pad;
  int I = First;
  const auto Uniformly = [&](int To) {
    if (I <= To) I = UniformPast(I, To, Step, End, Limit);
    return I <= To;
  };
  if (Uniformly(std::min(Last, -1))) return I;
  const int TableLast = std::min(Last, StoredCount() - 1);
  if (I <= TableLast) {
    I = FExtents->FirstPast(I, TableLast, Pad, End, Limit);
    if (I <= TableLast) return I;
  }
  Uniformly(Last);
  return I;
}

int TExtentLookup::FirstWider(int From, int Stop, int Than) const {
  if (From > Stop) return Stop + 1;
  const bool DefaultShown = Default() > Than;
  if (From < 0 && DefaultShown) return From;
  int I = std::max(From, 0);
  const int TableLast = std::min(Stop, StoredCount() - 1);
  if (I <= TableLast) {
    I = FExtents->FirstWider(I, TableLast, Than);
    if (I <= TableLast) return I;
  }
  return I <= Stop && DefaultShown ? I : Stop + 1;
}

int TExtentLookup::LastWider(int From, int Stop, int Than) const {
  if (From < Stop) return Stop - 1;
  const bool DefaultShown = Default() > Than;
  const int Stored = StoredCount();
  if (From >= Stored && DefaultShown) return From;
  int I = std::min(From, Stored - 1);
  const int TableFirst = std::max(Stop, 0);
  if (I >= TableFirst) {
    I = FExtents->LastWider(I, TableFirst, Than);
    if (I >= TableFirst) return I;
  }
  return I >= Stop && DefaultShown ? I : Stop - 1;
}

int TExtentLookup::LastShownPast(int From, int Stop, int Pad, std::int64_t& Room, std::int64_t Floor) const {
  if (From < Stop) return Stop - 1;
  const std::int64_t Step = std::int64_t{Default()} + Pad;
  int I = From;
  // Default-sized lines from I down to To: all hidden, or all shown with
  // one step, which takes from Room as End grows toward -Floor.
  const auto Uniformly = [&](int To) {
    if (I < To) return false;
    if (Default() <= 0) {
      I = To - 1;
      return false;
    }
    std::int64_t Taken = -Room;
    I -= static_cast<int>(StepsWithin(std::int64_t{I} - To + 1, Step, Taken, -Floor));
    Room = -Taken;
    return I >= To;
  };
  const int Stored = StoredCount();
  if (Uniformly(std::max(Stop, Stored))) return I;
  const int TableFirst = std::max(Stop, 0);
  if (I >= TableFirst && Stored > 0) {
    I = FExtents->LastShownPast(std::min(I, Stored - 1), TableFirst, Pad, Room, Floor);
    if (I >= TableFirst) return I;
  }
  return Uniformly(Stop) ? I : Stop - 1;
}

}  // namespace MGrids
