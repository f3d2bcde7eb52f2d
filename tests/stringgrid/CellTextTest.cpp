// Cell text on real pixels: where the ink of each of the ten alignments
// falls, how a text too wide for its cell wraps, a merged area's text drawn
// once over the area, the alignment event, the ampersand prefix when
// mnemonics are on, and no text without default drawing.

#include "StringGridProbe.h"

#include <QApplication>

#include <cmath>
#include <iostream>
#include <vector>

namespace {

using namespace StringGridTest;
using MGrids::TTextAlign;

// The box of the ink inside R; a failure, and an empty box, when there is none.
TRect InkIn(const QImage& Image, const TRect& R) {
  const std::optional<TRect> Ink = InkBox(Image, R);
  EXPECT_TRUE(Ink) << "no ink in " << testing::PrintToString(R);
  return Ink.value_or(TRect{});
}

// The pixels of the cells Left, Top .. Right, Bottom together.
TRect AreaRect(StringGridProbe& Grid, int Left, int Top, int Right, int Bottom) {
  const TRect First = Grid.CellRect(Left, Top);
  const TRect Last = Grid.CellRect(Right, Bottom);
  return {First.Left, First.Top, Last.Right, Last.Bottom};
}

int CentreX(const TRect& R) { return (R.Left + R.Right) / 2; }
int CentreY(const TRect& R) { return (R.Top + R.Bottom) / 2; }

// Checks that Ink sits in Area as Align places it: 2 pixels in from the left
// edge, from the right edge in the box alignments, from the top; a glyph's
// own side bearing adds a little, its descent a little more at the bottom.
void ExpectPlaced(const TRect& Ink, const TRect& Area, TTextAlign Align, int LineHeight) {
  SCOPED_TRACE(testing::Message() << "alignment " << Align << ", area " << testing::PrintToString(Area)
                                  << ", ink " << testing::PrintToString(Ink));
  const int Column = Align == MGrids::TO_EDITCONTROL ? 0 : Align % 3;
  const int Row = Align == MGrids::TO_EDITCONTROL ? 0 : Align / 3;
  if (Column == 0) {
    EXPECT_TRUE(Ink.Left - Area.Left >= 2 && Ink.Left - Area.Left <= 5);
  }
  if (Column == 1) {
    EXPECT_LE(std::abs(CentreX(Ink) - CentreX(Area)), 2);
  }
  if (Column == 2) {
    EXPECT_TRUE(Area.Right - Ink.Right >= 2 && Area.Right - Ink.Right <= 5);
  }
  if (Row == 0) {
    EXPECT_TRUE(Ink.Top - Area.Top >= 2 && Ink.Top - Area.Top <= 2 + LineHeight / 2);
  }
  if (Row == 1) {
    EXPECT_LE(std::abs(CentreY(Ink) - CentreY(Area)), LineHeight / 2);
  }
  if (Row == 2) {
    EXPECT_TRUE(Area.Bottom - Ink.Bottom >= 0 && Area.Bottom - Ink.Bottom <= LineHeight / 2);
  }
}

TEST(CellText, EachAlignmentPutsTheInkWhereItBelongs) {
  AlignedGrid Shown(4, 3, 120, 60);
  for (int Align = MGrids::TO_TOPLEFT; Align <= MGrids::TO_EDITCONTROL; ++Align) {
    const int Col = Align == MGrids::TO_EDITCONTROL ? 3 : Align % 3;
    const int Row = Align == MGrids::TO_EDITCONTROL ? 0 : Align / 3;
    Shown.Aligns[{Col, Row}] = TTextAlign(Align);
    Shown.Grid->SetCells(Col, Row, QStringLiteral("Ab"));
  }
  const QImage Image = Shown.Shot();
  for (const auto& [Cell, Align] : Shown.Aligns) {
    const TRect Area = Shown.Grid->CellRect(Cell.first, Cell.second);
    ExpectPlaced(InkIn(Image, Area), Area, Align, LineHeight(*Shown.Grid));
  }
}

TEST(CellText, ATextTooWideForABoxAlignmentWrapsAndCellTextHeightCountsItsLines) {
  const int Width = 100;
  const QFontMetrics Metrics(QApplication::font());
  const QString Long(40, QLatin1Char('x'));
  // As many characters as fit the cell less both insets, measured to the
  // fraction of a pixel, as the layout measures.
  const QFontMetricsF ExactMetrics(QApplication::font());
  int PerLine = 1;
  while (ExactMetrics.horizontalAdvance(QString(PerLine + 1, QLatin1Char('x'))) <= Width - 4) ++PerLine;
  const QString LineWide(PerLine, QLatin1Char('x'));
  const int LineWideCell = static_cast<int>(std::ceil(ExactMetrics.horizontalAdvance(LineWide))) + 4;
  const struct {
    QString Text;
    int CellWidth;
    TTextAlign Align;
    int Lines;
  } Cases[] = {
      {Long, Width, MGrids::TO_TOPLEFT, (40 + PerLine - 1) / PerLine},
      {Long, Width, MGrids::TO_TOPRIGHT, (40 + PerLine - 1) / PerLine},
      // The line is the cell less both insets: a text that fills it is one
      // line, a text as wide as the whole cell is not.
      {LineWide, LineWideCell, MGrids::TO_TOPLEFT, 1},
      {LineWide, LineWideCell - 4, MGrids::TO_TOPLEFT, 2},
      {Long, Width, MGrids::TO_EDITCONTROL, 1},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Text.size() << " characters, alignment " << Case.Align);
    AlignedGrid Shown(1, 1, Case.CellWidth, 200);
    Shown.Aligns[{0, 0}] = Case.Align;
    Shown.Grid->SetCells(0, 0, Case.Text);
    const QImage Image = Shown.Shot();
    const int Height = LineHeight(*Shown.Grid);
    const TRect Cell = Shown.Grid->CellRect(0, 0);
    int Inked = 0;
    for (int Band = 0; Band * Height < Cell.Height(); ++Band) {
      const int Top = Cell.Top + 2 + Band * Height;
      if (InkBox(Image, {Cell.Left, Top, Cell.Right, std::min(Top + Height, Cell.Bottom)})) ++Inked;
    }
    EXPECT_EQ(Inked, Case.Lines);
    EXPECT_EQ(Shown.Grid->CellTextHeight(), Case.Lines * Height + 2);
    EXPECT_EQ(Shown.Grid->CellTextWidth(), Metrics.horizontalAdvance(Case.Text));
  }
}

TEST(CellText, AMergedAreaDrawsItsTextOnceOverTheAreaWithTheAreasAlignment) {
  ShownStringGrid Shown(4, 4, 80, 40);
  ASSERT_EQ(Shown.Grid->MergeCells(1, 1, 2, 2), 0);
  Shown.Grid->SetAreaAlign(0, MGrids::TO_BOTTOMRIGHT);
  Shown.Grid->SetCells(2, 2, QStringLiteral("M"));
  const QImage Image = Shown.Shot();
  // All the ink of the grid lies in one place, as wide as one "M".
  const TRect Ink = InkIn(Image, {0, 0, Image.width(), Image.height()});
  ExpectPlaced(Ink, AreaRect(*Shown.Grid, 1, 1, 2, 2), MGrids::TO_BOTTOMRIGHT, LineHeight(*Shown.Grid));
  EXPECT_LT(Ink.Width(), QFontMetrics(Shown.Grid->font()).horizontalAdvance(QStringLiteral("MM")));
}

TEST(CellText, OnTextAlignChangeOverridesTheAlignmentOfCellsAndAreas) {
  ShownStringGrid Shown(4, 4, 80, 40);
  ASSERT_EQ(Shown.Grid->MergeCells(1, 1, 2, 2), 0);
  Shown.Grid->SetAreaAlign(0, MGrids::TO_BOTTOMRIGHT);
  Shown.Grid->SetCells(1, 1, QStringLiteral("M"));
  Shown.Grid->SetCells(0, 3, QStringLiteral("P"));
  struct TAsked {
    int Col;
    int Row;
    TTextAlign Offered;
  };
  std::vector<TAsked> Asked;
  Shown.Grid->OnTextAlignChange = [&](Platform::TObject*, int ACol, int ARow, TTextAlign& Align) {
    Asked.push_back({ACol, ARow, Align});
    Align = MGrids::TO_CENTERCENTER;
  };
  const QImage Image = Shown.Shot();
  // The area is asked once, at the cell where it is painted, starting from
  // its own alignment; a plain cell starts from the edit-control layout.
  int AreaAsked = 0;
  for (const TAsked& A : Asked) {
    if (MGrids::CellInGridRect(A.Col, A.Row, MGrids::MakeGridRect(1, 1, 2, 2))) {
      ++AreaAsked;
      EXPECT_EQ(A.Offered, MGrids::TO_BOTTOMRIGHT);
    } else {
      EXPECT_EQ(A.Offered, MGrids::TO_EDITCONTROL);
    }
  }
  EXPECT_EQ(AreaAsked, 1);
  for (const TRect R : {AreaRect(*Shown.Grid, 1, 1, 2, 2), Shown.Grid->CellRect(0, 3)})
    ExpectPlaced(InkIn(Image, R), R, MGrids::TO_CENTERCENTER, LineHeight(*Shown.Grid));
}

TEST(CellText, WithMnemonicsAnAmpersandUnderlinesTheNextCharacterAndADoubledOneShowsOne) {
  ShownStringGrid Shown(3, 1, 80, 30);
  Shown.Grid->SetDrawMnemonics(true);
  Shown.Grid->SetCells(0, 0, QStringLiteral("a"));
  Shown.Grid->SetCells(1, 0, QStringLiteral("&a"));
  Shown.Grid->SetCells(2, 0, QStringLiteral("&&"));
  const QImage Image = Shown.Shot();
  // Ink boxes relative to their cells.
  const auto InkAt = [&](int Col) {
    const TRect Cell = Shown.Grid->CellRect(Col, 0);
    return InkIn(Image, Cell).Offset(-Cell.Left, -Cell.Top);
  };
  const TRect Plain = InkAt(0);
  const TRect Underlined = InkAt(1);
  // No ampersand is drawn, and a line runs under the "a".
  EXPECT_LE(std::abs(Underlined.Left - Plain.Left), 1);
  EXPECT_LE(std::abs(Underlined.Right - Plain.Right), 1);
  EXPECT_GT(Underlined.Bottom, Plain.Bottom);
  const int Ampersand = QFontMetrics(Shown.Grid->font()).horizontalAdvance(QLatin1Char('&'));
  const TRect Doubled = InkAt(2);
  EXPECT_GE(Doubled.Width(), Ampersand / 2);
  EXPECT_LE(Doubled.Width(), Ampersand + 1);
}

TEST(CellText, WithoutDefaultDrawingNoTextIsDrawnAndOnDrawCellStillPaints) {
  ShownStringGrid Shown(2, 1, 80, 30);
  Shown.Grid->SetCells(0, 0, QStringLiteral("Ab"));
  int DrawCalls = 0;
  Shown.Grid->OnDrawCell = [&](Platform::TObject*, int ACol, int ARow, TRect, MGrids::TGridDrawState) {
    DrawCalls += ACol == 0 && ARow == 0;
  };
  const TRect Cell = Shown.Grid->CellRect(0, 0);
  EXPECT_TRUE(InkBox(Shown.Shot(), Cell));
  Shown.Grid->SetDefaultDrawing(false);
  DrawCalls = 0;
  EXPECT_FALSE(InkBox(Shown.Shot(), Cell));
  EXPECT_EQ(DrawCalls, 1);
}

TEST(CellText, ANarrowOrInvertedRectangleStillTakesOneCharacterPerLine) {
  QImage Image(100, 200, QImage::Format_RGB32);
  QPainter Painter(&Image);
  Platform::TCanvas Canvas(Painter, QRegion(0, 0, 100, 200), 100, {QApplication::font(), Platform::clBlack});
  const int Height = QFontMetrics(QApplication::font()).height();
  for (const TRect R : {TRect{50, 0, 50, 200}, TRect{50, 0, 10, 200}}) {
    int TextWidth = 0;
    int TextHeight = 0;
    MGrids::PaintCellText(Canvas, QStringLiteral("abcdef"), MGrids::TO_TOPLEFT, R, TextWidth, TextHeight);
    EXPECT_EQ(TextHeight, 6 * Height + 2) << testing::PrintToString(R);
  }
}

// The nine box alignments, an edit-control layout and a centred merged area
// in one picture for a person to look at, each placed where it belongs.
TEST(CellText, Screenshot) {
  AlignedGrid Shown(4, 5, 120, 60);
  const char* const Names[] = {"top left",     "top centre",  "top right",     "centre left", "centre centre",
                               "centre right", "bottom left", "bottom centre", "bottom right"};
  for (int Align = MGrids::TO_TOPLEFT; Align < MGrids::TO_EDITCONTROL; ++Align) {
    Shown.Aligns[{Align % 3, Align / 3}] = TTextAlign(Align);
    Shown.Grid->SetCells(Align % 3, Align / 3, QString::fromLatin1(Names[Align]));
  }
  Shown.Grid->SetCells(3, 0, QStringLiteral("edit\ncontrol"));
  ASSERT_EQ(Shown.Grid->MergeCells(0, 3, 3, 4), 0);
  Shown.Grid->SetAreaAlign(0, MGrids::TO_CENTERCENTER);
  Shown.Grid->SetCells(2, 4, QStringLiteral("merged area, centred"));
  const QImage Image = Shown.Shot();
  const QString Path = MGridsTest::SaveScreenshot(Image, QStringLiteral("string-grid-alignments"));
  std::cout << "screenshot: " << Path.toStdString() << "\n";

  const int Height = LineHeight(*Shown.Grid);
  for (const auto& [Cell, Align] : Shown.Aligns) {
    const TRect Area = Shown.Grid->CellRect(Cell.first, Cell.second);
    ExpectPlaced(InkIn(Image, Area), Area, Align, Height);
  }
  // A cell the event leaves alone keeps the edit-control layout.
  const TRect EditControl = Shown.Grid->CellRect(3, 0);
  ExpectPlaced(InkIn(Image, EditControl), EditControl, MGrids::TO_EDITCONTROL, Height);
  const TRect Merged = AreaRect(*Shown.Grid, 0, 3, 3, 4);
  ExpectPlaced(InkIn(Image, Merged), Merged, MGrids::TO_CENTERCENTER, Height);
}

}  // namespace
