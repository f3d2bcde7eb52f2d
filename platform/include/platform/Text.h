#pragma once
// Laying out and drawing a text in a rectangle, with the format flags the
// grid passes: explicit line breaks start new lines (a carriage return, a
// line feed, or either pair of them, is one break), lines are never wrapped,
// every line is aligned horizontally in the rectangle and clipped to it.

#include "platform/Canvas.h"

#include <QString>

#include <cstdint>

namespace Platform {

using TTextFormat = std::uint32_t;
constexpr TTextFormat DT_LEFT = 0x0000;
constexpr TTextFormat DT_CENTER = 0x0001;
constexpr TTextFormat DT_RIGHT = 0x0002;
// An ampersand is shown as it is instead of underlining the next character.
constexpr TTextFormat DT_NOPREFIX = 0x0800;
// As a multi-line edit shows text: a line only partly inside the rectangle
// at its bottom is not drawn.
constexpr TTextFormat DT_EDITCONTROL = 0x2000;

// Draws Text in R from R's top with the canvas font; returns the height of
// all its lines.
int DrawText(TCanvas& Canvas, const QString& Text, const TRect& R, TTextFormat Format);

inline bool IsLineBreak(QChar C) { return C == QLatin1Char('\r') || C == QLatin1Char('\n'); }

// Calls Visit with each line of Text as DrawText breaks it; a text without
// breaks is its own line and is not copied.
template <typename F>
void ForEachLine(const QString& Text, F&& Visit) {
  qsizetype Start = 0;
  const qsizetype Length = Text.size();
  while (Start <= Length) {
    qsizetype End = Start;
    while (End < Length && !IsLineBreak(Text[End])) ++End;
    Visit(Text.mid(Start, End - Start));
    if (End == Length) return;
    // A CR LF or LF CR pair is one break; two equal characters are two.
    const qsizetype Next = End + 1;
    Start = Next < Length && IsLineBreak(Text[Next]) && Text[Next] != Text[End] ? Next + 1 : Next;
  }
}

}  // namespace Platform
