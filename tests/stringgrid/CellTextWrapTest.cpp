// Cell texts shown as typed and wrapped at words, on real pixels: each cell
// is compared with the lines it should show, drawn by hand with QPainter at
// the places the layout gives them, on a picture of the same grid with the
// cell empty. The lines come from a table, or from the grid's own in-place
// editor holding the same text over the same cell.

#include "StringGridProbe.h"

#include "Artifacts.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace {

using namespace StringGridTest;
using MGrids::TTextAlign;

constexpr int TextInset = 2;
// The cell under test, in a grid of three columns and two rows whose other
// cells hold texts too.
constexpr int TestCol = 1;
constexpr int TestRow = 1;

class WrapGrid : public AlignedGrid {
 public:
  WrapGrid() : AlignedGrid(3, 2, 240, 150) {
    for (int Col = 0; Col < 3; ++Col)
      for (int Row = 0; Row < 2; ++Row)
        Grid->SetCells(Col, Row, QStringLiteral("was %1 %2").arg(Col).arg(Row));
  }

  // Sizes the cell under test, puts Text in it with Align, and returns the
  // picture of the grid with the cell empty.
  QImage Prepare(const QString& Text, TTextAlign Align, int Width, int Height) {
    Grid->SetColWidths(TestCol, Width);
    Grid->SetRowHeights(TestRow, Height);
    Aligns[{TestCol, TestRow}] = Align;
    Grid->SetCells(TestCol, TestRow, {});
    QImage Empty = Shot();
    Grid->SetCells(TestCol, TestRow, Text);
    return Empty;
  }

  // The cell under test on screen, mirrored in right-to-left mode.
  TRect Cell() { return Grid->CellRect(TestCol, TestRow); }
};

Qt::Alignment HorizontalOf(TTextAlign Align) {
  if (Align % 3 == 1) return Qt::AlignHCenter;
  if (Align % 3 == 2) return Qt::AlignRight;
  return Qt::AlignLeft;
}

// The top of a block of Lines lines in Cell: below the top inset, centred
// (the inset added), or ending at the cell's bottom when it leaves room for
// the inset.
int BlockTop(const TRect& Cell, TTextAlign Align, int Lines, int LineHeight) {
  const int Block = Lines * LineHeight;
  if (Align / 3 == 1) return Cell.Top + Cell.Height() / 2 - Block / 2 + TextInset;
  if (Align / 3 == 2 && Cell.Height() > Block + TextInset) return Cell.Bottom - Block;
  return Cell.Top + TextInset;
}

// Empty with Lines drawn by hand in Cell with the grid's font: the glyphs
// are never mirrored, only the cell is.
QImage DrawnByHand(const QImage& Empty, const WrapGrid& Shown, const TRect& Cell, TTextAlign Align,
                   const QStringList& Lines, bool Mnemonics = false) {
  QImage Image = Empty;
  QPainter Painter(&Image);
  Painter.setFont(Shown.Grid->font());
  Painter.setPen(Platform::ToQColor(Shown.Grid->Font().Color));
  // Nothing of a text shows above the cell's top inset.
  Painter.setClipRect(
      QRect(QPoint(Cell.Left, Cell.Top + TextInset), QPoint(Cell.Right - 1, Cell.Bottom - 1)));
  const int Height = LineHeight(*Shown.Grid);
  const int Right = Align == MGrids::TO_EDITCONTROL ? Cell.Right : Cell.Right - TextInset;
  int Top = BlockTop(Cell, Align, static_cast<int>(Lines.size()), Height);
  for (const QString& Line : Lines) {
    const QRect LineRect(QPoint(Cell.Left + TextInset, Top),
                         QPoint(Right - 1, std::min(Top + Height, Cell.Bottom) - 1));
    Painter.drawText(
        LineRect,
        int(HorizontalOf(Align)) | Qt::AlignTop | Qt::TextSingleLine | (Mnemonics ? Qt::TextShowMnemonic : 0),
        Line);
    Top += Height;
  }
  return Image;
}

// Whether Actual and Expected show the same pixels in R; saves both when not.
testing::AssertionResult SamePixels(const QImage& Actual, const QImage& Expected, const TRect& R,
                                    const QString& Name) {
  int Differing = 0;
  for (int Y = R.Top; Y < R.Bottom; ++Y)
    for (int X = R.Left; X < R.Right; ++X) Differing += Actual.pixel(X, Y) != Expected.pixel(X, Y);
  if (Differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << Differing << " pixels differ; see "
         << MGridsTest::SaveScreenshot(Actual, Name + QStringLiteral("-drawn")).toStdString() << " and "
         << MGridsTest::SaveScreenshot(Expected, Name + QStringLiteral("-expected")).toStdString();
}

int Advance(const QString& Text) { return QFontMetrics(QApplication::font()).horizontalAdvance(Text); }

TEST(CellTextWrap, AmpersandsShowAsTypedUnlessMnemonicsAreOn) {
  const QString Text = QStringLiteral("R&D && x");
  const struct {
    TTextAlign Align;
    bool Mnemonics;
  } Cases[] = {
      {MGrids::TO_EDITCONTROL, false},
      {MGrids::TO_CENTERCENTER, false},
      {MGrids::TO_EDITCONTROL, true},
      {MGrids::TO_BOTTOMRIGHT, true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "alignment " << Case.Align << ", mnemonics " << Case.Mnemonics);
    WrapGrid Shown;
    Shown.Grid->SetDrawMnemonics(Case.Mnemonics);
    const QImage Empty = Shown.Prepare(Text, Case.Align, 160, 60);
    const TRect Cell = Shown.Cell();
    EXPECT_TRUE(SamePixels(Shown.Shot(), DrawnByHand(Empty, Shown, Cell, Case.Align, {Text}, Case.Mnemonics),
                           Cell, QStringLiteral("ampersands")));
  }
}

TEST(CellTextWrap, TurningMnemonicsOnOrOffRepaintsTheWholeGridOnce) {
  WrapGrid Shown;
  for (const bool On : {true, true, false, false}) {
    const bool Changes = Shown.Grid->DrawMnemonics() != On;
    Shown.Grid->StartRecording();
    Shown.Grid->SetDrawMnemonics(On);
    Shown.Grid->StopRecording();
    EXPECT_EQ(Shown.Grid->DrawMnemonics(), On);
    const auto& Done = Shown.Grid->RecordedOperations();
    ASSERT_EQ(Done.size(), Changes ? 1u : 0u) << "turned " << On;
    if (Changes) {
      EXPECT_EQ(Done[0].Kind, Platform::TWindowOperation::TKind::Invalidate);
    }
  }
}

TEST(CellTextWrap, MnemonicsAreMeasuredAndWrappedAsTheyShow) {
  // Each case's line is as wide as its Fit text, one pixel to spare.
  const struct {
    const char* Text;
    const char* Fit;
    bool Mnemonics;
    QStringList Lines;
  } Cases[] = {
      // Its ampersands make the typed text wider than what shows: it fits
      // only with mnemonics on.
      {"R&D && x", "RD & x", true, {"R&D && x"}},
      {"&Alpha &Beta", "Alpha", true, {"&Alpha", "&Beta"}},
      {"a&&b c&&d", "a&b", true, {"a&&b", "c&&d"}},
      {"a&&b c&&d", "a&&b", false, {"a&&b", "c&&d"}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Text << ", mnemonics " << Case.Mnemonics);
    WrapGrid Shown;
    Shown.Grid->SetDrawMnemonics(Case.Mnemonics);
    const QString Text = QString::fromUtf8(Case.Text);
    const QImage Empty = Shown.Prepare(Text, MGrids::TO_TOPLEFT,
                                       Advance(QString::fromUtf8(Case.Fit)) + 2 * TextInset + 1, 120);
    const TRect Cell = Shown.Cell();
    EXPECT_TRUE(SamePixels(Shown.Shot(),
                           DrawnByHand(Empty, Shown, Cell, MGrids::TO_TOPLEFT, Case.Lines, Case.Mnemonics),
                           Cell, QStringLiteral("mnemonic-wrap")));
  }
}

TEST(CellTextWrap, LongTextsWrapAtWordsIntoTheLinesThatFitTheCell) {
  using enum MGrids::TTextAlign;
  const int Height = QFontMetrics(QApplication::font()).height();
  // Room for a few lines more than any case takes; half a line more than
  // two; a third line short of a pixel; half a line.
  const int Tall = 6 * Height;
  const int TwoAndAHalf = 2 * Height + Height / 2 + TextInset;
  const int AlmostThree = 3 * Height + TextInset - 1;
  const int Low = Height / 2 + TextInset;
  const QString Sentence = QStringLiteral("jumps over the dog");
  const QStringList SentenceLines{"jumps over", "the dog"};
  const struct {
    const char* Name;
    QString Text;
    // The line is as wide as Fit, one pixel to spare.
    QString Fit;
    TTextAlign Align;
    int CellHeight;
    QStringList Lines;
  } Cases[] = {
      {"words", Sentence, "jumps over", TO_TOPLEFT, Tall, SentenceLines},
      {"hyphen", "well-known", "well-kn", TO_TOPLEFT, Tall, {"well-", "known"}},
      // The spaces at the break go, so the first line ends at the right
      // edge and the next starts at the word.
      {"several spaces", "one      two", "one tw", TO_TOPRIGHT, Tall, {"one", "two"}},
      {"line breaks", "ab\ncd\r\nef\rgh", "abcdefgh", TO_TOPLEFT, Tall, {"ab", "cd", "ef", "gh"}},
      {"breaks and words", "alpha beta\r\ngamma", "gammas", TO_TOPCENTER, Tall, {"alpha", "beta", "gamma"}},
      {"a word wider than the line", "xxxxxxxxxx", "xxxx", TO_TOPLEFT, Tall, {"xxxx", "xxxx", "xx"}},
      {"long word after short", "a xxxxxxxxxx", "xxxx", TO_TOPLEFT, Tall, {"a", "xxxx", "xxxx", "xx"}},
      {"centred", Sentence, "jumps over", TO_CENTERCENTER, Tall, SentenceLines},
      {"bottom", Sentence, "jumps over", TO_BOTTOMRIGHT, Tall, SentenceLines},
      // Lines that the cell cannot show whole are left out, and the block
      // that is drawn is the one placed.
      {"too short", "one two three four", "three", TO_TOPLEFT, TwoAndAHalf, {"one", "two"}},
      {"too short, bottom", "one two three four", "three", TO_BOTTOMCENTER, TwoAndAHalf, {"one", "two"}},
      {"too short, centred", "one two three four", "three", TO_CENTERLEFT, AlmostThree, {"one", "two"}},
      // A cell lower than a line still shows the start of its first one.
      {"lower than a line", Sentence, "jumps over", TO_TOPLEFT, Low, {"jumps over"}},
      {"lower than a line, centred", Sentence, "jumps over", TO_CENTERRIGHT, Low, {"jumps over"}},
  };
  for (const Qt::LayoutDirection Direction : {Qt::LeftToRight, Qt::RightToLeft})
    for (const auto& Case : Cases) {
      SCOPED_TRACE(testing::Message()
                   << Case.Name << (Direction == Qt::RightToLeft ? ", right to left" : ""));
      WrapGrid Shown;
      Shown.Grid->setLayoutDirection(Direction);
      const QImage Empty =
          Shown.Prepare(Case.Text, Case.Align, Advance(Case.Fit) + 2 * TextInset + 1, Case.CellHeight);
      const TRect Cell = Shown.Cell();
      EXPECT_TRUE(SamePixels(Shown.Shot(), DrawnByHand(Empty, Shown, Cell, Case.Align, Case.Lines), Cell,
                             QStringLiteral("wrap-") + QString::fromLatin1(Case.Name).replace(' ', '-')));

      // The measures of the drawing: the text's width as one line, the
      // height of the block drawn.
      QImage Image(Cell.Right, Cell.Bottom, QImage::Format_RGB32);
      QPainter Painter(&Image);
      Platform::TCanvas Canvas(Painter, QRegion(0, 0, Image.width(), Image.height()), Image.width(),
                               Shown.Grid->Font());
      int TextWidth = 0;
      int TextHeight = 0;
      MGrids::PaintCellText(Canvas, Case.Text, Case.Align, Cell, TextWidth, TextHeight);
      EXPECT_EQ(TextWidth, Advance(Case.Text));
      EXPECT_EQ(TextHeight, Case.Lines.size() * Height + TextInset);
    }
}

// The lines the editor shows its text in, as it has laid them out; the
// spaces at a break hang past the line's end, so they are not part of it.
QStringList EditorLines(const QPlainTextEdit& Editor) {
  QStringList Lines;
  QAbstractTextDocumentLayout* Layout = Editor.document()->documentLayout();
  for (QTextBlock Block = Editor.document()->firstBlock(); Block.isValid(); Block = Block.next()) {
    // Asking for a block's bounds lays it out, also where it is not shown.
    Layout->blockBoundingRect(Block);
    const QTextLayout* BlockLines = Block.layout();
    for (int I = 0; I < BlockLines->lineCount(); ++I) {
      const QTextLine Line = BlockLines->lineAt(I);
      QString Text = Block.text().mid(Line.textStart(), Line.textLength());
      if (I + 1 < BlockLines->lineCount())
        while (!Text.isEmpty() && Text.back().isSpace()) Text.chop(1);
      Lines.append(Text);
    }
  }
  return Lines;
}

TEST(CellTextWrap, TheCellWrapsItsTextWhereTheInPlaceEditorWrappedIt) {
  const QString Texts[] = {
      QStringLiteral("The quick brown fox jumps over the lazy dog while the cat sleeps"),
      QStringLiteral("state-of-the-art cross-platform well-tested code"),
      QStringLiteral("Antidisestablishmentarianism is longer than most cells are wide"),
      QStringLiteral("spaces   between    words     and\na line break, then more words"),
      QStringLiteral("R&D && x, Fish & Chips; 3.14 / 2.71 = 1.159 (approximately)"),
  };
  for (const int Width : {57, 90, 131}) {
    WrapGrid Shown;
    Shown.Grid->SetOptions(Shown.Grid->Options() + MGrids::goEditing);
    ASSERT_TRUE(Shown.Activate());
    for (const QString& Text : Texts) {
      SCOPED_TRACE(testing::Message() << "width " << Width << ": " << Text.toStdString());
      const QImage Empty = Shown.Prepare(Text, MGrids::TO_TOPLEFT, Width, 150);
      Shown.Grid->SetCol(TestCol);
      Shown.Grid->SetRow(TestRow);
      QTest::keyClick(Shown.Grid, Qt::Key_F2);
      const auto* Editor = Shown.Grid->findChild<QPlainTextEdit*>();
      ASSERT_TRUE(Editor && Editor->isVisible());
      ASSERT_EQ(Editor->toPlainText(), Text);
      const QStringList Lines = EditorLines(*Editor);
      EXPECT_GT(Lines.size(), 1);
      // Away from the cell, the editor hides and the cell shows its text.
      Shown.Grid->SetRow(2);
      ASSERT_FALSE(Editor->isVisible());
      const TRect Cell = Shown.Cell();
      EXPECT_TRUE(SamePixels(Shown.Shot(), DrawnByHand(Empty, Shown, Cell, MGrids::TO_TOPLEFT, Lines), Cell,
                             QStringLiteral("editor-wrap")))
          << Lines.join(QLatin1Char('|')).toStdString();
    }
  }
}

}  // namespace
