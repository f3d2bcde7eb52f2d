/*
 * Sets up the three buttons and the scale spin box, and builds fresh print options from the spin
 * box each time they are needed. Print and PDF export go through RunWithProgress: it creates a
 * grid printer and a window-modal progress dialog whose Cancel reaches the printer through
 * OnProgress's return value. Preview instead keeps one grid printer alive while its dialog runs
 * and draws again on every paintRequested. Each button handler runs inside Platform::Guarded,
 * while ExportDemoPdf catches Platform::Exception itself.
 */
#include "PrintButtons.h"

#include "platform/Exceptions.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>

#include <cstdio>

namespace {

// Steps of the scale spin box; its lowest value stands for fitting.
constexpr int FitToWidth = 0;
// The spin box steps 0, 25, 50 up to 400, where 0 means fit to width.
constexpr int ScaleStep = 25;
constexpr int LargestScale = 400;

template <typename F>
auto Guarded(F Body) {
  // Any signal arguments, such as clicked's bool, are accepted and dropped, so Body takes none.
  return [Body](auto&&...) { Platform::Guarded(Body); };
}

}  // namespace

TPrintButtons::TPrintButtons(MGrids::TMStringGrid& AGrid, QWidget* Parent)
    : QWidget(Parent),
      PrintButton(new QPushButton(QStringLiteral("Print…"), this)),
      PreviewButton(new QPushButton(QStringLiteral("Print Preview…"), this)),
      PdfButton(new QPushButton(QStringLiteral("Export PDF…"), this)),
      ScaleEdit(new QSpinBox(this)),
      Grid(AGrid) {
  ScaleEdit->setRange(FitToWidth, LargestScale);
  ScaleEdit->setSingleStep(ScaleStep);
  // Qt shows this text instead of "0 %" when the value sits at the minimum.
  ScaleEdit->setSpecialValueText(QStringLiteral("Fit to width"));
  ScaleEdit->setSuffix(QStringLiteral(" %"));
  ScaleEdit->setValue(FitToWidth);
  auto* Layout = new QGridLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  // Two to a row, as the panel's other buttons.
  Layout->addWidget(PrintButton, 0, 0);
  Layout->addWidget(PreviewButton, 0, 1);
  Layout->addWidget(PdfButton, 1, 0);
  Layout->addWidget(ScaleEdit, 1, 1);
  connect(PrintButton, &QPushButton::clicked, this, Guarded([this] { PrintClick(); }));
  connect(PreviewButton, &QPushButton::clicked, this, Guarded([this] { PreviewClick(); }));
  connect(PdfButton, &QPushButton::clicked, this, Guarded([this] { PdfClick(); }));
}

MGrids::TPrintOptions TPrintButtons::Options() const {
  MGrids::TPrintOptions Options;
  Options.Header = QStringLiteral("Merged-cell grid");
  Options.Footer = QStringLiteral("Page {page} of {pages}");
  // At 150 the scale becomes 1.5. At 0, Fit and Scale keep TPrintOptions' defaults.
  if (ScaleEdit->value() != FitToWidth) {
    Options.Fit = MGrids::TPrintFit::FixedScale;
    Options.Scale = ScaleEdit->value() / 100.0;
  }
  return Options;
}

void TPrintButtons::RunWithProgress(const std::function<void(MGrids::TGridPrinter&)>& Job) {
  MGrids::TGridPrinter Printer(Grid, Options());
  // The range starts at 0 to 1 until the printer's first report sets the real total. The dialog
  // appears only for jobs lasting past 500 ms.
  QProgressDialog Progress(QStringLiteral("Printing…"), QStringLiteral("Cancel"), 0, 1, this);
  Progress.setWindowModality(Qt::WindowModal);
  Progress.setMinimumDuration(500);
  // The lambda holds a reference to Progress, which lives only until this function returns. It
  // returns false once Cancel has been pressed.
  Printer.OnProgress = [&](int Done, int Total) {
    Progress.setMaximum(Total);
    Progress.setValue(Done);
    return !Progress.wasCanceled();
  };
  Job(Printer);
}

void TPrintButtons::PrintClick() {
  QPrinter Printer(QPrinter::HighResolution);
  // The page layout is set before the dialog opens, so the dialog starts from it.
  Printer.setPageLayout(Options().PageLayout);
  QPrintDialog Dialog(&Printer, this);
  // A cancelled dialog prints nothing.
  if (Dialog.exec() != QDialog::Accepted) return;
  RunWithProgress([&](MGrids::TGridPrinter& GridPrinter) { GridPrinter.Print(&Printer); });
}

void TPrintButtons::PreviewClick() {
  QPrinter Printer(QPrinter::HighResolution);
  Printer.setPageLayout(Options().PageLayout);
  QPrintPreviewDialog Dialog(&Printer, this);
  MGrids::TGridPrinter GridPrinter(Grid, Options());
  // The preview draws again whenever its page setup changes.
  connect(&Dialog, &QPrintPreviewDialog::paintRequested, this,
          [&GridPrinter](QPrinter* Target) { Platform::Guarded([&] { GridPrinter.Print(Target); }); });
  Dialog.exec();
}

void TPrintButtons::PdfClick() {
  const QString Path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Export PDF"), QStringLiteral("grid.pdf"), QStringLiteral("PDF files (*.pdf)"));
  // An empty path means the save dialog was cancelled, and nothing is written.
  if (Path.isEmpty()) return;
  RunWithProgress([&](MGrids::TGridPrinter& Printer) { Printer.ExportPdf(Path); });
}

bool ExportDemoPdf(MGrids::TMCustomGrid& Grid, const MGrids::TPrintOptions& Options, const QString& Path) {
  try {
    // Returns ExportPdf's own result; only a thrown Platform::Exception becomes the false below.
    return MGrids::TGridPrinter(Grid, Options).ExportPdf(Path);
  } catch (const Platform::Exception& E) {
    std::fprintf(stderr, "%s\n", qPrintable(E.Message()));
    return false;
  }
}
