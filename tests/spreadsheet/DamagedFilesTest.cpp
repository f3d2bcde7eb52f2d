// Files that cannot be opened, each refused with the read error naming the
// file and the fault, and a load cancelled from its progress handler: the
// grid stays exactly as it was every time.

#include "WorkbookWriter.h"

#include "MGrids.h"
#include "Printers.h"

#include "platform/Exceptions.h"
#include "saving/GridFileContents.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace MGrids;

// Set at build time to the folder that holds the prepared damaged workbooks.
const QString Fixtures = QStringLiteral(MGRIDS_SPREADSHEET_FIXTURES);

// A grid that is not a new one: sizes, fixed lines, an area, texts, a format.
void Prepare(TMStringGrid& Grid) {
  Grid.SetColCount(6);
  Grid.SetRowCount(9);
  Grid.SetFixedCols(1);
  Grid.SetFixedRows(2);
  Grid.SetColWidths(3, 77);
  Grid.SetCells(2, 4, QStringLiteral("text"));
  Grid.MergeCells(2, 4, 3, 5);
  TCellFormat Bold;
  Bold.Bold = true;
  // Each part differs from a new grid, so a failed load that reset or replaced any of them shows
  // in StateOf.
  Grid.SetCellFormat(4, 7, Bold);
}

// Everything the grid holds, in one comparable value.
QByteArray StateOf(const TMStringGrid& Grid) { return TGridFileContents::From(Grid).Serialize(); }

// The QFile closes when the function returns, so the bytes are on disk before the returned path is
// opened.
QString WriteBytes(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Bytes) {
  const QString Path = Dir.filePath(Name);
  QFile File(Path);
  EXPECT_TRUE(File.open(QIODevice::WriteOnly));
  File.write(Bytes);
  return Path;
}

// Fifty rows of text make the workbook long enough that the truncated case, which keeps half of
// it, cuts into its contents.
QByteArray GoodWorkbook() {
  MGridsTest::TWorkbookWriter Book;
  lxw_worksheet* Sheet = Book.AddSheet("One");
  for (int Row = 0; Row < 50; ++Row)
    worksheet_write_string(Sheet, Row, 0, "some text to make it longer", nullptr);
  QFile File(Book.Close());
  EXPECT_TRUE(File.open(QIODevice::ReadOnly));
  return File.readAll();
}

TEST(DamagedFiles, EachIsRefusedWithItsFaultAndTheGridStays) {
  QTemporaryDir Dir;
  const QByteArray Good = GoodWorkbook();
  // Each case gives a path, the zero-based sheet to load, an encoding for text files, and a piece
  // of the message expected beside the path.
  const struct {
    const char* Name;
    QString Path;
    int Sheet;
    QByteArray Encoding;
    const char* Fault;
    // The most rows an application opens.
    int MaxRows = 1048576;
  } Cases[] = {
      {"missing", Dir.filePath(QStringLiteral("none.xlsx")), 0, {}, "no such file"},
      {"a folder, not a file", Dir.path() + QStringLiteral("/folder.xlsx"), 0, {}, "folder.xlsx"},
      {"unknown kind", WriteBytes(Dir, QStringLiteral("grid.xyz"), "x"), 0, {}, "not read"},
      {"not a zip",
       WriteBytes(Dir, QStringLiteral("text.xlsx"), "just some text"),
       0,
       {},
       "not a zip archive"},
      {"encrypted",
       WriteBytes(Dir, QStringLiteral("locked.xlsx"),
                  QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0')),
       0,
       {},
       "encrypted"},
      {"truncated",
       WriteBytes(Dir, QStringLiteral("cut.xlsx"), Good.left(Good.size() / 2)),
       0,
       {},
       "damaged"},
      {"a zip without a sheet", Fixtures + QStringLiteral("/no-sheet.xlsx"), 0, {}, "no sheet"},
      {"overlapping merge ranges", Fixtures + QStringLiteral("/overlapping-merges.xlsx"), 0, {}, "overlap"},
      {"a merge range beyond the sheet",
       Fixtures + QStringLiteral("/merge-beyond-sheet.xlsx"),
       0,
       {},
       "beyond"},
      {"a huge dimension", Fixtures + QStringLiteral("/huge-dimension.xlsx"), 0, {}, "beyond", 100000},
      {"broken XML", Fixtures + QStringLiteral("/damaged-xml.xlsx"), 0, {}, "damaged"},
      {"a sheet it does not have",
       WriteBytes(Dir, QStringLiteral("good.xlsx"), Good),
       3,
       {},
       "sheet 4 was asked for"},
      {"an unknown text encoding", WriteBytes(Dir, QStringLiteral("a.csv"), "a,b\n"), 0, "no-such-encoding",
       "not known"},
      {"a second sheet of text", WriteBytes(Dir, QStringLiteral("b.csv"), "a,b\n"), 1, {}, "one sheet"},
  };
  // Created after the cases are built, since they hold only its path; the folder must exist before
  // the loop runs.
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("folder.xlsx")));
  for (const auto& C : Cases) {
    TMStringGrid Grid;
    Prepare(Grid);
    const QByteArray Before = StateOf(Grid);
    TSpreadsheetLoadOptions Options;
    // Sheet 3 asks for the fourth sheet, and the expected message counts sheets from one.
    Options.Sheet = C.Sheet;
    Options.CsvEncoding = C.Encoding;
    // Only the huge-dimension case lowers the limit, to 100000 rows; all the others keep the
    // default.
    Options.MaxRowCount = C.MaxRows;
    try {
      Grid.LoadFromSpreadsheet(C.Path, Options);
      ADD_FAILURE() << C.Name << ": no error";
    } catch (const Platform::EReadError& E) {
      // For every case the message must carry both the path and the fault text.
      EXPECT_TRUE(E.Message().contains(C.Path)) << C.Name << ": " << E.Message().toStdString();
      EXPECT_TRUE(E.Message().contains(QString::fromUtf8(C.Fault)))
          << C.Name << ": " << E.Message().toStdString();
    }
    // Each case starts from a fresh prepared grid, and comparing serialized bytes shows that a
    // refused load changed nothing.
    EXPECT_EQ(StateOf(Grid), Before) << C.Name;
  }
}

TEST(DamagedFiles, ALoadCancelledFromItsProgressLeavesTheGrid) {
  MGridsTest::TWorkbookWriter Book;
  lxw_worksheet* Sheet = Book.AddSheet("Big");
  for (int Row = 0; Row < 3000; ++Row)
    for (int Col = 0; Col < 5; ++Col) worksheet_write_number(Sheet, Row, Col, Row * 5 + Col, nullptr);
  const QString Path = Book.Close();
  for (const bool Cancel : {true, false}) {
    TMStringGrid Grid;
    Prepare(Grid);
    const QByteArray Before = StateOf(Grid);
    long long LastDone = 0;
    int Calls = 0;
    TSpreadsheetLoadOptions Options;
    // Done must grow on every call. The handler returns true on the first call, and when
    // cancelling returns false on the second because ++Calls < 2 fails at Calls = 2, so exactly
    // two calls are made.
    Options.OnProgress = [&](const TSpreadsheetProgress& P) {
      EXPECT_GT(P.Done, LastDone);
      LastDone = P.Done;
      return ++Calls < 2 || !Cancel;
    };
    const TSpreadsheetLoadResult Result = Grid.LoadFromSpreadsheet(Path, Options);
    EXPECT_EQ(Result.Loaded, !Cancel);
    if (Cancel) {
      EXPECT_EQ(Calls, 2);
      EXPECT_EQ(StateOf(Grid), Before);
    } else {
      // Without cancelling, the load reports at least three times, and the last cell (4, 2999)
      // reads 2999 * 5 + 4 = 14999.
      EXPECT_GE(Calls, 3);
      EXPECT_EQ(Grid.RowCount(), 3000);
      EXPECT_EQ(Grid.Cells(4, 2999), QStringLiteral("14999"));
    }
  }
}

}  // namespace
