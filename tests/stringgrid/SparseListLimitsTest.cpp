// The sparse string list at the far end of its index range: shifting items
// makes room only where items are, not across the gap between them (its
// time is LimitsBench's to measure), and what the "List" writer writes its
// reader reads back, or the write is refused before a byte goes out.

#include "mgrids/SparseStorage.h"

#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <gtest/gtest.h>
#include <climits>
#include <set>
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

// The sections the list's array has made. A shift that walked the indexes
// between the items instead of the items themselves would make a section
// wherever it passed.
struct TArrayProbe : MGrids::TSparsePointerArray {
  static std::size_t SectionsOf(const MGrids::TSparsePointerArray& Array) {
    std::size_t Count = 0;
    for (const auto& Chunk : Array.*&TArrayProbe::secDir)
      if (Chunk)
        for (const auto& Section : *Chunk) Count += Section != nullptr;
    return Count;
  }
};

struct TListProbe : MGrids::TSparseList {
  static std::size_t SectionsOf(const TStringSparseList& List) {
    return TArrayProbe::SectionsOf(*(List.List().*&TListProbe::FList));
  }
};

// How many sections the indexes [First, First + Count) fall in.
std::set<int> SectionsOfRange(int First, int Count, int SectionSize) {
  std::set<int> Sections;
  for (int Index = First; Index < First + Count; ++Index) Sections.insert(Index / SectionSize);
  return Sections;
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
    ReadInto(List, ListStream(Stream));

    // Every insert at 0 moved what was there one place up.
    TEntries Expected;
    for (int I = 0; I < Inserts; ++I) Expected.emplace_back(I, QString::number(Inserts - 1 - I));
    Expected.emplace_back(MaxStreamedLines - 1 + Inserts, "far");
    EXPECT_EQ(Entries(List), Expected);
    EXPECT_EQ(List.Count(), MaxStreamedLines + Inserts);

    for (int I = 0; I < Inserts; ++I) List.Delete(0);
    EXPECT_EQ(Entries(List), (TEntries{{MaxStreamedLines - 1, "far"}}));
    EXPECT_EQ(List.Count(), MaxStreamedLines);

    // Only where items were: the near ones, and the far one on its way up.
    const int SectionSize = Quantum == SPASmall ? 16 : 256;
    std::set<int> Touched = SectionsOfRange(0, Inserts, SectionSize);
    Touched.merge(SectionsOfRange(MaxStreamedLines - 1, Inserts + 1, SectionSize));
    EXPECT_EQ(TListProbe::SectionsOf(List), Touched.size());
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
