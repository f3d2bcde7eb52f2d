#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Platform {

namespace {

QPainter::CompositionMode CompositionOf(TPenMode Mode) {
  return Mode == pmXor ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver;
}

// The two colours of a one-pixel inner edge: top and left, bottom and right.
struct TEdgeColors {
  TColor TopLeft;
  TColor BottomRight;
};

TEdgeColors EdgeColorsOf(TEdgeFlags Edge) {
  if (Edge & BDR_SUNKENINNER) return {cl3DDkShadow, cl3DLight};
  return {clBtnHighlight, clBtnShadow};
}

}  // namespace

TCanvas::TCanvas(QPainter& Painter, const QRegion& PaintRegion, int ClientWidth, const TFont& Font,
                 TTextLineCache* Lines)
    : FPainter(Painter),
      FClientWidth(ClientWidth),
      FFont(Font),
      FClip(PaintRegion),
      FPainterFont(Painter.font()),
      FLineCache(Lines) {
  if (!FLineCache) return;
  FLineCache->BeginPaint();
  FCacheDrops = FLineCache->Drops();
}

TRect TCanvas::MapRect(const TRect& R) const {
  if (!FMirrored) return R;
  return {SaturatedInt(std::int64_t{FClientWidth} - R.Right), R.Top,
          SaturatedInt(std::int64_t{FClientWidth} - R.Left), R.Bottom};
}

QRect TCanvas::ShowableDeviceRect(const TRect& R, const TRect& Clip) const {
  // Style elements are drawn whole, often into a buffer as large as the
  // rectangle they are given: a cell far larger than the window would cost
  // gigabytes. The part beyond what can show is cut off, keeping the
  // device's size to spare on every side, so an element smaller than the
  // window is drawn exactly as given and a larger one keeps its frame and
  // shading around every pixel that shows.
  const QRect Device = MapRect(R).ToQRect();
  const QRect Showable = MapRect(Clip).ToQRect() & FClip.boundingRect();
  if (Showable.isEmpty()) return Device;
  const QPaintDevice* Target = FPainter.device();
  const int SpareX = Target ? Target->width() : Showable.width();
  const int SpareY = Target ? Target->height() : Showable.height();
  const auto Cut = [](int Low, int High, int ShowLow, int ShowHigh, int Spare) {
    return std::pair{std::max<std::int64_t>(Low, std::int64_t{ShowLow} - Spare),
                     std::min<std::int64_t>(High, std::int64_t{ShowHigh} + Spare)};
  };
  const auto [Left, Right] = Cut(Device.left(), Device.right(), Showable.left(), Showable.right(), SpareX);
  const auto [Top, Bottom] = Cut(Device.top(), Device.bottom(), Showable.top(), Showable.bottom(), SpareY);
  return QRect(QPoint(SaturatedInt(Left), SaturatedInt(Top)),
               QPoint(SaturatedInt(Right), SaturatedInt(Bottom)));
}

void TCanvas::FillDevice(const QRect& R, const QColor& Color, QPainter::CompositionMode Mode) {
  if (FPainter.compositionMode() != Mode) FPainter.setCompositionMode(Mode);
  FPainter.fillRect(R, Color);
}

void TCanvas::FillRect(const TRect& R) {
  if (FBrush.Style() == bsClear || R.IsEmpty()) return;
  FillDevice(MapRect(R).ToQRect(), ToQColor(FBrush.Color()), QPainter::CompositionMode_SourceOver);
}

void TCanvas::FrameRect(const TRect& R) {
  if (FBrush.Style() == bsClear || R.IsEmpty()) return;
  const QColor Color = ToQColor(FBrush.Color());
  const TRect Sides[] = {{R.Left, R.Top, R.Right, R.Top + 1},
                         {R.Left, R.Bottom - 1, R.Right, R.Bottom},
                         {R.Left, R.Top, R.Left + 1, R.Bottom},
                         {R.Right - 1, R.Top, R.Right, R.Bottom}};
  for (const TRect& Side : Sides)
    FillDevice(MapRect(Side).ToQRect(), Color, QPainter::CompositionMode_SourceOver);
}

void TCanvas::DrawFocusRect(const TRect& R) {
  if (R.IsEmpty()) return;
  const QRect D = MapRect(R).ToQRect();
  // A checkerboard brush inverts every other pixel; the four sides share no
  // pixel, so the corners are inverted once. The pattern is anchored at the
  // frame's own corner, so a frame whose pixels were moved by a scroll is
  // the same as one drawn afresh at the new place.
  const QBrush Dots(Qt::white, Qt::Dense4Pattern);
  const QRect Sides[] = {QRect(D.left(), D.top(), D.width(), 1),
                         QRect(D.left(), D.bottom(), D.width(), D.height() > 1 ? 1 : 0),
                         QRect(D.left(), D.top() + 1, 1, D.height() - 2),
                         QRect(D.right(), D.top() + 1, D.width() > 1 ? 1 : 0, D.height() - 2)};
  FPainter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  FPainter.setBrushOrigin(D.topLeft());
  for (const QRect& Side : Sides)
    if (Side.isValid()) FPainter.fillRect(Side, Dots);
}

void TCanvas::DrawEdge(const TRect& R, TEdgeFlags Edge, TEdgeFlags Sides) {
  if (R.IsEmpty()) return;
  const TEdgeColors Colors = EdgeColorsOf(Edge);
  const QColor TopLeft = ToQColor(Colors.TopLeft);
  const QColor BottomRight = ToQColor(Colors.BottomRight);
  const auto Side = [&](TEdgeFlags Flag, const TRect& Band, const QColor& Color) {
    if (Sides & Flag) FillDevice(MapRect(Band).ToQRect(), Color, QPainter::CompositionMode_SourceOver);
  };
  // The bottom and right sides are drawn last and own the two corners they
  // share with the others.
  Side(BF_LEFT, {R.Left, R.Top, R.Left + 1, R.Bottom}, TopLeft);
  Side(BF_TOP, {R.Left, R.Top, R.Right, R.Top + 1}, TopLeft);
  Side(BF_RIGHT, {R.Right - 1, R.Top, R.Right, R.Bottom}, BottomRight);
  Side(BF_BOTTOM, {R.Left, R.Bottom - 1, R.Right, R.Bottom}, BottomRight);
}

void TCanvas::GradientFillVertical(const TRect& R, TColor Top, TColor Bottom) {
  if (R.IsEmpty()) return;
  const QRect D = MapRect(R).ToQRect();
  if (FPainter.compositionMode() != QPainter::CompositionMode_SourceOver)
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (D.height() == 1) {
    FPainter.fillRect(D, ToQColor(Top));
    return;
  }
  // Pixel rows are sampled at their centres: the first row gets exactly Top
  // and the last exactly Bottom.
  QLinearGradient Gradient(0, D.top() + 0.5, 0, D.top() + D.height() - 0.5);
  Gradient.setColorAt(0, ToQColor(Top));
  Gradient.setColorAt(1, ToQColor(Bottom));
  FPainter.fillRect(D, Gradient);
}

void TCanvas::LineTo(int X, int Y) {
  Segment(FPenPos, {X, Y});
  FPenPos = {X, Y};
}

void TCanvas::PolyPolyline(const TPoint* Points, const int* Counts, int Count) {
  for (int Line = 0; Line < Count; ++Line) {
    for (int I = 1; I < Counts[Line]; ++I) Segment(Points[I - 1], Points[I]);
    Points += Counts[Line];
  }
}

void TCanvas::Segment(TPoint From, TPoint To) {
  if (FPen.Style == psClear) return;
  const TPoint A = MapPoint(From);
  const TPoint B = MapPoint(To);
  const QColor Color = ToQColor(FPen.Color);
  const int Width = std::max(FPen.Width, 1);
  const QPainter::CompositionMode Mode = CompositionOf(FPen.Mode);
  if (A.X == B.X || A.Y == B.Y) {
    const bool Horizontal = A.Y == B.Y;
    // Only what lies over the device is drawn, so a line or pen far larger
    // than the window costs one window; a dotted line is cut by whole
    // pairs of pixels, so its dots keep their places.
    std::int64_t Low = Horizontal ? std::min(A.X, B.X) : std::min(A.Y, B.Y);
    std::int64_t High = Horizontal ? std::max(A.X, B.X) : std::max(A.Y, B.Y);
    std::int64_t Near = std::int64_t{Horizontal ? A.Y : A.X} - Width / 2;
    std::int64_t Far = Near + Width;
    if (FPainter.device()) {
      const QRect Reach = DeviceReach();
      const std::int64_t AlongStart = Horizontal ? Reach.left() : Reach.top();
      const std::int64_t AcrossStart = Horizontal ? Reach.top() : Reach.left();
      if (Low < AlongStart) Low += (AlongStart - Low) / 2 * 2;
      High = std::min<std::int64_t>(High, AlongStart + (Horizontal ? Reach.width() : Reach.height()));
      Near = std::max(Near, AcrossStart);
      Far = std::min<std::int64_t>(Far, AcrossStart + (Horizontal ? Reach.height() : Reach.width()));
      if (Near >= Far) return;
    }
    const std::int64_t Dash = FPen.Style == psDot ? 1 : High - Low;
    const int Thickness = static_cast<int>(Far - Near);
    for (std::int64_t At = Low; At < High; At += 2 * Dash) {
      const int Start = static_cast<int>(At);
      const int Length = static_cast<int>(std::min(Dash, High - At));
      const int Side = static_cast<int>(Near);
      FillDevice(Horizontal ? QRect(Start, Side, Length, Thickness) : QRect(Side, Start, Thickness, Length),
                 Color, Mode);
    }
    return;
  }
  QPen Pen(Color, Width, FPen.Style == psDot ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  FPainter.setPen(Pen);
  FPainter.setCompositionMode(Mode);
  FPainter.drawLine(A.X, A.Y, B.X, B.Y);
  FPainterTextColor = QColor();
}

int TCanvas::TextWidth(const QString& Text) {
  if (TTextLineCache::TFontLines* Kept = KeptLines(); Kept && TTextLineCache::IsPlainLine(Text, false))
    return Kept->Line(Text).Width;
  return QFontMetrics(FFont.Font).horizontalAdvance(Text);
}

int TCanvas::TextHeight(const QString& Text) {
  (void)Text;  // every line of one font is equally high
  if (TTextLineCache::TFontLines* Kept = KeptLines()) return Kept->LineHeight();
  return QFontMetrics(FFont.Font).height();
}

QRect TCanvas::DeviceReach() const {
  const QPaintDevice* Device = FPainter.device();
  const QRect Pixels(0, 0, Device->width(), Device->height());
  const QTransform Mapping = FPainter.combinedTransform();
  if (Mapping.isIdentity()) return Pixels;
  // A pixel more on every side: the inverse mapping rounds.
  return Mapping.inverted().mapRect(Pixels).adjusted(-1, -1, 1, 1);
}

void TCanvas::SetFontResolution(int Dpi) {
  FFontResolution = Dpi;
  FPainter.setFont(DeviceFont(FFont.Font));
  FPainterFont = FFont.Font;
  // The same font now has other glyphs.
  FUsedFonts.clear();
}

QFont TCanvas::DeviceFont(const QFont& Font) const {
  const QPaintDevice* Device = FPainter.device();
  // A font sized in pixels is sized in the painter's coordinates already.
  if (FFontResolution <= 0 || !Device || Font.pointSizeF() <= 0 || Device->logicalDpiY() == FFontResolution)
    return Font;
  QFont Sized(Font);
  Sized.setPointSizeF(Font.pointSizeF() * FFontResolution / Device->logicalDpiY());
  return Sized;
}

void TCanvas::ApplyFont() {
  if (FPainterFont.isCopyOf(FFont.Font)) return;
  if (FPainterFont != FFont.Font) FPainter.setFont(DeviceFont(FFont.Font));
  // Also when equal: comparing fonts that share their data is immediate,
  // comparing equal fonts made apart is not.
  FPainterFont = FFont.Font;
}

TTextLineCache::TFontLines* TCanvas::KeptLines() {
  if (!FLineCache) return nullptr;
  // Another canvas on the same cache may have dropped lines kept here.
  if (FLineCache->Drops() != FCacheDrops) {
    FCacheDrops = FLineCache->Drops();
    FUsedFonts.clear();
  }
  const QFont& Font = FFont.Font;
  // Shared font data answers at once; only then are equal fonts compared.
  auto Used = std::find_if(FUsedFonts.begin(), FUsedFonts.end(),
                           [&](const TUsedFont& U) { return U.Font.isCopyOf(Font); });
  if (Used == FUsedFonts.end())
    Used = std::find_if(FUsedFonts.begin(), FUsedFonts.end(),
                        [&](const TUsedFont& U) { return U.Font == Font; });
  if (Used != FUsedFonts.end()) return Used->Lines;
  // The painter's font, which has the device's resolution: it is the one
  // drawText would lay out with.
  ApplyFont();
  TTextLineCache::TFontLines& Lines = FLineCache->LinesOf(FPainter.font());
  if (FLineCache->Drops() != FCacheDrops) {
    // Finding these lines dropped another font's.
    FCacheDrops = FLineCache->Drops();
    FUsedFonts.clear();
  }
  if (static_cast<int>(FUsedFonts.size()) == TTextLineCache::Fonts) FUsedFonts.erase(FUsedFonts.begin());
  FUsedFonts.push_back({Font, &Lines});
  return &Lines;
}

void TCanvas::ApplyTextState() {
  const QColor Color = ToQColor(FFont.Color);
  if (FPainterTextColor != Color) {
    FPainter.setPen(Color);
    FPainterTextColor = Color;
  }
  if (FPainter.compositionMode() != QPainter::CompositionMode_SourceOver)
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::TextLine(const TRect& R, const QString& Line, Qt::Alignment HorizontalAlignment, bool Prefix) {
  if (R.IsEmpty() || Line.isEmpty()) return;
  ApplyTextState();
  const QRect Device = MapRect(R).ToQRect();
  // A kept line is laid out left to right; drawText in a right-to-left
  // painter lays out and aligns otherwise, so it does that itself. Kept
  // glyph runs carry their own font: only drawText needs the painter's.
  TTextLineCache::TFontLines* Kept = KeptLines();
  if (Kept && !Kept->Decorated() && FPainter.layoutDirection() == Qt::LeftToRight &&
      TTextLineCache::IsPlainLine(Line, Prefix)) {
    KeptTextLine(*Kept, Device, Line, HorizontalAlignment);
    return;
  }
  ApplyFont();
  const int Flags =
      int(HorizontalAlignment) | Qt::AlignTop | Qt::TextSingleLine | (Prefix ? Qt::TextShowMnemonic : 0);
  // Qt clips to the rectangle itself whenever the text would leave it.
  FPainter.drawText(Device, Flags, Line);
}

void TCanvas::KeptTextLine(TTextLineCache::TFontLines& Kept, const QRect& R, const QString& Line,
                           Qt::Alignment HorizontalAlignment) {
  const TTextLineCache::TShape& Shape = Kept.Shaped(Line);
  const QRectF Box(R);
  // The block is placed by its natural width (as far as its glyphs reach)
  // and the line in it by its advance, and the painter is clipped only when
  // the block leaves the rectangle: all as drawText does.
  const auto Offset = [&](qreal Width) {
    if (HorizontalAlignment & Qt::AlignRight) return Box.width() - Width;
    if (HorizontalAlignment & Qt::AlignHCenter) return (Box.width() - Width) / 2;
    return qreal(0);
  };
  const QRectF Block(Box.x() + Offset(Shape.NaturalWidth), Box.y(), Shape.NaturalWidth, Shape.Height);
  const bool Clip = !Box.contains(Block);
  // The clip is put back by hand: saving and restoring the whole painter
  // state per cell costs more than drawing the text.
  const bool WasClipped = FPainter.hasClipping();
  if (Clip) FPainter.setClipRect(Box, Qt::IntersectClip);
  // The origin goes to a 64th of a pixel, toward zero, as a laid-out line
  // places itself; half-pixel centring would otherwise shift glyphs.
  const QPointF Origin(std::trunc((Box.x() + Offset(Shape.Advance)) * 64) / 64, Box.y());
  for (const QGlyphRun& Run : Shape.Runs) FPainter.drawGlyphRun(Origin, Run);
  if (!Clip) return;
  if (WasClipped) {
    ApplyClip();
  } else {
    FPainter.setClipping(false);
  }
}

int TCanvas::SaveDC() {
  FSaved.push_back({FPen, FBrush, FFont, FClip, FMirrored});
  return static_cast<int>(FSaved.size());
}

void TCanvas::RestoreDC(int Index) {
  if (Index < 1 || Index > static_cast<int>(FSaved.size())) return;
  TState& State = FSaved[Index - 1];
  FPen = State.Pen;
  FBrush = State.Brush;
  FFont = State.Font;
  FMirrored = State.Mirrored;
  const bool ClipChanged = State.Clip != FClip;
  FClip = std::move(State.Clip);
  FSaved.resize(Index - 1);
  if (ClipChanged) ApplyClip();
}

void TCanvas::ExcludeClipRect(const TRect& R) {
  if (R.IsEmpty()) return;
  FClip -= MapRect(R).ToQRect();
  ApplyClip();
}

bool TCanvas::RectVisible(const TRect& R) const {
  return !R.IsEmpty() && FClip.intersects(MapRect(R).ToQRect());
}

void TCanvas::ApplyClip() { FPainter.setClipRegion(FClip); }

}  // namespace Platform
