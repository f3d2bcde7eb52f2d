// The walks over a size table that pass whole runs of lines at once give
// exactly what a walk line by line gives: on tables of a few blocks with
// hidden runs, negative sizes, sizes beyond the pixel range and changes
// made after a walk, and across the default-sized lines around the table.

#include "mgrids/GridMetrics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace MGrids;

TExtentArray TableOf(const std::vector<int>& Sizes) {
  TExtentArray Table;
  SetExtentCount(Table, static_cast<int>(Sizes.size()), 0);
  for (int I = 0; I < Table.Count(); ++I) Table.Set(I, Sizes[static_cast<std::size_t>(I)]);
  return Table;
}

// Line by line, as the walks are described.
struct TPlainAxis {
  std::vector<int> Sizes;
  int Default = 0;
  int Extent(int I) const {
    return PixelExtent(I >= 0 && I < static_cast<int>(Sizes.size()) ? Sizes[static_cast<std::size_t>(I)]
                                                                    : Default);
  }
  std::int64_t SumOf(int First, int Last, int Pad) const {
    std::int64_t Sum = 0;
    for (int I = First; I <= Last; ++I) Sum += Extent(I) + Pad;
    return Sum;
  }
  int FirstPast(int First, int Last, int Pad, std::int64_t& End, std::int64_t Limit) const {
    for (int I = First; I <= Last; ++I) {
      if (End + Extent(I) + Pad > Limit) return I;
      End += Extent(I) + Pad;
    }
    return std::max(First, Last + 1);
  }
  int FirstWider(int From, int Stop, int Than) const {
    for (int I = From; I <= Stop; ++I)
      if (Extent(I) > Than) return I;
    return Stop + 1;
  }
  int LastWider(int From, int Stop, int Than) const {
    for (int I = From; I >= Stop; --I)
      if (Extent(I) > Than) return I;
    return Stop - 1;
  }
  int LastShownPast(int From, int Stop, int Pad, std::int64_t& Room, std::int64_t Floor) const {
    for (int I = From; I >= Stop; --I) {
      if (Extent(I) <= 0) continue;
      if (Room - (Extent(I) + Pad) < Floor) return I;
      Room -= Extent(I) + Pad;
    }
    return Stop - 1;
  }
};

// Tables of three and a half blocks: long hidden runs, a few shown lines,
// negative sizes and sizes past the pixel range, in random places.
std::vector<int> RandomSizes(std::mt19937& Random) {
  const int Count = 4096 * 3 + 2048;
  std::vector<int> Sizes(Count, 0);
  const int Kind = static_cast<int>(Random() % 4);
  for (int& S : Sizes) {
    const unsigned R = Random() % 1000;
    if (Kind == 0) S = R < 2 ? 20 : 0;                            // nearly all hidden
    if (Kind == 1) S = R < 500 ? 0 : (R < 900 ? 3 : -2);          // mixed, some negative
    if (Kind == 2) S = R < 1 ? INT_MAX : (R < 2 ? INT_MIN : -1);  // extremes among the hidden
    if (Kind == 3) S = static_cast<int>(Random() % 41) - 10;      // anything small
  }
  return Sizes;
}

TEST(ExtentWalk, MatchesALineByLineWalkOnRandomTables) {
  std::mt19937 Random(7);
  for (int Round = 0; Round < 40; ++Round) {
    TPlainAxis Plain{RandomSizes(Random), static_cast<int>(Random() % 3) - 1};
    TExtentArray Table = TableOf(Plain.Sizes);
    const int Count = static_cast<int>(Plain.Sizes.size());
    const TExtentLookup Lookup(&Table, Count, Plain.Default);
    auto Index = [&] { return static_cast<int>(Random() % (Count + 200)) - 100; };
    for (int Query = 0; Query < 60; ++Query) {
      // Changes between walks must reach the summaries the walks keep.
      const int Changed = static_cast<int>(Random() % Count);
      const int Value = static_cast<int>(Random() % 7) - 2;
      Table.Set(Changed, Value);
      Plain.Sizes[static_cast<std::size_t>(Changed)] = Value;

      int A = Index();
      int B = Index();
      if (A > B) std::swap(A, B);
      SCOPED_TRACE(testing::Message() << "round " << Round << ", lines " << A << ".." << B);
      const int Than = static_cast<int>(Random() % 5) - 2;
      EXPECT_EQ(Lookup.FirstWider(A, B, Than), Plain.FirstWider(A, B, Than));
      EXPECT_EQ(Lookup.LastWider(B, A, Than), Plain.LastWider(B, A, Than));
      const int Pad = static_cast<int>(Random() % 5) - 2;
      EXPECT_EQ(Lookup.SumOf(A, B, Pad), Plain.SumOf(A, B, Pad));
      const std::int64_t Limit = static_cast<std::int64_t>(Random() % 4000) - 500;
      std::int64_t End = 0;
      std::int64_t PlainEnd = 0;
      EXPECT_EQ(Lookup.FirstPast(A, B, Pad, End, Limit), Plain.FirstPast(A, B, Pad, PlainEnd, Limit));
      EXPECT_EQ(End, PlainEnd);
      std::int64_t Room = Limit;
      std::int64_t PlainRoom = Limit;
      const std::int64_t Floor = static_cast<std::int64_t>(Random() % 1000) - 500;
      EXPECT_EQ(Lookup.LastShownPast(B, A, Pad, Room, Floor),
                Plain.LastShownPast(B, A, Pad, PlainRoom, Floor));
      EXPECT_EQ(Room, PlainRoom);
    }
  }
}

// Resizing and moving entries change many of them at once; the next walk
// sees every change.
TEST(ExtentWalk, SeesResizesAndMoves) {
  TExtentArray Table = TableOf(std::vector<int>(3 * 4096, 0));
  const auto Lookup = [&] { return TExtentLookup(&Table, Table.Count(), 0); };
  EXPECT_EQ(Lookup().LastWider(Table.Count() - 1, 0), -1);
  Table.Set(10, 5);
  EXPECT_EQ(Lookup().LastWider(Table.Count() - 1, 0), 10);
  MoveExtentEntry(Table, 11, 3 * 4096);  // line 10 to the last line
  EXPECT_EQ(Lookup().FirstWider(0, Table.Count() - 1), 3 * 4096 - 1);
  ResizeExtents(Table, 4096, 4096, 7);  // four blocks; every line from 4096 on becomes 7
  EXPECT_EQ(Lookup().FirstWider(0, Table.Count() - 1), 4096);
  EXPECT_EQ(Lookup().SumOf(0, Table.Count() - 1, 1), 4096 * 1 + std::int64_t{8} * 3 * 4096);
  SetExtentCount(Table, 100, 0);
  EXPECT_EQ(Lookup().LastWider(99, 0), -1);
}

}  // namespace
