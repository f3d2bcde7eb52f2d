#pragma once
// The binary component stream: tagged values written to and read from a byte
// buffer, and the property framing (name, value, ..., end marker) through
// which a persistent object's DefineProperties takes part in it. The reader
// checks every byte it takes, so a damaged stream raises EReadError.

#include "platform/Classes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace Platform {

enum class TValueType : std::uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaSet = 11,
  vaUTF8String = 20,
};

class TWriter : public TFiler {
 public:
  // Appends to Buffer, which must outlive the writer.
  explicit TWriter(QByteArray& Buffer) : FBuffer(Buffer) {}

  void DefineProperty(const QString& Name, TReaderProc ReadData, TWriterProc WriteData,
                      bool HasData) override;

  void WriteValue(TValueType Value);
  void WriteListBegin() { WriteValue(TValueType::vaList); }
  void WriteListEnd() { WriteValue(TValueType::vaNull); }
  // Uses the smallest of the three integer tags that holds Value.
  void WriteInteger(std::int32_t Value);
  void WriteBoolean(bool Value);
  void WriteString(const QString& Value);
  void WriteIdent(const QString& Ident);
  void WriteSet(const QStringList& Names);
  void WritePropName(const QString& Name);
  // The instance's defined properties that have data, then the end marker.
  void WriteProperties(TPersistent& Instance);

  int Position() const { return static_cast<int>(FBuffer.size()); }

 private:
  QByteArray& FBuffer;
};

class TReader : public TFiler {
 public:
  explicit TReader(const QByteArray& Buffer) : FBuffer(Buffer) {}

  void DefineProperty(const QString& Name, TReaderProc ReadData, TWriterProc WriteData,
                      bool HasData) override;

  // The tag of the next value, without taking it.
  TValueType NextValue() const;
  TValueType ReadValue();
  void ReadListBegin();
  void ReadListEnd();
  // True when the next value is the end marker of a list or property block.
  bool EndOfList() const { return NextValue() == TValueType::vaNull; }
  std::int32_t ReadInteger();
  bool ReadBoolean();
  // Accepts both string tags.
  QString ReadString();
  QString ReadIdent();
  QStringList ReadSet();
  QString ReadPropName();
  // Reads properties up to the end marker, running the reader that the
  // instance defined for each name (names compare case-insensitively).
  void ReadProperties(TPersistent& Instance);

  bool AtEnd() const { return FPosition >= FBuffer.size(); }
  int Position() const { return static_cast<int>(FPosition); }

 private:
  struct TPropertyReader {
    QString Name;
    TReaderProc ReadData;
  };

  // Takes Size bytes, or raises EReadError without moving when fewer remain.
  const char* Take(qsizetype Size);
  std::uint8_t ReadByte();
  QString ReadShortString();
  void CheckValue(TValueType Expected);

  QByteArray FBuffer;
  qsizetype FPosition = 0;
  // The properties defined by the instance being read; null outside ReadProperties.
  std::vector<TPropertyReader>* FDefined = nullptr;
};

}  // namespace Platform
