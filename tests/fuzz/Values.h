#pragma once
// How a step's raw arguments become values: mostly ordinary ones, so that the
// grid does real work, and now and then the edges and extremes.

#include <QString>

#include <climits>
#include <cstdint>
#include <iterator>

namespace Fuzz {

// A roll of 0 .. 99 from a raw argument.
inline int Percent(int Raw) { return static_cast<int>(static_cast<unsigned>(Raw) % 100u); }

inline int Mod(int Raw, int Range) {
  return Range <= 0 ? 0 : static_cast<int>(static_cast<unsigned>(Raw) % static_cast<unsigned>(Range));
}

// Another raw argument made from Raw for the I-th item of a list, wrapping
// instead of overflowing: raw arguments take any int.
inline int Derived(int Raw, int I, unsigned Factor = 1) {
  return static_cast<int>(static_cast<unsigned>(Raw) * Factor + static_cast<unsigned>(I));
}

inline constexpr int Extremes[] = {INT_MAX,   INT_MIN,    INT_MAX - 1, INT_MIN + 1, 0x7FFFFFE,
                                   0x7FFFFFF, 0x40000000, -0x40000000, 1 << 24,     0x7FFFFFF0};

inline int Extreme(int Raw) { return Extremes[Mod(Raw, static_cast<int>(std::size(Extremes)))]; }

// A pixel size: mostly ordinary, sometimes zero, negative, large or extreme.
inline int SizeValue(int ModeRaw, int Raw) {
  const int P = Percent(ModeRaw);
  if (P < 80) return Mod(Raw, 120);
  if (P < 85) return 0;
  if (P < 90) return -Mod(Raw, 50) - 1;
  if (P < 96) return 1000 + Mod(Raw, 100000);
  return Extreme(Raw);
}

// A line count: mostly small, sometimes 0, 1, negative, large or extreme.
inline int CountValue(int ModeRaw, int Raw) {
  const int P = Percent(ModeRaw);
  if (P < 84) return 1 + Mod(Raw, 30);
  if (P < 88) return 0;
  if (P < 92) return 1;
  if (P < 95) return -Mod(Raw, 100) - 1;
  if (P < 98) return 100 + Mod(Raw, 5000);
  return Extreme(Raw);
}

// An index on an axis of Count lines: mostly inside, sometimes just outside,
// negative or far out.
inline int IndexValue(int ModeRaw, int Raw, int Count) {
  const int P = Percent(ModeRaw);
  if (P < 88) return Mod(Raw, Count);
  if (P < 93) return Count + Mod(Raw, 3);
  if (P < 97) return -1 - Mod(Raw, 3);
  return Extreme(Raw);
}

inline QString TextValue(int Raw) {
  static const QString Texts[] = {
      QString(),
      QStringLiteral("A"),
      QStringLiteral("hello"),
      QStringLiteral("  "),
      QStringLiteral("a much longer text that has to be wrapped inside a narrow cell"),
      QStringLiteral("two\nlines"),
      QStringLiteral("tab\there"),
      QString::fromUtf8("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7"),
      QString::fromUtf8("\xf0\x9f\x98\x80x"),
      QString(300, QLatin1Char('w')),
      QStringLiteral("x\r\ny"),
      QStringLiteral("&&"),
      QString(QChar(0)),
  };
  return Texts[Mod(Raw, static_cast<int>(std::size(Texts)))];
}

// The text as a C++ literal for a reproduction.
QString Quoted(const QString& Text);

}  // namespace Fuzz
