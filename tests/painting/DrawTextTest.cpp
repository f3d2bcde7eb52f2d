// The layer's DrawText on real pixels: line breaks, alignment, clipping,
// whole lines for edit controls and the ampersand prefix.

#include "platform/Text.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>

#include <optional>

namespace {

using namespace Platform;

// Every Draw paints on a new 200 by 120 image filled with white.
constexpr int ImageWidth = 200;
constexpr int ImageHeight = 120;

struct TDrawn {
  QImage Image;
  int Height = 0;
};

// Clips the canvas to the whole image and draws in the application font in black. Height is what
// DrawText returns, which the line-break test expects to be the line count times LineHeight.
TDrawn Draw(const QString& Text, const TRect& R, TTextFormat Format) {
  TDrawn Result{QImage(ImageWidth, ImageHeight, QImage::Format_RGB32)};
  Result.Image.fill(Qt::white);
  QPainter Painter(&Result.Image);
  TCanvas Canvas(Painter, QRegion(0, 0, ImageWidth, ImageHeight), ImageWidth,
                 {QApplication::font(), clBlack});
  Result.Height = DrawText(Canvas, Text, R, Format);
  return Result;
}

// InkedLines cuts the image into horizontal bands of this height, starting at y 0.
int LineHeight() { return QFontMetrics(QApplication::font()).height(); }

// The bounding box of all non-white pixels, if any.
std::optional<TRect> Ink(const QImage& Image, const TRect& Within = {0, 0, ImageWidth, ImageHeight}) {
  // Stays empty when every pixel in Within is white. Right and Bottom are exclusive, so a single
  // dark pixel at (5, 7) gives {5, 7, 6, 8}.
  std::optional<TRect> Box;
  for (int Y = Within.Top; Y < Within.Bottom; ++Y)
    for (int X = Within.Left; X < Within.Right; ++X)
      if (Image.pixel(X, Y) != qRgb(255, 255, 255)) {
        // The first dark pixel seeds the box, and each one after it widens it through min and max.
        if (!Box) Box = TRect{X, Y, X + 1, Y + 1};
        Box = TRect{std::min(Box->Left, X), std::min(Box->Top, Y), std::max(Box->Right, X + 1),
                    std::max(Box->Bottom, Y + 1)};
      }
  return Box;
}

// Which lines (bands of one line height from the top) hold ink.
std::vector<bool> InkedLines(const QImage& Image, int Count) {
  std::vector<bool> Lines;
  for (int I = 0; I < Count; ++I)
    Lines.push_back(Ink(Image, {0, I * LineHeight(), ImageWidth, (I + 1) * LineHeight()}).has_value());
  return Lines;
}

// \n, \r, \r\n and \n\r each count as a single break. Two breaks in a row leave the middle band
// empty and make three lines.
TEST(DrawText, LineBreaksStartNewLines) {
  const struct {
    const char* Text;
    std::vector<bool> Inked;  // which of the first three lines show ink
    int Lines;
  } Cases[] = {
      {"ab", {true, false, false}, 1},          {"ab\ncd", {true, true, false}, 2},
      {"ab\rcd", {true, true, false}, 2},       {"ab\r\ncd", {true, true, false}, 2},
      {"ab\n\rcd", {true, true, false}, 2},     {"ab\n\ncd", {true, false, true}, 3},
      {"ab\r\n\r\ncd", {true, false, true}, 3},
  };
  for (const auto& Case : Cases) {
    const TDrawn Drawn = Draw(QString::fromLatin1(Case.Text), {0, 0, ImageWidth, ImageHeight}, DT_LEFT);
    EXPECT_EQ(InkedLines(Drawn.Image, 3), Case.Inked) << Case.Text;
    EXPECT_EQ(Drawn.Height, Case.Lines * LineHeight()) << Case.Text;
  }
}

TEST(DrawText, LinesAreAlignedInTheRectangleAndClippedToIt) {
  const TRect R{50, 10, 150, 100};
  const auto Left = Ink(Draw(QStringLiteral("i\niii"), R, DT_LEFT).Image);
  const auto Center = Ink(Draw(QStringLiteral("i\niii"), R, DT_CENTER).Image);
  const auto Right = Ink(Draw(QStringLiteral("i\niii"), R, DT_RIGHT).Image);
  ASSERT_TRUE(Left && Center && Right);
  EXPECT_LT(Left->Left, R.Left + 4);
  // Only the centre of the ink is checked, within 3 pixels of the rectangle's centre, x 100.
  EXPECT_NEAR((Center->Left + Center->Right) / 2, (R.Left + R.Right) / 2, 3);
  EXPECT_GT(Right->Right, R.Right - 4);
  EXPECT_LE(Right->Right, R.Right);
  EXPECT_GE(Left->Top, R.Top);

  // No wrapping: a long line is cut at the rectangle's right edge.
  const TRect Narrow{10, 10, 40, 100};
  const auto Long = Ink(Draw(QStringLiteral("WWWWWWWWWWWWWWWW"), Narrow, DT_LEFT).Image);
  ASSERT_TRUE(Long);
  // The ink reaches exactly x 40 and stops there: the text is clipped at the edge, not shortened.
  EXPECT_EQ(Long->Right, Narrow.Right);
  // All of the ink fits in one line's height, so nothing wrapped onto a second line.
  EXPECT_LT(Long->Bottom, Narrow.Top + LineHeight() + 1);
}

TEST(DrawText, EditControlFormatDropsAPartlyVisibleLastLine) {
  // One and a half lines tall, so the second line only half fits. The plain format draws it
  // clipped at R.Bottom, while DT_EDITCONTROL leaves it out.
  const TRect R{0, 0, ImageWidth, LineHeight() * 3 / 2};
  const QString Text = QStringLiteral("Wg\nWg");
  const QImage Plain = Draw(Text, R, DT_LEFT).Image;
  const QImage Edit = Draw(Text, R, DT_EDITCONTROL).Image;
  const TRect SecondLine{0, LineHeight(), ImageWidth, ImageHeight};
  EXPECT_TRUE(Ink(Plain, SecondLine).has_value());
  EXPECT_LE(Ink(Plain)->Bottom, R.Bottom);
  EXPECT_FALSE(Ink(Edit, SecondLine).has_value());
  EXPECT_TRUE(Ink(Edit).has_value());
}

TEST(DrawText, AmpersandUnderlinesTheNextCharacterUnlessNoPrefix) {
  const TRect R{10, 10, ImageWidth, ImageHeight};
  const QImage Plain = Draw(QStringLiteral("a"), R, DT_LEFT).Image;
  const QImage Underlined = Draw(QStringLiteral("&a"), R, DT_LEFT).Image;
  ASSERT_TRUE(Ink(Plain) && Ink(Underlined));
  // The ampersand itself takes no room, since the left edge is unchanged. The underline goes below
  // the letter, so the ink ends lower.
  EXPECT_EQ(Ink(Underlined)->Left, Ink(Plain)->Left);
  EXPECT_GT(Ink(Underlined)->Bottom, Ink(Plain)->Bottom);

  // A doubled ampersand shows one, as a literal one does without prefixes.
  EXPECT_EQ(Draw(QStringLiteral("x&&y"), R, DT_LEFT).Image,
            Draw(QStringLiteral("x&y"), R, DT_NOPREFIX).Image);
  // Without prefix handling "&a" draws the ampersand and no underline, so the image differs.
  EXPECT_NE(Draw(QStringLiteral("&a"), R, DT_NOPREFIX).Image, Underlined);
}

}  // namespace
