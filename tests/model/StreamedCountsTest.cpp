// Counts read from a component stream: a shown grid pays for what the stream
// holds, not for how large its numbers are, and a count no grid line can be
// addressed at is refused as a read error.

#include "ShownGrid.h"

#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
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
};

const TAxisCase Axes[] = {
    {"ColCount", "DefaultColWidth", &MGrids::TMCustomGrid::ColCount},
    {"RowCount", "DefaultRowHeight", &MGrids::TMCustomGrid::RowCount},
};

TEST(StreamedCounts, ACountBeyondEveryAddressableLineIsARefusedRead) {
  for (const TAxisCase& Axis : Axes) {
    SCOPED_TRACE(Axis.Count);
    ShownGrid Shown(300, 190);
    const QByteArray Bytes = CountAndWidthStream(Axis.Count, INT_MAX, Axis.Width);
    EXPECT_EQ(Bytes.size(), 33 + (QByteArray(Axis.Width).size() - 15));
    QElapsedTimer Clock;
    Clock.start();
    try {
      ReadInto(*Shown.Grid, Bytes);
      ADD_FAILURE() << "no read error";
    } catch (const Platform::EReadError& E) {
      EXPECT_EQ(E.Message(), "Invalid property value");
    }
    EXPECT_EQ((Shown.Grid->*Axis.Get)(), 5);
    Shown.Grid->repaint();
    EXPECT_LT(Clock.elapsed(), 1000);
  }
}

// The largest count a grid takes, with lines of no size, shown, painted and
// walked to its far end with the keyboard.
TEST(StreamedCounts, TheLargestCountWithHiddenLinesPaintsAndNavigatesAtOnce) {
  for (const TAxisCase& Axis : Axes) {
    SCOPED_TRACE(Axis.Count);
    ShownGrid Shown(300, 190);
    EXPECT_TRUE(Shown.Activate());
    QElapsedTimer Clock;
    Clock.start();
    ReadInto(*Shown.Grid, CountAndWidthStream(Axis.Count, MGrids::MaxExtentCount - 1, Axis.Width));
    EXPECT_EQ((Shown.Grid->*Axis.Get)(), MGrids::MaxExtentCount - 1);
    Shown.Grid->repaint();
    QTest::keyClick(Shown.Grid, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(Shown.Grid, Qt::Key_Home, Qt::ControlModifier);
    (void)Shown.Shot();
    EXPECT_LT(Clock.elapsed(), 1000);
  }
}

}  // namespace
