#pragma once
// Opening an .xlsx or .ods workbook with the orcus readers, and the kind of
// a spreadsheet file.

#include "mgrids/SpreadsheetFiles.h"

#include <QByteArray>
#include <QString>

namespace MGrids {

class TImportTarget;

// The kind Kind names, or the one of the file's extension; raises
// EReadError (Write: EWriteError) for an extension not known.
TSpreadsheetKind ResolvedKind(const QString& FileName, TSpreadsheetKind Kind, bool Write);

// The file's bytes; raises EReadError when it is missing or unreadable.
QByteArray ReadWholeFile(const QString& FileName);

// Feeds the workbook in Bytes to Target. Raises EReadError naming the file
// and the fault for an encrypted, damaged or empty workbook and for a sheet
// index beyond its sheets; TLoadCancelled passes through.
void ReadWorkbook(const QString& FileName, const QByteArray& Bytes, TSpreadsheetKind Kind, int Sheet,
                  TImportTarget& Target);

}  // namespace MGrids
