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

}  // namespace Platform
