// The print and PDF jobs: progress, cancel, printing on a QPrinter with its
// page range, and what bad requests do.

#include "PrintFixture.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

namespace {

using namespace MGridsTest;

// A file that cannot be opened yields an empty array, so a missing file compares unequal to any
// expected content.
QByteArray ContentOf(const QString& Path) {
  QFile File(Path);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

TEST_F(PrintTest, ProgressCountsEveryPage) {
  MakeGrid(4, 40);
  MGrids::TGridPrinter Printer(*Grid, SmallPages());
  std::vector<std::pair<int, int>> Reported;
  // The callback receives pages done and the total after each page; returning true lets the export
  // go on.
  Printer.OnProgress = [&](int Done, int Total) {
    Reported.push_back({Done, Total});
    return true;
  };
  ASSERT_TRUE(Printer.ExportPdf(PdfPath()));
  // Forty rows at 14 to a page make three pages.
  EXPECT_EQ(Reported, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
}

TEST_F(PrintTest, CancelledExportLeavesTheOldFile) {
  MakeGrid(4, 40);
  {
    QFile Old(PdfPath());
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("an older document");
  }
  MGrids::TGridPrinter Printer(*Grid, SmallPages());
  int Pages = 0;
  Printer.OnProgress = [&](int Done, int) {
    Pages = Done;
    // Returning false after the second page stops the export, which then reports failure.
    return Done < 2;
  };
  EXPECT_FALSE(Printer.ExportPdf(PdfPath()));
  EXPECT_EQ(Pages, 2);
  // The cancelled export must leave the file exactly as it was, not a partial PDF.
  EXPECT_EQ(ContentOf(PdfPath()), QByteArray("an older document"));
}

TEST_F(PrintTest, UnwritablePathIsAnErrorAndWritesNothing) {
  MakeGrid(4, 10);
  MGrids::TGridPrinter Printer(*Grid, SmallPages());
  const QString Path = Folder.filePath(QStringLiteral("no such folder/grid.pdf"));
  EXPECT_THROW(Printer.ExportPdf(Path), MGrids::EInvalidGridOperation);
  EXPECT_FALSE(QFile::exists(Path));
}

TEST_F(PrintTest, BadRequestsAreErrors) {
  MakeGrid(4, 10);
  MGrids::TGridPrinter Printer(*Grid, SmallPages());
  EXPECT_THROW(Printer.Print(nullptr), MGrids::EInvalidGridOperation);
  // Page indexes count from 0, and this 4 × 10 grid fits on one page, so only index 0 is valid.
  EXPECT_THROW(Printer.RenderPage(nullptr, 0), MGrids::EInvalidGridOperation);
  QImage Page(480, 384, QImage::Format_RGB32);
  QPainter Painter(&Page);
  EXPECT_THROW(Printer.RenderPage(&Painter, 1), MGrids::EInvalidGridOperation);
  EXPECT_THROW(Printer.RenderPage(&Painter, -1), MGrids::EInvalidGridOperation);
  EXPECT_NO_THROW(Printer.RenderPage(&Painter, 0));

  MGrids::TPrintOptions Options = SmallPages();
  Options.Block = MGrids::MakeGridRect(5, 20, 8, 30);
  // SetOptions accepts a block lying outside the 4 × 10 grid; the error comes when the pages are
  // counted.
  Printer.SetOptions(Options);
  EXPECT_THROW(Printer.PageCount(), MGrids::EInvalidGridOperation);
  Options = SmallPages();
  Options.Fit = MGrids::TPrintFit::FixedScale;
  Options.Scale = -1;
  Printer.SetOptions(Options);
  EXPECT_THROW(Printer.PageCount(), MGrids::EInvalidGridOperation);
}

TEST_F(PrintTest, PagesOfALayoutOutliveAShrunkGrid) {
  MakeGrid(8, 40);
  MGrids::TGridPrinter Printer(*Grid, SmallPages());
  ASSERT_EQ(Printer.PageCount(), 3);
  Grid->SetRowCount(5);
  Grid->SetColCount(2);
  QImage Page(480, 384, QImage::Format_RGB32);
  QPainter Painter(&Page);
  // The three pages laid out for 8 × 40 must still render after the grid shrinks beneath them.
  for (int P = 0; P < 3; ++P) EXPECT_NO_THROW(Printer.RenderPage(&Painter, P));
  // Counting again lays the shrunken grid out anew, on one page.
  EXPECT_EQ(Printer.PageCount(), 1);
}

TEST_F(PrintTest, PrintsOnAPrinterInItsPageRange) {
  MakeGrid(4, 60);
  QPrinter Printer(QPrinter::HighResolution);
  Printer.setOutputFormat(QPrinter::PdfFormat);
  Printer.setOutputFileName(PdfPath());
  Printer.setPageLayout(SmallPages().PageLayout);
  // QPrinter numbers pages from 1. Of the five layout pages (rows 1–14, 15–28, 29–42 and so on),
  // only the second and third are printed.
  Printer.setFromTo(2, 3);
  // Without options, the printer's own page layout is used, as the check below confirms.
  MGrids::TGridPrinter GridPrinter(*Grid);
  ASSERT_TRUE(GridPrinter.Print(&Printer));
  // The printer's page layout is the one printed on.
  EXPECT_TRUE(GridPrinter.Options().PageLayout.isEquivalentTo(SmallPages().PageLayout));
  EXPECT_EQ(GridPrinter.PageCount(), 5);
  const TPdfText Pdf = ReadPdfText(PdfPath());
  ASSERT_EQ(Pdf.Pages, 2);
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c1r15")), std::vector<int>{1});
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c1r29")), std::vector<int>{2});
  EXPECT_TRUE(Pdf.All(QStringLiteral("c1r1")).empty());
}

}  // namespace
