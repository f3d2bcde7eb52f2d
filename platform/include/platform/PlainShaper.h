#pragma once
// Lines of Latin text shaped without a layout. Most of what a grid shows is
// letters, digits and punctuation of the Latin script, and laying such a line
// out with QTextLayout (itemizing, bidi analysis, shaping, building glyph
// runs) costs several times what drawing it does. For those characters a
// font needs only a glyph and an advance per character and an adjustment
// per pair (kerning), so once learned, a line is built by table look-ups.
//
// Everything is learned from QTextLayout itself, a character from a line of
// that character alone and a pair from a line of the two, so a line built
// here has the glyphs and the positions the layout would give it. A
// character the font draws otherwise (with a fallback face, as two glyphs)
// and a pair the font substitutes (a ligature) are marked, and any line
// holding one is left to the layout. Fonts whose lookups reach past pairs
// (contextual alternates) are the limit of this: the test of this class
// compares it with the layout over many random lines.

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace Platform {

// One line of text as drawn: its glyphs laid out from the origin, the
// baseline at the font's ascent.
struct TLineShape {
  QList<QGlyphRun> Runs;
  // The width the layout gives the line (its advance, and more where the
  // last glyph draws beyond it), which decides clipping, and the advance,
  // which decides alignment.
  qreal NaturalWidth = 0;
  qreal Advance = 0;
  qreal Height = 0;
};

// A line laid out as QPainter::drawText lays out a single line, left to right.
TLineShape ShapeByLayout(const QString& Text, const QFont& Font);

class TPlainShaper {
 public:
  explicit TPlainShaper(const QFont& Font);

  // Text shaped from the tables, or nothing when it needs the layout: a
  // character outside the table's range or one that the font does not draw
  // as one glyph of its own face, or a pair it substitutes.
  std::optional<TLineShape> Shape(const QString& Text);

 private:
  // Characters from space up to the end of Latin Extended-B.
  static constexpr char16_t First = 0x20;
  static constexpr char16_t Last = 0x24F;
  static constexpr int Unlearned = -1;
  static constexpr int Unusable = -2;

  struct TGlyph {
    // The glyph index, or Unlearned or Unusable.
    int Index = Unlearned;
    // In 64ths of a pixel, as the layout counts.
    std::int32_t Advance = 0;
    // How far the glyph draws beyond its advance, which a line's width
    // takes in when the glyph ends the line.
    std::int32_t Overhang = 0;
  };

  static bool InRange(char16_t C);
  const TGlyph& GlyphOf(char16_t C);
  // The adjustment between A and B in 64ths, or nothing when the font
  // substitutes the pair.
  std::optional<std::int32_t> PairOf(char16_t A, char16_t B);

  QFont FFont;
  std::optional<QRawFont> FFace;
  qreal FBaseline = 0;
  qreal FHeight = 0;
  std::array<TGlyph, Last - First + 1> FGlyphs{};
  // Pair adjustments by (A << 16 | B); none for a substituted pair.
  std::unordered_map<std::uint32_t, std::optional<std::int32_t>> FPairs;
};

}  // namespace Platform
