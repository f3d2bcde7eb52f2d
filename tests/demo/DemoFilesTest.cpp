// The demo's files: its command line opens and saves files and ends with
// the status a script can check, and the form's File menu opens a workbook
// into the grid with the counts following it, also from a file dropped on
// the form.

#include "DemoFixture.h"
#include "DemoProgram.h"
#include "FileMenu.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace DemoTest {
namespace {

// A small workbook with an area, saved from a grid of its own.
QString WriteWorkbook(const QTemporaryDir& Folder) {
  TMStringGrid Source;
  Source.SetColCount(7);
  Source.SetRowCount(4);
  Source.SetFixedCols(0);
  Source.SetFixedRows(1);
  Source.SetCells(1, 0, QStringLiteral("Heading"));
  Source.MergeCells(1, 0, 3, 0);
  Source.SetCells(6, 3, QStringLiteral("last"));
  const QString Path = Folder.filePath(QStringLiteral("book.xlsx"));
  Source.SaveToSpreadsheet(Path);
  return Path;
}

QByteArray Contents(const QString& Path) {
  QFile File(Path);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

TEST(DemoFiles, CommandLineOpensSavesAndEndsWithItsStatus) {
  QTemporaryDir Folder;
  const QString Book = WriteWorkbook(Folder);
  const QString Csv = Folder.filePath(QStringLiteral("out.csv"));
  const QString Grid = Folder.filePath(QStringLiteral("out.mgrid"));
  const QString Again = Folder.filePath(QStringLiteral("again.csv"));
  const struct {
    const char* Name;
    QStringList Arguments;
    int Status;
  } Cases[] = {
      {"workbook to text", {"--open", Book, "--save", Csv}, 0},
      {"workbook to grid file", {"--open", Book, "--save", Grid}, 0},
      {"grid file to text", {"--open", Grid, "--save", Again}, 0},
      {"a sheet it does not have", {"--open", Book, "--sheet", "2"}, 1},
      {"no sheet number", {"--open", Book, "--sheet", "first"}, 2},
      {"a missing file", {"--open", Folder.filePath(QStringLiteral("none.xlsx")), "--save", Csv}, 1},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(RunDemo(QStringList{QStringLiteral("MGridsDemo")} + C.Arguments), C.Status) << C.Name;
  EXPECT_EQ(Contents(Csv), QByteArray(",Heading,,,,,\r\n,,,,,,\r\n,,,,,,\r\n,,,,,,last\r\n"));
  EXPECT_EQ(Contents(Again), Contents(Csv));
}

class DemoFileMenu : public DemoForm {};

TEST_F(DemoFileMenu, AnOpenedWorkbookBringsItsCountsAndAreas) {
  QTemporaryDir Folder;
  const QString Book = WriteWorkbook(Folder);
  Form.FileMenu->Open(Book);
  EXPECT_EQ(Grid().ColCount(), 7);
  EXPECT_EQ(Grid().RowCount(), 4);
  EXPECT_EQ(Grid().FixedRows(), 1);
  EXPECT_EQ(Grid().MergedAreas(), (std::vector<TGridRect>{{1, 0, 3, 0}}));
  EXPECT_EQ(Form.SpinEdit1->value(), 7);
  EXPECT_EQ(Form.SpinEdit2->value(), 4);
  EXPECT_EQ(Form.SpinEdit4->value(), 1);
  // One undo step takes the whole file back.
  Form.UndoStack->undo();
  EXPECT_EQ(Grid().Cells(6, 3), QString());
  EXPECT_EQ(Form.SpinEdit1->value(), Grid().ColCount());
}

TEST_F(DemoFileMenu, AFileDroppedOnTheFormOpens) {
  QTemporaryDir Folder;
  const QString Book = WriteWorkbook(Folder);
  QMimeData Data;
  Data.setUrls({QUrl::fromLocalFile(Book)});
  const QPoint At = Grid().mapTo(&Form, Grid().rect().center());
  QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Form, &Enter);
  EXPECT_TRUE(Enter.isAccepted());
  QDropEvent Drop(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Form, &Drop);
  EXPECT_EQ(Grid().Cells(6, 3), QStringLiteral("last"));
  EXPECT_EQ(Form.SpinEdit1->value(), 7);
}

}  // namespace
}  // namespace DemoTest
