#pragma once
// The vocabulary of window scroll bars: which bar, the codes a bar sends
// when the user works it, and the rounding the thumb arithmetic uses.

#include <cstdint>

namespace Platform {

inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;

inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_ENDSCROLL = 8;

inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;

// Number * Numerator / Denominator rounded to the nearest integer, halves
// away from zero, without overflow in between; -1 when Denominator is 0.
constexpr int MulDiv(int Number, int Numerator, int Denominator) {
  if (Denominator == 0) return -1;
  const std::int64_t Product = std::int64_t{Number} * Numerator;
  const std::int64_t Divisor = Denominator;
  const bool Negative = (Product < 0) != (Divisor < 0);
  const std::int64_t AbsProduct = Product < 0 ? -Product : Product;
  const std::int64_t AbsDivisor = Divisor < 0 ? -Divisor : Divisor;
  const std::int64_t Magnitude = (AbsProduct + AbsDivisor / 2) / AbsDivisor;
  return static_cast<int>(Negative ? -Magnitude : Magnitude);
}

}  // namespace Platform
