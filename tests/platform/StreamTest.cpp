/*
 * Tests the binary property stream. TWriter appends tagged values to a QByteArray and TReader
 * reads them back from one. TPersistent objects describe their properties in DefineProperties, and
 * a TFiler hands those properties to whichever reader or writer is running. The tests fix the
 * exact bytes of lists, integers, strings, idents, sets and booleans. They check that a write
 * refuses names it cannot encode without touching the buffer, and that a bad read raises
 * EReadError with one of two fixed messages. Random and cut-short streams are then fed to every
 * read operation: only EReadError may escape, and the position must never pass the end.
 */
#include "platform/Exceptions.h"
#include "platform/Stream.h"
#include "platform/Strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <vector>

using namespace Platform;

namespace {

// Each int goes through char and keeps its low 8 bits, so values such as 0xE9 or 0xFF can sit in
// the same list as tags and letters.
QByteArray Bytes(std::initializer_list<int> Values) {
  QByteArray Result;
  for (int V : Values) Result.append(char(V));
  return Result;
}

// Each call starts from a fresh empty buffer, so an expectation sees only the bytes produced by
// that one write sequence.
QByteArray Written(const std::function<void(TWriter&)>& Write) {
  QByteArray Buffer;
  TWriter Writer(Buffer);
  Write(Writer);
  return Buffer;
}

// Column widths as a list of integers, and an optional caption.
class TSample : public TPersistent {
 public:
  std::vector<int> Widths;
  QString Caption;

  // Each property is registered with a name, a read callback, a write callback and a flag saying
  // whether it has data. The flags are evaluated when DefineProperties runs, so the writer skips
  // ColWidths while Widths is empty and skips Caption while it is empty. The test at 566 depends
  // on that.
  void DefineProperties(TFiler& Filer) override {
    Filer.DefineProperty(
        QStringLiteral("ColWidths"),
        [this](TReader& Reader) {
          // Clearing first makes a read replace any earlier widths instead of appending to them.
          Widths.clear();
          Reader.ReadListBegin();
          while (!Reader.EndOfList()) Widths.push_back(Reader.ReadInteger());
          Reader.ReadListEnd();
        },
        [this](TWriter& Writer) {
          Writer.WriteListBegin();
          for (int Width : Widths) Writer.WriteInteger(Width);
          Writer.WriteListEnd();
        },
        !Widths.empty());
    Filer.DefineProperty(
        QStringLiteral("Caption"), [this](TReader& Reader) { Caption = Reader.ReadString(); },
        [this](TWriter& Writer) { Writer.WriteString(Caption); }, !Caption.isEmpty());
  }
};

// An object whose first property is a nested object's property block.
class TOuter : public TPersistent {
 public:
  TSample Inner;
  int Tag = 0;

  // Inner's whole property block, including its own end marker, is written as the value of the
  // Inner property. After that block the reader must go on to Tag using TOuter's definitions, not
  // TSample's. Both flags are true, so both properties are always written.
  void DefineProperties(TFiler& Filer) override {
    Filer.DefineProperty(
        QStringLiteral("Inner"), [this](TReader& Reader) { Reader.ReadProperties(Inner); },
        [this](TWriter& Writer) { Writer.WriteProperties(Inner); }, true);
    Filer.DefineProperty(
        QStringLiteral("Tag"), [this](TReader& Reader) { Tag = Reader.ReadInteger(); },
        [this](TWriter& Writer) { Writer.WriteInteger(Tag); }, true);
  }
};

// The stream is 0x01 for the list start, then each width as a 0x02 tag plus one byte because all
// of them fit a signed byte (64 is 0x40, 80 is 0x50, 58 is 0x3A), then one 0x00 for the list end.
TEST(StreamTest, ColumnWidthsListHasTheKnownBytes) {
  const QByteArray Stream = Written([](TWriter& W) {
    W.WriteListBegin();
    for (int Width : {64, 80, 58, 64, 64}) W.WriteInteger(Width);
    W.WriteListEnd();
  });
  EXPECT_EQ(Stream, Bytes({0x01, 0x02, 0x40, 0x02, 0x50, 0x02, 0x3A, 0x02, 0x40, 0x02, 0x40, 0x00}));
}

// The writer picks the smallest tag that fits. Values in -128..127 take 0x02 plus one byte, values
// in -32768..32767 take 0x03 plus two little-endian bytes, and anything else takes 0x04 plus four.
// So 128 becomes 0x03 0x80 0x00, and -129 (16-bit 0xFF7F) becomes 0x03 0x7F 0xFF.
TEST(StreamTest, IntegersUseTheSmallestTagAndRoundTrip) {
  const struct {
    std::int32_t Value;
    QByteArray Expected;
  } Cases[] = {
      {0, Bytes({0x02, 0x00})},
      {-1, Bytes({0x02, 0xFF})},
      {127, Bytes({0x02, 0x7F})},
      {-128, Bytes({0x02, 0x80})},
      {128, Bytes({0x03, 0x80, 0x00})},
      {-129, Bytes({0x03, 0x7F, 0xFF})},
      {32767, Bytes({0x03, 0xFF, 0x7F})},
      {-32768, Bytes({0x03, 0x00, 0x80})},
      {32768, Bytes({0x04, 0x00, 0x80, 0x00, 0x00})},
      {std::numeric_limits<std::int32_t>::max(), Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F})},
      {std::numeric_limits<std::int32_t>::min(), Bytes({0x04, 0x00, 0x00, 0x00, 0x80})},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Value);
    const QByteArray Stream = Written([&](TWriter& W) { W.WriteInteger(Case.Value); });
    EXPECT_EQ(Stream, Case.Expected);
    TReader Reader(Stream);
    EXPECT_EQ(Reader.ReadInteger(), Case.Value);
    // Checking AtEnd after each read proves the reader took exactly the bytes that were written,
    // no more and no fewer.
    EXPECT_TRUE(Reader.AtEnd());
  }
}

// A Latin-1 string of at most 255 characters is written as 0x06, a one-byte length, then the
// characters. Any other string is written as 0x14, a four-byte little-endian count of UTF-8 bytes,
// then those bytes. The euro sign is three UTF-8 bytes, so its length is 3. 256 x's give a length
// of 0x100, which appears as 0x00 0x01 0x00 0x00.
TEST(StreamTest, StringsAreShortLatin1OrLongUtf8) {
  const QString Latin255(255, u'x');
  const QString Latin256(256, u'x');
  const struct {
    QString Value;
    QByteArray Expected;
  } Cases[] = {
      {QString(), Bytes({0x06, 0x00})},
      {QStringLiteral("ab"), Bytes({0x06, 0x02, 'a', 'b'})},
      {QString(QChar(0xE9)), Bytes({0x06, 0x01, 0xE9})},
      {QString(QChar(0x20AC)), Bytes({0x14, 0x03, 0x00, 0x00, 0x00, 0xE2, 0x82, 0xAC})},
      {Latin255, Bytes({0x06, 0xFF}) + Latin255.toLatin1()},
      {Latin256, Bytes({0x14, 0x00, 0x01, 0x00, 0x00}) + Latin256.toLatin1()},
  };
  for (const auto& Case : Cases) {
    // Only the first 8 characters are traced, so the 255- and 256-character cases do not flood the
    // output.
    SCOPED_TRACE(Case.Value.left(8).toStdString());
    const QByteArray Stream = Written([&](TWriter& W) { W.WriteString(Case.Value); });
    EXPECT_EQ(Stream, Case.Expected);
    TReader Reader(Stream);
    EXPECT_EQ(Reader.ReadString(), Case.Value);
    EXPECT_TRUE(Reader.AtEnd());
  }
}

// The tail 0x0B 0x00 0x09 0x08 is the empty set (a set tag followed straight by its empty-name
// terminator), then true and then false. An ident is 0x07, a length byte and the Latin-1
// characters.
TEST(StreamTest, IdentsSetsAndBooleansRoundTrip) {
  const QStringList Options{QStringLiteral("goFixedVertLine"), QStringLiteral("goRowSelect")};
  const QByteArray Stream = Written([&](TWriter& W) {
    W.WriteIdent(QStringLiteral("gdsThemed"));
    W.WriteSet(Options);
    W.WriteSet({});
    W.WriteBoolean(true);
    W.WriteBoolean(false);
  });
  EXPECT_EQ(Stream.left(11), Bytes({0x07, 0x09, 'g', 'd', 's', 'T', 'h', 'e', 'm', 'e', 'd'}));
  EXPECT_EQ(Stream.right(4), Bytes({0x0B, 0x00, 0x09, 0x08}));
  TReader Reader(Stream);
  EXPECT_EQ(Reader.ReadIdent(), QStringLiteral("gdsThemed"));
  // NextValue only peeks at the tag; the following ReadSet still finds it.
  EXPECT_EQ(Reader.NextValue(), TValueType::vaSet);
  EXPECT_EQ(Reader.ReadSet(), Options);
  EXPECT_EQ(Reader.ReadSet(), QStringList());
  EXPECT_TRUE(Reader.ReadBoolean());
  EXPECT_FALSE(Reader.ReadBoolean());
  EXPECT_TRUE(Reader.AtEnd());
  EXPECT_EQ(Reader.Position(), Stream.size());
}

// None of these names can be encoded. An empty property name would read as the 0x00 that ends a
// property block, a 256-character name does not fit a one-byte length, an ident must be Latin-1,
// and an empty name inside a set is the set's terminator. The set case also contains a valid "a",
// yet nothing may be written, so every name is checked before any byte is appended.
TEST(StreamTest, NamesThatCannotBeWrittenLeaveTheBufferUnchanged) {
  const struct {
    const char* Case;
    std::function<void(TWriter&)> Write;
  } Cases[] = {
      {"empty property name", [](TWriter& W) { W.WritePropName(QString()); }},
      {"long property name", [](TWriter& W) { W.WritePropName(QString(256, u'p')); }},
      {"non-Latin-1 ident", [](TWriter& W) { W.WriteIdent(QString(QChar(0x20AC))); }},
      {"empty set name",
       [](TWriter& W) {
         W.WriteSet({QStringLiteral("a"), QString()});
       }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Case);
    // The buffer starts with one byte to show that the writer appends to existing content, and
    // that a refused write neither removes that byte nor adds anything after it.
    QByteArray Buffer = Bytes({0x01});
    TWriter Writer(Buffer);
    EXPECT_THROW(Case.Write(Writer), EWriteError);
    EXPECT_EQ(Buffer, Bytes({0x01}));
  }
}

// Only two messages exist: Truncated when the bytes run out, and WrongTag when the tag does not
// match the requested read. The huge UTF-8 length claims 0xFFFFFFFF bytes while only one follows,
// and it must still report plain truncation.
TEST(StreamTest, MalformedValuesRaiseReadErrors) {
  const QString Truncated = QStringLiteral("Stream read error");
  const QString WrongTag = QStringLiteral("Invalid property value");
  const struct {
    const char* Case;
    QByteArray Stream;
    std::function<void(TReader&)> Read;
    QString Message;
  } Cases[] = {
      {"integer from nothing", {}, [](TReader& R) { R.ReadInteger(); }, Truncated},
      {"integer from a string", Bytes({0x06, 0x00}), [](TReader& R) { R.ReadInteger(); }, WrongTag},
      {"int8 without payload", Bytes({0x02}), [](TReader& R) { R.ReadInteger(); }, Truncated},
      {"int16 cut short", Bytes({0x03, 0x01}), [](TReader& R) { R.ReadInteger(); }, Truncated},
      {"int32 cut short", Bytes({0x04, 0x01, 0x02, 0x03}), [](TReader& R) { R.ReadInteger(); }, Truncated},
      {"list begin on an integer", Bytes({0x02, 0x01}), [](TReader& R) { R.ReadListBegin(); }, WrongTag},
      {"list end on a list", Bytes({0x01}), [](TReader& R) { R.ReadListEnd(); }, WrongTag},
      {"boolean from an integer", Bytes({0x02, 0x01}), [](TReader& R) { R.ReadBoolean(); }, WrongTag},
      {"string from an ident", Bytes({0x07, 0x00}), [](TReader& R) { R.ReadString(); }, WrongTag},
      {"short string cut short", Bytes({0x06, 0x05, 'a', 'b'}), [](TReader& R) { R.ReadString(); },
       Truncated},
      {"huge UTF-8 length", Bytes({0x14, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}), [](TReader& R) { R.ReadString(); },
       Truncated},
      {"UTF-8 length cut short", Bytes({0x14, 0x02, 0x00}), [](TReader& R) { R.ReadString(); }, Truncated},
      {"ident from a string", Bytes({0x06, 0x01, 'a'}), [](TReader& R) { R.ReadIdent(); }, WrongTag},
      {"ident cut short", Bytes({0x07, 0x05, 'a'}), [](TReader& R) { R.ReadIdent(); }, Truncated},
      {"set without terminator", Bytes({0x0B, 0x01, 'a'}), [](TReader& R) { R.ReadSet(); }, Truncated},
      {"tag from nothing", {}, [](TReader& R) { R.ReadValue(); }, Truncated},
      {"end of list on nothing", {}, [](TReader& R) { R.EndOfList(); }, Truncated},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Case);
    TReader Reader(Case.Stream);
    try {
      Case.Read(Reader);
      ADD_FAILURE() << "no error raised";
    } catch (const EReadError& E) {
      EXPECT_EQ(E.Message(), Case.Message);
    }
    // Even after a failed read, the position must stay within the stream.
    EXPECT_LE(Reader.Position(), Case.Stream.size());
  }
}

// A read that fails on a wrong tag does not consume that tag, so the same reader can then read the
// value correctly.
TEST(StreamTest, AWrongTagLeavesTheValueInPlace) {
  const QByteArray Stream = Bytes({0x06, 0x01, 'a'});
  TReader Reader(Stream);
  EXPECT_THROW(Reader.ReadInteger(), EReadError);
  EXPECT_EQ(Reader.ReadString(), QStringLiteral("a"));
}

// A property is written as its name (a length byte, 9 here, then the characters), then its value,
// and the block ends with a single 0x00.
TEST(StreamTest, PropertiesWithDataAreWrittenAndReadBack) {
  TSample Source;
  Source.Widths = {64, 80, 58, 64, 64};
  QByteArray Stream = Written([&](TWriter& W) { W.WriteProperties(Source); });
  // The caption is empty, so only the widths and the end marker are there.
  EXPECT_EQ(Stream, Bytes({9, 'C', 'o', 'l', 'W', 'i', 'd', 't', 'h', 's'}) +
                        Bytes({0x01, 0x02, 0x40, 0x02, 0x50, 0x02, 0x3A, 0x02, 0x40, 0x02, 0x40, 0x00}) +
                        Bytes({0x00}));

  // With a caption set, both properties are written, and both are read back into a fresh object.
  Source.Caption = QStringLiteral("Title");
  Stream = Written([&](TWriter& W) { W.WriteProperties(Source); });
  TSample Target;
  TReader Reader(Stream);
  Reader.ReadProperties(Target);
  EXPECT_EQ(Target.Widths, Source.Widths);
  EXPECT_EQ(Target.Caption, Source.Caption);
  EXPECT_TRUE(Reader.AtEnd());
}

TEST(StreamTest, NestedPropertyBlocksKeepTheOuterDefinitions) {
  TOuter Source;
  Source.Inner.Caption = QStringLiteral("inner");
  // 300 needs the 0x03 tag. Tag follows Inner's nested block, which shows that the reader returns
  // to the outer definitions once that block ends.
  Source.Tag = 300;
  const QByteArray Stream = Written([&](TWriter& W) { W.WriteProperties(Source); });
  TOuter Target;
  TReader Reader(Stream);
  Reader.ReadProperties(Target);
  EXPECT_EQ(Target.Inner.Caption, QStringLiteral("inner"));
  EXPECT_EQ(Target.Tag, 300);
}

TEST(StreamTest, PropertyNamesMatchIgnoringCaseAndUnknownNamesFail) {
  TSample Target;
  // The lowercase "caption" still reaches Caption, so property names are matched without regard to
  // case.
  const QByteArray Known = Bytes({7, 'c', 'a', 'p', 't', 'i', 'o', 'n', 0x06, 0x01, 'x', 0x00});
  TReader Reader(Known);
  Reader.ReadProperties(Target);
  EXPECT_EQ(Target.Caption, QStringLiteral("x"));

  // An unknown name fails immediately, and the message carries the name as it appears in the
  // stream. The value after the name is not skipped.
  const QByteArray Unknown = Bytes({5, 'B', 'o', 'g', 'u', 's', 0x02, 0x01, 0x00});
  TReader Failing(Unknown);
  try {
    Failing.ReadProperties(Target);
    ADD_FAILURE() << "no error raised";
  } catch (const EReadError& E) {
    EXPECT_EQ(E.Message(), QStringLiteral("Property Bogus does not exist"));
  }
}

// A TStringList streams a Strings property holding a list of strings. "a" uses the short form and
// the euro sign the UTF-8 form. The two final zeros are the list end and the property-block end.
TEST(StreamTest, StringListsStreamTheirStrings) {
  TStringList Source;
  Source.SetText(QStringLiteral("a\n") + QChar(0x20AC));
  const QByteArray Stream = Written([&](TWriter& W) { W.WriteProperties(Source); });
  EXPECT_EQ(Stream, Bytes({7,   'S',  't',  'r',  'i',  'n',  'g',  's',  0x01, 0x06, 0x01,
                           'a', 0x14, 0x03, 0x00, 0x00, 0x00, 0xE2, 0x82, 0xAC, 0x00, 0x00}));
  TStringList Target;
  // Pre-filling Target with "old" shows that reading replaces the content rather than appending to
  // it.
  Target.Add(QStringLiteral("old"));
  TReader Reader(Stream);
  Reader.ReadProperties(Target);
  EXPECT_TRUE(Target.Equals(Source));

  // A damaged stream leaves the list as it was.
  TReader Damaged(Stream.left(Stream.size() - 3));
  // Dropping the last 3 bytes cuts the euro sign short. The read fails and Target keeps the
  // content it had before.
  EXPECT_THROW(Damaged.ReadProperties(Target), EReadError);
  EXPECT_TRUE(Target.Equals(Source));
}

TEST(StreamTest, StringListsWriteOnlyWhatDiffersFromTheAncestor) {
  TStringList List, SameAncestor, OtherAncestor;
  // An empty list writes no Strings property, only the end of the block.
  EXPECT_EQ(Written([&](TWriter& W) { W.WriteProperties(List); }), Bytes({0x00}));
  List.Add(QStringLiteral("a"));
  SameAncestor.Add(QStringLiteral("a"));
  const auto WrittenAgainst = [&](TStringList& Ancestor) {
    return Written([&](TWriter& W) {
      W.SetAncestor(&Ancestor);
      W.WriteProperties(List);
    });
  };
  // When the ancestor has the same strings, the property is left out. Against an empty ancestor it
  // is written.
  EXPECT_EQ(WrittenAgainst(SameAncestor), Bytes({0x00}));
  EXPECT_GT(WrittenAgainst(OtherAncestor).size(), 1);
}

// Every way of reading, so that damaged input is tried against all of them.
const std::vector<std::function<void(TReader&)>>& AllReads() {
  // Built once and shared by both random-input tests. It includes ReadProperties for all three
  // persistent types, so nested blocks and string lists are exercised with bad input too.
  static const std::vector<std::function<void(TReader&)>> Reads = {
      [](TReader& R) { R.NextValue(); },
      [](TReader& R) { R.ReadValue(); },
      [](TReader& R) { R.ReadListBegin(); },
      [](TReader& R) { R.ReadListEnd(); },
      [](TReader& R) { R.EndOfList(); },
      [](TReader& R) { R.ReadInteger(); },
      [](TReader& R) { R.ReadBoolean(); },
      [](TReader& R) { R.ReadString(); },
      [](TReader& R) { R.ReadIdent(); },
      [](TReader& R) { R.ReadSet(); },
      [](TReader& R) { R.ReadPropName(); },
      [](TReader& R) {
        TSample Target;
        R.ReadProperties(Target);
      },
      [](TReader& R) {
        TOuter Target;
        R.ReadProperties(Target);
      },
      [](TReader& R) {
        TStringList Target;
        R.ReadProperties(Target);
      },
  };
  return Reads;
}

// Reads with one operation until the stream ends or fails; only a read error
// may come out, and the reader never moves past the end.
void ReadUntilFailure(const QByteArray& Stream, const std::function<void(TReader&)>& Read) {
  TReader Reader(Stream);
  try {
    // The 64-step cap ends the loop for reads that consume nothing, such as NextValue or
    // EndOfList, which would otherwise repeat forever without reaching the end.
    for (int Step = 0; Step < 64 && !Reader.AtEnd(); ++Step) Read(Reader);
  } catch (const EReadError&) {
  }
  // Only EReadError is caught; any other exception escapes and fails the test.
  ASSERT_LE(Reader.Position(), Stream.size());
}

TEST(StreamTest, ArbitraryBytesOnlyEverRaiseReadErrors) {
  // A fixed seed makes all 4000 rounds repeat exactly, so a failing stream can be reproduced.
  std::mt19937 Random(20240611);
  // Half the bytes are drawn from the tags and small lengths, so that the
  // reader gets deep into plausible structures, not only into wrong tags.
  std::uniform_int_distribution<int> Any(0, 255), Small(0, 20), Length(0, 48);
  for (int Round = 0; Round < 4000; ++Round) {
    QByteArray Stream;
    const int Size = Length(Random);
    // Values 0..20 cover every tag used above, up to 0x14, as well as short lengths.
    for (int I = 0; I < Size; ++I) Stream.append(char(Random() % 2 ? Small(Random) : Any(Random)));
    for (const auto& Read : AllReads()) ReadUntilFailure(Stream, Read);
  }
}

TEST(StreamTest, EveryTruncationOfAValidStreamIsAReadError) {
  TOuter Source;
  // The values cover every tag width: 1 takes the one-byte form, 300 the two-byte form and -70000
  // the four-byte form, while 300 euro signs force the UTF-8 string form. Tag -5 is another
  // one-byte value.
  Source.Inner.Widths = {1, 300, -70000};
  Source.Inner.Caption = QString(300, QChar(0x20AC));
  Source.Tag = -5;
  const QByteArray Stream = Written([&](TWriter& W) { W.WriteProperties(Source); });
  // Every proper prefix of the stream, including the empty one, must fail as truncation. None may
  // be taken as a wrong tag or accepted as a shorter valid stream.
  for (qsizetype Size = 0; Size < Stream.size(); ++Size) {
    SCOPED_TRACE(Size);
    TOuter Target;
    TReader Reader(Stream.left(Size));
    try {
      Reader.ReadProperties(Target);
      ADD_FAILURE() << "no error raised";
    } catch (const EReadError& E) {
      EXPECT_EQ(E.Message(), QStringLiteral("Stream read error"));
    }
    for (const auto& Read : AllReads()) ReadUntilFailure(Stream.left(Size), Read);
  }
}

}  // namespace
