// Measuring cell texts as they are drawn, for sizing lines to their contents.

#include "tools/TextExtents.h"

#include "stringgrid/CellTextLayout.h"

#include "platform/Mnemonics.h"
#include "platform/Text.h"
#include "platform/TextWrap.h"

#include <algorithm>

namespace MGrids {

using namespace Platform;

// The grid font's measured entry goes in first, and FontOf returns it for cells without a format.
TTextExtents::TTextExtents(const QFont& GridFont, bool Mnemonics)
    : FGridFont(GridFont), FMnemonics(Mnemonics), FImage(1, 1, QImage::Format_ARGB32_Premultiplied) {
  FFonts.push_back(std::make_unique<TMeasuredFont>(TMeasuredFont{FGridFont, QFontMetrics(FGridFont)}));
}

TTextExtents::TMeasuredFont& TTextExtents::FontOf(const TCellFormat* Format) {
  if (!Format) return *FFonts.front();
  // Each format is resolved only once; later calls return the cached pointer.
  const auto [Found, Added] = FFontOfFormat.try_emplace(Format, nullptr);
  if (!Added) return *Found->second;
  const QFont Font = Format->FontOver(FGridFont);
  // Formats whose fonts are equal share one measured font and its metrics.
  auto Same =
      std::find_if(FFonts.begin(), FFonts.end(), [&](const auto& Made) { return Made->Font == Font; });
  if (Same == FFonts.end())
    Same =
        FFonts.insert(FFonts.end(), std::make_unique<TMeasuredFont>(TMeasuredFont{Font, QFontMetrics(Font)}));
  Found->second = Same->get();
  return **Same;
}

int TTextExtents::LineWidth(const QFontMetrics& Metrics, const QString& Line) const {
  // With mnemonics on, the marker ampersands are not drawn, so the shown text is measured instead.
  // Texts without '&' skip that conversion.
  if (FMnemonics && Line.contains(QLatin1Char('&')))
    return Metrics.horizontalAdvance(TMnemonicText(Line).Shown());
  return Metrics.horizontalAdvance(Line);
}

int TTextExtents::Width(const QString& Text, const TCellFormat* Format) {
  const QFontMetrics& Metrics = FontOf(Format).Metrics;
  int Widest = 0;
  // A text without line breaks is measured whole, skipping the split.
  if (std::none_of(Text.begin(), Text.end(), IsLineBreak)) {
    Widest = LineWidth(Metrics, Text);
  } else {
    ForEachLine(Text, [&](const QString& Line) { Widest = std::max(Widest, LineWidth(Metrics, Line)); });
  }
  return Widest + 2 * TextInset;
}

int TTextExtents::Height(const QString& Text, const TCellFormat* Format, TTextAlign Align, bool Wrap,
                         int CellWidth) {
  const TMeasuredFont& Measured = FontOf(Format);
  qsizetype Lines = 0;
  // CutsIntoLines decides from the whole text's width whether the text is cut as the drawing cuts
  // it. Without Wrap the wrap width is unbounded, so only line breaks cut.
  if (CutsIntoLines(Text, Align, LineWidth(Measured.Metrics, Text), CellWidth, Wrap)) {
    const int WrapWidth = Wrap ? CellWidth - 2 * TextInset : std::numeric_limits<int>::max();
    Lines = WrapText(WrapCanvas(Measured.Font), Text, WrapWidth, FMnemonics).size();
  } else if (Align == TO_EDITCONTROL) {
    // The edit-control layout starts a line at every break.
    ForEachLine(Text, [&](const QString&) { ++Lines; });
  } else {
    Lines = 1;
  }
  // Example: three lines in a font 15 pixels high give 45, plus the inset at top and bottom.
  return static_cast<int>(Lines) * Measured.Metrics.height() + 2 * TextInset;
}

TCanvas& TTextExtents::WrapCanvas(const QFont& Font) {
  if (!FCanvas) {
    FPainter.emplace(&FImage);
    FCanvas.emplace(*FPainter, QRegion(FImage.rect()), FImage.width(), TFont{Font});
  }
  // The canvas is made once, and only its font changes between calls.
  FCanvas->Font().Font = Font;
  return *FCanvas;
}

}  // namespace MGrids
