// A printed page's pixels against the grid's own screen painting, scaled:
// the page rendered from the PDF at the screen's resolution and at twice
// it shows the same backgrounds, grid lines, 3D edges and merged areas.

#include "PrintFixture.h"

#include "Artifacts.h"
#include "ShownWindow.h"

#include <QImage>

#include <cstdlib>

namespace {

using namespace MGridsTest;

class PrintedPixelsTest : public PrintTest,
                          public ::testing::WithParamInterface<std::tuple<int, Qt::LayoutDirection>> {
 protected:
  void SetUp() override {
    Shown.WithoutFrame();
    MGrids::TMStringGrid& G = *Shown.Grid;
    G.SetDrawingStyle(MGrids::gdsClassic);
    G.setLayoutDirection(std::get<1>(GetParam()));
    G.SetColCount(4);
    G.SetRowCount(6);
    G.SetFixedColor(Platform::RGB(200, 220, 255));
    G.SetColWidths(2, 80);
    G.SetRowHeights(4, 40);
    for (int Row = 0; Row < 6; ++Row)
      for (int Col = 0; Col < 4; ++Col) G.SetCells(Col, Row, CellName(Col, Row));
    G.MergeCells(1, 2, 2, 3);
    G.SetCells(1, 2, QStringLiteral("AREA"));
    ASSERT_TRUE(Shown.Show());
  }

  TShownWindow<MGrids::TMStringGrid> Shown{QSize(320, 200)};
};

bool Near(QRgb A, QRgb B) {
  return std::abs(qRed(A) - qRed(B)) <= 8 && std::abs(qGreen(A) - qGreen(B)) <= 8 &&
         std::abs(qBlue(A) - qBlue(B)) <= 8;
}

TEST_P(PrintedPixelsTest, PageShowsTheScreenPaintingScaled) {
  MGrids::TMStringGrid& G = *Shown.Grid;
  QImage Screen(G.viewport()->size(), QImage::Format_RGB32);
  G.viewport()->render(&Screen);

  MGrids::TPrintOptions Options = SmallPages();
  Options.Fit = MGrids::TPrintFit::FixedScale;
  MGrids::TGridPrinter Printer(G, Options);
  ASSERT_TRUE(Printer.ExportPdf(PdfPath()));
  const int Factor = std::get<0>(GetParam());
  const bool Mirrored = std::get<1>(GetParam()) == Qt::RightToLeft;
  const int Dpi = G.logicalDpiX() * Factor;
  const QImage Page = RenderPdfPage(PdfPath(), 1, Dpi);
  ASSERT_FALSE(Page.isNull());
  // The half-inch margin, in the page image's pixels.
  const int Margin = Dpi / 2;
  // Right to left, the screen mirrors the cells within the view and the
  // page within its 480 pixels of room.
  const int Shift = Mirrored ? 480 - Screen.width() : 0;
  const auto Printed = [&](int X, int Y) {
    return Page.pixel(Margin + (X + Shift) * Factor, Margin + Y * Factor);
  };
  const auto Mirror = [&](int X) { return Mirrored ? Screen.width() - 1 - X : X; };

  // Every pixel of the scan lines across each row's last pixels, below the
  // texts: backgrounds, vertical grid lines, the 3D edges of the fixed
  // cells and the inside of the merged area; and of the horizontal grid
  // lines themselves. The current cell (1, 1) shows the focus frame on the
  // screen, which no printed page shows.
  const QRect Current(Mirrored ? Screen.width() - 130 : 65, 25, 65, 25);
  const int Width = 65 + 65 + 81 + 65;
  int Bottom = 0;
  int Compared = 0;
  int Differing = 0;
  for (int Row = 0; Row < 6; ++Row) {
    Bottom += G.RowHeights(Row) + 1;
    for (const int Y : {Bottom - 4, Bottom - 2, Bottom - 1})
      for (int Along = 0; Along < Width; ++Along) {
        const int X = Mirror(Along);
        if (Current.contains(X, Y)) continue;
        ++Compared;
        if (!Near(Screen.pixel(X, Y), Printed(X, Y))) {
          if (++Differing <= 5)
            ADD_FAILURE() << "pixel " << X << "," << Y << " screen " << std::hex << Screen.pixel(X, Y)
                          << " printed " << Printed(X, Y) << std::dec;
        }
      }
  }
  EXPECT_EQ(Differing, 0) << "of " << Compared;
  if (Differing) {
    SaveScreenshot(Screen, QStringLiteral("printed-pixels-screen"));
    SaveScreenshot(Page, QStringLiteral("printed-pixels-page-x%1-%2").arg(Factor).arg(Mirrored));
  }

  // Each text is drawn where the screen draws it: ink inside the same cell.
  const auto Ink = [](const QImage& Image, const QRect& Box, auto&& At) {
    int Dark = 0;
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
      for (int X = Box.left(); X <= Box.right(); ++X)
        if (qGray(At(Image, X, Y)) < 128) ++Dark;
    return Dark;
  };
  const auto OnScreen = [](const QImage& I, int X, int Y) { return I.pixel(X, Y); };
  const auto OnPage = [&](const QImage&, int X, int Y) { return Printed(X, Y); };
  for (QRect Box : {QRect(2, 2, 60, 18), QRect(67, 52, 120, 18), QRect(213, 102, 60, 18)}) {
    if (Mirrored) Box.moveLeft(Mirror(Box.right()));
    EXPECT_GT(Ink(Screen, Box, OnScreen), 10);
    EXPECT_GT(Ink(Page, Box, OnPage), 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, PrintedPixelsTest,
                         ::testing::Combine(::testing::Values(1, 2),
                                            ::testing::Values(Qt::LeftToRight, Qt::RightToLeft)),
                         [](const auto& Info) {
                           return "x" + std::to_string(std::get<0>(Info.param)) +
                                  (std::get<1>(Info.param) == Qt::RightToLeft ? "RightToLeft"
                                                                              : "LeftToRight");
                         });

}  // namespace
