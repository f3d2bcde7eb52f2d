#pragma once
// Delimited text (RFC 4180): fields separated by a delimiter, one record per
// line, a field holding the delimiter, a quote or a line break written in
// quotes with its quotes doubled.

#include "mgrids/SpreadsheetFiles.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <functional>

namespace MGrids {

class TSheetStage;

// Reads the bytes of FileName into Stage, with the encoding and delimiter
// of the options or the ones the bytes show. Raises EReadError for an
// unknown encoding and for a quoted field never closed.
void ReadDelimitedText(const QString& FileName, const QByteArray& Bytes,
                       const TSpreadsheetLoadOptions& Options, TSheetStage& Stage);

// The delimiter the first lines of Text use most steadily: comma,
// semicolon, tab or bar; a comma when none shows.
QChar GuessDelimiter(const QString& Text);

// The field as it is written: quoted when it must be.
QString DelimitedField(const QString& Text, QChar Delimiter);

}  // namespace MGrids
