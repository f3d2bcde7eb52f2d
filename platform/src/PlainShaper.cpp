#include "platform/PlainShaper.h"

#include <QTextLayout>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Wide enough that no line ever wraps, as QPainter::drawText lays out a
// line that is not to be wrapped.
constexpr qreal UnlimitedLineWidth = 0x01000000;

// Positions and advances are whole 64ths of a pixel in a layout.
std::int32_t InSixtyFourths(qreal Pixels) { return static_cast<std::int32_t>(std::lround(Pixels * 64)); }

}  // namespace

TLineShape ShapeByLayout(const QString& Text, const QFont& Font) {
  QTextLayout Layout(Text, Font);
  QTextOption Option;
  Option.setTextDirection(Qt::LeftToRight);
  Layout.setTextOption(Option);
  Layout.setCacheEnabled(true);
  Layout.beginLayout();
  QTextLine Line = Layout.createLine();
  Line.setLineWidth(UnlimitedLineWidth);
  Line.setPosition(QPointF(0, 0));
  Layout.endLayout();
  return {Layout.glyphRuns(), Line.naturalTextWidth(), Line.horizontalAdvance(), Line.height()};
}

TPlainShaper::TPlainShaper(const QFont& Font) : FFont(Font) {
  // The font's own face is the one its plain letters come from; a
  // character drawn from any other face is one the tables leave alone.
  const TLineShape X = ShapeByLayout(QStringLiteral("x"), FFont);
  if (X.Runs.size() != 1 || X.Runs.front().positions().size() != 1) return;
  FFace = X.Runs.front().rawFont();
  FBaseline = X.Runs.front().positions().front().y();
  FHeight = X.Height;
}

bool TPlainShaper::InRange(char16_t C) {
  // The no-break space and the soft hyphen are left to the layout, which
  // gives them meanings of their own in a line.
  return C >= First && C <= Last && (C < 0x7F || C > 0x9F) && C != 0xA0 && C != 0xAD;
}

const TPlainShaper::TGlyph& TPlainShaper::GlyphOf(char16_t C) {
  TGlyph& Glyph = FGlyphs[C - First];
  if (Glyph.Index != Unlearned) return Glyph;
  Glyph.Index = Unusable;
  const TLineShape Alone = ShapeByLayout(QString(QChar(C)), FFont);
  if (Alone.Runs.size() != 1 || Alone.Height != FHeight) return Glyph;
  const QGlyphRun& Run = Alone.Runs.front();
  if (Run.rawFont() != *FFace || Run.glyphIndexes().size() != 1 ||
      Run.positions().front() != QPointF(0, FBaseline))
    return Glyph;
  Glyph.Index = static_cast<int>(Run.glyphIndexes().front());
  Glyph.Advance = InSixtyFourths(Alone.Advance);
  Glyph.Overhang = InSixtyFourths(Alone.NaturalWidth) - Glyph.Advance;
  return Glyph;
}

std::optional<std::int32_t> TPlainShaper::PairOf(char16_t A, char16_t B) {
  const std::uint32_t Key = std::uint32_t(A) << 16 | B;
  if (const auto Found = FPairs.find(Key); Found != FPairs.end()) return Found->second;
  std::optional<std::int32_t>& Pair = FPairs[Key];
  const TGlyph& GlyphA = GlyphOf(A);
  const TGlyph& GlyphB = GlyphOf(B);
  const TLineShape Both = ShapeByLayout(QString::fromUtf16(std::array<char16_t, 2>{A, B}.data(), 2), FFont);
  if (Both.Runs.size() != 1) return Pair;
  const QGlyphRun& Run = Both.Runs.front();
  const QList<quint32> Indexes = Run.glyphIndexes();
  const QList<QPointF> Positions = Run.positions();
  if (Run.rawFont() != *FFace || Indexes != QList<quint32>{quint32(GlyphA.Index), quint32(GlyphB.Index)} ||
      Positions.front() != QPointF(0, FBaseline) || Positions.back().y() != FBaseline)
    return Pair;
  // A kerning adjustment changes the first glyph's advance; anything that
  // also moved the second glyph's end is more than a pair adjustment.
  const std::int32_t Adjustment = InSixtyFourths(Positions.back().x()) - GlyphA.Advance;
  if (InSixtyFourths(Both.Advance) == GlyphA.Advance + Adjustment + GlyphB.Advance) Pair = Adjustment;
  return Pair;
}

std::optional<TLineShape> TPlainShaper::Shape(const QString& Text) {
  if (!FFace || Text.isEmpty() ||
      !std::all_of(Text.begin(), Text.end(), [](QChar C) { return InRange(C.unicode()); }))
    return std::nullopt;
  QList<quint32> Indexes;
  QList<QPointF> Positions;
  Indexes.reserve(Text.size());
  Positions.reserve(Text.size());
  std::int64_t X = 0;
  const TGlyph* Final = nullptr;
  for (qsizetype I = 0; I < Text.size(); ++I) {
    const char16_t C = Text[I].unicode();
    const TGlyph& Glyph = GlyphOf(C);
    if (Glyph.Index < 0) return std::nullopt;
    Indexes.append(static_cast<quint32>(Glyph.Index));
    Positions.append(QPointF(qreal(X) / 64, FBaseline));
    X += Glyph.Advance;
    if (I + 1 < Text.size()) {
      const std::optional<std::int32_t> Pair = PairOf(C, Text[I + 1].unicode());
      if (!Pair) return std::nullopt;
      X += *Pair;
    }
    Final = &Glyph;
  }
  // The width reaches as far as the last glyph draws, beyond its advance.
  const std::int64_t Natural = X + Final->Overhang;
  QGlyphRun Run;
  Run.setRawFont(*FFace);
  Run.setGlyphIndexes(Indexes);
  Run.setPositions(Positions);
  return TLineShape{{Run}, qreal(Natural) / 64, qreal(X) / 64, FHeight};
}

}  // namespace Platform
