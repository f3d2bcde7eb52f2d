#pragma once
// The room a cell's text takes as the grid draws it: its font (the grid's,
// or the one its format makes), its lines, its wrapping and the insets the
// drawing keeps from the cell's edges. Fonts are measured through one
// QFontMetrics each, made the first time a font is met.

#include "mgrids/CellFormat.h"
#include "mgrids/GridTypes.h"

#include "platform/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace MGrids {

class TTextExtents {
 public:
  TTextExtents(const QFont& GridFont, bool Mnemonics);

  // The width of a cell that shows Text with Format (null: none) on one
  // line per line break: its widest line and the insets on both sides.
  int Width(const QString& Text, const TCellFormat* Format);
  // The height of a cell CellWidth wide that shows all of Text, laid out
  // in Align and wrapped when Wrap as the drawing lays it out.
  int Height(const QString& Text, const TCellFormat* Format, TTextAlign Align, bool Wrap, int CellWidth);

 private:
  struct TMeasuredFont {
    QFont Font;
    QFontMetrics Metrics;
  };
  TMeasuredFont& FontOf(const TCellFormat* Format);
  int LineWidth(const QFontMetrics& Metrics, const QString& Line) const;
  // A canvas over a small image for cutting wrapped texts into lines, as
  // the drawing cuts them; made on first use.
  Platform::TCanvas& WrapCanvas(const QFont& Font);

  QFont FGridFont;
  bool FMnemonics;
  std::vector<std::unique_ptr<TMeasuredFont>> FFonts;
  // Formats are met again and again: each one's font is looked up once.
  std::unordered_map<const TCellFormat*, TMeasuredFont*> FFontOfFormat;
  QImage FImage;
  std::optional<QPainter> FPainter;
  std::optional<Platform::TCanvas> FCanvas;
};

}  // namespace MGrids
