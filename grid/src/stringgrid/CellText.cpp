// Drawing a cell's text: which alignment a cell gets, and how a text is laid
// out in its rectangle (box alignments wrap at words, as the in-place editor
// does; the edit-control layout does not wrap).

#include "mgrids/MergedRegistry.h"
#include "mgrids/StringGrid.h"
#include "stringgrid/CellTextLayout.h"

#include "platform/Mnemonics.h"
#include "platform/Text.h"
#include "platform/TextWrap.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace MGrids {

using namespace Platform;

namespace {

// The whole DrawText format of each alignment, in TTextAlign order: vertical
// placement is done by moving the rectangle, never by a format flag.
constexpr std::array<TTextFormat, 10> AlignFormats{DT_LEFT,       DT_CENTER, DT_RIGHT,  // top row
                                                   DT_LEFT,       DT_CENTER, DT_RIGHT,  // centred row
                                                   DT_LEFT,       DT_CENTER, DT_RIGHT,  // bottom row
                                                   DT_EDITCONTROL};

bool IsCentred(TTextAlign Align) { return Align >= TO_CENTERLEFT && Align <= TO_CENTERRIGHT; }
bool IsBottom(TTextAlign Align) { return Align >= TO_BOTTOMLEFT && Align <= TO_BOTTOMRIGHT; }

void PlaceTextVertically(TTextAlign Align, int BlockHeight, TRect& Rect, TTextFormat& Format) {
  Format = AlignFormats[Align];
  // Wide enough for any rectangle and block, so that no size overflows.
  const std::int64_t Height = std::int64_t{Rect.Bottom} - Rect.Top;
  if (IsCentred(Align)) Rect.Top = SaturatedInt(Rect.Top + Height / 2 - BlockHeight / 2);
  // A cell no taller than the block starts the text at its top.
  if (IsBottom(Align) && Height > std::int64_t{BlockHeight} + TextInset)
    Rect.Top = SaturatedInt(std::int64_t{Rect.Bottom} - BlockHeight - TextInset);
}

// The width of Text as one line, as it shows.
int ShownWidth(TCanvas& Canvas, const QString& Text, bool Mnemonics) {
  if (Mnemonics && Text.contains(QLatin1Char('&'))) return Canvas.TextWidth(TMnemonicText(Text).Shown());
  return Canvas.TextWidth(Text);
}

// How many of Count lines a box alignment draws in a cell Height pixels
// high: those that fit below the top inset whole, and the first one even
// when it does not, so that a low cell still shows the start of its text.
qsizetype WholeLines(qsizetype Count, int Height, int LineHeight) {
  const std::int64_t Fit = (std::int64_t{Height} - TextInset) / std::max(1, LineHeight);
  return std::max<std::int64_t>(1, std::min<std::int64_t>(Fit, Count));
}

}  // namespace

TTextAlign FormattedTextAlign(TTextAlign Align, const TCellFormat& Format) {
  const bool Placed =
      Format.HorizontalAlignment || Format.VerticalAlignment || Format.WrapText.value_or(false);
  if (Align == TO_EDITCONTROL && !Placed) return Align;
  if (Align == TO_EDITCONTROL) Align = TO_TOPLEFT;
  int Column = Align % 3;
  int Row = Align / 3;
  if (const auto H = Format.HorizontalAlignment)
    Column = *H == Qt::AlignLeft ? 0 : (*H == Qt::AlignHCenter ? 1 : 2);
  if (const auto V = Format.VerticalAlignment)
    Row = *V == Qt::AlignTop ? 0 : (*V == Qt::AlignVCenter ? 1 : 2);
  return static_cast<TTextAlign>(Row * 3 + Column);
}

bool CutsIntoLines(const QString& Text, TTextAlign Align, int TextWidth, int CellWidth, bool Wrap) {
  if (Align == TO_EDITCONTROL) return false;
  const int LineWidth = SaturatedInt(std::int64_t{CellWidth} - 2 * TextInset);
  return (Wrap && TextWidth >= LineWidth) || std::any_of(Text.begin(), Text.end(), IsLineBreak);
}

void PaintCellText(TCanvas& Canvas, const QString& Text, TTextAlign Align, const TRect& ARect, int& TextWidth,
                   int& TextHeight, bool DrawMnemonics, bool Wrap) {
  TRect R = ARect;
  const int LineHeight = Canvas.TextHeight(QStringLiteral("W"));
  TextWidth = ShownWidth(Canvas, Text, DrawMnemonics);
  QString Out = Text;
  int BlockHeight = LineHeight;
  if (Align != TO_EDITCONTROL) {
    // Most cells hold one line narrower than the cell, drawn as it is; the
    // others are cut into lines.
    if (CutsIntoLines(Text, Align, TextWidth, R.Width(), Wrap)) {
      // Unwrapped, a line is cut only where the text breaks it.
      const int WrapWidth =
          Wrap ? SaturatedInt(std::int64_t{R.Width()} - 2 * TextInset) : std::numeric_limits<int>::max();
      QStringList Lines = WrapText(Canvas, Text, WrapWidth, DrawMnemonics);
      Lines.resize(WholeLines(Lines.size(), R.Height(), LineHeight));
      Out = Lines.join(QLatin1Char('\n'));
      BlockHeight = SaturatedInt(std::int64_t{Lines.size()} * LineHeight);
    }
  }

  TTextFormat Format = 0;
  PlaceTextVertically(Align, BlockHeight, R, Format);
  if (Align != TO_EDITCONTROL) R.Right = SaturatedInt(std::int64_t{R.Right} - TextInset);
  R.Left = SaturatedInt(std::int64_t{R.Left} + TextInset);
  R.Top = SaturatedInt(std::int64_t{R.Top} + TextInset);

  // A centred block taller than the cell starts above it: what would fall
  // above the cell's top inset is kept off the neighbouring cells.
  int Saved = 0;
  if (R.Top < ARect.Top) {
    Saved = Canvas.SaveDC();
    Canvas.ExcludeClipRect(
        {ARect.Left, R.Top, ARect.Right, SaturatedInt(std::int64_t{ARect.Top} + TextInset)});
  }
  DrawText(Canvas, Out, R, DrawMnemonics ? Format : Format | DT_NOPREFIX);
  if (Saved) Canvas.RestoreDC(Saved);
  TextHeight = SaturatedInt(std::int64_t{BlockHeight} + TextInset);
}

void TMStringGrid::SetDrawMnemonics(bool Value) {
  if (Value == FDrawMnemonics) return;
  FDrawMnemonics = Value;
  Invalidate();
}

TTextAlign TMStringGrid::CellTextAlign(bool IsMerged, int ACol, int ARow) {
  return TextAlignFor(IsMerged ? FMergedObjects->ItemAt(FMergedItem)->FTextAlign : TO_EDITCONTROL, ACol,
                      ARow);
}

TTextAlign TMStringGrid::TextAlignFor(TTextAlign Align, int ACol, int ARow) {
  if (OnTextAlignChange) OnTextAlignChange(this, ACol, ARow, Align);
  return Align;
}

void TMStringGrid::DrawCellText(int ACol, int ARow, const TRect& ARect) {
  const QString Text = Cells(ACol, ARow);
  // A merged area's text is drawn once, at the cell where the area is
  // painted and over the area's rectangle; its other cells draw none.
  const TMergedLookup Found = FindMergedArea(ACol, ARow);
  const bool MergedHere = IsMergedPaintCell(Found, ACol, ARow);
  if (!MergedHere && CellInGridRect(ACol, ARow, Found.Rect())) return;
  if (MergedHere && Text.isEmpty()) return;
  TTextAlign Align = MergedHere ? Found.Area.FTextAlign : TO_EDITCONTROL;
  bool Wrap = true;
  if (const TCellFormat* Format = FFormats ? ShownCellFormat(ACol, ARow) : nullptr) {
    Align = FormattedTextAlign(Align, *Format);
    Wrap = Format->WrapText.value_or(true);
  }
  PaintCellText(*Canvas(), Text, TextAlignFor(Align, ACol, ARow), ARect, FCellTextWidth, FCellTextHeight,
                FDrawMnemonics, Wrap);
}

void TMStringGrid::PaintCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  // Outside a paint there is no canvas to draw the text on.
  if (FDefaultDrawing && Canvas()) DrawCellText(ACol, ARow, ARect);
  TMDrawGrid::PaintCell(ACol, ARow, ARect, AState);
}

}  // namespace MGrids
