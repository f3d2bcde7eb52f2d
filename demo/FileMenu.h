#pragma once
// The demo's File menu: Open… and Save As… for spreadsheet files (.xlsx,
// .ods and .csv to open, .xlsx and .csv to save) and for the grid's own
// whole-grid file (.mgrid), which keeps every format; a chooser for the
// sheet of a workbook with several; files dropped on the form are opened.

#include <MGrids.h>

#include <QMenuBar>

#include <functional>

class QProgressDialog;

// The grid file's extension in the demo's dialogs.
inline constexpr char GridFileSuffix[] = "mgrid";

// Opens Path into Grid, or saves Grid to it, by its extension: the grid's
// own file for .mgrid, else a spreadsheet file. Sheet counts from 0.
// Raises the grid's read or write error; false when OnProgress cancelled.
bool OpenAnyFile(MGrids::TMStringGrid& Grid, const QString& Path, int Sheet,
                 const MGrids::TSpreadsheetProgressHandler& OnProgress = {});
bool SaveAnyFile(MGrids::TMStringGrid& Grid, const QString& Path,
                 const MGrids::TSpreadsheetProgressHandler& OnProgress = {});

class TFileMenu : public QMenuBar {
 public:
  // Loaded runs after a file was opened into the grid.
  TFileMenu(MGrids::TMStringGrid& Grid, QWidget& Form, std::function<void()> Loaded);

  // Opens Path, asking for the sheet when its workbook has several; an
  // error is shown in a message box and changes nothing.
  void Open(const QString& Path);
  // Opens sheet Sheet (from 0) of Path and lets the form follow; raises the
  // grid's read error; false when OnProgress cancelled.
  bool OpenFile(const QString& Path, int Sheet, const MGrids::TSpreadsheetProgressHandler& OnProgress = {});
  void SaveAs(const QString& Path);

 protected:
  // The form's drags and drops of files.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void OpenClick();
  void SaveAsClick();
  // Follows a long load or save in a dialog whose Cancel stops it.
  MGrids::TSpreadsheetProgressHandler ProgressIn(std::unique_ptr<QProgressDialog>& Dialog,
                                                 const QString& Title);

  MGrids::TMStringGrid& FGrid;
  QWidget& FForm;
  std::function<void()> FLoaded;
};
