#include "platform/Text.h"

#include <algorithm>

namespace Platform {

namespace {

bool IsBreak(QChar C) { return C == QLatin1Char('\r') || C == QLatin1Char('\n'); }

// Calls Visit with each line of Text; a text without breaks is its own line
// and is not copied.
template <typename F>
void ForEachLine(const QString& Text, F&& Visit) {
  qsizetype Start = 0;
  const qsizetype Length = Text.size();
  while (Start <= Length) {
    qsizetype End = Start;
    while (End < Length && !IsBreak(Text[End])) ++End;
    Visit(Text.mid(Start, End - Start));
    if (End == Length) return;
    // A CR LF or LF CR pair is one break; two equal characters are two.
    const qsizetype Next = End + 1;
    Start = Next < Length && IsBreak(Text[Next]) && Text[Next] != Text[End] ? Next + 1 : Next;
  }
}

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
    if (Top < R.Bottom && (Fits || !WholeLinesOnly))
      Canvas.TextLine({R.Left, Top, R.Right, std::min(Top + LineHeight, R.Bottom)}, Line, Alignment, Prefix);
    Top += LineHeight;
  });
  return Top - R.Top;
}

}  // namespace Platform
