// Formats on real pixels: each kind of format on a shown grid against the
// unformatted grid with the same cell drawn over it by hand, in the three
// drawing styles, right to left, and under the selection and OnDrawCell.

#include "Artifacts.h"
#include "FormatsTestSupport.h"
#include "ShownWindow.h"

#include "platform/Canvas.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace {

using namespace FormatsTest;
using MGrids::TBorderLineStyle;
using MGrids::TRect;

constexpr int ViewWidth = 420;
constexpr int ViewHeight = 160;

// Where a border's pixels lie across its line, as offsets from the line's
// first pixel (growing back into the cell before the line), and its dashes
// along the line: On pixels drawn, Off left, from the start of each cell's
// part; On 0 draws the whole length.
struct TBorderLook {
  const char* Name;
  TBorderLineStyle Style;
  std::vector<std::pair<int, int>> Strokes;
  int On = 0;
  int Off = 0;
};

const std::vector<TBorderLook> Looks{
    {"Thin", MGrids::blsThin, {{0, 0}}},           {"Medium", MGrids::blsMedium, {{-1, 0}}},
    {"Thick", MGrids::blsThick, {{-2, 0}}},        {"Double", MGrids::blsDouble, {{-2, -2}, {0, 0}}},
    {"Dashed", MGrids::blsDashed, {{0, 0}}, 4, 2}, {"Dotted", MGrids::blsDotted, {{0, 0}}, 1, 1},
};

const TBorderLook& LookOf(TBorderLineStyle Style) {
  for (const TBorderLook& Look : Looks)
    if (Look.Style == Style) return Look;
  throw std::logic_error("no look");
}

// Seven columns and six rows, one fixed line each, every cell holding text.
class FormatPainting : public testing::Test {
 protected:
  FormatPainting() : Window({ViewWidth, ViewHeight}) {
    Window.WithoutFrame();
    Grid().SetColCount(7);
    Grid().SetRowCount(6);
    for (int Row = 0; Row < 6; ++Row)
      for (int Col = 0; Col < 7; ++Col) Grid().SetCells(Col, Row, QStringLiteral("%1,%2").arg(Col).arg(Row));
    EXPECT_TRUE(Window.Show());
    // Unfocused, so that only the selected cell (1, 1) shows the selection.
    Grid().clearFocus();
  }

  FormatsGrid& Grid() { return *Window.Grid; }

  QImage Shot() {
    QImage Image(Grid().viewport()->size(), QImage::Format_RGB32);
    Image.fill(Qt::magenta);
    Grid().viewport()->render(&Image);
    return Image;
  }

  // The cell's rectangle on screen, without its lines; mirrored right to left.
  QRect CellOnScreen(int Col, int Row) { return Grid().CellRect(Col, Row).ToQRect(); }

  // By hand: fills a rectangle given in the grid's logical coordinates,
  // mirrored as the grid mirrors right to left.
  void Fill(QImage& Image, const QRect& R, const QColor& Color) {
    QRect Shown = R;
    if (Grid().layoutDirection() == Qt::RightToLeft)
      Shown.moveLeft(Grid().viewport()->width() - R.left() - R.width());
    QPainter(&Image).fillRect(Shown, Color);
  }

  // How far a horizontal border's ends reach back into the cell before, so
  // that a box's corner closes where the vertical border lies there.
  static int ReachOf(TBorderLineStyle Style) {
    int Reach = 0;
    for (const auto& Stroke : LookOf(Style).Strokes) Reach = std::max(Reach, -Stroke.first);
    return Reach;
  }

  // By hand: a border on the vertical (or horizontal) line whose first
  // pixel is Line, from From to To along it.
  void Border(QImage& Image, bool Vertical, int Line, int From, int To, TBorderLineStyle Style,
              const QColor& Color) {
    const TBorderLook& Look = LookOf(Style);
    for (const auto& [Back, Front] : Look.Strokes) {
      for (int Dash = From; Dash < To; Dash += Look.On ? Look.On + Look.Off : To - From) {
        const int Length = Look.On ? std::min(Look.On, To - Dash) : To - Dash;
        const int Across = Front - Back + 1;
        Fill(Image,
             Vertical ? QRect(Line + Back, Dash, Across, Length) : QRect(Dash, Line + Back, Length, Across),
             Color);
      }
    }
  }

  // By hand: the cell's text as the grid lays it out, in Font and Color,
  // over the cell filled with Background.
  void Text(QImage& Image, int Col, int Row, const QFont& Font, const QColor& Color,
            const QColor& Background) {
    const QRect R = CellOnScreen(Col, Row);
    Fill(Image, R, Background);
    QPainter Painter(&Image);
    Platform::TCanvas Canvas(Painter, QRegion(Image.rect()), Image.width(),
                             {Font, Platform::RGB(Color.red(), Color.green(), Color.blue())});
    int Width = 0;
    int Height = 0;
    MGrids::PaintCellText(Canvas, Grid().Cells(Col, Row), MGrids::TO_EDITCONTROL, TRect::FromQRect(R), Width,
                          Height);
  }

  MGridsTest::TShownWindow<FormatsGrid> Window;
};

// The first pixel that differs, as a failure message, after saving both
// pictures for a person to compare.
testing::AssertionResult SamePixels(const QImage& Actual, const QImage& Expected, const QString& Name) {
  for (int Y = 0; Y < Actual.height(); ++Y)
    for (int X = 0; X < Actual.width(); ++X)
      if (Actual.pixel(X, Y) != Expected.pixel(X, Y)) {
        MGridsTest::SaveScreenshot(Actual, Name + QStringLiteral("-actual"));
        MGridsTest::SaveScreenshot(Expected, Name + QStringLiteral("-expected"));
        return testing::AssertionFailure()
               << "pixel (" << X << ", " << Y << ") is " << std::hex << Actual.pixel(X, Y)
               << ", drawn by hand " << Expected.pixel(X, Y);
      }
  return testing::AssertionSuccess();
}

struct TStyleCase {
  const char* Name;
  MGrids::TGridDrawingStyle Style;
};

class FormatPaintingStyles : public FormatPainting, public testing::WithParamInterface<TStyleCase> {};

TEST_P(FormatPaintingStyles, FillTextColourAndFontShowInScrolledAndFixedCells) {
  Grid().SetDrawingStyle(GetParam().Style);
  QImage Expected = Shot();
  TCellFormat Format = BoldFormat();
  Format.Italic = true;
  Format.FillColor = QColor(255, 230, 160);
  Format.TextColor = QColor(20, 90, 200);
  // A scrolled cell, a heading cell and the fixed corner.
  const std::vector<std::pair<int, int>> Cells{{3, 2}, {4, 0}, {0, 0}};
  QFont Font = Grid().font();
  Font.setBold(true);
  Font.setItalic(true);
  for (const auto& [Col, Row] : Cells) {
    Grid().SetCellFormat(Col, Row, Format);
    Text(Expected, Col, Row, Font, *Format.TextColor, *Format.FillColor);
  }
  QImage Actual = Shot();
  // Fixed cells keep their raised edges over the fill in the classic look.
  for (const auto& [Col, Row] : Cells) {
    if (Col > 0 && Row > 0) continue;
    for (QImage* Image : {&Actual, &Expected}) {
      QPainter Painter(Image);
      Painter.setPen(Qt::black);
      Painter.drawRect(CellOnScreen(Col, Row).adjusted(0, 0, -1, -1));
      Painter.drawRect(CellOnScreen(Col, Row).adjusted(-1, -1, 0, 0));
    }
  }
  EXPECT_TRUE(SamePixels(Actual, Expected, QStringLiteral("format-fill-%1").arg(GetParam().Name)));
}

INSTANTIATE_TEST_SUITE_P(, FormatPaintingStyles,
                         testing::Values(TStyleCase{"Classic", MGrids::gdsClassic},
                                         TStyleCase{"Themed", MGrids::gdsThemed},
                                         TStyleCase{"Gradient", MGrids::gdsGradient}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class FormatBorders : public FormatPainting, public testing::WithParamInterface<TBorderLook> {
 protected:
  // The right and bottom borders of cell (2, 2) in Style, in red and blue,
  // drawn by hand: the vertical first, on the line after the cell, reaching
  // over the crossing below; the horizontal over both crossings and back as
  // far as its strokes are wide.
  void DrawRightAndBottom(QImage& Image, const QRect& Cell, TBorderLineStyle Style) {
    Border(Image, true, Cell.right() + 1, Cell.top(), Cell.bottom() + 2, Style, Qt::red);
    Border(Image, false, Cell.bottom() + 1, Cell.left() - 1 - ReachOf(Style), Cell.right() + 2, Style,
           Qt::blue);
  }
};

TEST_P(FormatBorders, EachStyleLiesOnTheGridLinesAfterTheCell) {
  QImage Expected = Shot();
  const TBorderLineStyle Style = GetParam().Style;
  TCellFormat Format = BorderFormat(MGrids::ceRight, Style, Qt::red);
  Format.Borders[MGrids::ceBottom] = TCellBorder{Style, Qt::blue};
  Grid().SetCellFormat(2, 2, Format);
  DrawRightAndBottom(Expected, CellOnScreen(2, 2), Style);
  EXPECT_TRUE(SamePixels(Shot(), Expected, QStringLiteral("format-border-%1").arg(GetParam().Name)));
}

TEST_P(FormatBorders, RightToLeftMirrorsThem) {
  // Taken left to right: the hand drawing mirrors it as the grid does.
  const QRect Cell = CellOnScreen(2, 2);
  Grid().setLayoutDirection(Qt::RightToLeft);
  Grid().SetCells(2, 2, QString());
  QImage Expected = Shot();
  const TBorderLineStyle Style = GetParam().Style;
  TCellFormat Format = BorderFormat(MGrids::ceRight, Style, Qt::red);
  Format.Borders[MGrids::ceBottom] = TCellBorder{Style, Qt::blue};
  Format.FillColor = QColor(Qt::yellow);
  Grid().SetCellFormat(2, 2, Format);
  Fill(Expected, Cell, Qt::yellow);
  DrawRightAndBottom(Expected, Cell, Style);
  EXPECT_TRUE(SamePixels(Shot(), Expected, QStringLiteral("format-border-rtl-%1").arg(GetParam().Name)));
}

INSTANTIATE_TEST_SUITE_P(, FormatBorders, testing::ValuesIn(Looks),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(FormatPainting, ASharedBorderIsDrawnOnceTheHeavierWinningAndTheCellBeforeOnATie) {
  QImage Expected = Shot();
  Grid().SetCellFormat(2, 2, BorderFormat(MGrids::ceRight, MGrids::blsThin, Qt::red));
  Grid().SetCellFormat(3, 2, BorderFormat(MGrids::ceLeft, MGrids::blsThick, Qt::blue));
  Grid().SetCellFormat(2, 3, BorderFormat(MGrids::ceRight, MGrids::blsMedium, Qt::red));
  Grid().SetCellFormat(3, 3, BorderFormat(MGrids::ceLeft, MGrids::blsMedium, Qt::blue));
  // Only the cell after the line has one.
  Grid().SetCellFormat(5, 4, BorderFormat(MGrids::ceTop, MGrids::blsDashed, Qt::green));
  const QRect A = CellOnScreen(2, 2);
  const QRect B = CellOnScreen(2, 3);
  const QRect C = CellOnScreen(5, 3);
  Border(Expected, true, A.right() + 1, A.top(), A.bottom() + 2, MGrids::blsThick, Qt::blue);
  Border(Expected, true, B.right() + 1, B.top(), B.bottom() + 2, MGrids::blsMedium, Qt::red);
  Border(Expected, false, C.bottom() + 1, C.left() - 1, C.right() + 2, MGrids::blsDashed, Qt::green);
  EXPECT_TRUE(SamePixels(Shot(), Expected, QStringLiteral("format-shared-border")));
}

TEST_F(FormatPainting, AMergedAreasBordersAreItsOutlineWithoutItsCellsInnerBorders) {
  Grid().SetCellFormat(3, 3, BorderFormat(MGrids::ceLeft, MGrids::blsThick, Qt::blue));
  ASSERT_EQ(Grid().MergeCells(2, 2, 3, 3), 0);
  QImage Expected = Shot();
  Grid().SetBlockOutline(QRect(2, 2, 2, 2), {MGrids::blsThin, Qt::red});
  const QRect Area = CellOnScreen(2, 2).united(CellOnScreen(3, 3));
  // The left and top edges lie on the lines of the cells before the area,
  // each drawn along its own row or column.
  for (int Row : {2, 3}) {
    const QRect Cell = CellOnScreen(1, Row);
    Border(Expected, true, Cell.right() + 1, Cell.top(), Cell.bottom() + 2, MGrids::blsThin, Qt::red);
    Border(Expected, true, Area.right() + 1, Cell.top(), Cell.bottom() + 2, MGrids::blsThin, Qt::red);
  }
  for (int Col : {2, 3}) {
    const QRect Cell = CellOnScreen(Col, 1);
    Border(Expected, false, Cell.bottom() + 1, Cell.left() - 1, Cell.right() + 2, MGrids::blsThin, Qt::red);
    Border(Expected, false, Area.bottom() + 1, Cell.left() - 1, Cell.right() + 2, MGrids::blsThin, Qt::red);
  }
  EXPECT_TRUE(SamePixels(Shot(), Expected, QStringLiteral("format-area-outline")));
}

TEST_F(FormatPainting, TheSelectionShowsOverTheFillAndTextColour) {
  // Cell (1, 1) is the selected one.
  const QImage Before = Shot();
  TCellFormat Format = FillFormat(Qt::yellow);
  Format.TextColor = QColor(Qt::red);
  Grid().SetCellFormat(1, 1, Format);
  EXPECT_TRUE(SamePixels(Shot(), Before, QStringLiteral("format-under-selection")));
}

TEST_F(FormatPainting, OnDrawCellDrawsOverTheFormat) {
  Grid().SetCellFormat(3, 2, FillFormat(Qt::yellow));
  const QRect Cell = CellOnScreen(3, 2);
  Grid().OnDrawCell = [&](Platform::TObject*, int Col, int Row, TRect Rect, MGrids::TGridDrawState) {
    if (Col != 3 || Row != 2) return;
    Grid().Canvas()->Brush().SetColor(Platform::clLime);
    Grid().Canvas()->FillRect({Rect.Left, Rect.Top, Rect.Left + 10, Rect.Top + 10});
  };
  const QImage Image = Shot();
  EXPECT_EQ(Image.pixel(Cell.left() + 5, Cell.top() + 5), QColor(Qt::green).rgb());
  EXPECT_EQ(Image.pixel(Cell.right() - 1, Cell.bottom() - 1), QColor(Qt::yellow).rgb());
}

TEST_F(FormatPainting, AlignmentAndWrapPlaceTheText) {
  Grid().SetColWidths(3, 120);
  Grid().SetRowHeights(2, 60);
  Grid().SetCells(3, 2, QStringLiteral("one two three four five six"));
  QImage Expected = Shot();
  TCellFormat Format;
  Format.HorizontalAlignment = Qt::AlignRight;
  Format.VerticalAlignment = Qt::AlignBottom;
  Format.WrapText = false;
  Grid().SetCellFormat(3, 2, Format);
  const QRect R = CellOnScreen(3, 2);
  Fill(Expected, R, QColor(Expected.pixel(R.left() + 1, R.top() + 1)));
  {
    QPainter Painter(&Expected);
    Platform::TCanvas Canvas(Painter, QRegion(Expected.rect()), Expected.width(), Grid().Font());
    int Width = 0;
    int Height = 0;
    MGrids::PaintCellText(Canvas, Grid().Cells(3, 2), MGrids::TO_BOTTOMRIGHT, TRect::FromQRect(R), Width,
                          Height, false, false);
  }
  EXPECT_TRUE(SamePixels(Shot(), Expected, QStringLiteral("format-alignment")));
}

TEST_F(FormatPainting, FormatsScreenshot) {
  Grid().SetColWidths(3, 100);
  ASSERT_EQ(Grid().MergeCells(2, 3, 4, 4), 0);
  Grid().SetCells(2, 3, QStringLiteral("merged, bold, outlined"));
  TCellFormat Heading = BoldFormat();
  Heading.FillColor = QColor(210, 225, 245);
  Grid().SetRowFormat(0, Heading);
  Grid().SetColFormat(1, FillFormat(QColor(240, 240, 200)));
  TCellFormat Area = BoldFormat();
  Area.HorizontalAlignment = Qt::AlignHCenter;
  Area.VerticalAlignment = Qt::AlignVCenter;
  Area.TextColor = QColor(160, 30, 30);
  Grid().SetCellFormat(2, 3, Area);
  Grid().SetBlockOutline(QRect(2, 3, 3, 2), {MGrids::blsThick, Qt::darkBlue});
  Grid().SetCellFormat(5, 1, BorderFormat(MGrids::ceBottom, MGrids::blsDouble));
  Grid().SetCellFormat(2, 1, BorderFormat(MGrids::ceRight, MGrids::blsDashed, Qt::darkGreen));
  const QImage Image = Shot();
  MGridsTest::SaveScreenshot(Image, QStringLiteral("cell-formats"));
  const QRect Outline = CellOnScreen(2, 3).united(CellOnScreen(4, 4));
  EXPECT_EQ(Image.pixel(Outline.right() + 1, Outline.center().y()), QColor(Qt::darkBlue).rgb());
  EXPECT_EQ(Image.pixel(CellOnScreen(1, 2).center().x(), CellOnScreen(1, 2).bottom() - 1),
            QColor(240, 240, 200).rgb());
}

}  // namespace
