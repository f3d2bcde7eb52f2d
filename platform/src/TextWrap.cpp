#include "platform/TextWrap.h"

#include "platform/Mnemonics.h"
#include "platform/Text.h"

#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <vector>

namespace Platform {

namespace {

struct TRange {
  qsizetype Start = 0;
  qsizetype Length = 0;
};

// The lines of Paragraph, which holds no line breaks, as ranges of it.
std::vector<TRange> WrapParagraph(TCanvas& Canvas, const QString& Paragraph, int Width) {
  // Widths are whole pixels, rounded: one below Width is surely narrower,
  // one equal to it may be a fraction wider, which only the layout can say.
  // Most texts are settled here, without a layout.
  if (Paragraph.isEmpty() || Canvas.TextWidth(Paragraph) < Width) return {{0, Paragraph.size()}};
  // QPlainTextEdit lays its lines out with these options and this width.
  QTextLayout Layout(Paragraph, Canvas.Font().Font);
  QTextOption Option;
  Option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Layout.setTextOption(Option);
  Layout.beginLayout();
  for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine())
    Line.setLineWidth(std::max(0, Width));
  Layout.endLayout();

  std::vector<TRange> Lines;
  for (int I = 0; I < Layout.lineCount(); ++I) {
    const QTextLine Line = Layout.lineAt(I);
    TRange Range{Line.textStart(), Line.textLength()};
    // The layout lets the spaces at a break hang past the line's end; a
    // line that ends the paragraph keeps its own, as an unwrapped one does.
    if (I + 1 < Layout.lineCount())
      while (Range.Length > 0 && Paragraph[Range.Start + Range.Length - 1].isSpace()) --Range.Length;
    Lines.push_back(Range);
  }
  return Lines;
}

}  // namespace

QStringList WrapText(TCanvas& Canvas, const QString& Text, int Width, bool Mnemonics) {
  QStringList Lines;
  ForEachLine(Text, [&](const QString& Paragraph) {
    if (Mnemonics && Paragraph.contains(QLatin1Char('&'))) {
      const TMnemonicText Markup(Paragraph);
      for (const TRange& R : WrapParagraph(Canvas, Markup.Shown(), Width))
        Lines.append(Markup.SourceOf(R.Start, R.Length));
    } else {
      for (const TRange& R : WrapParagraph(Canvas, Paragraph, Width))
        Lines.append(Paragraph.mid(R.Start, R.Length));
    }
  });
  return Lines;
}

}  // namespace Platform
