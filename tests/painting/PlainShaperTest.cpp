// Lines shaped from learned glyph and pair tables against QTextLayout: every
// line the tables shape must carry the glyphs, positions and widths that a
// layout gives it, in several faces and sizes, and lines the tables cannot
// vouch for (other scripts, combining marks, ligatures) must be left to the
// layout.

#include "platform/PlainShaper.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>

#include <random>

namespace {

using namespace Platform;

// Characters weighted toward what grids show: digits, letters, spaces and
// punctuation, with a share of accented Latin letters.
QString RandomLine(std::mt19937& Random) {
  static const QString Common = QStringLiteral(
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789    .,;:-+*/=()[]{}<>!?'\"#$%@_|~^`");
  static const QString Accented = QStringLiteral("äöüßéèêàçñÅØæœŁłŠšŽžĞğİıŒƒǅǈ");
  std::uniform_int_distribution<int> Length(1, 16);
  std::uniform_int_distribution<int> Pick(0, 99);
  QString Line;
  for (int I = Length(Random); I > 0; --I) {
    const QString& From = Pick(Random) < 90 ? Common : Accented;
    Line += From[std::uniform_int_distribution<int>(0, int(From.size()) - 1)(Random)];
  }
  return Line;
}

void ExpectSameShape(const TLineShape& Plain, const TLineShape& Laid, const QString& Line) {
  ASSERT_EQ(Plain.Runs.size(), Laid.Runs.size()) << qPrintable(Line);
  for (qsizetype I = 0; I < Plain.Runs.size(); ++I) {
    EXPECT_EQ(Plain.Runs[I].rawFont(), Laid.Runs[I].rawFont()) << qPrintable(Line);
    EXPECT_EQ(Plain.Runs[I].glyphIndexes(), Laid.Runs[I].glyphIndexes()) << qPrintable(Line);
    EXPECT_EQ(Plain.Runs[I].positions(), Laid.Runs[I].positions()) << qPrintable(Line);
  }
  EXPECT_EQ(Plain.NaturalWidth, Laid.NaturalWidth) << qPrintable(Line);
  EXPECT_EQ(Plain.Advance, Laid.Advance) << qPrintable(Line);
  EXPECT_EQ(Plain.Height, Laid.Height) << qPrintable(Line);
}

QList<QFont> Fonts() {
  const QFont App = QApplication::font();
  QFont Bold = App;
  Bold.setBold(true);
  QFont Italic = App;
  Italic.setItalic(true);
  QFont Large = App;
  Large.setPixelSize(31);
  QFont Serif(QStringLiteral("Serif"), 11);
  QFont Unkerned = App;
  Unkerned.setKerning(false);
  QFont Spaced = App;
  Spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  return {App, Bold, Italic, Large, Serif, Unkerned, Spaced};
}

TEST(PlainShaper, ShapesLinesAsTheLayoutDoes) {
  std::mt19937 Random(20261217);
  for (const QFont& Font : Fonts()) {
    TPlainShaper Shaper(Font);
    const QFontMetrics Metrics(Font);
    int Shaped = 0;
    constexpr int Lines = 3000;
    for (int I = 0; I < Lines; ++I) {
      const QString Line = RandomLine(Random);
      const std::optional<TLineShape> Plain = Shaper.Shape(Line);
      if (!Plain) continue;
      ++Shaped;
      ExpectSameShape(*Plain, ShapeByLayout(Line, Font), Line);
      EXPECT_EQ(qRound(Plain->Advance), Metrics.horizontalAdvance(Line)) << qPrintable(Line);
      if (HasFailure()) return;
    }
    // The tables are meant to serve most lines: one that turned everything
    // away would pass the comparison above and help nobody.
    EXPECT_GT(Shaped, Lines * 3 / 5) << qPrintable(Font.toString());
  }
}

TEST(PlainShaper, LeavesToTheLayoutWhatItCannotVouchFor) {
  TPlainShaper Shaper(QApplication::font());
  const char* const Lines[] = {
      "مرحبا بالعالم",     // Arabic: joined forms and right to left
      "שלום",              // Hebrew
      "e\u0301t\u00e9",    // a combining accent
      "smile \U0001F600",  // an emoji, from another face if any
      "no\u00a0break",     // the no-break space
      "soft\u00adhyphen",  // the soft hyphen
      "tab\there",
  };
  for (const char* Line : Lines) EXPECT_FALSE(Shaper.Shape(QString::fromUtf8(Line))) << Line;
  EXPECT_FALSE(Shaper.Shape(QString()));
}

TEST(PlainShaper, LeavesLigaturesToTheLayout) {
  // Wherever the font joins a pair into one glyph, that pair is not shaped
  // from the tables; elsewhere the pair is shaped as the layout does.
  TPlainShaper Shaper(QApplication::font());
  for (const char* Pair : {"fi", "fl", "ff", "Th"}) {
    const QString Line = QString::fromLatin1(Pair);
    const TLineShape Laid = ShapeByLayout(Line, QApplication::font());
    const bool Joined = Laid.Runs.size() == 1 && Laid.Runs.front().glyphIndexes().size() == 1;
    const std::optional<TLineShape> Plain = Shaper.Shape(Line);
    EXPECT_EQ(Plain.has_value(), !Joined) << Pair;
    if (Plain) ExpectSameShape(*Plain, Laid, Line);
  }
}

}  // namespace
