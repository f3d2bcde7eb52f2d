/*
 * Adds a File menu to a form and routes every path by its extension, either to the grid's own
 * whole-grid file or to the spreadsheet loader and saver. Menu clicks and file drops both end in
 * Open, which asks for a sheet when a workbook has several and then calls OpenFile. OpenFile runs
 * the Loaded callback only after OpenAnyFile reports a finished load. Open and SaveAs each own a
 * progress dialog that ProgressIn creates on the first progress report, and they turn read and
 * write errors into message boxes. OpenAnyFile and SaveAnyFile let those errors reach their
 * caller.
 */
#include "FileMenu.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>

#include <climits>
#include <memory>

using namespace MGrids;

namespace {

// The comparison ignores case, so "Book.MGRID" is a grid file; a path with no extension has an
// empty suffix and takes the spreadsheet route.
bool IsGridFile(const QString& Path) {
  return QFileInfo(Path).suffix().compare(QLatin1String(GridFileSuffix), Qt::CaseInsensitive) == 0;
}

// The first local file a drag carries.
QString DraggedFile(const QMimeData* Data) {
  // Null data, or a drag of only remote URLs, gives an empty string, which eventFilter reads as
  // "no file here".
  if (!Data) return {};
  for (const QUrl& Url : Data->urls())
    if (Url.isLocalFile()) return Url.toLocalFile();
  return {};
}

}  // namespace

bool OpenAnyFile(TMStringGrid& Grid, const QString& Path, int Sheet,
                 const TSpreadsheetProgressHandler& OnProgress) {
  // The grid file has no progress handler and no sheets, so Sheet and OnProgress are ignored and
  // the result is true unless loading raises.
  if (IsGridFile(Path)) {
    Grid.LoadFromFile(Path);
    return true;
  }
  TSpreadsheetLoadOptions Options;
  Options.Sheet = Sheet;
  Options.OnProgress = OnProgress;
  // Only the Loaded flag of the result is used; it is false when the progress handler stopped the
  // load.
  return Grid.LoadFromSpreadsheet(Path, Options).Loaded;
}

bool SaveAnyFile(TMStringGrid& Grid, const QString& Path, const TSpreadsheetProgressHandler& OnProgress) {
  if (IsGridFile(Path)) {
    Grid.SaveToFile(Path);
    return true;
  }
  TSpreadsheetSaveOptions Options;
  Options.OnProgress = OnProgress;
  return Grid.SaveToSpreadsheet(Path, Options);
}

TFileMenu::TFileMenu(TMStringGrid& Grid, QWidget& Form, std::function<void()> Loaded)
    : QMenuBar(&Form), FGrid(Grid), FForm(Form), FLoaded(std::move(Loaded)) {
  QMenu* File = addMenu(tr("&File"));
  File->addAction(tr("&Open…"), QKeySequence::Open, this, [this] { OpenClick(); });
  File->addAction(tr("Save &As…"), QKeySequence::SaveAs, this, [this] { SaveAsClick(); });
  // The filter sees the form's drag-enter and drop events before the form does; accepting drops is
  // needed for them to arrive at all.
  Form.setAcceptDrops(true);
  Form.installEventFilter(this);
}

TSpreadsheetProgressHandler TFileMenu::ProgressIn(std::unique_ptr<QProgressDialog>& Dialog,
                                                  const QString& Title) {
  // Dialog is captured by reference, so the caller's unique_ptr must outlive every call; Open and
  // SaveAs keep it local for the whole load or save, and it is destroyed when they return.
  return [this, &Dialog, Title](const TSpreadsheetProgress& Progress) {
    if (!Dialog) {
      Dialog = std::make_unique<QProgressDialog>(Title, tr("Cancel"), 0, 0, &FForm);
      Dialog->setWindowModality(Qt::WindowModal);
      // The dialog appears only if the work is still running after half a second.
      Dialog->setMinimumDuration(500);
    }
    // The workbook readers do not say how much is to come: a busy bar then.
    Dialog->setMaximum(int(std::min<long long>(Progress.Total, INT_MAX)));
    Dialog->setValue(int(std::min<long long>(Progress.Total > 0 ? Progress.Done : 0, INT_MAX)));
    // The load runs on this thread, so events must be pumped here for the dialog to paint and for
    // Cancel to register; returning false asks the reader to stop.
    QCoreApplication::processEvents();
    return !Dialog->wasCanceled();
  };
}

void TFileMenu::Open(const QString& Path) {
  try {
    int Sheet = 0;
    if (!IsGridFile(Path)) {
      const QStringList Sheets = SpreadsheetSheetNames(Path);
      // With one sheet or none no question is asked, and Sheet stays 0.
      if (Sheets.size() > 1) {
        bool Chosen = false;
        const QString Name = QInputDialog::getItem(&FForm, tr("Open %1").arg(QFileInfo(Path).fileName()),
                                                   tr("Sheet:"), Sheets, 0, false, &Chosen);
        // Cancelling the chooser opens nothing.
        if (!Chosen) return;
        // The list is not editable, so Name is one of Sheets; with duplicate names, indexOf picks
        // the first.
        Sheet = int(Sheets.indexOf(Name));
      }
    }
    std::unique_ptr<QProgressDialog> Dialog;
    OpenFile(Path, Sheet, ProgressIn(Dialog, tr("Opening %1…").arg(QFileInfo(Path).fileName())));
  } catch (const Platform::Exception& E) {
    QMessageBox::warning(&FForm, tr("Open"), E.Message());
  }
}

bool TFileMenu::OpenFile(const QString& Path, int Sheet, const TSpreadsheetProgressHandler& OnProgress) {
  // A cancelled load returns here, before FLoaded, so the form only follows a finished load.
  if (!OpenAnyFile(FGrid, Path, Sheet, OnProgress)) return false;
  FLoaded();
  return true;
}

void TFileMenu::SaveAs(const QString& Path) {
  try {
    std::unique_ptr<QProgressDialog> Dialog;
    // The result, false on cancel, is not used.
    SaveAnyFile(FGrid, Path, ProgressIn(Dialog, tr("Saving %1…").arg(QFileInfo(Path).fileName())));
  } catch (const Platform::Exception& E) {
    QMessageBox::warning(&FForm, tr("Save As"), E.Message());
  }
}

void TFileMenu::OpenClick() {
  const QString Path =
      QFileDialog::getOpenFileName(&FForm, tr("Open"), {},
                                   tr("Spreadsheets and grids (*.xlsx *.ods *.csv *.%1);;Excel workbooks "
                                      "(*.xlsx);;OpenDocument spreadsheets "
                                      "(*.ods);;Delimited text (*.csv *.txt *.tsv);;Grid files (*.%1)")
                                       .arg(QLatin1String(GridFileSuffix)));
  // The dialog returns an empty path when it is cancelled.
  if (!Path.isEmpty()) Open(Path);
}

void TFileMenu::SaveAsClick() {
  QString Filter;
  QString Path = QFileDialog::getSaveFileName(
      &FForm, tr("Save As"), {},
      tr("Excel workbook (*.xlsx);;Delimited text (*.csv);;Grid file with its formats (*.%1)")
          .arg(QLatin1String(GridFileSuffix)),
      &Filter);
  if (Path.isEmpty()) return;
  // A name typed without an extension takes the chosen filter's.
  if (QFileInfo(Path).suffix().isEmpty()) {
    // Example: the filter "Delimited text (*.csv)" yields ".csv" (from after the star up to the
    // parenthesis), so "report" becomes "report.csv".
    const qsizetype Star = Filter.indexOf(QLatin1String("*."));
    Path += Filter.mid(Star + 1, Filter.indexOf(u')', Star) - Star - 1);
  }
  SaveAs(Path);
}

bool TFileMenu::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == &FForm && (Event->type() == QEvent::DragEnter || Event->type() == QEvent::Drop)) {
    auto* Drop = static_cast<QDropEvent*>(Event);
    const QString Path = DraggedFile(Drop->mimeData());
    // Drags without a local file are left to the form.
    if (Path.isEmpty()) return false;
    // The proposed action is accepted on DragEnter too, or the drop would never be delivered; only
    // the Drop itself opens the file.
    Drop->acceptProposedAction();
    if (Event->type() == QEvent::Drop) Open(Path);
    return true;
  }
  return QMenuBar::eventFilter(Watched, Event);
}
