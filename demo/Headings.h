#pragma once
// The names a spreadsheet gives its lines: columns A to Z, then AA, AB and
// on; rows 1, 2, 3. Index 0 is the first line after the fixed ones.

#include <QString>

QString ColumnHeading(int Index);
QString RowHeading(int Index);
