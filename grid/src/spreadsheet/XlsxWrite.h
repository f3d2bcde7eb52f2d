#pragma once
// Writing a grid as an .xlsx workbook with libxlsxwriter: texts (numbers as
// numbers when the text is exactly how the general format shows them),
// merged areas with the texts they cover, column widths, row heights,
// frozen panes from the fixed lines, alignment and cell formats.

#include "saving/GridFileContents.h"

#include "mgrids/SpreadsheetFiles.h"

#include <functional>

namespace MGrids {

class TSheetUnits;

// The format a cell shows, or the empty format.
using TShownFormat = std::function<TCellFormat(int Col, int Row)>;

// Writes the workbook to Path; false when OnProgress cancelled. Raises
// EWriteError naming FileName when the grid does not fit a sheet or the
// file cannot be written.
bool WriteXlsx(const QString& Path, const QString& FileName, const TGridFileContents& Grid,
               const TShownFormat& FormatAt, bool HasFormats, const TSheetUnits& Units,
               const TSpreadsheetSaveOptions& Options);

}  // namespace MGrids
