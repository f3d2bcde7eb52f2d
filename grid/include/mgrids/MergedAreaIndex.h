#pragma once
// A spatial index of disjoint cell blocks: which block holds a cell, and which
// blocks meet a given block, without walking every block.
//
// The blocks are the owner's: an array of areas, each with a block
// (BlockOf), which the index refers to by position. A block belongs to the
// smallest level whose square tiles, 4 << Level cells a side, are at least
// as wide and as high as the block, and is filed under the tile of that
// level holding its top-left cell. It reaches at most one tile further right
// and down, so a cell lookup probes the cell's tile and the three before it
// on each level in use: its cost depends on how many levels hold blocks, not
// on how many blocks there are.
//
// The filing is one open-addressing table of positions, one slot per block,
// with no key stored: a slot's key is worked out from its block. That keeps
// the index at a few bytes per block, so a grid with a hundred thousand
// areas stays small.

#include "mgrids/GridTypes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace MGrids {

inline const TGridRect& BlockOf(const TGridRect& Block) { return Block; }

template <typename TArea>
class TMergedAreaIndex {
 public:
  // Position of a block the owner has dropped, in a renumbering.
  static constexpr std::uint32_t Gone = UINT32_MAX;

  explicit TMergedAreaIndex(const std::vector<TArea>& Areas) : FAreas(Areas) {}

  // Files the block at Position of the owner's array.
  void Insert(std::uint32_t Position) {
    if ((FUsed + 1) * 4 > FSlots.size() * 3) Grow();
    Place(Position);
    ++FUsed;
    ++FLevelCounts[LevelFor(BlockAt(Position))];
  }

  // Unfiles the block at Position, which must still be in the owner's array.
  void Remove(std::uint32_t Position) {
    std::size_t Slot = Home(KeyOf(Position));
    while (FSlots[Slot] != Position + 1) Slot = Next(Slot);
    --FLevelCounts[LevelFor(BlockAt(Position))];
    --FUsed;
    CloseGap(Slot);
  }

  // After the owner took positions out of its array: NewPositionOf maps every
  // old position to its new one, or to Gone for a block removed before.
  void Renumber(const std::vector<std::uint32_t>& NewPositionOf) {
    for (std::uint32_t& Slot : FSlots)
      if (Slot != 0) Slot = NewPositionOf[Slot - 1] + 1;
  }

  void Clear() {
    FSlots.clear();
    FUsed = 0;
    FLevelCounts.fill(0);
  }

  // The position of the block holding the cell, or -1.
  std::int64_t Find(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || FUsed == 0) return -1;
    for (int Level = 0; Level < LevelCount; ++Level) {
      if (FLevelCounts[Level] == 0) continue;
      const int S = Shift(Level);
      const int TX = ACol >> S;
      const int TY = ARow >> S;
      for (int X = std::max(TX - 1, 0); X <= TX; ++X) {
        for (int Y = std::max(TY - 1, 0); Y <= TY; ++Y) {
          std::int64_t Found = -1;
          ForEachInTile(Key(Level, X, Y), [&](std::uint32_t Position) {
            if (CellInGridRect(ACol, ARow, BlockAt(Position))) Found = Position;
          });
          if (Found >= 0) return Found;
        }
      }
    }
    return -1;
  }

  // How many tiles a walk over Block would probe; a caller compares it with
  // the number of blocks to choose between the index and a plain scan.
  std::int64_t ProbeCost(const TGridRect& Block) const {
    std::int64_t Cost = 0;
    for (int Level = 0; Level < LevelCount; ++Level) {
      if (FLevelCounts[Level] == 0) continue;
      const int S = Shift(Level);
      Cost += (std::int64_t{Block.Right >> S} - (Block.Left >> S) + 2) *
              (std::int64_t{Block.Bottom >> S} - (Block.Top >> S) + 2);
    }
    return Cost;
  }

  // Calls Visit with the position of every block that shares a cell with
  // Block, once each.
  template <typename F>
  void ForEachIntersecting(const TGridRect& Block, F&& Visit) const {
    const TGridRect Clipped{std::max(Block.Left, 0), std::max(Block.Top, 0), Block.Right, Block.Bottom};
    if (Clipped.Right < Clipped.Left || Clipped.Bottom < Clipped.Top || FUsed == 0) return;
    for (int Level = 0; Level < LevelCount; ++Level) {
      if (FLevelCounts[Level] == 0) continue;
      const int S = Shift(Level);
      for (int TX = std::max((Clipped.Left >> S) - 1, 0); TX <= Clipped.Right >> S; ++TX) {
        for (int TY = std::max((Clipped.Top >> S) - 1, 0); TY <= Clipped.Bottom >> S; ++TY) {
          ForEachInTile(Key(Level, TX, TY), [&](std::uint32_t Position) {
            if (Intersect(BlockAt(Position), Clipped)) Visit(Position);
          });
        }
      }
    }
  }

 private:
  // Levels 0 .. 29 give tile sides from 4 up to 2^31 cells, enough for any
  // block of non-negative 32-bit coordinates.
  static constexpr int LevelCount = 30;

  static int Shift(int Level) { return Level + 2; }

  static int LevelFor(const TGridRect& Block) {
    const std::uint64_t Side =
        std::uint64_t(std::max(std::int64_t{Block.Right} - Block.Left, std::int64_t{Block.Bottom} - Block.Top)) + 1;
    return std::max(0, static_cast<int>(std::bit_width(Side - 1)) - 2);
  }

  // Tile numbers stay below 2^29, as coordinates stay below 2^31.
  static std::uint64_t Key(int Level, int TX, int TY) {
    return (std::uint64_t(Level) << 58) | (std::uint64_t(std::uint32_t(TX)) << 29) | std::uint32_t(TY);
  }

  static bool Intersect(const TGridRect& A, const TGridRect& B) {
    return A.Left <= B.Right && B.Left <= A.Right && A.Top <= B.Bottom && B.Top <= A.Bottom;
  }

  const TGridRect& BlockAt(std::uint32_t Position) const { return BlockOf(FAreas[Position]); }

  std::uint64_t KeyOf(std::uint32_t Position) const {
    const TGridRect& Block = BlockAt(Position);
    const int S = Shift(LevelFor(Block));
    return Key(LevelFor(Block), Block.Left >> S, Block.Top >> S);
  }

  std::size_t Home(std::uint64_t AKey) const {
    // Fibonacci hashing spreads neighbouring tiles over the whole table.
    return static_cast<std::size_t>((AKey * 0x9E3779B97F4A7C15ULL) >> (64 - std::countr_zero(FSlots.size())));
  }

  std::size_t Next(std::size_t Slot) const { return (Slot + 1) & (FSlots.size() - 1); }

  // Visits the positions filed under AKey: they lie in the run of used slots
  // from the key's home on.
  template <typename F>
  void ForEachInTile(std::uint64_t AKey, F&& Visit) const {
    for (std::size_t Slot = Home(AKey); FSlots[Slot] != 0; Slot = Next(Slot))
      if (KeyOf(FSlots[Slot] - 1) == AKey) Visit(FSlots[Slot] - 1);
  }

  void Place(std::uint32_t Position) {
    std::size_t Slot = Home(KeyOf(Position));
    while (FSlots[Slot] != 0) Slot = Next(Slot);
    FSlots[Slot] = Position + 1;
  }

  void Grow() {
    std::vector<std::uint32_t> Old(std::max<std::size_t>(16, FSlots.size() * 2), 0);
    Old.swap(FSlots);
    for (const std::uint32_t Slot : Old)
      if (Slot != 0) Place(Slot - 1);
  }

  // Empties Slot and moves later entries of its run back where their probe
  // sequence would otherwise pass the gap, so every run stays unbroken.
  void CloseGap(std::size_t Gap) {
    FSlots[Gap] = 0;
    for (std::size_t Slot = Next(Gap); FSlots[Slot] != 0; Slot = Next(Slot)) {
      const std::size_t H = Home(KeyOf(FSlots[Slot] - 1));
      // The entry may stay when its home lies cyclically in (Gap, Slot].
      const bool Stays = Gap < Slot ? (Gap < H && H <= Slot) : (Gap < H || H <= Slot);
      if (Stays) continue;
      FSlots[Gap] = FSlots[Slot];
      FSlots[Slot] = 0;
      Gap = Slot;
    }
  }

  const std::vector<TArea>& FAreas;
  // Position + 1 of a filed block, 0 for a free slot; the size is a power of
  // two, at most three quarters used.
  std::vector<std::uint32_t> FSlots;
  std::size_t FUsed = 0;
  std::array<int, LevelCount> FLevelCounts{};
};

}  // namespace MGrids
