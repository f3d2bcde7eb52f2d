#pragma once
// Printing a grid: its cells laid out on pages that never cut a merged area
// (unless the area alone is larger than a page), the heading lines repeated
// on every page, and each page drawn by the grid's own cell painting at the
// resolution of the printer, the PDF file or any paint device: texts stay
// texts and lines stay lines.
//
//   TPrintOptions   paper, margins and orientation, reading order, headings,
//                   scale or fit, header and footer
//   TGridPrinter    lays a grid out and prints it, renders single pages,
//                   exports PDF, with progress and cancel

#include "mgrids/GridTypes.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QPrinter;

namespace MGrids {

class TMCustomGrid;

// The order in which the pages of a grid more than one page wide follow:
// down the first columns' pages, then the next columns'; or across a band
// of rows, then the next band.
enum class TPageOrder { DownThenAcross, AcrossThenDown };

// How large the cells print: shrunk (never enlarged) so that whole columns
// fit on PagesWide pages across; or at Scale, 1 printing a pixel of the
// screen as large as it shows there.
enum class TPrintFit { PagesWide, FixedScale };

struct TPrintOptions {
  QPageLayout PageLayout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                         QPageLayout::Millimeter};
  TPageOrder Order = TPageOrder::DownThenAcross;
  // The fixed rows at the top and the fixed columns at the left of every
  // page; off, they print once, before the other lines.
  bool RepeatHeadings = true;
  TPrintFit Fit = TPrintFit::PagesWide;
  int PagesWide = 1;
  double Scale = 1.0;
  // The cells to print besides the headings; the whole grid when empty.
  std::optional<TGridRect> Block;
  // Printed centred above and below the cells of every page; "{page}" is
  // replaced by the page's number and "{pages}" by the number of pages.
  QString Header;
  QString Footer;
};

struct TPrintPlan;

class TGridPrinter {
 public:
  explicit TGridPrinter(TMCustomGrid& Grid, TPrintOptions Options = {});
  ~TGridPrinter();
  TGridPrinter(const TGridPrinter&) = delete;
  TGridPrinter& operator=(const TGridPrinter&) = delete;

  const TPrintOptions& Options() const { return FOptions; }
  void SetOptions(const TPrintOptions& Value);

  // Lays the grid out as it is now and answers how many pages it takes;
  // RenderPage draws the pages of the last layout. Options the grid cannot
  // print with (no pages across, a scale of 0, a block outside the grid, a
  // page without room) raise EInvalidGridOperation.
  int PageCount();
  // The scale the last layout prints at.
  double Scale();
  // Draws page Page (from 0) with Painter, whose origin is the top-left of
  // the page layout's paint rectangle, at the resolution of its device.
  void RenderPage(QPainter* Painter, int Page);
  // Prints every page, or the printer's page range, laid out on the
  // printer's page layout, which becomes the options' one. False when
  // cancelled.
  bool Print(QPrinter* Printer);
  // Writes every page to a PDF file; the file is replaced only when the
  // whole document is written, so a cancel or an error leaves the old one.
  // False when cancelled; an unwritable path raises EInvalidGridOperation.
  bool ExportPdf(const QString& Path);

  // After each page: the pages done and the pages in all. Answering false
  // cancels the job.
  std::function<bool(int Done, int Total)> OnProgress;

 private:
  TPrintPlan& Plan();
  void LayOut();
  bool Progress(int Done, int Total) const;

  TMCustomGrid& FGrid;
  TPrintOptions FOptions;
  std::unique_ptr<TPrintPlan> FPlan;
};

}  // namespace MGrids
