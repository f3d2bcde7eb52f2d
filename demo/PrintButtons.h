#pragma once
// The demo's printing: Print…, Print Preview… and Export PDF… for the form's
// grid, at the scale a spin box chooses (or fitted to the page's width), with
// a heading and page numbers on every page.

#include <MGrids.h>

#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

class TPrintButtons : public QWidget {
 public:
  TPrintButtons(MGrids::TMStringGrid& Grid, QWidget* Parent);

  QPushButton* PrintButton;
  QPushButton* PreviewButton;
  QPushButton* PdfButton;
  // Percent of the shown size; the lowest value fits the columns to the
  // page's width.
  QSpinBox* ScaleEdit;

  MGrids::TPrintOptions Options() const;

 private:
  void PrintClick();
  void PreviewClick();
  void PdfClick();
  // Runs Job with a printer of the grid that shows its progress and can be
  // cancelled.
  void RunWithProgress(const std::function<void(MGrids::TGridPrinter&)>& Job);

  MGrids::TMStringGrid& Grid;
};

// The grid written to Path as the demo prints it, for the command line;
// false, with the reason on standard error, when it cannot be written.
bool ExportDemoPdf(MGrids::TMCustomGrid& Grid, const MGrids::TPrintOptions& Options, const QString& Path);
