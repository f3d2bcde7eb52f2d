#pragma once
// A spatial index of disjoint cell blocks: which block holds a cell, and which
// blocks meet a given block, without walking every block.
//
// Blocks are filed in square tiles whose side is 4 << Level cells; each block
// goes to the smallest level whose tile side is at least its width and height,
// so it lands in at most 2 x 2 tiles of that level. A cell lookup probes one
// tile per level in use: its cost depends on how many levels hold blocks, not
// on how many blocks there are.

#include "mgrids/GridTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace MGrids {

template <typename TValue>
class TMergedAreaIndex {
 public:
  void Insert(const TGridRect& Block, TValue Value) {
    ForEachTileOf(Block, LevelFor(Block), [&](std::uint64_t Key) {
      FTiles[Key].push_back(TEntry{Block, Value});
    });
    ++FLevelCounts[LevelFor(Block)];
  }

  void Remove(const TGridRect& Block, TValue Value) {
    ForEachTileOf(Block, LevelFor(Block), [&](std::uint64_t Key) {
      auto Tile = FTiles.find(Key);
      if (Tile == FTiles.end()) return;
      auto& Entries = Tile->second;
      std::erase_if(Entries, [&](const TEntry& E) { return E.Value == Value; });
      if (Entries.empty()) FTiles.erase(Tile);
    });
    --FLevelCounts[LevelFor(Block)];
  }

  void Clear() {
    FTiles.clear();
    FLevelCounts.fill(0);
  }

  // The block holding the cell, or nullptr.
  const TValue* Find(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0) return nullptr;
    for (int Level = 0; Level < LevelCount; ++Level) {
      if (FLevelCounts[Level] == 0) continue;
      auto Tile = FTiles.find(Key(Level, ACol >> Shift(Level), ARow >> Shift(Level)));
      if (Tile == FTiles.end()) continue;
      for (const TEntry& E : Tile->second) {
        if (CellInGridRect(ACol, ARow, E.Block)) return &E.Value;
      }
    }
    return nullptr;
  }

  // How many tiles a walk over Block would probe; a caller compares it with
  // the number of blocks to choose between the index and a plain scan.
  std::int64_t ProbeCost(const TGridRect& Block) const {
    std::int64_t Cost = 0;
    for (int Level = 0; Level < LevelCount; ++Level) {
      if (FLevelCounts[Level] == 0) continue;
      const int S = Shift(Level);
      Cost += (std::int64_t{Block.Right >> S} - (Block.Left >> S) + 1) *
              (std::int64_t{Block.Bottom >> S} - (Block.Top >> S) + 1);
    }
    return Cost;
  }

  // Calls Visit once for every block that shares a cell with Block.
  void ForEachIntersecting(const TGridRect& Block, const std::function<void(const TValue&)>& Visit) const {
    const TGridRect Clipped{std::max(Block.Left, 0), std::max(Block.Top, 0), Block.Right, Block.Bottom};
    if (Clipped.Right < Clipped.Left || Clipped.Bottom < Clipped.Top) return;
    for (int Level = 0; Level < LevelCount; ++Level) {
      if (FLevelCounts[Level] == 0) continue;
      const int S = Shift(Level);
      for (int TX = Clipped.Left >> S; TX <= Clipped.Right >> S; ++TX) {
        for (int TY = Clipped.Top >> S; TY <= Clipped.Bottom >> S; ++TY) {
          auto Tile = FTiles.find(Key(Level, TX, TY));
          if (Tile == FTiles.end()) continue;
          for (const TEntry& E : Tile->second) {
            // A block filed in several tiles is reported by the tile holding
            // the first cell it shares with Block.
            const int FirstCol = std::max(E.Block.Left, Clipped.Left);
            const int FirstRow = std::max(E.Block.Top, Clipped.Top);
            if (FirstCol > std::min(E.Block.Right, Clipped.Right) ||
                FirstRow > std::min(E.Block.Bottom, Clipped.Bottom))
              continue;
            if ((FirstCol >> S) == TX && (FirstRow >> S) == TY) Visit(E.Value);
          }
        }
      }
    }
  }

 private:
  struct TEntry {
    TGridRect Block;
    TValue Value;
  };

  // Levels 0 .. 28 give tile sides from 4 up to 2^30 cells, enough for any
  // block of non-negative 32-bit coordinates.
  static constexpr int LevelCount = 29;

  static int Shift(int Level) { return Level + 2; }

  static int LevelFor(const TGridRect& Block) {
    const std::int64_t Side =
        std::max(std::int64_t{Block.Right} - Block.Left, std::int64_t{Block.Bottom} - Block.Top) + 1;
    int Level = 0;
    while (Level < LevelCount - 1 && (std::int64_t{4} << Level) < Side) ++Level;
    return Level;
  }

  static std::uint64_t Key(int Level, int TX, int TY) {
    return (std::uint64_t(Level) << 58) | (std::uint64_t(std::uint32_t(TX)) << 29) | std::uint32_t(TY);
  }

  template <typename F>
  static void ForEachTileOf(const TGridRect& Block, int Level, F&& Visit) {
    const int S = Shift(Level);
    for (int TX = Block.Left >> S; TX <= Block.Right >> S; ++TX)
      for (int TY = Block.Top >> S; TY <= Block.Bottom >> S; ++TY) Visit(Key(Level, TX, TY));
  }

  std::unordered_map<std::uint64_t, std::vector<TEntry>> FTiles;
  std::array<int, LevelCount> FLevelCounts{};
};

}  // namespace MGrids
