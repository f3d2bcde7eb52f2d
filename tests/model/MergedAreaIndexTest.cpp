// The spatial index of merged areas against a brute-force scan: disjoint
// blocks from one cell to more than half the coordinate range, near the
// origin and at the far end of it, found cell by cell and block by block,
// before and after removals.

#include "TestGrid.h"

#include "mgrids/MergedAreaIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using namespace MGrids;

constexpr int MaxCoord = std::numeric_limits<int>::max();

bool Intersect(const TGridRect& A, const TGridRect& B) {
  return A.Left <= B.Right && B.Left <= A.Right && A.Top <= B.Bottom && B.Top <= A.Bottom;
}

class MergedAreaIndexTest : public testing::Test {
 protected:
  void SetUp() override {
    // Blocks spanning most of the range, and blocks touching its far end.
    for (const TGridRect& Huge : {TGridRect{0, 1'100'000'000, 1'500'000'000, 1'100'000'010},
                                  TGridRect{2'000'000'000, 0, MaxCoord, 1'000'000'000},
                                  TGridRect{5'000, 20'000, 1'073'741'830, 1'073'741'830},
                                  TGridRect{MaxCoord - 1, MaxCoord - 1, MaxCoord, MaxCoord},
                                  TGridRect{MaxCoord, 1'000'000'001, MaxCoord, 1'000'000'004}})
      ASSERT_TRUE(AddIfFree(Huge)) << testing::PrintToString(Huge);
    for (const TGridCoord Origin : Regions) {
      for (int Tries = 0; Tries < 400; ++Tries) {
        const int Width = LogUniform(1024);
        const int Height = LogUniform(1024);
        const int Left = Origin.X + Uniform(0, RegionSide - Width);
        const int Top = Origin.Y + Uniform(0, RegionSide - Height);
        AddIfFree({Left, Top, Left + Width - 1, Top + Height - 1});
      }
    }
    ASSERT_GT(Blocks.size(), 150u);
  }

  int Uniform(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); }
  // A side from 1 to Max with small sides as likely as large ones.
  int LogUniform(int Max) {
    return static_cast<int>(std::exp(std::uniform_real_distribution<double>(0, std::log(Max))(Random)));
  }

  // Index blocks are disjoint, so a block meeting one already there is left out.
  bool AddIfFree(const TGridRect& Block) {
    if (std::any_of(Blocks.begin(), Blocks.end(), [&](const TGridRect& B) { return Intersect(B, Block); }))
      return false;
    Blocks.push_back(Block);
    Index.Insert(static_cast<std::uint32_t>(Blocks.size() - 1));
    Present.push_back(true);
    return true;
  }

  void Remove(int Value) {
    Index.Remove(static_cast<std::uint32_t>(Value));
    Present[static_cast<std::size_t>(Value)] = false;
  }

  int BruteFind(int Col, int Row) const {
    for (std::size_t I = 0; I < Blocks.size(); ++I)
      if (Present[I] && CellInGridRect(Col, Row, Blocks[I])) return static_cast<int>(I);
    return -1;
  }

  std::vector<int> BruteIntersecting(const TGridRect& Query) const {
    std::vector<int> Found;
    for (std::size_t I = 0; I < Blocks.size(); ++I)
      if (Present[I] && Intersect(Blocks[I], Query)) Found.push_back(static_cast<int>(I));
    return Found;
  }

  // Cells on, just inside and just outside every block's corners, and random
  // cells in the regions and anywhere in the range.
  std::vector<TGridCoord> ProbeCells() {
    std::vector<TGridCoord> Cells;
    auto AddWithNeighbours = [&](long long Col, long long Row) {
      for (long long DX : {-1, 0, 1})
        for (long long DY : {-1, 0, 1})
          if (Col + DX >= 0 && Col + DX <= MaxCoord && Row + DY >= 0 && Row + DY <= MaxCoord)
            Cells.push_back({static_cast<int>(Col + DX), static_cast<int>(Row + DY)});
    };
    for (const TGridRect& B : Blocks) {
      AddWithNeighbours(B.Left, B.Top);
      AddWithNeighbours(B.Right, B.Bottom);
      AddWithNeighbours(B.Left, B.Bottom);
      AddWithNeighbours(B.Right, B.Top);
    }
    for (const TGridCoord Origin : Regions)
      for (int I = 0; I < 500; ++I)
        Cells.push_back({Origin.X + Uniform(0, RegionSide), Origin.Y + Uniform(0, RegionSide)});
    for (int I = 0; I < 500; ++I) Cells.push_back({Uniform(0, MaxCoord), Uniform(0, MaxCoord)});
    return Cells;
  }

  // Blocks of all sizes around the regions and the edges of the huge
  // blocks, some reaching into negative coordinates.
  std::vector<TGridRect> ProbeBlocks() {
    std::vector<TGridRect> Queries;
    auto AddAround = [&](long long Col, long long Row) {
      const long long Width = LogUniform(1024);
      const long long Height = LogUniform(1024);
      const long long Left = std::clamp<long long>(Col - Uniform(0, static_cast<int>(Width)), -100, MaxCoord);
      const long long Top = std::clamp<long long>(Row - Uniform(0, static_cast<int>(Height)), -100, MaxCoord);
      Queries.push_back({static_cast<int>(Left), static_cast<int>(Top),
                         static_cast<int>(std::min<long long>(Left + Width - 1, MaxCoord)),
                         static_cast<int>(std::min<long long>(Top + Height - 1, MaxCoord))});
    };
    for (const TGridCoord Origin : Regions)
      for (int I = 0; I < 150; ++I)
        AddAround(Origin.X + Uniform(0, RegionSide), Origin.Y + Uniform(0, RegionSide));
    for (const TGridRect& B : Blocks) {
      if (std::int64_t{B.Right} - B.Left < RegionSide) continue;
      AddAround(B.Left, B.Top);
      AddAround(B.Right, B.Bottom);
    }
    for (int I = 0; I < 50; ++I) AddAround(Uniform(-50, 50), Uniform(-50, 50));
    return Queries;
  }

  void ExpectAgreesWithBruteForce() {
    for (const TGridCoord Cell : ProbeCells()) {
      ASSERT_EQ(Index.Find(Cell.X, Cell.Y), BruteFind(Cell.X, Cell.Y)) << testing::PrintToString(Cell);
    }
    for (const TGridRect& Query : ProbeBlocks()) {
      ASSERT_LE(Index.ProbeCost(Query), 200'000) << "the probe blocks are meant to be cheap to walk";
      const std::vector<std::uint32_t> Found = Index.Intersecting(Query);
      ASSERT_EQ(std::vector<int>(Found.begin(), Found.end()), BruteIntersecting(Query))
          << testing::PrintToString(Query);
    }
  }

  static constexpr int RegionSide = 4096;
  const std::vector<TGridCoord> Regions{{0, 0},
                                        {1'000'000, 5'000},
                                        {MaxCoord - RegionSide - 10, MaxCoord - RegionSide - 10},
                                        {0, MaxCoord - RegionSide}};

  std::mt19937 Random{20240611};
  std::vector<TGridRect> Blocks;
  TMergedAreaIndex<std::vector<TGridRect>> Index{Blocks};
  std::vector<bool> Present;
};

TEST_F(MergedAreaIndexTest, FindsEveryBlockLikeABruteForceScan) { ExpectAgreesWithBruteForce(); }

TEST_F(MergedAreaIndexTest, StillAgreesAfterRemovingEveryOtherBlockAndAfterRemovingAll) {
  for (int Value = 0; Value < static_cast<int>(Blocks.size()); Value += 2) Remove(Value);
  ExpectAgreesWithBruteForce();
  for (int Value = 1; Value < static_cast<int>(Blocks.size()); Value += 2) Remove(Value);
  ExpectAgreesWithBruteForce();
  EXPECT_EQ(Index.ProbeCost({0, 0, MaxCoord, MaxCoord}), 0) << "no level is left in use";
}

TEST_F(MergedAreaIndexTest, BlocksFiledAgainAfterRemovalsAreFound) {
  // Removals leave marks that later filings reuse and that a growing table
  // drops; a removed block filed again must be found once, where it is.
  for (int Round = 0; Round < 3; ++Round) {
    for (int Value = Round % 2; Value < static_cast<int>(Blocks.size()); Value += 2) Remove(Value);
    for (int Value = Round % 2; Value < static_cast<int>(Blocks.size()); Value += 2) {
      Index.Insert(static_cast<std::uint32_t>(Value));
      Present[static_cast<std::size_t>(Value)] = true;
    }
  }
  ExpectAgreesWithBruteForce();
}

TEST_F(MergedAreaIndexTest, RenumberingFollowsTheOwnerClosingUpItsArray) {
  for (int Value = 0; Value < static_cast<int>(Blocks.size()); Value += 3) Remove(Value);
  std::vector<std::uint32_t> NewPositionOf(Blocks.size(), TMergedAreaIndex<std::vector<TGridRect>>::Gone);
  std::vector<TGridRect> Kept;
  for (std::size_t I = 0; I < Blocks.size(); ++I) {
    if (!Present[I]) continue;
    NewPositionOf[I] = static_cast<std::uint32_t>(Kept.size());
    Kept.push_back(Blocks[I]);
  }
  Blocks = Kept;
  Present.assign(Blocks.size(), true);
  Index.Renumber(NewPositionOf);
  ExpectAgreesWithBruteForce();
}

TEST_F(MergedAreaIndexTest, ClearForgetsEveryBlock) {
  Index.Clear();
  std::fill(Present.begin(), Present.end(), false);
  ExpectAgreesWithBruteForce();
}

}  // namespace
