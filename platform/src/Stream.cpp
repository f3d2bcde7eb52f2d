/*
 * Serializes values into a byte buffer and reads them back. Each value is a TValueType byte
 * followed by its payload, with multi-byte integers stored little-endian. TWriter appends to
 * FBuffer. TReader consumes FBuffer from FPosition and throws EReadError when data runs short or a
 * type byte is unexpected. For objects, DefineProperties calls DefineProperty on either side: the
 * writer emits each name and value at once, while the reader first collects name/reader pairs,
 * then dispatches each name it reads until EndOfList and expects vaNull last.
 */
#include "platform/Stream.h"

#include "platform/Exceptions.h"

#include <QtEndian>

#include <algorithm>
#include <limits>
#include <utility>

namespace Platform {

namespace {

[[noreturn]] void ReadError() { throw EReadError(QStringLiteral("Stream read error")); }
[[noreturn]] void InvalidPropertyValue() { throw EReadError(QStringLiteral("Invalid property value")); }

// Tells whether a string can be stored as a length byte plus Latin-1 bytes: at most 255
// characters, each at most 0xFF; an empty string fits.
bool FitsShortLatin1(const QString& S) {
  if (S.size() > std::numeric_limits<std::uint8_t>::max()) return false;
  return std::all_of(S.begin(), S.end(), [](QChar C) { return C.unicode() <= 0xFF; });
}

// A name as the stream holds it: a length byte and Latin-1 bytes. An empty
// name would read as the end marker of a property block or a set, so it is
// refused along with names that do not fit.
QByteArray ShortName(const QString& Name) {
  if (Name.isEmpty() || !FitsShortLatin1(Name)) {
    throw EWriteError(
        QStringLiteral("Name '%1' cannot be written: it must be 1 to 255 Latin-1 characters").arg(Name));
  }
  // The size is at most 255 here, so one byte holds it; "Top" becomes 3,'T','o','p'.
  return char(Name.size()) + Name.toLatin1();
}

template <typename T>
QByteArray LittleEndian(T Value) {
  QByteArray Bytes(sizeof(T), Qt::Uninitialized);
  qToLittleEndian(Value, Bytes.data());
  return Bytes;
}

template <typename T>
bool Holds(std::int32_t Value) {
  // WriteInteger uses this to pick the narrowest encoding that holds the value.
  return Value >= std::numeric_limits<T>::min() && Value <= std::numeric_limits<T>::max();
}

}  // namespace

// ---- TWriter ----

void TWriter::DefineProperty(const QString& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData) {
  (void)ReadData;
  // A property without data or without a writer leaves no trace in the stream.
  if (!HasData || !WriteData) return;
  // A value that cannot be written takes its name with it: the stream never
  // holds a property without its value.
  const qsizetype Start = FBuffer.size();
  try {
    WritePropName(Name);
    WriteData(*this);
  } catch (...) {
    FBuffer.truncate(Start);
    throw;
  }
}

void TWriter::WriteValue(TValueType Value) { FBuffer.append(char(Value)); }

void TWriter::WriteInteger(std::int32_t Value) {
  // For example, 100 takes vaInt8 and 1 byte, 300 takes vaInt16 and 2 bytes, and 70000 takes
  // vaInt32 and 4 bytes.
  if (Holds<std::int8_t>(Value)) {
    WriteValue(TValueType::vaInt8);
    FBuffer.append(char(Value));
  } else if (Holds<std::int16_t>(Value)) {
    WriteValue(TValueType::vaInt16);
    FBuffer.append(LittleEndian(static_cast<std::int16_t>(Value)));
  } else {
    WriteValue(TValueType::vaInt32);
    FBuffer.append(LittleEndian(Value));
  }
}

void TWriter::WriteBoolean(bool Value) { WriteValue(Value ? TValueType::vaTrue : TValueType::vaFalse); }

void TWriter::WriteString(const QString& Value) {
  // Short Latin-1 text takes the compact form; longer text, or text with other characters, goes
  // out as a 32-bit byte count followed by UTF-8.
  if (FitsShortLatin1(Value)) {
    WriteValue(TValueType::vaString);
    FBuffer.append(char(Value.size()));
    FBuffer.append(Value.toLatin1());
  } else {
    const QByteArray Utf8 = Value.toUtf8();
    WriteValue(TValueType::vaUTF8String);
    FBuffer.append(LittleEndian(static_cast<std::uint32_t>(Utf8.size())));
    FBuffer.append(Utf8);
  }
}

void TWriter::WriteIdent(const QString& Ident) {
  const QByteArray Name = ShortName(Ident);
  WriteValue(TValueType::vaIdent);
  FBuffer.append(Name);
}

void TWriter::WriteSet(const QStringList& Names) {
  // Every name is checked before the first byte goes out, so a bad name
  // leaves the buffer as it was.
  QByteArray Bytes;
  for (const QString& Name : Names) Bytes.append(ShortName(Name));
  WriteValue(TValueType::vaSet);
  FBuffer.append(Bytes);
  // This zero byte reads back as an empty name, which ends ReadSet's loop.
  FBuffer.append('\0');
}

void TWriter::WritePropName(const QString& Name) { FBuffer.append(ShortName(Name)); }

void TWriter::WriteProperties(TPersistent& Instance) {
  Instance.DefineProperties(*this);
  WriteListEnd();
}

// ---- TReader ----

void TReader::DefineProperty(const QString& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData) {
  (void)WriteData;
  (void)HasData;
  // Definitions are kept only while ReadProperties has a list installed; otherwise they are
  // ignored.
  if (FDefined && ReadData) FDefined->push_back({Name, std::move(ReadData)});
}

const char* TReader::Take(qsizetype Size) {
  // Rejects a negative size or one larger than what remains, so a bad length throws instead of
  // reading past the buffer.
  if (Size < 0 || Size > FBuffer.size() - FPosition) ReadError();
  const char* Data = FBuffer.constData() + FPosition;
  FPosition += Size;
  return Data;
}

std::uint8_t TReader::ReadByte() { return static_cast<std::uint8_t>(*Take(1)); }

// Peeks without consuming, so each reader advances FPosition only after accepting the type byte.
TValueType TReader::NextValue() const {
  if (AtEnd()) ReadError();
  return static_cast<TValueType>(FBuffer[FPosition]);
}

TValueType TReader::ReadValue() { return static_cast<TValueType>(ReadByte()); }

void TReader::CheckValue(TValueType Expected) {
  if (NextValue() != Expected) InvalidPropertyValue();
  ++FPosition;
}

void TReader::ReadListBegin() { CheckValue(TValueType::vaList); }

void TReader::ReadListEnd() { CheckValue(TValueType::vaNull); }

// Accepts any of the three widths the writer chooses, widening the narrower ones back to 32-bit
// signed values.
std::int32_t TReader::ReadInteger() {
  switch (NextValue()) {
    case TValueType::vaInt8:
      ++FPosition;
      return qFromLittleEndian<std::int8_t>(Take(1));
    case TValueType::vaInt16:
      ++FPosition;
      return qFromLittleEndian<std::int16_t>(Take(2));
    case TValueType::vaInt32:
      ++FPosition;
      return qFromLittleEndian<std::int32_t>(Take(4));
    default:
      InvalidPropertyValue();
  }
}

bool TReader::ReadBoolean() {
  switch (NextValue()) {
    case TValueType::vaFalse:
      ++FPosition;
      return false;
    case TValueType::vaTrue:
      ++FPosition;
      return true;
    default:
      InvalidPropertyValue();
  }
}

QString TReader::ReadString() {
  switch (NextValue()) {
    case TValueType::vaString:
      ++FPosition;
      return ReadShortString();
    case TValueType::vaUTF8String: {
      ++FPosition;
      const auto Length = qFromLittleEndian<std::uint32_t>(Take(4));
      return QString::fromUtf8(Take(qsizetype{Length}), qsizetype{Length});
    }
    default:
      InvalidPropertyValue();
  }
}

QString TReader::ReadShortString() {
  const std::uint8_t Length = ReadByte();
  return QString::fromLatin1(Take(Length), Length);
}

QString TReader::ReadIdent() {
  CheckValue(TValueType::vaIdent);
  return ReadShortString();
}

QStringList TReader::ReadSet() {
  CheckValue(TValueType::vaSet);
  QStringList Names;
  // For example, bytes 1,'a',0 read as {"a"}.
  for (QString Name = ReadShortString(); !Name.isEmpty(); Name = ReadShortString()) Names.append(Name);
  return Names;
}

QString TReader::ReadPropName() { return ReadShortString(); }

void TReader::ReadProperties(TPersistent& Instance) {
  // A property's reader may read a nested object's properties, so the list
  // of the outer object is set aside, not overwritten.
  std::vector<TPropertyReader> Defined;
  std::vector<TPropertyReader>* const Outer = std::exchange(FDefined, &Defined);
  try {
    Instance.DefineProperties(*this);
  } catch (...) {
    FDefined = Outer;
    throw;
  }
  FDefined = Outer;

  // The restorer is obtained before any value is read; it runs only when reading fails, before the
  // exception propagates.
  const std::function<void()> Restore = Instance.RestorerForRead();
  try {
    while (!EndOfList()) {
      const QString Name = ReadPropName();
      // Names match case-insensitively, and the first matching definition wins; an unknown name
      // aborts the read.
      const auto Property = std::find_if(Defined.begin(), Defined.end(), [&](const TPropertyReader& P) {
        return P.Name.compare(Name, Qt::CaseInsensitive) == 0;
      });
      if (Property == Defined.end()) throw EReadError(QStringLiteral("Property %1 does not exist").arg(Name));
      Property->ReadData(*this);
    }
    ReadListEnd();
  } catch (...) {
    if (Restore) Restore();
    throw;
  }
}

}  // namespace Platform
