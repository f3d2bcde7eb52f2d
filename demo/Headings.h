#pragma once
// The names a spreadsheet gives its lines: columns A to Z, then AA, AB and
// on; rows 1, 2, 3. Index 0 is the first line after the fixed ones.

#include <MGrids.h>

#include <QString>

QString ColumnHeading(int Index);
QString RowHeading(int Index);
// A block of Grid's scrolled cells as its headings name it: "B4:B6", or
// "B4" for one cell.
QString BlockHeading(const MGrids::TMCustomGrid& Grid, const MGrids::TGridRect& Block);
