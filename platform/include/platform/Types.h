#pragma once
// Geometry value types and small bit sets that the grid's interfaces are
// written in. Pixel rectangles follow the window system's convention: Right and
// Bottom are one past the last pixel.

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace Platform {

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

inline TPoint Point(int X, int Y) { return TPoint{X, Y}; }

// A pixel value computed wider than int, brought back into the int range:
// sizes near the limits give far-out coordinates, never wrapped-around ones.
constexpr int SaturatedInt(std::int64_t Value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return SaturatedInt(std::int64_t{Right} - Left); }
  int Height() const { return SaturatedInt(std::int64_t{Bottom} - Top); }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  TPoint TopLeft() const { return {Left, Top}; }
  TPoint BottomRight() const { return {Right, Bottom}; }
  // Half-open test: a point on the right or bottom edge is outside.
  bool Contains(TPoint P) const { return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom; }
  TRect Offset(int DX, int DY) const {
    return {SaturatedInt(std::int64_t{Left} + DX), SaturatedInt(std::int64_t{Top} + DY),
            SaturatedInt(std::int64_t{Right} + DX), SaturatedInt(std::int64_t{Bottom} + DY)};
  }
  // From the corners, so that a rectangle wider than an int counts keeps
  // its edges.
  QRect ToQRect() const {
    return QRect(QPoint(Left, Top),
                 QPoint(SaturatedInt(std::int64_t{Right} - 1), SaturatedInt(std::int64_t{Bottom} - 1)));
  }
  static TRect FromQRect(const QRect& R) {
    return {R.left(), R.top(), R.left() + R.width(), R.top() + R.height()};
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int Left, int Top, int Right, int Bottom) { return TRect{Left, Top, Right, Bottom}; }

// Intersection of two rectangles; an empty result is all zeros, as the window
// system reports it.
inline TRect IntersectRect(const TRect& A, const TRect& B) {
  TRect R{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
          std::min(A.Bottom, B.Bottom)};
  return R.IsEmpty() ? TRect{} : R;
}

// A set over an enumeration whose ordinals are below 64: bit n stands for the
// value of ordinal n.
template <typename E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> Items) {
    for (E Item : Items) FBits |= Bit(Item);
  }
  static constexpr TSet FromBits(std::uint64_t Bits) {
    TSet S;
    S.FBits = Bits;
    return S;
  }

  constexpr bool Contains(E Item) const { return (FBits & Bit(Item)) != 0; }
  constexpr bool IsEmpty() const { return FBits == 0; }
  constexpr std::uint64_t Bits() const { return FBits; }

  constexpr TSet operator+(TSet Other) const { return FromBits(FBits | Other.FBits); }
  constexpr TSet operator-(TSet Other) const { return FromBits(FBits & ~Other.FBits); }
  constexpr TSet operator*(TSet Other) const { return FromBits(FBits & Other.FBits); }
  constexpr TSet& operator+=(TSet Other) { return *this = *this + Other; }
  constexpr TSet& operator-=(TSet Other) { return *this = *this - Other; }
  constexpr TSet operator+(E Item) const { return *this + TSet{Item}; }
  constexpr TSet operator-(E Item) const { return *this - TSet{Item}; }
  constexpr TSet& operator+=(E Item) { return *this = *this + Item; }
  constexpr TSet& operator-=(E Item) { return *this = *this - Item; }
  friend constexpr bool operator==(TSet, TSet) = default;

 private:
  static constexpr std::uint64_t Bit(E Item) { return std::uint64_t{1} << static_cast<unsigned>(Item); }
  std::uint64_t FBits = 0;
};

}  // namespace Platform
