// Column widths and row heights in the component stream: the exact bytes,
// when they are written at all, the round trip, and damaged input.

#include "ExtentValues.h"
#include "GridAxis.h"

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

// One list property followed by the end of the property block, as the
// writer frames it.
QByteArray ListProperty(const char* Name, const std::vector<int>& Values) {
  // Builds the bytes the writer produces for one list property. The first WriteListEnd closes the
  // list and the second ends the property block, so the result matches a whole streamed grid with
  // only this property.
  QByteArray Buffer;
  TWriter Writer(Buffer);
  Writer.WritePropName(Name);
  Writer.WriteListBegin();
  for (int Value : Values) Writer.WriteInteger(Value);
  Writer.WriteListEnd();
  Writer.WriteListEnd();
  return Buffer;
}

// A single zero byte is all that is streamed for a grid with no property to write.
const QByteArray EndOfProperties(1, '\0');

// The name is length-prefixed and followed by the list of widths, here for a table made by two
// writes. The comparison is done in hex so that a failure shows the bytes.
TEST(ExtentStreamBytesTest, WidthsStreamAsASmallIntegerListAfterTheName) {
  TestGrid Grid;
  Grid.SetColWidths(1, 80);
  Grid.SetColWidths(2, 58);
  const QByteArray Expected = QByteArray(
                                  "\x09"
                                  "ColWidths") +
                              QByteArray::fromHex("01 02 40 02 50 02 3A 02 40 02 40 00") + EndOfProperties;
  EXPECT_EQ(Streamed(Grid).toHex(' '), Expected.toHex(' '));
}

// Both axes have tables. The width property must come first, and the height name must start at the
// given offset: the 9-letter name with its length byte, then the width list.
TEST(ExtentStreamBytesTest, WidthsComeBeforeHeights) {
  TestGrid Grid;
  Grid.SetRowHeights(0, 30);
  Grid.SetColWidths(0, 70);
  const QByteArray Written = Streamed(Grid);
  EXPECT_TRUE(
      Written.startsWith("\x09"
                         "ColWidths"));
  EXPECT_EQ(Written.indexOf("\x0A"
                            "RowHeights"),
            9 + 1 + 12);
}

// Axis is the source grid and Fresh is a separate grid that streamed data is read into.
class ExtentStreamTest : public testing::TestWithParam<TGridAxis> {
 protected:
  AxisGrid Axis{GetParam()};
  AxisGrid Fresh{GetParam()};
};

// A size table is written only while it exists and FSaveCellExtents is on. A new default discards
// the table, and turning saving off suppresses an existing one.
TEST_P(ExtentStreamTest, NothingIsWrittenWithoutIndividualSizes) {
  EXPECT_EQ(Streamed(Axis.Grid), EndOfProperties) << "new grid";
  // The new default size is a property of its own; the sizes are not.
  const QByteArray SizesName = QByteArray(GetParam().StreamName);
  Axis.SetSize(1, 80);
  Axis.SetDefaultSize(50);
  EXPECT_FALSE(Streamed(Axis.Grid).contains(SizesName)) << "after a new default size";
  Axis.SetSize(1, 80);
  Axis.Grid.FSaveCellExtents = false;
  EXPECT_FALSE(Streamed(Axis.Grid).contains(SizesName)) << "with saving turned off";
}

// Writing the default value still creates the table, so all five lines are streamed.
TEST_P(ExtentStreamTest, AnUnchangedWriteStreamsEveryLine) {
  const int D = Axis.DefaultSize();
  Axis.SetSize(2, D);
  EXPECT_EQ(Streamed(Axis.Grid), ListProperty(GetParam().StreamName, std::vector<int>(5, D)));
}

// Both grids get six lines, so the six values fit exactly. Reading must create Fresh's table, not
// just report the sizes.
TEST_P(ExtentStreamTest, RoundTripRestoresEverySizeAndTheTable) {
  Axis.SetCount(6);
  Fresh.SetCount(6);
  // One value for each integer width the stream has.
  const std::vector<int> Sizes{0, 127, 128, -129, 70000, Axis.DefaultSize()};
  for (int I = 0; I < 6; ++I) Axis.SetSize(I, Sizes[static_cast<std::size_t>(I)]);
  ReadInto(Fresh.Grid, Streamed(Axis.Grid));
  EXPECT_EQ(Fresh.AllSizes(), Sizes);
  EXPECT_EQ(EntriesOf(Fresh.Sizes()), Sizes);
}

// Four values for five lines: the four read are stored, the fifth keeps the default, and then
// EReadError is raised.
TEST_P(ExtentStreamTest, TooFewSizesFailAfterAssigningThoseRead) {
  const QByteArray Stream = ListProperty(GetParam().StreamName, {1, 2, 3, 4});
  EXPECT_THROW(ReadInto(Fresh.Grid, Stream), EReadError);
  EXPECT_EQ(Fresh.AllSizes(), (std::vector<int>{1, 2, 3, 4, Fresh.DefaultSize()}));
}

// Six values for five lines: all five lines are stored before the extra value raises EReadError.
TEST_P(ExtentStreamTest, TooManySizesFailAfterAssigningEveryLine) {
  const QByteArray Stream = ListProperty(GetParam().StreamName, {1, 2, 3, 4, 5, 6});
  EXPECT_THROW(ReadInto(Fresh.Grid, Stream), EReadError);
  EXPECT_EQ(Fresh.AllSizes(), (std::vector<int>{1, 2, 3, 4, 5}));
}

// The sizes -1, 999, 1999, 2999 and 3999 give integers of several widths. Each prefix shorter than
// the whole stream is read into a new grid and must raise EReadError, never succeed or fail some
// other way.
TEST_P(ExtentStreamTest, EveryTruncationOfAStreamFailsWithAReadError) {
  for (int I = 0; I < 5; ++I) Axis.SetSize(I, 1000 * I - 1);  // integers of several widths
  const QByteArray Whole = Streamed(Axis.Grid);
  for (qsizetype Length = 0; Length < Whole.size(); ++Length) {
    AxisGrid Target{GetParam()};
    EXPECT_THROW(ReadInto(Target.Grid, Whole.left(Length)), EReadError) << "first " << Length << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(Axes, ExtentStreamTest, testing::Values(ColumnAxis, RowAxis), AxisName);

// One inheritance case. An empty vector means that grid has no table, and Written says whether
// ColWidths must appear in the stream.
struct TAncestorCase {
  const char* Name;
  std::vector<int> AncestorSizes;  // empty: the ancestor has no table
  std::vector<int> OwnSizes;       // empty: the grid has no table
  bool Written;
};

void PrintTo(const TAncestorCase& C, std::ostream* Out) { *Out << C.Name; }

class ExtentStreamAncestorTest : public testing::TestWithParam<TAncestorCase> {};

// When the widths are written and the grid has no table of its own, the expected list is five 64s,
// the default width, so the ancestor's table is overridden.
TEST_P(ExtentStreamAncestorTest, WritesOnlyWidthsThatDifferFromTheInheritedForm) {
  const TAncestorCase& C = GetParam();
  TestGrid Ancestor;
  TestGrid Grid;
  Ancestor.FColWidths = MakeExtents(C.AncestorSizes);
  Grid.FColWidths = MakeExtents(C.OwnSizes);
  const QByteArray Expected =
      C.Written ? ListProperty("ColWidths", Grid.FColWidths.Present() ? C.OwnSizes : std::vector<int>(5, 64))
                : EndOfProperties;
  EXPECT_EQ(Streamed(Grid, &Ancestor), Expected);
}

// Writing is skipped only when both grids lack a table or both tables match. One differing width,
// or a table on just one side, is enough to write.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtentStreamAncestorTest,
    testing::Values(TAncestorCase{"BothWithoutTable", {}, {}, false},
                    TAncestorCase{"SameTables", {64, 80, 64, 64, 64}, {64, 80, 64, 64, 64}, false},
                    TAncestorCase{"OneWidthDiffers", {64, 80, 64, 64, 64}, {64, 81, 64, 64, 64}, true},
                    TAncestorCase{"OnlyTheGridHasATable", {}, {64, 64, 64, 64, 64}, true},
                    TAncestorCase{"OnlyTheAncestorHasATable", {64, 64, 64, 64, 64}, {}, true}),
    [](const testing::TestParamInfo<TAncestorCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
