// Random sequences of merges, splits, clears and count changes run on the
// grid and on a plain linear model side by side; after every step the two
// must agree on the areas, the first scrolled corner, every result and error,
// and the answer and cache of a lookup of every cell.

#include "LinearRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace MGrids;
using namespace MGridsTest;

// Counts stay at or below this; lookups also probe one line beyond it and
// one before the first, where no area may be found.
constexpr int MaxCount = 12;

class SideBySide {
 public:
  explicit SideBySide(unsigned Seed) : FRandom(Seed) {}

  // A random shape of 8 x 8 to 12 x 12 cells with up to two fixed lines.
  testing::AssertionResult Shape() {
    for (auto Result :
         {Apply("ColCount", Uniform(8, MaxCount), &TestGrid::SetColCount, &LinearRegistry::SetColCount),
          Apply("RowCount", Uniform(8, MaxCount), &TestGrid::SetRowCount, &LinearRegistry::SetRowCount),
          Apply("FixedCols", Uniform(0, 2), &TestGrid::SetFixedCols, &LinearRegistry::SetFixedCols),
          Apply("FixedRows", Uniform(0, 2), &TestGrid::SetFixedRows, &LinearRegistry::SetFixedRows)})
      if (!Result) return Result;
    return testing::AssertionSuccess();
  }

  // Runs one random operation on both and compares what it left behind.
  testing::AssertionResult Step() {
    const int Kind = Uniform(0, 99);
    if (Kind < 45) return Merge();
    if (Kind < 70) return Split(RandomBlock());
    if (Kind < 78) return Split(RandomCell());
    if (Kind < 80) return Clear();
    if (Kind < 85)
      return Apply("FixedCols", Uniform(-1, 3), &TestGrid::SetFixedCols, &LinearRegistry::SetFixedCols);
    if (Kind < 90)
      return Apply("FixedRows", Uniform(-1, 3), &TestGrid::SetFixedRows, &LinearRegistry::SetFixedRows);
    if (Kind < 95)
      return Apply("ColCount", Uniform(-1, MaxCount), &TestGrid::SetColCount, &LinearRegistry::SetColCount);
    return Apply("RowCount", Uniform(-1, MaxCount), &TestGrid::SetRowCount, &LinearRegistry::SetRowCount);
  }

  // Looks every cell up on both; the answers and the caches must agree.
  testing::AssertionResult CompareLookups() {
    for (int Col = -1; Col <= MaxCount; ++Col) {
      for (int Row = -1; Row <= MaxCount; ++Row) {
        const bool Found = FGrid.IsMergedCell(Col, Row);
        const bool Expected = FModel.FindCell(Col, Row);
        if (Found != Expected || FGrid.Cache() != FModel.Cache)
          return Failure() << "lookup of (" << Col << ", " << Row << ") found " << Found << " "
                           << testing::PrintToString(FGrid.Cache()) << ", expected " << Expected << " "
                           << testing::PrintToString(FModel.Cache);
      }
    }
    return testing::AssertionSuccess();
  }

 private:
  int Uniform(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(FRandom); }

  // Mostly small blocks near or inside the grid, ordered or inverted.
  TGridRect RandomBlock() {
    const int Left = Uniform(-2, MaxCount);
    const int Top = Uniform(-2, MaxCount);
    if (Uniform(0, 5) == 0) return {Left, Top, Uniform(-2, MaxCount), Uniform(-2, MaxCount)};
    return {Left, Top, Left + Uniform(0, 4), Top + Uniform(0, 4)};
  }

  TGridRect RandomCell() {
    const int Col = Uniform(-1, MaxCount);
    const int Row = Uniform(-1, MaxCount);
    return {Col, Row, Col, Row};
  }

  testing::AssertionResult Merge() {
    const TGridRect B = RandomBlock();
    FLog << "MergeCells" << testing::PrintToString(B) << "\n";
    const int Result = FGrid.MergeCells(B);
    const int Expected = FModel.MergeCells(B.Left, B.Top, B.Right, B.Bottom);
    if (Result != Expected) return Failure() << "result " << Result << ", expected " << Expected;
    return CompareState(true);
  }

  testing::AssertionResult Split(const TGridRect& B) {
    FLog << "SplitCells" << testing::PrintToString(B) << "\n";
    FGrid.SplitCells(B);
    FModel.SplitCells(B.Left, B.Top, B.Right, B.Bottom);
    return CompareState(true);
  }

  testing::AssertionResult Clear() {
    FLog << "ClearMergedCells\n";
    FGrid.ClearMergedCells();
    FModel.ClearMergedCells();
    return CompareState(true);
  }

  // Count setters may move the current cell, and whatever does that may look
  // cells up; so the cache they leave is not compared, only the registry.
  testing::AssertionResult Apply(const char* Name, int Value, void (TestGrid::*OnGrid)(int),
                                 void (LinearRegistry::*OnModel)(int)) {
    FLog << Name << " := " << Value << "\n";
    const std::string Error = GridErrorOf([&] { (FGrid.*OnGrid)(Value); });
    const std::string Expected = GridErrorOf([&] { (FModel.*OnModel)(Value); });
    if (Error != Expected) return Failure() << "error '" << Error << "', expected '" << Expected << "'";
    return CompareState(false);
  }

  testing::AssertionResult CompareState(bool WithCache) {
    if (FGrid.Areas() != FModel.Areas)
      return Failure() << "areas " << testing::PrintToString(FGrid.Areas()) << ", expected "
                       << testing::PrintToString(FModel.Areas);
    if (WithCache && FGrid.Cache() != FModel.Cache)
      return Failure() << "cache " << testing::PrintToString(FGrid.Cache()) << ", expected "
                       << testing::PrintToString(FModel.Cache);
    // The areas a scroll shifts apart: those reaching out of the fixed lines.
    std::vector<std::uint32_t> Headings;
    for (std::uint32_t I = 0; I < FModel.Areas.size(); ++I)
      if (FModel.Areas[I].Flags.FixedZeroCols || FModel.Areas[I].Flags.FixedZeroRows) Headings.push_back(I);
    if (FGrid.FMergedObjects->HeadingAreas() != Headings)
      return Failure() << "heading areas " << testing::PrintToString(FGrid.FMergedObjects->HeadingAreas())
                       << ", expected " << testing::PrintToString(Headings);
    // How far up from a row the area holding it can begin.
    int Tallest = 0;
    for (const auto& Area : FModel.Areas) Tallest = std::max(Tallest, Area.Rect.Bottom - Area.Rect.Top);
    if (FGrid.FMergedObjects->TallestArea() != Tallest)
      return Failure() << "tallest area " << FGrid.FMergedObjects->TallestArea() << ", expected " << Tallest;
    if (FGrid.FFirstTopLeftCoord != FModel.FirstTopLeft)
      return Failure() << "first top-left " << testing::PrintToString(FGrid.FFirstTopLeftCoord)
                       << ", expected " << testing::PrintToString(FModel.FirstTopLeft);
    const std::vector<int> Shape{FGrid.ColCount(),  FGrid.RowCount(),         FGrid.FixedCols(),
                                 FGrid.FixedRows(), FGrid.FHasFixZeroColMerg, FGrid.FHasFixZeroRowMerg};
    const std::vector<int> ExpectedShape{FModel.ColCount,          FModel.RowCount,
                                         FModel.FixedCols,         FModel.FixedRows,
                                         FModel.HasFixZeroColMerg, FModel.HasFixZeroRowMerg};
    if (Shape != ExpectedShape)
      return Failure() << "counts, fixed counts and HasFixZero flags " << testing::PrintToString(Shape)
                       << ", expected " << testing::PrintToString(ExpectedShape);
    return testing::AssertionSuccess();
  }

  testing::AssertionResult Failure() const { return testing::AssertionFailure() << "after\n" << FLog.str(); }

  std::mt19937 FRandom;
  TestGrid FGrid;
  LinearRegistry FModel;
  std::ostringstream FLog;
};

TEST(MergedRegistryRandomTest, AgreesWithTheLinearModelStepByStep) {
  constexpr unsigned Sequences = 1000;
  constexpr int StepsPerSequence = 100;
  for (unsigned Seed = 1; Seed <= Sequences; ++Seed) {
    SideBySide Run(Seed);
    ASSERT_TRUE(Run.Shape()) << "seed " << Seed;
    for (int Step = 0; Step < StepsPerSequence; ++Step) {
      ASSERT_TRUE(Run.Step()) << "seed " << Seed;
      ASSERT_TRUE(Run.CompareLookups()) << "seed " << Seed;
    }
  }
}

}  // namespace
