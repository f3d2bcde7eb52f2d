// Drawing a cell's text: which alignment a cell gets, and how a text is laid
// out in its rectangle (box alignments wrap at words, as the in-place editor
// does; the edit-control layout does not wrap).

#include "mgrids/MergedRegistry.h"
#include "mgrids/StringGrid.h"

#include "platform/Mnemonics.h"
#include "platform/Text.h"
#include "platform/TextWrap.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>

namespace MGrids {

using namespace Platform;

namespace {

// The whole DrawText format of each alignment, in TTextAlign order: vertical
// placement is done by moving the rectangle, never by a format flag.
constexpr std::array<TTextFormat, 10> AlignFormats{DT_LEFT,       DT_CENTER, DT_RIGHT,  // top row
                                                   DT_LEFT,       DT_CENTER, DT_RIGHT,  // centred row
                                                   DT_LEFT,       DT_CENTER, DT_RIGHT,  // bottom row
                                                   DT_EDITCONTROL};

// Text keeps this distance from the cell's left and top edges, and in the
// box alignments from its right edge.
constexpr int TextInset = 2;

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

void PaintCellText(TCanvas& Canvas, const QString& Text, TTextAlign Align, const TRect& ARect, int& TextWidth,
                   int& TextHeight, bool DrawMnemonics) {
  TRect R = ARect;
  const int LineHeight = Canvas.TextHeight(QStringLiteral("W"));
  TextWidth = ShownWidth(Canvas, Text, DrawMnemonics);
  QString Out = Text;
  int BlockHeight = LineHeight;
  if (Align != TO_EDITCONTROL) {
    const int LineWidth = SaturatedInt(std::int64_t{R.Width()} - 2 * TextInset);
    // Most cells hold one line narrower than the cell, drawn as it is; the
    // others are cut into lines.
    if (TextWidth >= LineWidth || std::any_of(Text.begin(), Text.end(), IsLineBreak)) {
      QStringList Lines = WrapText(Canvas, Text, LineWidth, DrawMnemonics);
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
  if (IsMergedPaintCell(Found, ACol, ARow)) {
    if (!Text.isEmpty())
      PaintCellText(*Canvas(), Text, TextAlignFor(Found.Area.FTextAlign, ACol, ARow), ARect, FCellTextWidth,
                    FCellTextHeight, FDrawMnemonics);
  } else if (!CellInGridRect(ACol, ARow, Found.Rect())) {
    PaintCellText(*Canvas(), Text, TextAlignFor(TO_EDITCONTROL, ACol, ARow), ARect, FCellTextWidth,
                  FCellTextHeight, FDrawMnemonics);
  }
}

void TMStringGrid::PaintCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  // Outside a paint there is no canvas to draw the text on.
  if (FDefaultDrawing && Canvas()) DrawCellText(ACol, ARow, ARect);
  TMDrawGrid::PaintCell(ACol, ARow, ARect, AState);
}

}  // namespace MGrids
