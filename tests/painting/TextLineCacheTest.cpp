// Kept text lines against QPainter's own text drawing: a canvas that keeps
// shaped lines must put exactly the pixels there that one drawing every
// text afresh does, for every alignment, when the text is clipped, after the
// font changed and after lines fell out of the cache.

#include "platform/Text.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>

#include <functional>

namespace {

using namespace Platform;

constexpr int ImageWidth = 240;
constexpr int ImageHeight = 60;

// Draws on a fresh white image with a canvas that keeps lines in Lines, or
// with one that keeps none when Lines is null.
QImage Render(TTextLineCache* Lines, const std::function<void(TCanvas&)>& Draw,
              Qt::LayoutDirection Direction = Qt::LeftToRight, const QFont& Font = QApplication::font()) {
  QImage Image(ImageWidth, ImageHeight, QImage::Format_RGB32);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  Painter.setLayoutDirection(Direction);
  TCanvas Canvas(Painter, QRegion(0, 0, ImageWidth, ImageHeight), ImageWidth, {Font, clBlack}, Lines);
  Draw(Canvas);
  return Image;
}

struct TLineCase {
  const char* Text;
  TRect Rect;
  Qt::Alignment Alignment;
  bool Prefix;
};

TEST(TextLineCache, KeptLinesDrawTheSamePixelsAsFreshOnes) {
  const TLineCase Cases[] = {
      {"r500000c500", {10, 10, 200, 30}, Qt::AlignLeft, true},
      {"r500000c500", {10, 10, 41, 30}, Qt::AlignLeft, true},   // clipped on the right
      {"r500000c500", {10, 10, 200, 18}, Qt::AlignLeft, true},  // clipped at the bottom
      {"centre me", {7, 5, 112, 40}, Qt::AlignHCenter, true},   // odd width: half-pixel start
      {"centre me", {7, 5, 30, 40}, Qt::AlignHCenter, true},
      {"right", {0, 0, 101, 20}, Qt::AlignRight, true},
      {"trailing   ", {0, 0, 150, 20}, Qt::AlignRight, true},
      {"trailing   ", {0, 0, 151, 20}, Qt::AlignHCenter, true},
      {"  leading", {3, 3, 150, 25}, Qt::AlignRight, false},
      {"Ärger über ßüö", {3, 3, 230, 25}, Qt::AlignLeft, true},
      {"fish & chips", {3, 3, 230, 25}, Qt::AlignLeft, false},  // a plain ampersand
      {"fish & chips", {3, 3, 230, 25}, Qt::AlignLeft, true},   // markup: drawn afresh
      {"tab\there", {3, 3, 230, 25}, Qt::AlignLeft, true},      // drawn afresh
      {"x", {100, 20, 101, 21}, Qt::AlignLeft, true},
      {"AVATAR Ta. We'll Yo, fi ffl", {3, 3, 230, 25}, Qt::AlignLeft, true},  // kerning, ligatures
      {"مرحبا بالعالم", {3, 3, 230, 25}, Qt::AlignRight, true},               // Arabic
      {"שלום עולם", {3, 3, 230, 25}, Qt::AlignLeft, true},                    // Hebrew
      {"cafe\u0301 na\u0308ive", {3, 3, 230, 25}, Qt::AlignHCenter, true},    // combining accents
      {"smile \U0001F600!", {3, 3, 230, 25}, Qt::AlignLeft, true},            // an emoji
  };
  for (const Qt::LayoutDirection Direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    for (const bool Mirrored : {false, true}) {
      TTextLineCache Lines;
      for (const TLineCase& Case : Cases) {
        const auto Draw = [&](TCanvas& Canvas) {
          Canvas.SetMirroredMapping(Mirrored);
          Canvas.TextLine(Case.Rect, QString::fromUtf8(Case.Text), Case.Alignment, Case.Prefix);
        };
        const QImage Fresh = Render(nullptr, Draw, Direction);
        // Twice: once shaped now, once taken from the cache.
        for (int Round = 0; Round < 2; ++Round)
          ASSERT_EQ(Render(&Lines, Draw, Direction), Fresh)
              << Case.Text << " in " << testing::PrintToString(Case.Rect) << ", round " << Round
              << (Mirrored ? ", mirrored" : "") << (Direction == Qt::RightToLeft ? ", right to left" : "");
      }
    }
  }
}

TEST(TextLineCache, MeasuresAsFontMetricsDo) {
  TTextLineCache Lines;
  const QFontMetrics Metrics(QApplication::font());
  Render(&Lines, [&](TCanvas& Canvas) {
    for (const char* Text : {"", "W", "r500000c500", "trailing   ", "a&b", "tab\there", "two\nlines"}) {
      // Asked twice, so the second answer comes from the cache.
      for (int Round = 0; Round < 2; ++Round)
        EXPECT_EQ(Canvas.TextWidth(QString::fromUtf8(Text)),
                  Metrics.horizontalAdvance(QString::fromUtf8(Text)))
            << Text;
    }
    EXPECT_EQ(Canvas.TextHeight(QStringLiteral("W")), Metrics.height());
  });
}

TEST(TextLineCache, AnotherFontGetsLinesOfItsOwn) {
  TTextLineCache Lines;
  QFont Large = QApplication::font();
  Large.setPointSize(Large.pointSize() * 2);
  const auto Draw = [](TCanvas& Canvas) {
    Canvas.TextLine({2, 2, 230, 58}, QStringLiteral("Same text"), Qt::AlignLeft, true);
  };
  Render(&Lines, Draw);
  EXPECT_EQ(Render(&Lines, Draw, Qt::LeftToRight, Large), Render(nullptr, Draw, Qt::LeftToRight, Large));
  Render(
      &Lines, [&](TCanvas& Canvas) { EXPECT_EQ(Canvas.TextHeight({}), QFontMetrics(Large).height()); },
      Qt::LeftToRight, Large);
  // And a font changed in the middle of a paint, as a cell drawing may.
  const auto DrawBoth = [&](TCanvas& Canvas) {
    Draw(Canvas);
    Canvas.Font().Font = Large;
    Canvas.TextLine({2, 20, 230, 58}, QStringLiteral("Same text"), Qt::AlignLeft, true);
  };
  EXPECT_EQ(Render(&Lines, DrawBoth), Render(nullptr, DrawBoth));
}

TEST(TextLineCache, UnderlinedStruckOutAndBoldLinesMatchFreshOnes) {
  QFont Underlined = QApplication::font();
  Underlined.setUnderline(true);
  QFont StruckBold = QApplication::font();
  StruckBold.setStrikeOut(true);
  StruckBold.setBold(true);
  QFont Overlined = QApplication::font();
  Overlined.setOverline(true);
  for (const QFont& Font : {Underlined, StruckBold, Overlined}) {
    TTextLineCache Lines;
    for (const Qt::Alignment Alignment : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
      const auto Draw = [&](TCanvas& Canvas) {
        Canvas.TextLine({3, 3, 120, 30}, QStringLiteral("decorated text"), Alignment, true);
        Canvas.TextLine({3, 31, 40, 58}, QStringLiteral("cut off here"), Alignment, true);
      };
      for (int Round = 0; Round < 2; ++Round)
        EXPECT_EQ(Render(&Lines, Draw, Qt::LeftToRight, Font), Render(nullptr, Draw, Qt::LeftToRight, Font))
            << Font.toString().toStdString() << ", round " << Round;
    }
  }
}

TEST(TextLineCache, HoldsAllLinesOfAPaintAndShapesLinesThatFellOutAgain) {
  TTextLineCache Lines;
  const auto DrawNumbers = [&](int First, int Count) {
    Render(&Lines, [&](TCanvas& Canvas) {
      for (int N = First; N < First + Count; ++N)
        Canvas.TextLine({0, 0, 200, 30}, QString::number(N), Qt::AlignLeft, true);
    });
  };
  // A paint that uses more lines than the least a font keeps makes room for
  // all of them at once.
  const int Screenful = 3 * TTextLineCache::MinLinesPerFont;
  DrawNumbers(0, Screenful);
  const int Capacity = Lines.LinesOf(QApplication::font()).Capacity();
  EXPECT_GE(Capacity, Screenful);
  // Another screenful pushes the oldest lines out; the cache does not grow
  // past an eighth more than one paint needs.
  DrawNumbers(10'000, Screenful);
  EXPECT_EQ(Lines.LinesOf(QApplication::font()).Capacity(), Capacity);
  const auto DrawNumber = [](int N) {
    return [N](TCanvas& Canvas) {
      Canvas.TextLine({0, 0, 200, 30}, QString::number(N), Qt::AlignLeft, true);
    };
  };
  for (const int N : {0, Screenful - 1, 10'000})
    EXPECT_EQ(Render(&Lines, DrawNumber(N)), Render(nullptr, DrawNumber(N))) << N;
}

}  // namespace
