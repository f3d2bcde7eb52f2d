#pragma once
// A string grid with sizes and fonts the fitting and zoom tests can reckon
// with: more rows than columns, so a swapped axis shows, and every text
// measured with the metrics of the font it is drawn in.

#include "MGrids.h"
#include "ShownWindow.h"

#include <QFontMetrics>
#include <QImage>
#include <QStringList>

#include <algorithm>

namespace FitZoomTest {

class FitGrid : public MGrids::TMStringGrid {
 public:
  using TMStringGrid::CellRect;
  using TMStringGrid::EditorMode;
  using TMStringGrid::FCurrent;
  using TMStringGrid::FInplaceEdit;
  using TMStringGrid::FTopLeft;
  using TMStringGrid::GoToCell;
  using TMStringGrid::RangeRect;
  using TMStringGrid::SetEditorMode;
  using TMStringGrid::TMStringGrid;
  using TMStringGrid::Zoomed;

  void SetAreaAlign(const MGrids::TGridRect& Area, MGrids::TTextAlign Align) {
    for (int I = 0; I < FMergedObjects->Count(); ++I)
      if (FMergedObjects->ItemAt(I)->FMergedGridRect == Area) FMergedObjects->ItemAt(I)->FTextAlign = Align;
  }
};

// The text inset the drawing keeps on either side of a text.
constexpr int Inset = 2;

inline QFont GridFont() {
  QFont Font(QStringLiteral("DejaVu Sans"));
  Font.setPointSizeF(9);
  return Font;
}

// The width a cell needs for Text in Font: its widest line and the insets.
inline int FitWidth(const QString& Text, const QFont& Font = GridFont()) {
  const QFontMetrics Metrics(Font);
  int Widest = 0;
  for (const QString& Line : Text.split(QLatin1Char('\n')))
    Widest = std::max(Widest, Metrics.horizontalAdvance(Line));
  return Widest + 2 * Inset;
}

// The height a cell needs for Lines lines of Font.
inline int FitHeight(int Lines, const QFont& Font = GridFont()) {
  return Lines * QFontMetrics(Font).height() + 2 * Inset;
}

// A grid of Cols x Rows cells 50 x 20 with one fixed row and column, in a
// window large enough to show its first lines.
class ShownFitGrid : public MGridsTest::TShownWindow<FitGrid> {
 public:
  ShownFitGrid(int Cols, int Rows, QSize Size = {400, 300}) : TShownWindow(Size) {
    Grid->SetBorderStyle(Platform::bsNone);
    Grid->setFont(GridFont());
    Grid->SetColCount(Cols);
    Grid->SetRowCount(Rows);
    Grid->SetDefaultColWidth(50);
    Grid->SetDefaultRowHeight(20);
  }

  QImage Shot() {
    QImage Image(Grid->viewport()->size(), QImage::Format_RGB32);
    Image.fill(Qt::white);
    Grid->viewport()->render(&Image);
    return Image;
  }
};

}  // namespace FitZoomTest
