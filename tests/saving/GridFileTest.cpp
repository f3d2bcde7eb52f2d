// Saving and loading whole string grids: the round trip through a device and
// a file, formats included, the version a grid without formats keeps, and
// files that are cut short, damaged (in the format section too), followed by
// other bytes or written by a newer version, each refused with the read
// error while the grid stays as it was.

#include "FormatSections.h"
#include "MGrids.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

namespace {

using namespace MGrids;
using Platform::EReadError;

// Everything the file holds, compared in one assertion.
struct TSaved {
  // Shape holds the column and row counts, the fixed counts and the default sizes in that order.
  // Sizes holds every column width and then every row height.
  std::vector<int> Shape;
  std::vector<int> Sizes;
  std::vector<TGridRect> Areas;
  std::vector<QString> Texts;
  std::vector<TCellFormat> Formats;
  // Memberwise comparison, so one failed assertion covers all five parts.
  friend bool operator==(const TSaved&, const TSaved&) = default;
};

TSaved SavedOf(TMStringGrid& Grid) {
  TSaved S;
  S.Shape = {Grid.ColCount(),  Grid.RowCount(),        Grid.FixedCols(),
             Grid.FixedRows(), Grid.DefaultColWidth(), Grid.DefaultRowHeight()};
  for (int Col = 0; Col < Grid.ColCount(); ++Col) S.Sizes.push_back(Grid.ColWidths(Col));
  for (int Row = 0; Row < Grid.RowCount(); ++Row) S.Sizes.push_back(Grid.RowHeights(Row));
  S.Areas = Grid.MergedAreas();
  // 40 rows and 20 columns reach past Fill's 12 by 30, so texts and formats stored beyond the
  // counts, such as those at (15, 35), are compared too.
  for (int Row = 0; Row < 40; ++Row)
    for (int Col = 0; Col < 20; ++Col) {
      S.Texts.push_back(Grid.Cells(Col, Row));
      S.Formats.push_back(Grid.CellFormat(Col, Row));
    }
  for (int Row = 0; Row < 40; ++Row) S.Formats.push_back(Grid.RowFormat(Row));
  for (int Col = 0; Col < 20; ++Col) S.Formats.push_back(Grid.ColFormat(Col));
  return S;
}

// Exercises each part the file keeps: sizes, three areas, texts beyond the counts, and formats
// whose fields take unusual values.
void Fill(TMStringGrid& Grid) {
  Grid.SetColCount(12);
  Grid.SetRowCount(30);
  Grid.SetFixedCols(2);
  Grid.SetDefaultRowHeight(20);
  Grid.SetColWidths(3, 90);
  Grid.SetColWidths(7, 12);
  Grid.SetRowHeights(29, 41);
  Grid.MergeCells(2, 2, 4, 5);
  Grid.MergeCells(0, 3, 1, 6);
  Grid.MergeCells(6, 10, 6, 25);
  Grid.SetCells(2, 2, QStringLiteral("area text"));
  Grid.SetCells(0, 0, QStringLiteral("heading"));
  // Non-ASCII letters, a character outside the basic plane, a tab and a line break check that
  // texts keep their exact characters.
  Grid.SetCells(11, 29, QString::fromUtf8("ünïcödé \xF0\x9F\x98\x80 and a\ttab\nline"));
  Grid.SetCells(15, 35, QStringLiteral("beyond the counts"));
  TCellFormat Heading;
  Heading.Bold = true;
  Heading.FillColor = QColor(200, 220, 255);
  Heading.Borders[ceBottom] = TCellBorder{blsDouble, QColor(10, 20, 30)};
  Grid.SetCellFormats(QRect(0, 0, 12, 1), Heading);
  TCellFormat Area;
  Area.FontFamily = QString::fromUtf8("Dëja Vu \"Serif\"");
  // 13.25 is exact in binary, so the loaded size can be compared with equality.
  Area.PointSize = 13.25;
  // fromRgba64 sets 16-bit channels, and with values as small as 1, 2 and 3, equality after
  // loading needs every channel kept at full width.
  Area.TextColor = QColor::fromRgba64(1, 2, 3, 40000);
  Area.HorizontalAlignment = Qt::AlignHCenter;
  Area.VerticalAlignment = Qt::AlignBottom;
  // Explicit false values sit beside true ones, so the file has to tell an off flag apart from one
  // that was never set.
  Area.WrapText = false;
  Grid.SetCellFormat(3, 4, Area);
  TCellFormat Band;
  Band.Italic = true;
  Band.Underline = true;
  Band.StrikeOut = false;
  Grid.SetRowFormat(7, Band);
  Grid.SetColFormat(9, Heading, faReplace);
  Grid.SetBlockOutline(QRect(5, 10, 3, 4), TCellBorder{blsDashed, Qt::red});
  Grid.SetCellFormat(15, 35, Band);
}

// A file of Version around Values, with its size and checksum right.
QByteArray FileOf(std::uint32_t Version, const std::vector<std::int32_t>& Values) {
  // The header is the four-letter tag, then the version, the payload size and a bitwise CRC-32 of
  // the payload, each four bytes in host order. A payload changed on purpose therefore still
  // passes the size and checksum checks.
  QByteArray Payload;
  for (const std::int32_t V : Values) Payload.append(reinterpret_cast<const char*>(&V), 4);
  QByteArray Bytes("MGSG");
  Bytes.append(reinterpret_cast<const char*>(&Version), 4);
  const auto Size = static_cast<std::uint32_t>(Payload.size());
  Bytes.append(reinterpret_cast<const char*>(&Size), 4);
  std::uint32_t Crc = 0xFFFFFFFFu;
  for (const char Byte : Payload) {
    Crc ^= static_cast<std::uint8_t>(Byte);
    for (int K = 0; K < 8; ++K) Crc = Crc & 1 ? 0xEDB88320u ^ (Crc >> 1) : Crc >> 1;
  }
  Crc ^= 0xFFFFFFFFu;
  Bytes.append(reinterpret_cast<const char*>(&Crc), 4);
  return Bytes + Payload;
}

QByteArray Saved(TMStringGrid& Grid) {
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  Grid.SaveToStream(Buffer);
  return Bytes;
}

// Bytes is taken by value because QBuffer needs a non-const array, which also lets callers pass
// temporaries.
void Load(TMStringGrid& Grid, QByteArray Bytes) {
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::ReadOnly);
  Grid.LoadFromStream(Buffer);
}

// A grid that already holds something of its own, which a refused file
// must leave alone.
class GridFile : public testing::Test {
 protected:
  // Target differs from Source in column count, widths, area, texts and formats, so any part a
  // refused load applied would show against Unchanged.
  void SetUp() override {
    Fill(Source);
    File = Saved(Source);
    Target.SetColCount(7);
    Target.SetColWidths(1, 33);
    Target.MergeCells(1, 1, 3, 2);
    Target.SetCells(1, 1, QStringLiteral("mine"));
    Target.SetCells(4, 4, QStringLiteral("also mine"));
    TCellFormat Mine;
    Mine.TextColor = Qt::blue;
    Target.SetCellFormat(4, 4, Mine);
    Target.SetColFormat(1, Mine);
    Unchanged = SavedOf(Target);
  }

  TMStringGrid Source;
  TMStringGrid Target;
  QByteArray File;
  TSaved Unchanged;
};

TEST_F(GridFile, LoadsIntoAnotherGridAsItWasSaved) {
  Load(Target, File);
  EXPECT_EQ(SavedOf(Target), SavedOf(Source));
  // Saved again, the loaded grid gives the same bytes.
  EXPECT_EQ(Saved(Target), File);
}

TEST_F(GridFile, RoundTripsThroughAFile) {
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("grid.mgsg"));
  Source.SaveToFile(Name);
  Target.LoadFromFile(Name);
  EXPECT_EQ(SavedOf(Target), SavedOf(Source));
}

TEST_F(GridFile, LoadingClearsTheUndoStepsOfTheGridBefore) {
  QUndoStack Stack;
  Target.SetUndoStack(&Stack);
  // MergeCells records one undo step on the attached stack, and after the load that step must be
  // gone.
  Target.MergeCells(4, 1, 5, 1);
  ASSERT_EQ(Stack.count(), 1);
  Load(Target, File);
  EXPECT_EQ(Stack.count(), 0);
}

TEST_F(GridFile, EveryCutShortFileIsRefusedAndChangesNothing) {
  // Every prefix is tried, from the empty file up to one byte short. ASSERT_EQ stops at the first
  // one that changed the grid, since later results would compare against the wrong state.
  for (qsizetype Size = 0; Size < File.size(); ++Size) {
    EXPECT_THROW(Load(Target, File.left(Size)), EReadError) << Size;
    ASSERT_EQ(SavedOf(Target), Unchanged) << Size;
  }
}

TEST_F(GridFile, RandomlyDamagedFilesAreRefusedAndChangeNothing) {
  // A fixed seed makes the 400 trials the same on every run, so a failing trial number can be
  // replayed.
  std::mt19937 Random(7);
  for (int Trial = 0; Trial < 400; ++Trial) {
    QByteArray Damaged = File;
    const int Changes = std::uniform_int_distribution<int>(1, 4)(Random);
    for (int I = 0; I < Changes; ++I) {
      const auto At = std::uniform_int_distribution<qsizetype>(0, Damaged.size() - 1)(Random);
      // Never the same byte again: a damaged file differs.
      Damaged[At] = static_cast<char>(Damaged[At] ^ std::uniform_int_distribution<int>(1, 255)(Random));
    }
    // Each trial changes one to four bytes anywhere, header included, and every one must be
    // refused.
    EXPECT_THROW(Load(Target, Damaged), EReadError) << "trial " << Trial;
    ASSERT_EQ(SavedOf(Target), Unchanged) << "trial " << Trial;
  }
}

TEST_F(GridFile, ANewerVersionIsRefusedByName) {
  QByteArray Newer = File;
  // AGridWithoutFormatsKeepsTheFirstVersionThatOlderReadersRead shows this byte holds the version,
  // 2 for a grid with formats. Setting it to 3 makes the file one version too new.
  Newer[4] = 3;
  try {
    Load(Target, Newer);
    FAIL() << "loaded a newer file";
  } catch (const EReadError& Error) {
    EXPECT_TRUE(Error.Message().contains(QStringLiteral("newer"))) << Error.Message().toStdString();
  }
  EXPECT_EQ(SavedOf(Target), Unchanged);
}

TEST_F(GridFile, AFileWithBytesAfterTheGridIsRefused) {
  QTemporaryDir Dir;
  QFile Out(Dir.filePath(QStringLiteral("long.mgsg")));
  ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
  // Four extra bytes follow a complete file, and the load must refuse them rather than stop at the
  // grid's end.
  Out.write(File + QByteArray("more"));
  Out.close();
  EXPECT_THROW(Target.LoadFromFile(Out.fileName()), EReadError);
  EXPECT_EQ(SavedOf(Target), Unchanged);
}

TEST_F(GridFile, AMissingFileIsAReadError) {
  // A path under a folder that does not exist, so the file cannot be opened.
  EXPECT_THROW(Target.LoadFromFile(QStringLiteral("/nonexistent/grid.mgsg")), EReadError);
}

TEST_F(GridFile, AGridWithoutFormatsKeepsTheFirstVersionThatOlderReadersRead) {
  EXPECT_EQ(File[4], 2) << "formats make the second version";
  TMStringGrid Plain;
  Plain.SetCells(1, 1, QStringLiteral("plain"));
  const QByteArray Old = Saved(Plain);
  EXPECT_EQ(Old[4], 1);
  // Read into a grid with formats, the file leaves it none.
  Load(Target, Old);
  EXPECT_EQ(SavedOf(Target), SavedOf(Plain));
  EXPECT_FALSE(Target.HasFormats());
}

TEST_F(GridFile, TheFormatsOfTheSecondVersionAreCheckedWhole) {
  // The same sound 5 by 5 grid as in ContentsThatBreakTheGridsRulesAreRefused: counts, fixed
  // counts, default sizes, two size flags, no areas and no texts.
  const std::vector<std::int32_t> Grid{5, 5, 1, 1, 64, 24, 0, 0, 0, 0};
  auto Section = [&](const std::vector<std::int32_t>& Formats) {
    std::vector<std::int32_t> Values = Grid;
    Values.insert(Values.end(), Formats.begin(), Formats.end());
    return FileOf(2, Values);
  };
  // The bold block runs from (1, 1) to (2, 2) with both edges included, so (2, 2) is bold and (3,
  // 3) has no format.
  Load(Target, Section(SavingTest::SoundFormatSection));
  EXPECT_EQ(Target.CellFormat(2, 2).Bold, std::optional<bool>(true));
  EXPECT_TRUE(Target.CellFormat(3, 3).IsEmpty());
  // Each damaged section must be refused with the damaged-file message and leave this loaded
  // state, not Target's state from SetUp.
  const TSaved Sound = SavedOf(Target);
  for (const SavingTest::TFormatSection& Damaged : SavingTest::DamagedFormatSections()) {
    SCOPED_TRACE(Damaged.Name);
    try {
      Load(Target, Section(Damaged.Values));
      ADD_FAILURE() << "loaded";
    } catch (const EReadError& Error) {
      EXPECT_TRUE(Error.Message().startsWith(QStringLiteral("Damaged grid file: ")))
          << Error.Message().toStdString();
    }
    EXPECT_EQ(SavedOf(Target), Sound);
  }
  // A first-version file has no format section to read.
  EXPECT_THROW(Load(Target, FileOf(1,
                                   [&] {
                                     // These values load as version 2 above, but must be refused
                                     // when the header says version 1.
                                     std::vector<std::int32_t> Values = Grid;
                                     Values.insert(Values.end(), SavingTest::SoundFormatSection.begin(),
                                                   SavingTest::SoundFormatSection.end());
                                     return Values;
                                   }())),
               EReadError);
  EXPECT_EQ(SavedOf(Target), Sound);
}

// A sound checksum over unsound contents: the checks behind it still hold.
TEST_F(GridFile, ContentsThatBreakTheGridsRulesAreRefused) {
  auto WithPayload = [](const std::vector<std::int32_t>& Values) { return FileOf(1, Values); };
  // Sound: 5 x 5, one fixed line each, no sizes, no areas, no texts.
  Load(Target, WithPayload({5, 5, 1, 1, 64, 24, 0, 0, 0, 0}));
  EXPECT_EQ(Target.ColCount(), 5);
  const TSaved Sound = SavedOf(Target);
  // Each list changes one value or the tail of the sound one. As the comments beside them show,
  // index 8 is the area count, each area is five values, and a text is its column, row and length.
  const std::vector<std::vector<std::int32_t>> Unsound{
      {0, 5, 0, 0, 64, 24, 0, 0, 0, 0},                                // no columns
      {5, 5, 5, 1, 64, 24, 0, 0, 0, 0},                                // all columns fixed
      {5, 5, 1, 1, 64, 24, 2, 0, 0, 0},                                // a size flag of 2
      {5, 5, 1, 1, 64, 24, 0, 0, 2, 1, 1, 2, 2, 0, 2, 2, 3, 3, 0, 0},  // overlapping areas
      {5, 5, 1, 1, 64, 24, 0, 0, 1, 0, 1, 2, 2, 0, 0},                 // fixed into scrolled
      {5, 5, 1, 1, 64, 24, 0, 0, 1, 2, 2, 1, 1, 0, 0},                 // inverted area
      {5, 5, 1, 1, 64, 24, 0, 0, 1, 1, 1, 2, 2, 10, 0},                // no such alignment
      {5, 5, 1, 1, 64, 24, 0, 0, 0, 1, -1, 0, 0},                      // negative column
      {5, 5, 1, 1, 64, 24, 0, 0, 0, 1, 1, 1, 1000},                    // text longer than the file
      {5, 5, 1, 1, 64, 24, 0, 0, 0, 0, 0},                             // bytes after the texts
  };
  for (std::size_t I = 0; I < Unsound.size(); ++I) {
    // The sound load above is the state that every refusal must keep.
    EXPECT_THROW(Load(Target, WithPayload(Unsound[I])), EReadError) << I;
    EXPECT_EQ(SavedOf(Target), Sound) << I;
  }
}

}  // namespace
