// Saving a string grid as a spreadsheet file, through a temporary file in
// the same folder, so that a failed or cancelled save leaves any file of
// that name as it was.

#include "spreadsheet/DelimitedText.h"
#include "spreadsheet/SheetUnits.h"
#include "spreadsheet/WorkbookRead.h"
#include "spreadsheet/XlsxWrite.h"

#include "mgrids/MergedAreaIndex.h"
#include "mgrids/StringGrid.h"
#include "platform/Exceptions.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace MGrids {

namespace {

[[noreturn]] void Refuse(const QString& FileName, const QString& Why) {
  throw Platform::EWriteError(QStringLiteral("Cannot save %1: %2").arg(FileName, Why));
}

// Records of delimited text as a spreadsheet exports them: an area's text in
// its top-left cell, the cells it covers empty.
bool WriteDelimitedText(const QString& FileName, const TGridFileContents& Grid,
                        const TSpreadsheetSaveOptions& Options) {
  std::vector<TGridRect> Rects;
  for (const TFileArea& Area : Grid.Areas) Rects.push_back(Area.Rect);
  // Every area goes into the index so that each cell can be matched to the area covering it. A
  // covered cell that is not its area's top-left cell is skipped.
  TMergedAreaIndex<std::vector<TGridRect>> AreaIndex(Rects);
  for (std::uint32_t I = 0; I < Rects.size(); ++I) AreaIndex.Insert(I);
  // Holds pointers into Grid.Cells, by row and then column. A row grows only as far as its last
  // written column; missing or null entries become empty fields.
  std::vector<std::vector<const QString*>> Rows(std::size_t(Grid.RowCount));
  for (const TFileCell& Cell : Grid.Cells) {
    const std::int64_t Area = AreaIndex.Find(Cell.Col, Cell.Row);
    if (Area >= 0 && (Rects[std::size_t(Area)].Left != Cell.Col || Rects[std::size_t(Area)].Top != Cell.Row))
      continue;
    auto& Row = Rows[std::size_t(Cell.Row)];
    if (Row.size() <= std::size_t(Cell.Col)) Row.resize(std::size_t(Cell.Col) + 1, nullptr);
    Row[std::size_t(Cell.Col)] = &Cell.Text;
  }
  QSaveFile File(FileName);
  if (!File.open(QIODevice::WriteOnly)) Refuse(FileName, File.errorString());
  // A null delimiter in the options means a comma.
  const QChar Delimiter = Options.CsvDelimiter.isNull() ? QChar(u',') : Options.CsvDelimiter;
  QString Line;
  for (std::size_t R = 0; R < Rows.size(); ++R) {
    // Progress is reported after every 4096th row (rows 4095, 8191, ...), so a sheet of fewer than
    // 4096 rows never reports. A false answer drops the partly written file, leaves any existing
    // one untouched, and returns false.
    if (Options.OnProgress && R % 4096 == 4095 && !Options.OnProgress({qint64(R), qint64(Rows.size())})) {
      File.cancelWriting();
      return false;
    }
    Line.clear();
    // Every line has ColCount fields, even a row with no cells, so the columns line up. Lines end
    // in CR LF and are written as UTF-8.
    for (int Col = 0; Col < Grid.ColCount; ++Col) {
      if (Col > 0) Line.append(Delimiter);
      if (std::size_t(Col) < Rows[R].size() && Rows[R][std::size_t(Col)])
        Line.append(DelimitedField(*Rows[R][std::size_t(Col)], Delimiter));
    }
    Line.append(QStringLiteral("\r\n"));
    File.write(Line.toUtf8());
  }
  // The target file is replaced only here, when every line has been written.
  if (!File.commit()) Refuse(FileName, File.errorString());
  return true;
}

}  // namespace

bool TMStringGrid::SaveToSpreadsheet(const QString& FileName, const TSpreadsheetSaveOptions& Options) {
  const TSpreadsheetKind Kind = ResolvedKind(FileName, Options.Kind, true);
  // .ods is refused before the grid is read or any file is created.
  if (Kind == TSpreadsheetKind::Ods) Refuse(FileName, QStringLiteral(".ods files are read, not written"));
  const TGridFileContents Contents = TGridFileContents::From(*this);
  if (Kind == TSpreadsheetKind::Csv) return WriteDelimitedText(FileName, Contents, Options);

  const QFileInfo Target(FileName);
  // The temporary file sits in the target's folder, hidden by a leading dot. It is opened only to
  // create it, then closed so that WriteXlsx can write it by name.
  QTemporaryFile Part(Target.absolutePath() + QStringLiteral("/.%1.XXXXXX").arg(Target.fileName()));
  if (!Part.open()) Refuse(FileName, Part.errorString());
  Part.close();
  const bool Formatted = HasFormats();
  const bool Written = WriteXlsx(
      Part.fileName(), FileName, Contents, [this](int Col, int Row) { return EffectiveCellFormat(Col, Row); },
      Formatted, TSheetUnits(*this), Options);
  // A cancelled write returns false. Part still has auto-remove on, so the temporary file is
  // deleted when Part goes out of scope.
  if (!Written) return false;
  // QFile::rename does not overwrite an existing file, so the old one is removed first.
  if (Target.exists() && !QFile::remove(FileName))
    Refuse(FileName, QStringLiteral("the old file cannot be replaced"));
  if (!Part.rename(FileName)) Refuse(FileName, Part.errorString());
  // Keeps Part's destructor from deleting what is now the saved file.
  Part.setAutoRemove(false);
  // A temporary file is private to its owner; a saved workbook is not.
  QFile::setPermissions(FileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ReadOther);
  return true;
}

}  // namespace MGrids
