#pragma once
// Workbooks written with libxlsxwriter into a temporary folder, so that the
// tests read files made by another program than the grid.

#include <xlsxwriter.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace MGridsTest {

class TWorkbookWriter {
 public:
  explicit TWorkbookWriter(const QString& Name = QStringLiteral("book.xlsx"))
      : FPath(FDir.filePath(Name)), FBook(workbook_new(FPath.toUtf8().constData())) {}
  ~TWorkbookWriter() {
    if (FBook) workbook_close(FBook);
  }
  TWorkbookWriter(const TWorkbookWriter&) = delete;
  TWorkbookWriter& operator=(const TWorkbookWriter&) = delete;

  lxw_worksheet* AddSheet(const char* Name) { return workbook_add_worksheet(FBook, Name); }
  lxw_format* AddFormat() { return workbook_add_format(FBook); }
  // Writes the file and gives its path.
  QString Close() {
    EXPECT_EQ(workbook_close(std::exchange(FBook, nullptr)), LXW_NO_ERROR);
    return FPath;
  }
  QString Folder() const { return FDir.path(); }

 private:
  QTemporaryDir FDir;
  QString FPath;
  lxw_workbook* FBook;
};

}  // namespace MGridsTest
