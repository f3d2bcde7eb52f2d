// Printing a grid: the layout taken from the grid and the page, each page
// drawn through the grid's painting under the scale from the grid's pixels
// to the device's, and the print and PDF jobs over the pages.

#include "mgrids/CustomGrid.h"
#include "mgrids/GridPrinting.h"
#include "painting/GridPainter.h"
#include "printing/PageLayout.h"
#include "printing/PrintedLines.h"

#include "platform/Canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <cmath>

namespace MGrids {

struct TPrintPlan {
  TPrintedAxis Cols;
  TPrintedAxis Rows;
  TPageLayout Pages;
  // The page's paint rectangle and the header and footer bands, in inches.
  QSizeF Paint;
  double HeaderInches = 0;
  double FooterInches = 0;
  // The grid's pixels per inch, as the screen shows them.
  double GridDpiX = 96;
  double GridDpiY = 96;
  // The room for cells on a page at scale 1, in the grid's pixels.
  double CellsWidth = 0;
  double CellsHeight = 0;
  // Texts measured and shaped once for all pages: each is measured and
  // then drawn, and the headings come again on every page.
  Platform::TTextLineCache Lines;
};

namespace {

// The grid's font in points, so that on any device it prints as large as
// it shows.
QFont PrintFont(const TMCustomGrid& Grid, double GridDpiY) {
  QFont Font = Grid.font();
  if (Font.pointSizeF() <= 0) Font.setPointSizeF(Font.pixelSize() * 72.0 / GridDpiY);
  return Font;
}

double BandInches(const QString& Text, const QFont& Font, double GridDpiY) {
  // A line and a half: the text and a gap to the cells.
  return Text.isEmpty() ? 0 : 1.5 * QFontMetricsF(Font).height() / GridDpiY;
}

QString PageText(QString Text, int Page, int Pages) {
  return Text.replace(QStringLiteral("{pages}"), QString::number(Pages))
      .replace(QStringLiteral("{page}"), QString::number(Page + 1));
}

}  // namespace

TGridPrinter::TGridPrinter(TMCustomGrid& Grid, TPrintOptions Options)
    : FGrid(Grid), FOptions(std::move(Options)) {}

TGridPrinter::~TGridPrinter() = default;

void TGridPrinter::SetOptions(const TPrintOptions& Value) {
  FOptions = Value;
  FPlan.reset();
}

int TGridPrinter::PageCount() {
  LayOut();
  return FPlan->Pages.PageCount();
}

double TGridPrinter::Scale() { return Plan().Pages.Scale; }

TPrintPlan& TGridPrinter::Plan() {
  if (!FPlan) LayOut();
  return *FPlan;
}

void TGridPrinter::LayOut() {
  if (!FOptions.PageLayout.isValid()) RaiseGridError(QStringLiteral("The page layout is not valid"));
  auto Plan = std::make_unique<TPrintPlan>();
  Plan->GridDpiX = FGrid.logicalDpiX();
  Plan->GridDpiY = FGrid.logicalDpiY();
  Plan->Paint = FOptions.PageLayout.paintRect(QPageLayout::Inch).size();
  const QFont Font = PrintFont(FGrid, Plan->GridDpiY);
  Plan->HeaderInches = BandInches(FOptions.Header, Font, Plan->GridDpiY);
  Plan->FooterInches = BandInches(FOptions.Footer, Font, Plan->GridDpiY);
  Plan->CellsWidth = Plan->Paint.width() * Plan->GridDpiX;
  Plan->CellsHeight = (Plan->Paint.height() - Plan->HeaderInches - Plan->FooterInches) * Plan->GridDpiY;
  Plan->Cols = PrintedAxis(FGrid, FOptions, true);
  Plan->Rows = PrintedAxis(FGrid, FOptions, false);
  TPageLayoutInput Input;
  Input.Cols = Plan->Cols.Lines;
  Input.Rows = Plan->Rows.Lines;
  Input.HeadingWidth = Plan->Cols.HeadingExtent;
  Input.HeadingHeight = Plan->Rows.HeadingExtent;
  Input.PageWidth = Plan->CellsWidth;
  Input.PageHeight = Plan->CellsHeight;
  Input.Fit = FOptions.Fit;
  Input.PagesWide = FOptions.PagesWide;
  Input.Scale = FOptions.Scale;
  Input.Order = FOptions.Order;
  Plan->Pages = LayOutPages(Input);
  FPlan = std::move(Plan);
}

void TGridPrinter::RenderPage(QPainter* Painter, int Page) {
  if (!Painter || !Painter->isActive() || !Painter->device())
    RaiseGridError(QStringLiteral("A page is drawn with an active painter"));
  TPrintPlan& P = Plan();
  const int Pages = P.Pages.PageCount();
  if (Page < 0 || Page >= Pages)
    RaiseGridError(QStringLiteral("There is no page %1 of %2").arg(Page + 1).arg(Pages));
  const QPaintDevice& Device = *Painter->device();
  const double DpiX = Device.logicalDpiX();
  const double DpiY = Device.logicalDpiY();
  Painter->save();
  Painter->setLayoutDirection(FGrid.layoutDirection());

  const double Width = P.Paint.width() * DpiX;
  const QFont Font = PrintFont(FGrid, P.GridDpiY);
  Painter->setFont(Font);
  Painter->setPen(Qt::black);
  if (P.HeaderInches > 0)
    Painter->drawText(QRectF(0, 0, Width, P.HeaderInches * DpiY), Qt::AlignHCenter | Qt::AlignTop,
                      PageText(FOptions.Header, Page, Pages));
  if (P.FooterInches > 0)
    Painter->drawText(QRectF(0, (P.Paint.height() - P.FooterInches) * DpiY, Width, P.FooterInches * DpiY),
                      Qt::AlignHCenter | Qt::AlignBottom, PageText(FOptions.Footer, Page, Pages));

  const auto [ColBand, RowBand] = P.Pages.BandsOf(Page);
  const TPlacedBlock Block{PlaceLines(P.Cols, ColBand, FGrid.ColCount()),
                           PlaceLines(P.Rows, RowBand, FGrid.RowCount())};
  const double Scale = P.Pages.Scale;
  Painter->translate(0, P.HeaderInches * DpiY);
  Painter->scale(Scale * DpiX / P.GridDpiX, Scale * DpiY / P.GridDpiY);
  // The cells' room in the grid's pixels; a right-to-left page mirrors its
  // cells within it, so they start at the right margin.
  const QRect Cells(0, 0, static_cast<int>(std::ceil(P.CellsWidth / Scale)),
                    static_cast<int>(std::ceil(P.CellsHeight / Scale)));
  // Clipped only when a line reaches past the page: a PDF writes the clip
  // again with every change of pen or brush, which would double the file.
  const auto Reach = [](const std::vector<TPlacedLine>& Lines, int LineWidth) {
    return Lines.empty() ? 0 : Lines.back().End() + LineWidth;
  };
  if (Reach(Block.Cols, P.Cols.Lines.LineWidth) > Cells.width() ||
      Reach(Block.Rows, P.Rows.Lines.LineWidth) > Cells.height())
    Painter->setClipRect(Cells);
  Platform::TCanvas Canvas(*Painter, QRegion(Cells), Cells.width(), FGrid.Font(), &P.Lines);
  Canvas.SetFontResolution(static_cast<int>(std::lround(P.GridDpiY)));
  TGridPainter(FGrid, Canvas).PaintBlock(Block);
  Painter->restore();
}

bool TGridPrinter::Progress(int Done, int Total) const { return !OnProgress || OnProgress(Done, Total); }

bool TGridPrinter::Print(QPrinter* Printer) {
  if (!Printer) RaiseGridError(QStringLiteral("There is no printer to print on"));
  FOptions.PageLayout = Printer->pageLayout();
  LayOut();
  const int Pages = FPlan->Pages.PageCount();
  int First = 0;
  int Last = Pages - 1;
  if (Printer->fromPage() > 0) {
    First = std::min(Printer->fromPage() - 1, Last);
    if (Printer->toPage() > 0) Last = std::min(Printer->toPage() - 1, Last);
  }
  QPainter Painter;
  if (!Painter.begin(Printer))
    RaiseGridError(QStringLiteral("Cannot print on %1").arg(Printer->printerName()));
  for (int Page = First; Page <= Last; ++Page) {
    if (Page > First) Printer->newPage();
    RenderPage(&Painter, Page);
    if (!Progress(Page - First + 1, Last - First + 1)) {
      Printer->abort();
      return false;
    }
  }
  return true;
}

bool TGridPrinter::ExportPdf(const QString& Path) {
  LayOut();
  QSaveFile File(Path);
  if (!File.open(QIODevice::WriteOnly))
    RaiseGridError(QStringLiteral("Cannot write %1: %2").arg(Path, File.errorString()));
  {
    QPdfWriter Writer(&File);
    Writer.setCreator(QStringLiteral("MGrids"));
    if (!Writer.setPageLayout(FOptions.PageLayout))
      RaiseGridError(QStringLiteral("The page layout is not valid for a PDF file"));
    QPainter Painter;
    if (!Painter.begin(&Writer)) RaiseGridError(QStringLiteral("Cannot write %1").arg(Path));
    const int Pages = FPlan->Pages.PageCount();
    for (int Page = 0; Page < Pages; ++Page) {
      if (Page > 0) Writer.newPage();
      RenderPage(&Painter, Page);
      if (!Progress(Page + 1, Pages)) {
        Painter.end();
        File.cancelWriting();
        return false;
      }
    }
  }
  if (!File.commit()) RaiseGridError(QStringLiteral("Cannot write %1: %2").arg(Path, File.errorString()));
  return true;
}

}  // namespace MGrids
