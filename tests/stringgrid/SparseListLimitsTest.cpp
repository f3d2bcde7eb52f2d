// The sparse string list at the far end of its index range: shifting items
// costs what the list holds, not how far apart the items are, and what the
// "List" writer writes its reader reads back, or the write is refused
// before a byte goes out.

#include "mgrids/SparseStorage.h"

#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>

#include <climits>
#include <utility>
#include <vector>

namespace {

using MGrids::MaxStreamedLines;
using MGrids::SPALarge;
using MGrids::SPASmall;
using MGrids::TStringSparseList;
using Platform::EReadError;
using Platform::EWriteError;
using Platform::TReader;
using Platform::TWriter;

using TEntries = std::vector<std::pair<int, QString>>;

TEntries Entries(const TStringSparseList& List) {
  TEntries Result;
  List.List().ForAll([&](int Index, void* Item) {
    Result.emplace_back(Index, static_cast<const MGrids::TStrItem*>(Item)->FString);
    return 0;
  });
  return Result;
}

QByteArray ListStream(const TEntries& Items) {
  QByteArray Bytes;
  TWriter Writer(Bytes);
  Writer.WritePropName("List");
  Writer.WriteInteger(static_cast<int>(Items.size()));
  for (const auto& [Index, Text] : Items) {
    Writer.WriteInteger(Index);
    Writer.WriteString(Text);
  }
  Writer.WriteListEnd();
  return Bytes;
}

void ReadInto(TStringSparseList& List, const QByteArray& Bytes) {
  TReader Reader(Bytes);
  Reader.ReadProperties(List);
}

constexpr int Inserts = 20;

TEST(SparseListLimits, InsertingBelowAFarItemCostsTheItemsNotTheGap) {
  for (const MGrids::TSPAQuantum Quantum : {SPASmall, SPALarge}) {
    SCOPED_TRACE(Quantum == SPASmall ? "small sections" : "large sections");
    TStringSparseList List(Quantum);
    TEntries Stream{{MaxStreamedLines - 1, "far"}};
    for (int I = 0; I < Inserts; ++I) Stream.emplace_back(0, QString::number(I));
    QElapsedTimer Clock;
    Clock.start();
    ReadInto(List, ListStream(Stream));
    EXPECT_LT(Clock.elapsed(), 1000);

    // Every insert at 0 moved what was there one place up.
    TEntries Expected;
    for (int I = 0; I < Inserts; ++I) Expected.emplace_back(I, QString::number(Inserts - 1 - I));
    Expected.emplace_back(MaxStreamedLines - 1 + Inserts, "far");
    EXPECT_EQ(Entries(List), Expected);
    EXPECT_EQ(List.Count(), MaxStreamedLines + Inserts);

    Clock.restart();
    for (int I = 0; I < Inserts; ++I) List.Delete(0);
    EXPECT_LT(Clock.elapsed(), 1000);
    EXPECT_EQ(Entries(List), (TEntries{{MaxStreamedLines - 1, "far"}}));
    EXPECT_EQ(List.Count(), MaxStreamedLines);
  }
}

TEST(SparseListLimits, WhatIsWrittenReadsBackOrIsRefusedBeforeWriting) {
  const struct {
    const char* Name;
    int Index;
    bool Writable;
  } Cases[] = {
      {"the highest index a grid line can have", MaxStreamedLines - 1, true},
      {"one beyond it", MaxStreamedLines, false},
      {"the highest index the list can hold", INT_MAX - 1, false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TStringSparseList Source(SPALarge);
    Source.Put(3, "near");
    Source.Put(Case.Index, "far");
    QByteArray Bytes("before");
    TWriter Writer(Bytes);
    if (!Case.Writable) {
      EXPECT_THROW(Writer.WriteProperties(Source), EWriteError);
      EXPECT_EQ(Bytes, QByteArray("before"));
      continue;
    }
    Writer.WriteProperties(Source);
    TStringSparseList Target(SPASmall);
    ReadInto(Target, Bytes.mid(QByteArray("before").size()));
    EXPECT_EQ(Entries(Target), Entries(Source));
    EXPECT_EQ(Target.Count(), Source.Count());
  }
}

TEST(SparseListLimits, AStreamThatWouldOverfillTheListIsARefusedRead) {
  TStringSparseList List(SPALarge);
  // One item below what the list can count: the first insert fits, the
  // second does not.
  List.Put(INT_MAX - 2, "top");
  const TEntries Before = Entries(List);
  EXPECT_THROW(ReadInto(List, ListStream({{0, "a"}, {0, "b"}})), EReadError);
  EXPECT_EQ(Entries(List), Before);
  EXPECT_EQ(List.Count(), INT_MAX - 1);
}

}  // namespace
