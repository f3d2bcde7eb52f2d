#pragma once
// The drawing surface of a control while it paints: pen, brush and font
// state, fills, frames, edges, lines and text over a QPainter, with the
// device-context operations the grid relies on (saving and restoring state,
// excluding clip rectangles, a horizontally mirrored mapping).
//
// Coordinates are logical. With the mirrored mapping a point x is drawn at
// ClientWidth - x and a rectangle [Left, Right) at [ClientWidth - Right,
// ClientWidth - Left); text is never mirrored, only the rectangle it is
// placed in. Pen, brush and font are plain state, applied to the painter
// only when something is drawn with them, so changing them costs nothing.

#include "platform/Colors.h"
#include "platform/TextLines.h"
#include "platform/Types.h"

#include <QFont>
#include <QPainter>
#include <QRegion>

#include <cstdint>
#include <vector>

namespace Platform {

enum TPenStyle { psSolid, psDot, psClear };
// pmXor combines the pen colour with the pixels below by exclusive or, so
// drawing the same line twice restores them.
enum TPenMode { pmCopy, pmXor };
enum TBrushStyle { bsSolid, bsClear };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
  friend bool operator==(const TPen&, const TPen&) = default;
};

class TBrush {
 public:
  TColor Color() const { return FColor; }
  // Choosing a colour makes a clear brush solid again, so a fill after a
  // transparent cell paints.
  void SetColor(TColor Value) {
    FColor = Value;
    if (FStyle == bsClear) FStyle = bsSolid;
  }
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle Value) { FStyle = Value; }

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

struct TFont {
  QFont Font;
  TColor Color = clWindowText;
  friend bool operator==(const TFont&, const TFont&) = default;
};

// Edge styles and sides of DrawEdge.
using TEdgeFlags = std::uint32_t;
constexpr TEdgeFlags BDR_RAISEDINNER = 0x0004;
constexpr TEdgeFlags BDR_SUNKENINNER = 0x0008;
constexpr TEdgeFlags BF_LEFT = 0x0001;
constexpr TEdgeFlags BF_TOP = 0x0002;
constexpr TEdgeFlags BF_RIGHT = 0x0004;
constexpr TEdgeFlags BF_BOTTOM = 0x0008;
constexpr TEdgeFlags BF_TOPLEFT = BF_TOP | BF_LEFT;
constexpr TEdgeFlags BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT;
constexpr TEdgeFlags BF_RECT = BF_TOPLEFT | BF_BOTTOMRIGHT;

class TCanvas {
 public:
  // Draws on Painter, whose device is ClientWidth pixels wide, within
  // PaintRegion (device coordinates). With Lines, texts are measured and
  // shaped once and kept there for later paints.
  TCanvas(QPainter& Painter, const QRegion& PaintRegion, int ClientWidth, const TFont& Font,
          TTextLineCache* Lines = nullptr);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen& Pen() { return FPen; }
  TBrush& Brush() { return FBrush; }
  TFont& Font() { return FFont; }
  void SetFont(const TFont& Value) { FFont = Value; }

  // Fills with the brush; a clear brush fills nothing.
  void FillRect(const TRect& R);
  // A one-pixel frame inside R in the brush colour.
  void FrameRect(const TRect& R);
  // The dotted focus frame: every other pixel of R's border is inverted, so
  // drawing it twice removes it.
  void DrawFocusRect(const TRect& R);
  // One-pixel inner edges on the named sides of R: raised is light at the
  // top and left and shadowed at the bottom and right, sunken the reverse.
  void DrawEdge(const TRect& R, TEdgeFlags Edge, TEdgeFlags Sides);
  // Fills R with a vertical gradient from Top (first row) to Bottom (last row).
  void GradientFillVertical(const TRect& R, TColor Top, TColor Bottom);

  // Lines with the pen. A line covers the pixels between its ends, the
  // lower end included and the higher one not; a pen of width W lies across
  // the line with W div 2 of its pixels before it and the rest from it on.
  // Horizontal and vertical lines are exact; a dotted one sets every other
  // pixel.
  void MoveTo(int X, int Y) { FPenPos = {X, Y}; }
  void LineTo(int X, int Y);
  // Count polylines, polyline i having Counts[i] points, all taken in order
  // from Points.
  void PolyPolyline(const TPoint* Points, const int* Counts, int Count);

  int TextWidth(const QString& Text);
  int TextHeight(const QString& Text);
  // Draws one line of text with the font colour, transparently, at the top
  // of R and aligned in it horizontally, clipped to R; the glyphs are never
  // mirrored, only R is. With Prefix an ampersand underlines the character
  // after it and a doubled one shows one. DrawText (Text.h) lays out whole
  // texts with it.
  void TextLine(const TRect& R, const QString& Line, Qt::Alignment HorizontalAlignment, bool Prefix);

  // Saves pen, brush, font, clip region and mapping; RestoreDC(Index)
  // returns to the state saved under Index and drops it and later ones.
  int SaveDC();
  void RestoreDC(int Index);
  void ExcludeClipRect(const TRect& R);
  // Whether any part of R lies in the current clip region.
  bool RectVisible(const TRect& R) const;
  // The smallest rectangle holding the current clip region.
  TRect ClipBounds() const { return MapRect(TRect::FromQRect(FClip.boundingRect())); }

  void SetMirroredMapping(bool On) { FMirrored = On; }
  bool Mirrored() const { return FMirrored; }
  // The width that the mirrored mapping mirrors within.
  int ClientWidth() const { return FClientWidth; }
  // Sizes fonts as a device of Dpi dots per inch would, whatever the
  // painter's device: a page drawn at a printer's resolution under a scale
  // then shows its texts as large, against its cells, as the screen does.
  void SetFontResolution(int Dpi);
  TRect MapRect(const TRect& R) const;
  TPoint MapPoint(TPoint P) const {
    return FMirrored ? TPoint{SaturatedInt(std::int64_t{FClientWidth} - P.X), P.Y} : P;
  }

  // Runs Draw(Painter, DeviceRect) with the painter clipped to Clip as well;
  // for drawing that the canvas does not do itself (style elements).
  template <typename F>
  void DrawClipped(const TRect& R, const TRect& Clip, F&& Draw) {
    FPainter.save();
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter.setClipRect(MapRect(Clip).ToQRect(), Qt::IntersectClip);
    Draw(FPainter, ShowableDeviceRect(R, Clip));
    FPainter.restore();
  }

 private:
  struct TState {
    TPen Pen;
    TBrush Brush;
    TFont Font;
    QRegion Clip;
    bool Mirrored = false;
  };

  void FillDevice(const QRect& R, const QColor& Color, QPainter::CompositionMode Mode);
  // R in device coordinates, cut down to what can show inside Clip and the
  // paint's clip with the device's size to spare on every side.
  QRect ShowableDeviceRect(const TRect& R, const TRect& Clip) const;
  // One pen line between two logical points.
  void Segment(TPoint From, TPoint To);
  void ApplyClip();
  // Gives the painter the font, for text that the painter lays out.
  void ApplyFont();
  // Font as the painter takes it, sized for the font resolution.
  QFont DeviceFont(const QFont& Font) const;
  // The device's pixels in the painter's coordinates.
  QRect DeviceReach() const;
  void ApplyTextState();
  // The kept lines of the font, or nullptr without a cache.
  TTextLineCache::TFontLines* KeptLines();
  // Draws a plain line from the cache, placed and clipped as
  // QPainter::drawText places and clips it.
  void KeptTextLine(TTextLineCache::TFontLines& Kept, const QRect& R, const QString& Line,
                    Qt::Alignment HorizontalAlignment);

  QPainter& FPainter;
  int FClientWidth;
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
  TPoint FPenPos;
  QRegion FClip;
  bool FMirrored = false;
  std::vector<TState> FSaved;
  // What the painter holds now, so it is changed only when needed.
  QFont FPainterFont;
  QColor FPainterTextColor;
  TTextLineCache* FLineCache;
  int FFontResolution = 0;
  // The kept lines of the fonts this paint has used lately. Neighbouring
  // cells of different formats switch between a few fonts over and over;
  // finding the lines by the font the painter makes of each would build
  // that device font and compare its metrics at every switch.
  struct TUsedFont {
    QFont Font;
    TTextLineCache::TFontLines* Lines;
  };
  std::vector<TUsedFont> FUsedFonts;
  // The cache's Drops() when FUsedFonts was last checked against it.
  std::uint32_t FCacheDrops = 0;
};

}  // namespace Platform
