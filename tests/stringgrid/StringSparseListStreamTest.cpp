// The "List" stream property of the sparse string list: its bytes, the round
// trip, and damaged streams, which must raise a read error and leave the list
// exactly as it was.

#include "SparseTestSupport.h"

#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

using MGrids::MaxStreamedLines;
using MGrids::SPASmall;
using MGrids::TStringSparseList;
using Platform::EReadError;
using Platform::TObject;
using Platform::TReader;
using Platform::TWriter;

namespace {

// Only its address is used, to tell which item holds an object.
TObject Object;

using TEntries = std::vector<std::pair<int, QString>>;

// The expected property: its name, the value that Write produces, and the end
// of the property block.
QByteArray ListProperty(const std::function<void(TWriter&)>& Write) {
  QByteArray Bytes;
  TWriter Writer(Bytes);
  Writer.WritePropName("List");
  Write(Writer);
  Writer.WriteListEnd();
  return Bytes;
}

// The value as the list writes it: the number of entries, then each index followed by its text.
QByteArray ListProperty(const TEntries& Entries) {
  return ListProperty([&](TWriter& Writer) {
    Writer.WriteInteger(static_cast<int>(Entries.size()));
    for (const auto& [Index, Text] : Entries) {
      Writer.WriteInteger(Index);
      Writer.WriteString(Text);
    }
  });
}

// Writes all of the list's published properties; the tests expect exactly the "List" property.
QByteArray Written(TStringSparseList& List) {
  QByteArray Bytes;
  TWriter Writer(Bytes);
  Writer.WriteProperties(List);
  return Bytes;
}

void ReadInto(TStringSparseList& List, const QByteArray& Bytes) {
  TReader Reader(Bytes);
  Reader.ReadProperties(List);
}

void PutAll(TStringSparseList& List, const TEntries& Entries) {
  for (const auto& [Index, Text] : Entries) List.Put(Index, Text);
}

// Count and every present item with its index, text and object.
auto Contents(const TStringSparseList& List) {
  std::vector<std::tuple<int, QString, TObject*>> Items;
  List.List().ForAll([&](int Index, void* Item) {
    const auto* StrItem = static_cast<const MGrids::TStrItem*>(Item);
    Items.emplace_back(Index, StrItem->FString, StrItem->FObject);
    return 0;
  });
  return std::pair(List.Count(), Items);
}

// Gaps at 1 to 4 and at 6 check that absent items are neither written nor made up on reading.
const TEntries ZeroFiveSeven{{0, "zero"}, {5, "five"}, {7, "seven"}};

// Objects are never streamed: an item that holds only an object is still written, with an empty
// text.
TEST(StringSparseListStream, WritesTheCountThenIndexAndTextOfEachPresentItem) {
  const struct {
    const char* Name;
    std::function<void(TStringSparseList&)> Fill;
    TEntries Expected;
  } Cases[] = {
      {"empty", [](TStringSparseList&) {}, {}},
      {"objects are not written",
       [](TStringSparseList& L) {
         PutAll(L, ZeroFiveSeven);
         L.PutObject(5, &Object);
       },
       ZeroFiveSeven},
      {"an item holding only an object has an empty text",
       [](TStringSparseList& L) { L.PutObject(2, &Object); },
       {{2, ""}}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TStringSparseList List(SPASmall);
    Case.Fill(List);
    EXPECT_EQ(Written(List), ListProperty(Case.Expected));
  }
}

// Count becomes 8, the highest index 7 plus one. A target of the other quantum gets the same
// items, so the quantum plays no part in the stream.
TEST(StringSparseListStream, ReadingIntoAnEmptyListRestoresTheIndexes) {
  TStringSparseList Source(SPASmall);
  PutAll(Source, ZeroFiveSeven);
  TStringSparseList Target(MGrids::SPALarge);
  ReadInto(Target, Written(Source));
  EXPECT_EQ(Target.Count(), 8);
  EXPECT_EQ(Contents(Target), Contents(Source));
}

// Each item is inserted at its index: "zero" at 0 pushes "x" from 0 to 1, and 5 and 7 then land as
// written.
TEST(StringSparseListStream, ReadingIntoAFilledListInsertsAtEachIndex) {
  TStringSparseList Source(SPASmall);
  PutAll(Source, ZeroFiveSeven);
  TStringSparseList Target(SPASmall);
  Target.Put(0, "x");
  ReadInto(Target, Written(Source));

  TStringSparseList Expected(SPASmall);
  PutAll(Expected, {{0, "zero"}, {1, "x"}, {5, "five"}, {7, "seven"}});
  EXPECT_EQ(Contents(Target), Contents(Expected));
}

// The largest index accepted is MaxStreamedLines - 1, which makes Count exactly MaxStreamedLines.
TEST(StringSparseListStream, TheHighestIndexBelowTheBoundIsAccepted) {
  TStringSparseList List(MGrids::SPALarge);
  ReadInto(List, ListProperty({{MaxStreamedLines - 1, "last"}}));
  EXPECT_EQ(List.Count(), MaxStreamedLines);
  EXPECT_EQ(List.Get(MaxStreamedLines - 1), "last");
}

// One damaged stream with what reading it must report.
struct TDamagedStream {
  std::string Name;
  QByteArray Bytes;
  // Part of the message when the list itself refuses the value; empty when
  // the reader refuses the bytes.
  QString Message;
  // A whole "List" value comes before the damage: its changes are told, and
  // so is putting the list back.
  bool ToldOfChanges = false;
};

std::vector<TDamagedStream> DamagedStreams() {
  // Integers writes bare integers as the value; OneItem writes a count of 1 and one item at the
  // given index.
  const auto Integers = [](std::vector<int> Values) {
    return ListProperty([Values](TWriter& Writer) {
      for (int Value : Values) Writer.WriteInteger(Value);
    });
  };
  const auto OneItem = [](int Index) { return ListProperty({{Index, "a"}}); };
  std::vector<TDamagedStream> Streams{
      {"negative count", Integers({-1}), "item count -1"},
      {"count above the bound", Integers({MaxStreamedLines + 1}),
       QString("item count %1").arg(MaxStreamedLines + 1)},
      {"huge count without items", Integers({MaxStreamedLines}), ""},
      {"negative index", OneItem(-3), "item index -3"},
      {"index at the bound", OneItem(MaxStreamedLines), QString("item index %1").arg(MaxStreamedLines)},
      {"largest integer as index", OneItem(INT_MAX), QString("item index %1").arg(INT_MAX)},
      {"good item, then a bad index", ListProperty({{0, "a"}, {-1, "b"}}), "item index -1"},
      // A "List" value read whole, then damage after it.
      {"good value, then an unknown property", ListProperty([](TWriter& Writer) {
         // Count 1 and item 3 make a complete value, so the list has changed before the unknown
         // property name fails the read.
         Writer.WriteInteger(1);
         Writer.WriteInteger(3);
         Writer.WriteString("read before the damage");
         Writer.WritePropName("Unknown");
         Writer.WriteInteger(0);
       }),
       "", true},
      {"good value, then the value again cut short", ListProperty([](TWriter& Writer) {
         // A complete value, then a second "List" whose count of 2 has no items after it.
         Writer.WriteInteger(1);
         Writer.WriteInteger(0);
         Writer.WriteString("read before the damage");
         Writer.WritePropName("List");
         Writer.WriteInteger(2);
       }),
       "", true},
      {"index written as text", ListProperty([](TWriter& Writer) {
         // The index is written as a string where an integer is read, so the reader refuses it
         // before the list sees a value.
         Writer.WriteInteger(1);
         Writer.WriteString("0");
         Writer.WriteString("a");
       }),
       ""},
  };
  // Every cut inside the value of a good stream: between the property name
  // and the end of the block.
  const QByteArray Good = ListProperty(ZeroFiveSeven);
  // The value starts 5 bytes in, 1 + the 4 of "List". The cuts keep at least that much and drop at
  // least the last 2 bytes, so the block's end is always missing.
  const qsizetype ValueStart = 1 + QByteArray("List").size();
  for (qsizetype Cut = ValueStart; Cut < Good.size() - 1; ++Cut)
    Streams.push_back({"cut after byte " + std::to_string(Cut), Good.left(Cut), ""});
  return Streams;
}

// Every list starts with "keep" and Object at index 1. After each failed read Contents must be
// unchanged, and when the list refuses a value the message names "List" and the bad value.
TEST(StringSparseListStream, DamagedStreamsRaiseAReadErrorAndLeaveTheListAsItWas) {
  for (const TDamagedStream& Stream : DamagedStreams()) {
    SCOPED_TRACE(Stream.Name);
    TStringSparseList List(SPASmall);
    List.Put(1, "keep");
    List.PutObject(1, &Object);
    const auto Before = Contents(List);
    int Changes = 0;
    List.SetOnChange([&](TObject*) { ++Changes; });
    try {
      ReadInto(List, Stream.Bytes);
      ADD_FAILURE() << "no EReadError";
    } catch (const EReadError& Error) {
      if (!Stream.Message.isEmpty()) {
        EXPECT_TRUE(Error.Message().contains("\"List\"")) << Error.what();
        EXPECT_TRUE(Error.Message().contains(Stream.Message)) << Error.what();
      }
    }
    EXPECT_EQ(Contents(List), Before);
    // Change events are expected only for streams whose whole "List" value was read before the
    // damage; all other streams must fire none.
    EXPECT_EQ(Changes > 0, Stream.ToldOfChanges);
  }
}

}  // namespace
