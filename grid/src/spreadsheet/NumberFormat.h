#pragma once
// A number as a spreadsheet shows it through the number format code of its
// cell: decimals, thousands separators, percentages, exponents, literal text
// around the number, and dates and times for codes made of date parts. A code
// beyond these (fractions, conditions) shows the number plainly, as the
// general format does.

#include <QString>

namespace MGrids {

// The code of a number format that workbooks name by number alone; empty
// for the general format and for numbers that name none.
QString BuiltInNumberFormat(int Id);

QString FormatNumber(double Value, const QString& Code);

// Whether Code shows a date or a time.
bool IsDateFormat(const QString& Code);

}  // namespace MGrids
