// Counts read from a component stream: a shown grid paints what its view
// holds, not how many lines the stream asked for, and a count no grid line
// can be addressed at is refused as a read error. How long the largest
// count takes to paint and walk is LimitsBench's to measure.

#include "ShownGrid.h"

#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <gtest/gtest.h>
#include <QTest>

#include <climits>

namespace {

using MGridsTest::ShownGrid;
using Platform::TReader;
using Platform::TWriter;

QByteArray CountAndWidthStream(const char* Count, int Value, const char* Width) {
  QByteArray Bytes;
  TWriter Writer(Bytes);
  Writer.WritePropName(Count);
  Writer.WriteInteger(Value);
  Writer.WritePropName(Width);
  Writer.WriteInteger(0);
  Writer.WriteListEnd();
  return Bytes;
}

void ReadInto(MGrids::TMCustomGrid& Grid, const QByteArray& Bytes) {
  TReader Reader(Bytes);
  Reader.ReadProperties(Grid);
}

struct TAxisCase {
  const char* Count;
  const char* Width;
  int (MGrids::TMCustomGrid::*Get)() const;
  int (MGrids::TMCustomDrawGrid::*Current)() const;
};

const TAxisCase Axes[] = {
    {"ColCount", "DefaultColWidth", &MGrids::TMCustomGrid::ColCount, &MGrids::TMCustomDrawGrid::Col},
    {"RowCount", "DefaultRowHeight", &MGrids::TMCustomGrid::RowCount, &MGrids::TMCustomDrawGrid::Row},
};

constexpr int ViewWidth = 300;
constexpr int ViewHeight = 190;
// However small its lines, a paint draws no more cells than the view has
// pixels; one that walked every line of the count would draw millions.
constexpr int ViewPixels = ViewWidth * ViewHeight;

TEST(StreamedCounts, ACountBeyondEveryAddressableLineIsARefusedRead) {
  for (const TAxisCase& Axis : Axes) {
    SCOPED_TRACE(Axis.Count);
    ShownGrid Shown(ViewWidth, ViewHeight);
    const QByteArray Bytes = CountAndWidthStream(Axis.Count, INT_MAX, Axis.Width);
    EXPECT_EQ(Bytes.size(), 33 + (QByteArray(Axis.Width).size() - 15));
    try {
      ReadInto(*Shown.Grid, Bytes);
      ADD_FAILURE() << "no read error";
    } catch (const Platform::EReadError& E) {
      EXPECT_EQ(E.Message(), "Invalid property value");
    }
    EXPECT_EQ((Shown.Grid->*Axis.Get)(), 5);
    (void)Shown.Shot();
    EXPECT_EQ(Shown.CellsDrawn(), 5 * 5);
  }
}

// The largest count a grid takes, with lines of no size, shown, painted and
// walked to its far end and back with the keyboard.
TEST(StreamedCounts, TheLargestCountWithHiddenLinesPaintsTheViewAndNavigatesToItsEnds) {
  for (const TAxisCase& Axis : Axes) {
    SCOPED_TRACE(Axis.Count);
    ShownGrid Shown(ViewWidth, ViewHeight);
    EXPECT_TRUE(Shown.Activate());
    ReadInto(*Shown.Grid, CountAndWidthStream(Axis.Count, MGrids::MaxExtentCount - 1, Axis.Width));
    EXPECT_EQ((Shown.Grid->*Axis.Get)(), MGrids::MaxExtentCount - 1);
    (void)Shown.Shot();
    EXPECT_LE(Shown.CellsDrawn(), ViewPixels);
    QTest::keyClick(Shown.Grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ((Shown.Grid->*Axis.Current)(), MGrids::MaxExtentCount - 2);
    (void)Shown.Shot();
    EXPECT_LE(Shown.CellsDrawn(), ViewPixels);
    QTest::keyClick(Shown.Grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ((Shown.Grid->*Axis.Current)(), 1);
    (void)Shown.Shot();
    EXPECT_LE(Shown.CellsDrawn(), ViewPixels);
  }
}

}  // namespace
