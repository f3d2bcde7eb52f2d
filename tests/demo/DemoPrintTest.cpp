// The demo's printing: a person merges an area where a page would break and
// prints it at a large scale; the command line's --pdf writes the grid as a
// PDF and ends.

#include "DemoFixture.h"
#include "DemoProgram.h"
#include "PdfText.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace {

using namespace DemoTest;
using MGridsTest::ReadPdfText;
using MGridsTest::TPdfText;

class DemoPrint : public DemoForm {
 protected:
  QTemporaryDir Folder;
  QString PdfPath() const { return Folder.filePath(QStringLiteral("grid.pdf")); }
};

TEST_F(DemoPrint, AreaAcrossAPageBreakPrintsWholeOnTheNextPage) {
  Form.SpinEdit2->setValue(29);
  // At three times its size a page holds the heading row and rows 1 to 11;
  // rows 10 to 13 would be cut.
  Drag({1, 10}, {2, 13});
  QTest::mouseClick(Form.Button1, Qt::LeftButton);
  ASSERT_EQ(Grid().MergedAreaAt(1, 12), MakeGridRect(1, 10, 2, 13));
  Form.Memo1->setPlainText(QStringLiteral("Quarter"));
  QTest::mouseClick(Form.Button3, Qt::LeftButton);
  Form.PrintButtons->ScaleEdit->setValue(300);

  TGridPrinter Printer(Grid(), Form.PrintButtons->Options());
  ASSERT_TRUE(Printer.ExportPdf(PdfPath()));
  const TPdfText Pdf = ReadPdfText(PdfPath());
  ASSERT_GE(Pdf.Pages, 3);
  // Down the first columns first: pages 1 and 2 hold the area's columns,
  // and each row's heading repeats on the pages of the columns beside.
  const auto OnPages = [&](const char* Text, std::vector<int> Pages) {
    std::vector<int> Found = Pdf.PagesOf(QString::fromLatin1(Text));
    Found.erase(std::remove_if(Found.begin(), Found.end(), [](int Page) { return Page > 2; }), Found.end());
    EXPECT_EQ(Found, Pages) << Text;
  };
  OnPages("9", {1});
  for (const char* Row : {"10", "11", "12", "13"}) OnPages(Row, {2});
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("Quarter")), std::vector<int>{2});
  // The column headings repeat on every page of their columns.
  OnPages("A", {1, 2});
  EXPECT_TRUE(Shown.isEmpty()) << Shown.toStdString();
}

TEST_F(DemoPrint, PdfOptionWritesTheGridAndEnds) {
  const QString Picture = Folder.filePath(QStringLiteral("demo.png"));
  ASSERT_EQ(RunDemo({QStringLiteral("MGridsDemo"), QStringLiteral("--pdf"), PdfPath(),
                     QStringLiteral("--screenshot"), Picture}),
            0);
  EXPECT_TRUE(QFile::exists(Picture));
  const TPdfText Pdf = ReadPdfText(PdfPath());
  EXPECT_EQ(Pdf.Pages, 1);
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("D")), std::vector<int>{1});
  EXPECT_EQ(Pdf.PagesOf(QStringLiteral("Page")), std::vector<int>{1});
}

TEST_F(DemoPrint, PdfIntoAFolderThatDoesNotExistFailsWithoutAFile) {
  const QString Path = Folder.filePath(QStringLiteral("missing/grid.pdf"));
  EXPECT_EQ(RunDemo({QStringLiteral("MGridsDemo"), QStringLiteral("--pdf"), Path}), 1);
  EXPECT_FALSE(QFile::exists(Path));
}

}  // namespace
