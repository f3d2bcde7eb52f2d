#pragma once
// What TMStringGrid::LoadFromSpreadsheet and SaveToSpreadsheet take and give:
// the file kind, the sheet, the text file's delimiter and encoding, the
// limits a file must keep, progress with a way to cancel, and what a load
// found worth telling.
//
// A file that cannot be read (missing, unreadable, encrypted, damaged, of a
// kind not read here, or beyond the limits) raises Platform::EReadError
// naming the file and the fault; one that cannot be written raises
// Platform::EWriteError. Either way, and on a cancel, the grid stays as it
// was.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace MGrids {

enum class TSpreadsheetKind {
  ByExtension,  // .xlsx, .ods or .csv (.txt and .tsv read as delimited text)
  Xlsx,
  Ods,
  Csv,
};

// How far a load or save has come. Total is 0 while it is not known (the
// workbook readers do not say how many cells are to come).
struct TSpreadsheetProgress {
  long long Done = 0;
  long long Total = 0;
};
// Returns false to cancel.
using TSpreadsheetProgressHandler = std::function<bool(const TSpreadsheetProgress&)>;

struct TSpreadsheetLoadOptions {
  TSpreadsheetKind Kind = TSpreadsheetKind::ByExtension;
  // The sheet opened, from 0.
  int Sheet = 0;
  // Delimited text: a delimiter of 0 is guessed from the first lines (comma,
  // semicolon, tab or bar); an empty encoding is read from a byte-order mark,
  // else UTF-8 when the bytes are valid UTF-8, else Latin-1 (any name Qt's
  // QStringConverter knows may be given).
  QChar CsvDelimiter;
  QByteArray CsvEncoding;
  // A file reaching beyond these is refused before the grid grows: the
  // default is the largest sheet the spreadsheet applications make.
  int MaxRowCount = 1048576;
  int MaxColCount = 16384;
  TSpreadsheetProgressHandler OnProgress;
};

struct TSpreadsheetLoadResult {
  // False when OnProgress cancelled; then the grid did not change.
  bool Loaded = false;
  QStringList SheetNames;
  int Sheet = 0;
  // What the grid could not show as the file has it, such as frozen panes
  // given up because a merged area crosses their edge.
  QStringList Notes;
};

struct TSpreadsheetSaveOptions {
  TSpreadsheetKind Kind = TSpreadsheetKind::ByExtension;
  QString SheetName = QStringLiteral("Sheet1");
  QChar CsvDelimiter = QLatin1Char(',');
  TSpreadsheetProgressHandler OnProgress;
};

// The sheet names of a workbook (one name for delimited text), in order;
// raises EReadError as a load does.
QStringList SpreadsheetSheetNames(const QString& FileName,
                                  TSpreadsheetKind Kind = TSpreadsheetKind::ByExtension);

}  // namespace MGrids
