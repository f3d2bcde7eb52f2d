// Grids printed to PDF and read back: which page each cell's text lands on
// and where, for the layouts a report needs.

#include "PrintFixture.h"

#include "platform/Text.h"

#include <algorithm>
#include <numeric>

namespace {

using namespace MGridsTest;

// The pages 5 x 4 inches of room hold a heading row and 14 rows of 25
// pixels, a heading column and 6 columns of 65 pixels. A point is 4/3 of a
// pixel; cells start half an inch (36 points) in, texts 2 pixels into their
// cell.
constexpr double Margin = 36;
// Points are 1/72 inch and pixels 1/96 inch, so a pixel measures 72 / 96 points.
constexpr double PointsPerPixel = 0.75;

// PDF page numbers count from 1, so this returns 1..Count.
std::vector<int> PagesUpTo(int Count) {
  std::vector<int> Pages(static_cast<std::size_t>(Count));
  std::iota(Pages.begin(), Pages.end(), 1);
  return Pages;
}

TEST_F(PrintTest, AreaThatWouldStraddleABreakMovesWholeToTheNextPage) {
  MakeGrid(4, 40);
  // Rows 13 to 15 would be cut after row 14.
  Grid->MergeCells(1, 13, 2, 15);
  Grid->SetCells(1, 13, QStringLiteral("AREA"));
  const TPdfText Pdf = PrintToPdf(SmallPages());
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c0r12")), std::vector<int>{1});
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c3r13")), std::vector<int>{2});
  ASSERT_EQ(Pdf.PagesOf(QStringLiteral("AREA")), std::vector<int>{2});
  // The area heads page 2, right below the heading row.
  const TPdfWord Area = Pdf.All(QStringLiteral("AREA"))[0];
  EXPECT_NEAR(Area.Top, Pdf.All(QStringLiteral("c3r13"))[0].Top, 0.5);
  // All lists the heading "c0r0" once per page; entry [1] is the repeated heading on page 2, one
  // 25-pixel row above the area.
  EXPECT_NEAR(Area.Top - Pdf.All(QStringLiteral("c0r0"))[1].Top, 25 * PointsPerPixel, 0.5);
  // The area starts after the 65-pixel heading column, in column 1.
  EXPECT_NEAR(Area.Left, Margin + (65 + 2) * PointsPerPixel, 0.5);
}

TEST_F(PrintTest, AreaTallerThanAPageSplitsWithItsTextOnce) {
  MakeGrid(4, 40);
  // Rows 3..30 exceed the 14 rows a page holds, so no break can keep them together; the rows split
  // at the ordinary breaks instead.
  Grid->MergeCells(1, 3, 2, 30);
  Grid->SetCells(1, 3, QStringLiteral("TALL"));
  const TPdfText Pdf = PrintToPdf(SmallPages());
  // Cut at the line where each page ends: 14 rows to a page.
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c0r14")), std::vector<int>{1});
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c0r15")), std::vector<int>{2});
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c3r29")), std::vector<int>{3});
  EXPECT_EQ(Pdf.Pages, 3);
  // The merged text is drawn only once, on the page where the area begins.
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("TALL")), std::vector<int>{1});
}

TEST_F(PrintTest, HeadingsOnEveryPage) {
  MakeGrid(10, 40);
  MGrids::TPrintOptions Options = SmallPages();
  Options.Fit = MGrids::TPrintFit::FixedScale;
  TPdfText Pdf = PrintToPdf(Options);
  // Two pages across (6 and 3 columns), three down.
  ASSERT_EQ(Pdf.Pages, 6);
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c0r0")), PagesUpTo(6));
  for (const TPdfWord& Corner : Pdf.All(QStringLiteral("c0r0"))) {
    EXPECT_NEAR(Corner.Left, Margin + 2 * PointsPerPixel, 0.5);
    EXPECT_NEAR(Corner.Top, Margin + 2 * PointsPerPixel, 1.5);
  }
  // Every page heads its rows with the heading column and its columns
  // with the heading row.
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c0r20")), std::vector<int>({2, 5}));
  // The heading row over columns 7..9 appears on the three pages of the second column band.
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c8r0")), std::vector<int>({4, 5, 6}));

  Options.RepeatHeadings = false;
  Pdf = PrintToPdf(Options);
  // Without repeated headings, column 0 and row 0 print only in the first band of each axis.
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c0r0")), std::vector<int>{1});
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c0r20")), std::vector<int>{2});
}

TEST_F(PrintTest, FitToWidthShrinksWholeColumnsOntoThePagesAcross) {
  MakeGrid(20, 10);
  MGrids::TPrintOptions Options = SmallPages();
  TPdfText Pdf = PrintToPdf(Options);
  ASSERT_EQ(Pdf.Pages, 1);
  // 20 columns of 65 pixels into 480.
  EXPECT_NEAR(PrintedScale, 480.0 / 1300, 1e-9);
  const TPdfWord Last = Pdf.All(QStringLiteral("c19r9"))[0];
  EXPECT_NEAR(Last.Left, Margin + (19 * 65 + 2) * PointsPerPixel * PrintedScale, 0.5);
  // The page is 6 inches, or 432 points, wide, so the right margin lies at 396.
  EXPECT_LE(Last.Right, 432 - Margin);

  Options.PagesWide = 2;
  Pdf = PrintToPdf(Options);
  ASSERT_EQ(Pdf.Pages, 2);
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c10r1")), std::vector<int>{1});
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c11r1")), std::vector<int>{2});

  Options.Fit = MGrids::TPrintFit::FixedScale;
  Options.Scale = 1;
  // At full size, six columns to a page after the heading put 19 columns on 4 pages across, with
  // all ten rows on one page down.
  EXPECT_EQ(PrintToPdf(Options).Pages, 4);
}

TEST_F(PrintTest, TextLandsWhereTheScreenPutsIt) {
  MakeGrid(5, 8);
  Grid->SetColWidths(2, 100);
  Grid->SetRowHeights(3, 40);
  MGrids::TPrintOptions Options = SmallPages();
  Options.Fit = MGrids::TPrintFit::FixedScale;
  for (const double Scale : {1.0, 0.5}) {
    Options.Scale = Scale;
    const TPdfText Pdf = PrintToPdf(Options);
    const TPdfWord Cell = Pdf.All(QStringLiteral("c3r4"))[0];
    // Column 2 widened to 100 costs 101 with its line, and that sum scales with the page.
    EXPECT_NEAR(Cell.Left, Margin + (65 + 65 + 101 + 2) * PointsPerPixel * Scale, 0.5) << Scale;
    // Row 3 raised to 40 costs 41; the rows above it cost 25 each.
    EXPECT_NEAR(Cell.Top, Margin + (25 * 3 + 41 + 2) * PointsPerPixel * Scale, 1.5) << Scale;
  }
}

TEST_F(PrintTest, RightToLeftPagesStartAtTheRightMargin) {
  MakeGrid(10, 5);
  Grid->setLayoutDirection(Qt::RightToLeft);
  const TPdfText Pdf = PrintToPdf(SmallPages());
  ASSERT_EQ(Pdf.Pages, 1);
  const double Right = 432 - Margin;
  const TPdfWord First = Pdf.All(QStringLiteral("c0r1"))[0];
  EXPECT_LE(First.Right, Right);
  // Right to left, column 0 sits against the right margin, no more than one scaled column wide.
  EXPECT_GT(First.Left, Right - 65 * PointsPerPixel * PrintedScale);
  for (int Col = 1; Col < 10; ++Col)
    EXPECT_LT(Pdf.All(CellName(Col, 1))[0].CentreX(), Pdf.All(CellName(Col - 1, 1))[0].CentreX()) << Col;
}

TEST_F(PrintTest, ReadingOrderDownThenAcrossOrAcrossThenDown) {
  MakeGrid(10, 20);
  MGrids::TPrintOptions Options = SmallPages();
  Options.Fit = MGrids::TPrintFit::FixedScale;
  // Columns 1-6 and 7-9; rows 1-14 and 15-19.
  TPdfText Pdf = PrintToPdf(Options);
  // The default order is down then across: rows 15..19 of the first column band come second.
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c1r15")), std::vector<int>{2});
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c7r1")), std::vector<int>{3});
  Options.Order = MGrids::TPageOrder::AcrossThenDown;
  Pdf = PrintToPdf(Options);
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c7r1")), std::vector<int>{2});
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c1r15")), std::vector<int>{3});
}

TEST_F(PrintTest, HiddenLinesAreLeftOut) {
  MakeGrid(5, 6);
  Grid->SetColWidths(2, 0);
  Grid->SetRowHeights(3, 0);
  const TPdfText Pdf = PrintToPdf(SmallPages());
  EXPECT_TRUE(Pdf.All(QStringLiteral("c2r1")).empty());
  EXPECT_TRUE(Pdf.All(QStringLiteral("c1r3")).empty());
  // The hidden column 2 and row 3 take no room, so c3r4 sits as if they were absent.
  EXPECT_NEAR(Pdf.All(QStringLiteral("c3r4"))[0].Left, Margin + (2 * 65 + 2) * PointsPerPixel, 0.5);
  EXPECT_NEAR(Pdf.All(QStringLiteral("c3r4"))[0].Top, Margin + (3 * 25 + 2) * PointsPerPixel, 1.5);
}

// The grid keeps a scrollable row below its fixed ones; a grid with none to
// print hides them all, or prints a block of its headings alone.
TEST_F(PrintTest, GridWithoutRowsPrintsOnePageOfHeadings) {
  MakeGrid(4, 30);
  // Rows 1..29 are all hidden, leaving only the heading row.
  for (int Row = 1; Row < 30; ++Row) Grid->SetRowHeights(Row, 0);
  MGrids::TPrintOptions Options = SmallPages();
  MGrids::TGridPrinter Printer(*Grid, Options);
  EXPECT_EQ(Printer.PageCount(), 1);
  TPdfText Pdf = PrintToPdf(Options);
  EXPECT_EQ(Pdf.Pages, 1);
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c3r0")), std::vector<int>{1});
  EXPECT_TRUE(Pdf.All(QStringLiteral("c3r1")).empty());

  MakeGrid(4, 30);
  // The block spans the heading row alone, with no hiding needed.
  Options.Block = MGrids::MakeGridRect(0, 0, 3, 0);
  Pdf = PrintToPdf(Options);
  EXPECT_EQ(Pdf.Pages, 1);
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("c3r0")), std::vector<int>{1});
  EXPECT_TRUE(Pdf.All(QStringLiteral("c3r1")).empty());
}

TEST_F(PrintTest, HeaderAndFooterCountThePages) {
  MakeGrid(4, 40);
  MGrids::TPrintOptions Options = SmallPages();
  Options.Header = QStringLiteral("Report");
  Options.Footer = QStringLiteral("Page {page} of {pages}");
  const TPdfText Pdf = PrintToPdf(Options);
  // Forty rows fill three pages without a header and footer; four are expected here, as the header
  // and footer take room from the rows.
  ASSERT_EQ(Pdf.Pages, 4);
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("Report")), PagesUpTo(4));
  for (int Page = 1; Page <= 4; ++Page) {
    std::vector<QString> Footer;
    double FooterTop = 0;
    double LowestCell = 0;
    for (const TPdfWord& W : Pdf.Words) {
      if (W.Page != Page) continue;
      if (W.Text.startsWith('c')) LowestCell = std::max(LowestCell, W.Bottom);
      // Cell texts all start with 'c', so "Page", "of" and words starting with a digit pick out
      // the footer alone; FooterTop ends as the last such word's top.
      if (W.Text == "Page" || W.Text == "of" || W.Text.front().isDigit()) {
        Footer.push_back(W.Text);
        FooterTop = W.Top;
      }
    }
    EXPECT_EQ(Footer, (std::vector<QString>{"Page", QString::number(Page), "of", "4"}));
    EXPECT_GT(FooterTop, LowestCell);
    // On each page the header must end above the heading row.
    EXPECT_LE(Pdf.All(QStringLiteral("Report"))[static_cast<std::size_t>(Page - 1)].Bottom,
              Pdf.All(QStringLiteral("c0r0"))[static_cast<std::size_t>(Page - 1)].Top);
  }
}

TEST_F(PrintTest, CellsPrintThroughTheGridsOwnCellDrawing) {
  MakeGrid(4, 15);
  // MergeCells is expected to return 0 for this merge.
  ASSERT_EQ(Grid->MergeCells(1, 2, 2, 3), 0);
  Grid->SetCells(3, 5, QString());
  std::vector<std::pair<int, int>> Drawn;
  Grid->OnDrawCell = [&](Platform::TObject*, int ACol, int ARow, MGrids::TRect Rect,
                         MGrids::TGridDrawState State) {
    Drawn.push_back({ACol, ARow});
    // Printing hands cells to the handler without the selected or focused state, whatever the
    // screen selection is.
    EXPECT_FALSE(State.Contains(MGrids::gdSelected));
    EXPECT_FALSE(State.Contains(MGrids::gdFocused));
    // Cell (3, 5) was emptied, so "drawn" on the page can only come from this handler's drawing.
    if (ACol == 3 && ARow == 5)
      Platform::DrawText(*Grid->Canvas(), QStringLiteral("drawn"),
                         {Rect.Left, Rect.Top, Rect.Right, Rect.Bottom}, Platform::DT_RIGHT);
  };
  const TPdfText Pdf = PrintToPdf(SmallPages());
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("drawn")), std::vector<int>{1});
  // Every cell once; the area once, at its last cell.
  EXPECT_EQ(Drawn.size(), 4u * 15 - 3);
  EXPECT_EQ(std::count(Drawn.begin(), Drawn.end(), std::pair{2, 3}), 1);
  EXPECT_EQ(std::count(Drawn.begin(), Drawn.end(), std::pair{1, 2}), 0);
}

TEST_F(PrintTest, PdfHoldsTextAndVectorLinesNoPictures) {
  MakeGrid(6, 30);
  Grid->SetDrawingStyle(MGrids::gdsClassic);
  Grid->MergeCells(1, 1, 3, 2);
  const TPdfText Pdf = PrintToPdf(SmallPages());
  EXPECT_EQ(Pdf.All(QStringLiteral("c5r29")).size(), 1u);
  // Classic style and a merged area must still come out as text and vector lines, with no embedded
  // images.
  EXPECT_EQ(EmbeddedImages(PdfPath()), 0);
}

}  // namespace
