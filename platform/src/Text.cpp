/*
 * DrawText draws each line that ForEachLine yields at a fixed height, the canvas's height of "W",
 * and returns that height times the line count, lines below R included.
 */
#include "platform/Text.h"

#include <algorithm>

namespace Platform {

namespace {

Qt::Alignment HorizontalAlignmentOf(TTextFormat Format) {
  if (Format & DT_RIGHT) return Qt::AlignRight;
  if (Format & DT_CENTER) return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

}  // namespace

int DrawText(TCanvas& Canvas, const QString& Text, const TRect& R, TTextFormat Format) {
  if (Text.isEmpty()) return 0;
  const int LineHeight = Canvas.TextHeight(QStringLiteral("W"));
  const Qt::Alignment Alignment = HorizontalAlignmentOf(Format);
  const bool Prefix = !(Format & DT_NOPREFIX);
  const bool WholeLinesOnly = Format & DT_EDITCONTROL;
  int Top = R.Top;
  ForEachLine(Text, [&](const QString& Line) {
    const bool Fits = Top + LineHeight <= R.Bottom;
    // A line that R.Bottom would cut is drawn clipped, or skipped under DT_EDITCONTROL: with a
    // height of 16 and R from 0 to 40, the third line draws 8 pixels tall or not at all.
    if (Top < R.Bottom && (Fits || !WholeLinesOnly))
      Canvas.TextLine({R.Left, Top, R.Right, std::min(Top + LineHeight, R.Bottom)}, Line, Alignment, Prefix);
    Top += LineHeight;
  });
  return Top - R.Top;
}

}  // namespace Platform
