#include "platform/TextLines.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>

namespace Platform {

TTextLineCache::TFontLines::TFontLines(const QFont& AFont)
    : FFont(AFont),
      FPlain(AFont),
      FLineHeight(QFontMetrics(AFont).height()),
      FExactLineHeight(QFontMetricsF(AFont).height()) {}

bool TTextLineCache::TFontLines::IsFor(const QFont& Font) {
  // The same font object answers at once. An equal font made elsewhere is
  // checked for its size on its device too, which QFont's comparison leaves
  // out: the same font on a screen of another resolution has other glyphs.
  // A match takes the new object, so its next lookups answer at once.
  if (!(Font == FFont) || QFontMetricsF(Font).height() != FExactLineHeight) return false;
  FFont = Font;
  return true;
}

TTextLineCache::TLine& TTextLineCache::TFontLines::Line(const QString& Text) {
  TLine* Kept = FLines.object(Text);
  if (!Kept) {
    std::optional<TShape> Plain = FPlain.Shape(Text);
    // The width rounds the advance as QFontMetrics does.
    const int Width = Plain ? qRound(Plain->Advance) : QFontMetrics(FFont).horizontalAdvance(Text);
    Kept = new TLine{Width, std::move(Plain)};
    FLines.insert(Text, Kept);
  }
  if (Kept->Paint != FPaint) {
    Kept->Paint = FPaint;
    // Room grows as soon as a paint needs it, so even the first repaint of
    // a fuller screen finds its lines.
    ++FUsedThisPaint;
    const int Room = FUsedThisPaint + FUsedThisPaint / 8;
    if (Room > FLines.maxCost()) FLines.setMaxCost(Room);
  }
  return *Kept;
}

void TTextLineCache::TFontLines::BeginPaint() {
  ++FPaint;
  FUsedThisPaint = 0;
}

const QRawFont& TTextLineCache::TFontLines::Shared(const QRawFont& Face) {
  const auto Found = std::find(FFaces.begin(), FFaces.end(), Face);
  if (Found != FFaces.end()) return *Found;
  FFaces.push_back(Face);
  return FFaces.back();
}

const TTextLineCache::TShape& TTextLineCache::TFontLines::Shaped(const QString& Text) {
  TLine& Kept = Line(Text);
  if (Kept.Shape) return *Kept.Shape;
  TShape& Shape = Kept.Shape.emplace(ShapeByLayout(Text, FFont));
  for (QGlyphRun& Run : Shape.Runs) Run.setRawFont(Shared(Run.rawFont()));
  return Shape;
}

bool TTextLineCache::IsPlainLine(const QString& Text, bool Mnemonics) {
  // Control characters (tabs, breaks) and the Unicode line and paragraph
  // separators are given their own meaning by drawText.
  return std::none_of(Text.begin(), Text.end(), [Mnemonics](QChar C) {
    return C.unicode() < 0x20 || C == QChar::LineSeparator || C == QChar::ParagraphSeparator ||
           (Mnemonics && C == QLatin1Char('&'));
  });
}

void TTextLineCache::BeginPaint() {
  for (TFontLines& Lines : FFonts) Lines.BeginPaint();
}

TTextLineCache::TFontLines& TTextLineCache::LinesOf(const QFont& Font) {
  const auto Found = std::find_if(FFonts.begin(), FFonts.end(), [&](TFontLines& F) { return F.IsFor(Font); });
  if (Found == FFonts.end()) {
    if (static_cast<int>(FFonts.size()) == Fonts) {
      FFonts.pop_back();
      ++FDrops;
    }
    FFonts.emplace_front(Font);
  } else if (Found != FFonts.begin()) {
    FFonts.splice(FFonts.begin(), FFonts, Found);
  }
  return FFonts.front();
}

}  // namespace Platform
