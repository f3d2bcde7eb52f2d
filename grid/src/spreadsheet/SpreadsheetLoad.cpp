// Opening a sheet of a spreadsheet file into a string grid: read whole into
// a stage, checked, then given to the grid in one step.

#include "spreadsheet/DelimitedText.h"
#include "spreadsheet/ImportTarget.h"
#include "spreadsheet/SheetStage.h"
#include "spreadsheet/WorkbookRead.h"

#include "mgrids/StringGrid.h"

#include <QFileInfo>
#include <QFont>

namespace MGrids {

QStringList SpreadsheetSheetNames(const QString& FileName, TSpreadsheetKind Kind) {
  Kind = ResolvedKind(FileName, Kind, false);
  // The file is read even for delimited text, so a missing or unreadable file raises EReadError
  // instead of yielding a name.
  const QByteArray Bytes = ReadWholeFile(FileName);
  if (Kind == TSpreadsheetKind::Csv) return {QFileInfo(FileName).completeBaseName()};
  // Sizes mean nothing here: no sheet is opened.
  const TSheetUnits Units(QFont(), 96, 96);
  const TSpreadsheetLoadOptions Options;
  // No stage is given, so only sheet names and styles are gathered. Sheet 0 passes ReadWorkbook's
  // index check for any workbook that has a sheet.
  TImportTarget Target(nullptr, 0, Units, Options);
  ReadWorkbook(FileName, Bytes, Kind, 0, Target);
  return Target.SheetNames();
}

TSpreadsheetLoadResult TMStringGrid::LoadFromSpreadsheet(const QString& FileName,
                                                         const TSpreadsheetLoadOptions& Options) {
  const TSpreadsheetKind Kind = ResolvedKind(FileName, Options.Kind, false);
  const QByteArray Bytes = ReadWholeFile(FileName);
  TSpreadsheetLoadResult Result;
  Result.Sheet = Options.Sheet;
  // Everything up to Finish fills only the stage. The grid is changed only after reading and every
  // check have passed, so an EReadError or a cancel leaves it as it was.
  TSheetStage Stage(FileName, Options);
  TStagedSheet Sheet;
  try {
    if (Kind == TSpreadsheetKind::Csv) {
      // Options.Sheet counts from 0 and the message counts from 1: asking for sheet 1 reports
      // "sheet 2".
      if (Options.Sheet != 0)
        throw Platform::EReadError(
            QStringLiteral("Cannot open %1: delimited text has one sheet, and sheet %2 was asked for")
                .arg(FileName)
                .arg(Options.Sheet + 1));
      Result.SheetNames = {QFileInfo(FileName).completeBaseName()};
      ReadDelimitedText(FileName, Bytes, Options, Stage);
      Sheet = Stage.Finish(TWorkbookStyles(), *this);
    } else {
      const TSheetUnits Units(*this);
      TImportTarget Target(&Stage, Options.Sheet, Units, Options);
      ReadWorkbook(FileName, Bytes, Kind, Options.Sheet, Target);
      Result.SheetNames = Target.SheetNames();
      Sheet = Stage.Finish(Target.Styles(), *this);
    }
  } catch (const TLoadCancelled&) {
    // On a cancel, the result returns with its sheet names as far as they were read, and Loaded is
    // not set.
    return Result;
  }
  // The contents go in first, then each format block in its stored order, all inside one recorded
  // whole-grid change.
  RecordWholeGridChange(tr("Open %1").arg(QFileInfo(FileName).fileName()), [&] {
    Sheet.Contents.ApplyTo(*this);
    for (const auto& [Block, Format] : Sheet.Formats) SetCellFormats(Block, Format, faReplace);
  });
  Result.Loaded = true;
  Result.Notes = Sheet.Notes;
  return Result;
}

}  // namespace MGrids
