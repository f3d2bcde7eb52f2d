// The string grid's formats in the component stream: written only when
// there are some (or others than the ancestor's), read back exactly into a
// fresh grid, absent from older streams, and refused whole when damaged.

#include "FormatSections.h"
#include "MGrids.h"

#include "Streaming.h"

#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace MGrids;
using namespace MGridsTest;
using Platform::EReadError;
using Platform::TReader;
using Platform::TWriter;

// The formats' property holding Values, then the end of the block.
QByteArray FormatsProperty(const std::vector<std::int32_t>& Values) {
  // Both ends are needed. The first closes the list of integers, and the second closes the
  // property block that ReadProperties reads up to, so the read stops after this one property.
  QByteArray Buffer;
  TWriter Writer(Buffer);
  Writer.WritePropName(QStringLiteral("CellFormats"));
  Writer.WriteListBegin();
  for (const std::int32_t Value : Values) Writer.WriteInteger(Value);
  Writer.WriteListEnd();
  Writer.WriteListEnd();
  return Buffer;
}

// Own formats of the first cells, then the formats of their rows and columns.
std::vector<TCellFormat> FormatsOf(const TMStringGrid& Grid) {
  // The ranges match the 9 by 12 grid that Format builds. The order is fixed, so two grids compare
  // equal only when every cell, row and column format matches at the same place.
  std::vector<TCellFormat> Formats;
  for (int Row = 0; Row < 12; ++Row)
    for (int Col = 0; Col < 9; ++Col) Formats.push_back(Grid.CellFormat(Col, Row));
  for (int Row = 0; Row < 12; ++Row) Formats.push_back(Grid.RowFormat(Row));
  for (int Col = 0; Col < 9; ++Col) Formats.push_back(Grid.ColFormat(Col));
  return Formats;
}

// Covers each kind of format: a cell inside the merged area at (3, 3), a row and a column sharing
// one format, a block of cells and a block outline. The explicit none border and the
// half-transparent text colour both have to survive the round trip.
void Format(TMStringGrid& Grid) {
  Grid.SetColCount(9);
  Grid.SetRowCount(12);
  Grid.MergeCells(2, 2, 4, 3);
  TCellFormat Title;
  Title.Bold = true;
  Title.PointSize = 16;
  Title.FontFamily = QStringLiteral("Sans");
  Title.FillColor = QColor(250, 250, 210);
  Grid.SetCellFormat(3, 3, Title);
  TCellFormat Band;
  Band.TextColor = QColor(0, 0, 128, 128);
  Band.Borders[ceTop] = TCellBorder{blsMedium, Qt::darkGray};
  Band.Borders[ceRight] = TCellBorder{blsNone, Qt::black};
  Grid.SetRowFormat(6, Band);
  Grid.SetColFormat(1, Band);
  Grid.SetCellFormats(QRect(5, 7, 3, 4), Title);
  Grid.SetBlockOutline(QRect(1, 8, 2, 2), TCellBorder{blsDotted, Qt::red});
}

TEST(FormatStream, AGridWithoutFormatsWritesNone) {
  TMStringGrid Grid;
  TCellFormat Bold;
  Bold.Bold = true;
  Grid.SetCellFormat(1, 1, Bold);
  // Clearing the only format leaves the grid with none, which must count the same as a grid that
  // was never formatted.
  Grid.ClearCellFormats(QRect(1, 1, 1, 1));
  EXPECT_FALSE(Streamed(Grid).contains("CellFormats"));
}

TEST(FormatStream, AFreshGridReadsTheFormatsBackExactly) {
  TMStringGrid Saved;
  Format(Saved);
  const QByteArray Stream = Streamed(Saved);
  ASSERT_TRUE(Stream.contains("CellFormats"));
  TMStringGrid Loaded;
  ReadInto(Loaded, Stream);
  EXPECT_EQ(FormatsOf(Loaded), FormatsOf(Saved));
  // Writing the loaded grid again gives the same bytes, so reading loses nothing the writer puts
  // out.
  EXPECT_EQ(Streamed(Loaded), Stream);
}

TEST(FormatStream, ReadFormatsReplaceThoseTheGridHad) {
  TMStringGrid Saved;
  Format(Saved);
  TMStringGrid Loaded;
  TCellFormat Other;
  Other.Italic = true;
  // Every cell and column 8 carry an italic format first. None of it may remain after the read, so
  // reading replaces the formats rather than adding to them.
  Loaded.SetCellFormats(QRect(0, 0, 9, 12), Other);
  Loaded.SetColFormat(8, Other);
  ReadInto(Loaded, Streamed(Saved));
  EXPECT_EQ(FormatsOf(Loaded), FormatsOf(Saved));
}

TEST(FormatStream, WithAnAncestorOnlyOtherFormatsAreWritten) {
  TMStringGrid Ancestor;
  Format(Ancestor);
  TMStringGrid Same;
  Format(Same);
  EXPECT_FALSE(Streamed(Same, &Ancestor).contains("CellFormats"));
  TMStringGrid Plain;
  Plain.SetColCount(9);
  Plain.SetRowCount(12);
  Plain.MergeCells(2, 2, 4, 3);
  // No formats where the ancestor has some is a difference too.
  const QByteArray Stream = Streamed(Plain, &Ancestor);
  EXPECT_TRUE(Stream.contains("CellFormats"));
  ReadInto(Ancestor, Stream);
  EXPECT_FALSE(Ancestor.HasFormats());
}

TEST(FormatStream, AStreamFromBeforeFormatsLeavesTheGridsFormats) {
  TMStringGrid Old;
  Old.SetColCount(9);
  Old.SetRowCount(12);
  Old.MergeCells(2, 2, 4, 3);
  // The grid-line width gives the old stream a property to read, so a read does happen and still
  // carries no format list.
  Old.SetGridLineWidth(2);
  TMStringGrid Loaded;
  Format(Loaded);
  const std::vector<TCellFormat> Before = FormatsOf(Loaded);
  ReadInto(Loaded, Streamed(Old));
  EXPECT_EQ(Loaded.GridLineWidth(), 2);
  EXPECT_EQ(FormatsOf(Loaded), Before);
}

TEST(FormatStream, DamagedFormatsAreRefusedAndLeaveTheFormatsAsTheyWere) {
  TMStringGrid Grid;
  Format(Grid);
  ReadInto(Grid, FormatsProperty(SavingTest::SoundFormatSection));
  // The sound section's block covers (1, 1) to (2, 2), so (1, 2) is bold, while (6, 8) lay in the
  // Title block set by Format and is now empty.
  EXPECT_EQ(Grid.CellFormat(1, 2).Bold, std::optional<bool>(true));
  EXPECT_TRUE(Grid.CellFormat(6, 8).IsEmpty()) << "the sound list replaced every format";
  // Format restores what the sound list replaced, giving each damaged case the same starting
  // point.
  Format(Grid);
  const std::vector<TCellFormat> Before = FormatsOf(Grid);
  for (const SavingTest::TFormatSection& Damaged : SavingTest::DamagedFormatSections()) {
    SCOPED_TRACE(Damaged.Name);
    // Each damaged list must throw and leave all 129 formats that FormatsOf collects (108 cells,
    // 12 rows, 9 columns) as they were, so a read checks the whole list before changing anything.
    EXPECT_THROW(ReadInto(Grid, FormatsProperty(Damaged.Values)), EReadError);
    EXPECT_EQ(FormatsOf(Grid), Before);
  }
}

}  // namespace
