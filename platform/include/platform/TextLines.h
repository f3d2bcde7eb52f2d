#pragma once
// Single lines of text measured and shaped once and kept between paints.
// Shaping a line (breaking it into script runs, finding glyphs, measuring)
// costs several times what drawing its glyphs does, and a control repaints
// the same texts over and over: while it scrolls, when the selection moves,
// on every exposure. A line is laid out here exactly as QPainter::drawText
// lays out a single line of plain text and kept as its glyph runs, so
// drawing a kept line (see TCanvas) gives the same pixels.
//
// Kept per font, the most recently used lines first; a font keeps room for
// an eighth more lines than the most that one paint has used, so a repaint
// of what is shown finds all its lines while the cache stays about one
// screenful. Whatever falls out is measured and shaped again when next
// needed.

#include "platform/PlainShaper.h"

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QString>

#include <cstdint>
#include <list>
#include <optional>
#include <vector>

namespace Platform {

class TTextLineCache {
 public:
  // Lines a font keeps at least, and fonts kept.
  static constexpr int MinLinesPerFont = 256;
  static constexpr int Fonts = 4;

  using TShape = TLineShape;

  struct TLine {
    // The width QFontMetrics::horizontalAdvance gives the text.
    int Width = 0;
    // Made with the width when the plain shaper can, which costs less than
    // measuring; otherwise on the first drawing, so that a text that is only
    // measured (as when a long text is cut into lines) is never laid out.
    std::optional<TShape> Shape;
    // The paint that used the line last.
    std::uint32_t Paint = 0;
  };

  class TFontLines {
   public:
    explicit TFontLines(const QFont& AFont);
    // The height of a line, as QFontMetrics gives it.
    int LineHeight() const { return FLineHeight; }
    // Lines of an underlined, overlined or struck-out font are measured but
    // not drawn from glyphs: their strokes are placed otherwise then.
    bool Decorated() const { return FFont.underline() || FFont.overline() || FFont.strikeOut(); }
    // Whether this holds the lines of Font; see LinesOf.
    bool IsFor(const QFont& Font);
    // The line of Text, measured; Text must be plain (see IsPlainLine). The
    // reference stays valid until the next call.
    TLine& Line(const QString& Text);
    // The same, shaped for drawing as well.
    const TShape& Shaped(const QString& Text);
    void BeginPaint();
    // How many lines the font keeps now.
    int Capacity() const { return static_cast<int>(FLines.maxCost()); }

   private:
    // One object per font face the lines use: each run made by a layout
    // would otherwise carry a copy of its own.
    const QRawFont& Shared(const QRawFont& Face);

    QFont FFont;
    TPlainShaper FPlain;
    int FLineHeight;
    qreal FExactLineHeight;
    QCache<QString, TLine> FLines{MinLinesPerFont};
    std::vector<QRawFont> FFaces;
    std::uint32_t FPaint = 1;
    int FUsedThisPaint = 0;
  };

  // Whether Text can be kept: one line that drawText would show as it is.
  // With Mnemonics an ampersand is markup, so such a text is not plain.
  static bool IsPlainLine(const QString& Text, bool Mnemonics);

  // The lines of Font. The reference stays valid until Fonts other fonts
  // have been asked for.
  TFontLines& LinesOf(const QFont& Font);
  // Starts counting the lines a paint uses.
  void BeginPaint();
  // Changes whenever a font's lines are dropped: a TFontLines reference
  // taken before a change may be gone.
  std::uint32_t Drops() const { return FDrops; }

 private:
  std::list<TFontLines> FFonts;
  std::uint32_t FDrops = 0;
};

}  // namespace Platform
