#pragma once
// The format section that the grid file and the component stream share, as
// the integers it is made of: a sound one, and damaged ones that each break
// one rule of it.

#include "MGrids.h"
// How a failing assertion shows a format.
#include "../formats/FormatsTestSupport.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace SavingTest {

struct TFormatSection {
  const char* Name;
  std::vector<std::int32_t> Values;
};

// One bold format on the cells (1, 1) to (2, 2), no row or column formats.
inline const std::vector<std::int32_t> SoundFormatSection{1, 1, 1, 1, 1, 1, 2, 2, 1, 0, 0};

// The high half of a double's bits; the low half of these is 0.
inline std::int32_t HighBits(double Value) {
  return static_cast<std::int32_t>(std::bit_cast<std::uint64_t>(Value) >> 32);
}

inline std::vector<TFormatSection> DamagedFormatSections() {
  constexpr int LeftBorder = 1 << 8;
  constexpr int PointSize = 1 << 5;
  constexpr int Horizontal = 1 << 12;
  return {
      {"FormatSettingNothing", {1, 0, 0, 0, 0}},
      {"UnknownField", {1, 1 << 15, 0, 0, 0}},
      {"FlagNeitherOnNorOff", {1, 1, 2, 0, 0, 0}},
      {"NoSuchBorderLine", {1, LeftBorder, 7, 0, 0, 0, 0, 0}},
      {"NegativePointSize", {1, PointSize, 0, HighBits(-1.0), 0, 0, 0}},
      {"PointSizeNotANumber", {1, PointSize, 0, HighBits(std::numeric_limits<double>::quiet_NaN()), 0, 0, 0}},
      {"LeftAndRightAtOnce", {1, Horizontal, Qt::AlignLeft | Qt::AlignRight, 0, 0, 0}},
      {"TooManyFormats", {65536, 1, 1, 0, 0, 0}},
      {"ReferenceToNoFormat", {1, 1, 1, 1, 1, 1, 2, 2, 2, 0, 0}},
      {"ReferenceZero", {1, 1, 1, 1, 1, 1, 2, 2, 0, 0, 0}},
      {"InvertedBlock", {1, 1, 1, 1, 2, 1, 1, 2, 1, 0, 0}},
      {"NegativeBlock", {1, 1, 1, 1, -1, 1, 2, 2, 1, 0, 0}},
      {"OverlappingBlocks", {1, 1, 1, 2, 1, 1, 3, 3, 1, 2, 2, 4, 4, 1, 0, 0}},
      {"BlocksOutOfOrder", {1, 1, 1, 2, 1, 3, 1, 3, 1, 1, 1, 1, 1, 1, 0, 0}},
      {"OverlappingRows", {1, 1, 1, 0, 2, 1, 3, 1, 3, 4, 1, 0}},
      {"InvertedColumns", {1, 1, 1, 0, 0, 1, 4, 2, 1}},
      {"CutShort", {1, 1, 1, 1, 1, 1, 2}},
      {"DataAfterTheColumns", {1, 1, 1, 0, 0, 0, 7}},
  };
}

}  // namespace SavingTest
