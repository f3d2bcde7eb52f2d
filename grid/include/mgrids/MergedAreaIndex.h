#pragma once
// A spatial index of disjoint cell blocks: which block holds a cell, and which
// blocks meet a given block, without walking every block.
//
// The blocks are the owner's: an indexable sequence of areas (TAreas), each
// with a block (BlockOf), which the index refers to by position. A block belongs to the
// smallest level whose square tiles, 4 << Level cells a side, are at least
// as wide and as high as the block, and is filed under each tile of that
// level it overlaps: at most 2 x 2. A cell lookup probes the cell's tile on
// each level in use: its cost depends on how many levels hold blocks, not on
// how many blocks there are.
//
// The filing is one open-addressing table of positions with no key stored:
// whether a position belongs under a tile is told by its block overlapping
// the tile. That keeps the index at a few bytes per block, so a grid with a
// hundred thousand areas stays small.

#include "mgrids/GridTypes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace MGrids {

inline const TGridRect& BlockOf(const TGridRect& Block) { return Block; }

template <typename TAreas>
class TMergedAreaIndex {
 public:
  // Position of a block the owner has dropped, in a renumbering.
  static constexpr std::uint32_t Gone = UINT32_MAX;

  explicit TMergedAreaIndex(const TAreas& Areas) : FAreas(Areas) {}

  // Files the block at Position of the owner's array.
  void Insert(std::uint32_t Position) {
    // Room for the most tiles a block is filed under, before any is filed:
    // a new table files again what is in the old one.
    if ((FUsed + FRemoved + MostTilesPerBlock) * 4 > FSlots.size() * 3) Rehash();
    const int Level = LevelFor(BlockAt(Position));
    ForEachTileOf(BlockAt(Position), Level, [&](std::uint64_t Key) { Place(Key, Position); });
    ++FLevelCounts[Level];
    FLevelsInUse |= 1u << Level;
  }

  // Unfiles the block at Position, which must still be in the owner's array.
  void Remove(std::uint32_t Position) {
    const int Level = LevelFor(BlockAt(Position));
    ForEachTileOf(BlockAt(Position), Level, [&](std::uint64_t Key) {
      std::size_t Slot = Home(Key);
      while (FSlots[Slot] != Position + 1) Slot = Next(Slot);
      // Marked, not emptied, so the runs that pass through it stay whole.
      FSlots[Slot] = Removed;
      --FUsed;
      ++FRemoved;
    });
    if (--FLevelCounts[Level] == 0) FLevelsInUse &= ~(1u << Level);
  }

  // After the owner took positions out of its array: NewPositionOf maps every
  // old position to its new one, or to Gone for a block removed before.
  void Renumber(const std::vector<std::uint32_t>& NewPositionOf) {
    for (std::uint32_t& Slot : FSlots)
      if (IsFiled(Slot)) Slot = NewPositionOf[Slot - 1] + 1;
  }

  void Clear() {
    std::vector<std::uint32_t>().swap(FSlots);
    std::vector<std::uint8_t>().swap(FTags);
    FUsed = FRemoved = 0;
    FLevelCounts.fill(0);
    FLevelsInUse = 0;
  }

  // The position of the block holding the cell, or -1.
  std::int64_t Find(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || FUsed == 0) return -1;
    for (std::uint32_t Levels = FLevelsInUse; Levels != 0; Levels &= Levels - 1) {
      const int Level = std::countr_zero(Levels);
      const int S = Shift(Level);
      // Blocks are disjoint: any block in the run that holds the cell is
      // the one, whichever tile it was filed under.
      const std::uint64_t TileKey = Key(Level, ACol >> S, ARow >> S);
      const std::uint8_t TileTag = Tag(TileKey);
      for (std::size_t Slot = Home(TileKey); FSlots[Slot] != Empty; Slot = Next(Slot))
        if (FTags[Slot] == TileTag && IsFiled(FSlots[Slot]) &&
            CellInGridRect(ACol, ARow, BlockAt(FSlots[Slot] - 1)))
          return FSlots[Slot] - 1;
    }
    return -1;
  }

  // How many tiles a walk over Block would probe; a caller compares it with
  // the number of blocks to choose between the index and a plain scan.
  std::int64_t ProbeCost(const TGridRect& Block) const {
    std::int64_t Cost = 0;
    for (std::uint32_t Levels = FLevelsInUse; Levels != 0; Levels &= Levels - 1) {
      const int S = Shift(std::countr_zero(Levels));
      Cost += (std::int64_t{Block.Right >> S} - (Block.Left >> S) + 1) *
              (std::int64_t{Block.Bottom >> S} - (Block.Top >> S) + 1);
    }
    return Cost;
  }

  // The positions, ascending, of the blocks that share a cell with Block.
  std::vector<std::uint32_t> Intersecting(const TGridRect& Block) const {
    std::vector<std::uint32_t> Found;
    const TGridRect Clipped{std::max(Block.Left, 0), std::max(Block.Top, 0), Block.Right, Block.Bottom};
    if (Clipped.Right < Clipped.Left || Clipped.Bottom < Clipped.Top || FUsed == 0) return Found;
    for (std::uint32_t Levels = FLevelsInUse; Levels != 0; Levels &= Levels - 1) {
      ForEachTileOf(Clipped, std::countr_zero(Levels), [&](std::uint64_t Key) {
        const std::uint8_t TileTag = Tag(Key);
        for (std::size_t Slot = Home(Key); FSlots[Slot] != Empty; Slot = Next(Slot))
          if (FTags[Slot] == TileTag && IsFiled(FSlots[Slot]) &&
              GridRectsMeet(BlockAt(FSlots[Slot] - 1), Clipped))
            Found.push_back(FSlots[Slot] - 1);
      });
    }
    // A block filed under several of the tiles, or met in the runs of
    // others, is reported once.
    std::sort(Found.begin(), Found.end());
    Found.erase(std::unique(Found.begin(), Found.end()), Found.end());
    return Found;
  }

 private:
  // Levels 0 .. 29 give tile sides from 4 up to 2^31 cells, enough for any
  // block of non-negative 32-bit coordinates.
  static constexpr int LevelCount = 30;
  static constexpr std::size_t MostTilesPerBlock = 4;
  static constexpr std::uint32_t Empty = 0;
  static constexpr std::uint32_t Removed = UINT32_MAX;

  static int Shift(int Level) { return Level + 2; }

  static int LevelFor(const TGridRect& Block) {
    const std::uint64_t Side = std::uint64_t(std::max(std::int64_t{Block.Right} - Block.Left,
                                                      std::int64_t{Block.Bottom} - Block.Top)) +
                               1;
    return std::max(0, static_cast<int>(std::bit_width(Side - 1)) - 2);
  }

  // Tile numbers stay below 2^29, as coordinates stay below 2^31.
  static std::uint64_t Key(int Level, int TX, int TY) {
    return (std::uint64_t(Level) << 58) | (std::uint64_t(std::uint32_t(TX)) << 29) | std::uint32_t(TY);
  }

  static bool IsFiled(std::uint32_t Slot) { return Slot != Empty && Slot != Removed; }

  template <typename F>
  static void ForEachTileOf(const TGridRect& Block, int Level, F&& Visit) {
    const int S = Shift(Level);
    for (int TX = Block.Left >> S; TX <= Block.Right >> S; ++TX)
      for (int TY = Block.Top >> S; TY <= Block.Bottom >> S; ++TY) Visit(Key(Level, TX, TY));
  }

  const TGridRect& BlockAt(std::uint32_t Position) const { return BlockOf(FAreas[Position]); }

  std::size_t Home(std::uint64_t AKey) const {
    // Fibonacci hashing spreads neighbouring tiles over the whole table.
    return static_cast<std::size_t>((AKey * 0x9E3779B97F4A7C15ULL) >> (64 - std::countr_zero(FSlots.size())));
  }

  // Eight more bits of the key, kept beside each slot: a walk along a run
  // reads the owner's block only where the tags agree, not for every slot
  // that other tiles' blocks fill.
  static std::uint8_t Tag(std::uint64_t AKey) {
    return static_cast<std::uint8_t>((AKey * 0xC2B2AE3D27D4EB4FULL) >> 56);
  }

  std::size_t Next(std::size_t Slot) const { return (Slot + 1) & (FSlots.size() - 1); }

  void Place(std::uint64_t Key, std::uint32_t Position) {
    std::size_t Slot = Home(Key);
    while (IsFiled(FSlots[Slot])) Slot = Next(Slot);
    if (FSlots[Slot] == Removed) --FRemoved;
    FSlots[Slot] = Position + 1;
    FTags[Slot] = Tag(Key);
    ++FUsed;
  }

  // Files every block again in a table sized for the blocks filed now:
  // twice as large when they fill more than a third of it, else as large, so
  // the removal marks are gone either way.
  void Rehash() {
    // A block filed under several tiles is in several slots: it is filed
    // again once, and in the owner's order, which reads its array straight
    // through.
    std::vector<bool> Filed(FAreas.size());
    for (const std::uint32_t Slot : FSlots)
      if (IsFiled(Slot)) Filed[Slot - 1] = true;
    const std::size_t Size =
        std::max<std::size_t>(16, FUsed * 3 > FSlots.size() ? FSlots.size() * 2 : FSlots.size());
    std::vector<std::uint32_t>(Size, Empty).swap(FSlots);
    std::vector<std::uint8_t>(Size).swap(FTags);
    FUsed = FRemoved = 0;
    for (std::uint32_t Position = 0; Position < Filed.size(); ++Position)
      if (Filed[Position])
        ForEachTileOf(BlockAt(Position), LevelFor(BlockAt(Position)),
                      [&](std::uint64_t Key) { Place(Key, Position); });
  }

  const TAreas& FAreas;
  // Position + 1 of a filed block, Empty for a free slot, Removed for one
  // freed by a removal; the size is a power of two, at most three quarters
  // taken by filed blocks and removal marks.
  std::vector<std::uint32_t> FSlots;
  std::vector<std::uint8_t> FTags;
  std::size_t FUsed = 0;
  std::size_t FRemoved = 0;
  std::array<int, LevelCount> FLevelCounts{};
  // Bit L is set while level L holds blocks: lookups visit only those.
  std::uint32_t FLevelsInUse = 0;
};

}  // namespace MGrids
