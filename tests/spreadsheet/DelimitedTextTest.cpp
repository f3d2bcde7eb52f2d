// Delimited text: the records and fields of RFC 4180 (quotes, doubled
// quotes, line breaks in fields, CRLF and LF), the delimiter and encoding
// guessed or given, texts written back with spreadsheet quoting, and the
// round trip through a file.

#include "MGrids.h"

#include "platform/Exceptions.h"
#include "spreadsheet/DelimitedText.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <vector>

namespace {

using namespace MGrids;

// Each instance owns a temporary folder that is removed when the instance ends, so cases share no
// files. The QFile in Write closes on return, before the path is read.
struct TTextFile {
  QTemporaryDir Dir;
  QString Write(const QByteArray& Bytes, const QString& Name = QStringLiteral("data.csv")) {
    const QString Path = Dir.filePath(Name);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
    return Path;
  }
};

// The grid's rows as lists of texts.
std::vector<QStringList> RowsOf(TMStringGrid& Grid) {
  // Spans the loaded row and column counts, so the expected lists also check that the grid's
  // counts match the data.
  std::vector<QStringList> Rows;
  for (int Row = 0; Row < Grid.RowCount(); ++Row) {
    QStringList Texts;
    for (int Col = 0; Col < Grid.ColCount(); ++Col) Texts.append(Grid.Cells(Col, Row));
    Rows.push_back(Texts);
  }
  return Rows;
}

// In the quoted field the CRLF becomes a single \n, and a short row such as "d" is padded with
// empty texts to the widest row's three fields.
TEST(DelimitedText, RecordsAndFieldsAsSpreadsheetsWriteThem) {
  const struct {
    const char* Name;
    QByteArray Bytes;
    std::vector<QStringList> Rows;
  } Cases[] = {
      {"plain, LF", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
      {"CRLF, no last break", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"quoted delimiter and quote", "\"x,y\",\"say \"\"hi\"\"\"\n", {{"x,y", "say \"hi\""}}},
      {"line break in a field", "\"one\r\ntwo\",z\n", {{"one\ntwo", "z"}}},
      {"short rows are filled", "a,b,c\nd\n", {{"a", "b", "c"}, {"d", "", ""}}},
      {"empty fields keep their place", ",,x\n", {{"", "", "x"}}},
      {"semicolons guessed", "a;b;c\n1,5;2,5;3\n", {{"a", "b", "c"}, {"1,5", "2,5", "3"}}},
      {"tabs guessed", "a\tb\n1\t2\n", {{"a", "b"}, {"1", "2"}}},
  };
  for (const auto& C : Cases) {
    TTextFile File;
    TMStringGrid Grid;
    Grid.SetCells(4, 4, QStringLiteral("old"));
    // The grid holds a text before each load, and the fixed columns and rows must end at zero
    // whatever the grid had.
    ASSERT_TRUE(Grid.LoadFromSpreadsheet(File.Write(C.Bytes)).Loaded) << C.Name;
    EXPECT_EQ(RowsOf(Grid), C.Rows) << C.Name;
    EXPECT_EQ(Grid.FixedCols(), 0) << C.Name;
    EXPECT_EQ(Grid.FixedRows(), 0) << C.Name;
  }
}

TEST(DelimitedText, EncodingsFromTheMarkTheBytesOrTheOptions) {
  const QString Text = QStringLiteral("Grüße,Привет\n");
  // WriteBom puts the UTF-16 byte order mark first, and the loader must find it without an option.
  QStringEncoder Utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
  // Latin-1 encodes ü and ß as single bytes that are not valid UTF-8, so without an option the
  // loader has to fall back to Latin-1. The given case names the encoding instead.
  QStringEncoder Latin1(QStringEncoder::Latin1);
  const struct {
    const char* Name;
    QByteArray Bytes;
    QByteArray Encoding;
    QString First;
    QString Second;
  } Cases[] = {
      {"UTF-8 without a mark", Text.toUtf8(), {}, QStringLiteral("Grüße"), QStringLiteral("Привет")},
      {"UTF-8 with a mark",
       "\xEF\xBB\xBF" + Text.toUtf8(),
       {},
       QStringLiteral("Grüße"),
       QStringLiteral("Привет")},
      {"UTF-16 with a mark", QByteArray(Utf16(Text)), {}, QStringLiteral("Grüße"), QStringLiteral("Привет")},
      {"Latin-1 when not UTF-8",
       QByteArray(Latin1(QStringLiteral("Grüße,x\n"))),
       {},
       QStringLiteral("Grüße"),
       QStringLiteral("x")},
      {"given", QByteArray(Latin1(QStringLiteral("Grüße,x\n"))), "ISO-8859-1", QStringLiteral("Grüße"),
       QStringLiteral("x")},
  };
  for (const auto& C : Cases) {
    TTextFile File;
    TMStringGrid Grid;
    TSpreadsheetLoadOptions Options;
    Options.CsvEncoding = C.Encoding;
    Grid.LoadFromSpreadsheet(File.Write(C.Bytes), Options);
    EXPECT_EQ(Grid.Cells(0, 0), C.First) << C.Name;
    EXPECT_EQ(Grid.Cells(1, 0), C.Second) << C.Name;
  }
}

TEST(DelimitedText, AGivenDelimiterWinsOverTheGuess) {
  TTextFile File;
  TMStringGrid Grid;
  TSpreadsheetLoadOptions Options;
  Options.CsvDelimiter = u';';
  // With ';' given, "a,b;c" splits only at the semicolon.
  Grid.LoadFromSpreadsheet(File.Write("a,b;c\n"), Options);
  EXPECT_EQ(RowsOf(Grid), (std::vector<QStringList>{{"a,b", "c"}}));
}

TEST(DelimitedText, FieldsAreQuotedWhereTheyMustBe) {
  const struct {
    QString Text;
    QString Written;
  } Cases[] = {
      {"plain", "plain"},           {"a,b", "\"a,b\""},         {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"one\ntwo", "\"one\ntwo\""}, {" padded", "\" padded\""}, {"a;b", "a;b"},
  };
  // A field is quoted when it holds the delimiter, a quote, a line break or a leading space, and
  // its quotes are doubled. So "a;b" needs no quotes with a comma delimiter but does with ';'.
  for (const auto& C : Cases) EXPECT_EQ(DelimitedField(C.Text, u','), C.Written) << C.Text.toStdString();
  EXPECT_EQ(DelimitedField(QStringLiteral("a;b"), u';'), QStringLiteral("\"a;b\""));
}

TEST(DelimitedText, SavedAndOpenedAgainGivesTheSameTexts) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath(QStringLiteral("round.csv"));
  TMStringGrid Grid;
  Grid.SetColCount(4);
  Grid.SetRowCount(3);
  // The texts include every case that needs quoting, plus empty cells and Cyrillic, so writing and
  // reading must give them back unchanged.
  const QString Texts[3][4] = {
      {"a", "b,c", "\"q\"", ""}, {"one\ntwo", "Привет", " lead", "x"}, {"", "", "", "end"}};
  for (int Row = 0; Row < 3; ++Row)
    for (int Col = 0; Col < 4; ++Col) Grid.SetCells(Col, Row, Texts[Row][Col]);
  ASSERT_TRUE(Grid.SaveToSpreadsheet(Path));
  TMStringGrid Back;
  Back.LoadFromSpreadsheet(Path);
  EXPECT_EQ(RowsOf(Back), RowsOf(Grid));
}

TEST(DelimitedText, AnAreaIsSavedAsItsTextInItsTopLeftCell) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath(QStringLiteral("areas.csv"));
  TMStringGrid Grid;
  Grid.SetColCount(3);
  Grid.SetRowCount(2);
  Grid.SetFixedCols(0);
  Grid.SetFixedRows(0);
  Grid.SetCells(1, 1, QStringLiteral("covered"));
  Grid.SetCells(0, 0, QStringLiteral("area"));
  // (1, 1) gets its text before the merge and becomes covered. The saved file shows it empty, with
  // the area's text only in the top-left cell, and uses CRLF line ends.
  Grid.MergeCells(0, 0, 1, 1);
  Grid.SetCells(2, 1, QStringLiteral("z"));
  ASSERT_TRUE(Grid.SaveToSpreadsheet(Path));
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  EXPECT_EQ(File.readAll(), QByteArray("area,,\r\n,,z\r\n"));
}

TEST(DelimitedText, AQuoteNeverClosedIsRefusedAndTheGridStays) {
  TTextFile File;
  TMStringGrid Grid;
  Grid.SetCells(1, 2, QStringLiteral("kept"));
  // The quote opened before "open" runs to the end of the file without a closing quote.
  const QString Path = File.Write("a,\"open\nb,c\n");
  try {
    Grid.LoadFromSpreadsheet(Path);
    FAIL() << "no error";
  } catch (const Platform::EReadError& E) {
    EXPECT_TRUE(E.Message().contains(Path)) << E.Message().toStdString();
    EXPECT_TRUE(E.Message().contains(QStringLiteral("never closed"))) << E.Message().toStdString();
  }
  EXPECT_EQ(Grid.Cells(1, 2), QStringLiteral("kept"));
  // The column count stays at the 5 the grid had, rather than taking one from the file.
  EXPECT_EQ(Grid.ColCount(), 5);
}

}  // namespace
