// The grid's component stream with the merged layout and the look: what is
// written and when, the bytes of the widths that must not change, the round
// trip into a fresh grid, and damaged area lists.

#include "MGrids.h"

#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace MGrids;
using Platform::EReadError;
using Platform::TReader;
using Platform::TWriter;

// Writes the grid's properties the way the component stream frames them.
QByteArray Streamed(TMCustomGrid& Grid) {
  QByteArray Buffer;
  TWriter Writer(Buffer);
  Writer.WriteProperties(Grid);
  return Buffer;
}

// Reads properties up to the end marker, and a refused value throws EReadError out of here.
void ReadInto(TMCustomGrid& Grid, const QByteArray& Buffer) {
  TReader Reader(Buffer);
  Reader.ReadProperties(Grid);
}

// A property name as the writer frames it: one length byte, then the text, so only names under 256
// characters fit.
QByteArray Name(const char* Text) { return QByteArray(1, static_cast<char>(qstrlen(Text))) + Text; }

// The areas' property as the writer frames it, then the end of the block.
QByteArray AreasProperty(const std::vector<std::vector<int>>& Areas) {
  QByteArray Buffer;
  TWriter Writer(Buffer);
  Writer.WritePropName(QStringLiteral("MergedCells"));
  Writer.WriteListBegin();
  for (const auto& Area : Areas)
    for (const int Value : Area) Writer.WriteInteger(Value);
  Writer.WriteListEnd();
  Writer.WriteListEnd();
  return Buffer;
}

TEST(MergedLayoutStream, ANewGridStillWritesNothing) {
  TMStringGrid Grid;
  // A new grid writes only the single zero byte that ends the block. Comparing in hex makes a
  // failure print readable bytes.
  EXPECT_EQ(Streamed(Grid).toHex(' '), QByteArray(1, '\0').toHex(' '));
}

TEST(MergedLayoutStream, TheWidthsKeepTheirBytesBesideTheAreas) {
  TMStringGrid Grid;
  Grid.SetColWidths(1, 80);
  Grid.SetColWidths(2, 58);
  Grid.MergeCells(1, 1, 2, 3);
  const QByteArray Stream = Streamed(Grid);
  // The bytes are fixed, so a change in how the widths are written fails here even when the round
  // trip still works.
  const QByteArray Widths = Name("ColWidths") + QByteArray::fromHex("01 02 40 02 50 02 3A 02 40 02 40 00");
  EXPECT_TRUE(Stream.contains(Widths)) << Stream.toHex(' ').toStdString();
  // Each area as its four edges and its alignment, small integers.
  EXPECT_TRUE(
      Stream.contains(Name("MergedCells") + QByteArray::fromHex("01 02 01 02 01 02 02 02 03 02 00 00")))
      << Stream.toHex(' ').toStdString();
}

TEST(MergedLayoutStream, AFreshGridReadsTheLayoutAndTheLookBack) {
  // Each look property is set away from its default, so a reader that skipped one would fail a
  // check below.
  TMStringGrid Saved;
  Saved.SetColCount(9);
  Saved.SetRowCount(12);
  Saved.SetFixedRows(2);
  Saved.SetColWidths(4, 100);
  Saved.SetRowHeights(11, 50);
  Saved.MergeCells(2, 0, 5, 1);
  Saved.MergeCells(3, 4, 8, 11);
  Saved.SetDrawingStyle(gdsGradient);
  Saved.SetGridLineWidth(3);
  Saved.SetColor(0x123456);
  Saved.SetFixedColor(0x654321);
  Saved.SetScrollBars(Platform::ssVertical);
  Saved.SetBorderStyle(Platform::bsNone);
  Saved.SetDefaultDrawing(false);
  Saved.SetGradientStartColor(0x111111);
  Saved.SetGradientEndColor(0x222222);

  TMStringGrid Loaded;
  ReadInto(Loaded, Streamed(Saved));
  EXPECT_EQ(Loaded.MergedAreas(), Saved.MergedAreas());
  EXPECT_EQ(Loaded.ColWidths(4), 100);
  EXPECT_EQ(Loaded.RowHeights(11), 50);
  EXPECT_EQ(Loaded.FixedRows(), 2);
  EXPECT_EQ(Loaded.DrawingStyle(), gdsGradient);
  EXPECT_EQ(Loaded.GridLineWidth(), 3);
  EXPECT_EQ(Loaded.Color(), 0x123456);
  EXPECT_EQ(Loaded.FixedColor(), 0x654321);
  EXPECT_EQ(Loaded.ScrollBars(), Platform::ssVertical);
  EXPECT_EQ(Loaded.BorderStyle(), Platform::bsNone);
  EXPECT_FALSE(Loaded.DefaultDrawing());
  EXPECT_EQ(Loaded.GradientStartColor(), 0x111111);
  EXPECT_EQ(Loaded.GradientEndColor(), 0x222222);
  EXPECT_EQ(Streamed(Loaded), Streamed(Saved));
}

struct TDamagedCase {
  const char* Name;
  std::vector<std::vector<int>> Areas;
};

// Lets gtest print a case by its name instead of by its raw bytes.
void PrintTo(const TDamagedCase& C, std::ostream* Out) { *Out << C.Name; }

class DamagedAreas : public testing::TestWithParam<TDamagedCase> {};

TEST_P(DamagedAreas, AreRefusedAndLeaveTheAreasAsTheyWere) {
  TMStringGrid Grid;
  // The grid holds one area first, so a refused list can be seen to leave it in place.
  Grid.MergeCells(1, 1, 2, 2);
  EXPECT_THROW(ReadInto(Grid, AreasProperty(GetParam().Areas)), EReadError);
  EXPECT_EQ(Grid.MergedAreas(), std::vector{MakeGridRect(1, 1, 2, 2)});
}

// Each case is one area list, and CutShort stops after three of an area's five values. The name
// generator turns Name into the test's suffix, so names must stay letters and digits.
INSTANTIATE_TEST_SUITE_P(Lists, DamagedAreas,
                         testing::Values(TDamagedCase{"Overlapping", {{1, 1, 3, 3, 0}, {3, 3, 4, 4, 0}}},
                                         TDamagedCase{"Negative", {{-1, 1, 3, 3, 0}}},
                                         TDamagedCase{"Inverted", {{3, 1, 1, 3, 0}}},
                                         TDamagedCase{"NoSuchAlignment", {{1, 1, 3, 3, 10}}},
                                         TDamagedCase{"FromFixedIntoScrolled", {{0, 0, 2, 2, 0}}},
                                         TDamagedCase{"CutShort", {{1, 1, 3}}}),
                         [](const testing::TestParamInfo<TDamagedCase>& Info) { return Info.param.Name; });

TEST(MergedLayoutStream, AnAreaListReplacesTheAreasThere) {
  TMStringGrid Grid;
  Grid.MergeCells(1, 1, 2, 2);
  // The area (2, 3) to (4, 4) replaces (1, 1) to (2, 2) although the two do not overlap. Its fifth
  // value, 5, is an accepted alignment, unlike the 10 in NoSuchAlignment.
  ReadInto(Grid, AreasProperty({{2, 3, 4, 4, 5}}));
  EXPECT_EQ(Grid.MergedAreas(), std::vector{MakeGridRect(2, 3, 4, 4)});
}

}  // namespace
