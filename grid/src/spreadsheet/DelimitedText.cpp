/*
 * Turns the bytes of a delimited text file into text, finds the delimiter when the options give
 * none, and feeds each non-empty field to the stage by record and column. A field that is empty
 * still moves the column on, so later fields keep their places. DelimitedField does the reverse
 * for one field when writing.
 */
#include "spreadsheet/DelimitedText.h"

#include "spreadsheet/SheetStage.h"

#include "platform/Exceptions.h"

#include <QStringDecoder>

#include <array>
#include <optional>

namespace MGrids {

namespace {

// The lines looked at for the delimiter.
constexpr int GuessedLines = 20;
// How often, in characters, the progress handler hears of the reading.
constexpr qsizetype ProgressStep = 1 << 16;

[[noreturn]] void Refuse(const QString& FileName, const QString& Why) {
  throw Platform::EReadError(QStringLiteral("Cannot open %1: %2").arg(FileName, Why));
}

// An encoding named in the options must be known and must decode without error. Without one, the
// encoding the bytes themselves show is used, then UTF-8, and Latin-1 when the bytes are not valid
// UTF-8, since Latin-1 accepts any bytes.
QString Decoded(const QString& FileName, const QByteArray& Bytes, const QByteArray& Encoding) {
  if (!Encoding.isEmpty()) {
    QStringDecoder Decoder(Encoding.constData());
    if (!Decoder.isValid())
      Refuse(FileName, QStringLiteral("the encoding \"%1\" is not known").arg(QString::fromLatin1(Encoding)));
    QString Text = Decoder.decode(Bytes);
    if (Decoder.hasError())
      Refuse(FileName, QStringLiteral("the text is not valid %1").arg(QString::fromLatin1(Encoding)));
    return Text;
  }
  if (const std::optional<QStringConverter::Encoding> Marked = QStringConverter::encodingForData(Bytes)) {
    QStringDecoder Decoder(*Marked);
    return Decoder.decode(Bytes);
  }
  QStringDecoder Utf8(QStringConverter::Utf8);
  QString Text = Utf8.decode(Bytes);
  if (!Utf8.hasError()) return Text;
  return QString::fromLatin1(Bytes);
}

}  // namespace

// A candidate counts as steady on a line when it appears there exactly as often as on the first
// line. The candidate with the most steady lines wins, ties going to the one seen more often on
// the first line, then to the earlier one. For "a;b;c\n1;2;3", the semicolon has 2 on the first
// line and 2 steady lines, so it beats the comma's 0.
QChar GuessDelimiter(const QString& Text) {
  static constexpr std::array<char16_t, 4> Candidates{u',', u';', u'\t', u'|'};
  // Per candidate, the count on the first line and how many lines share it.
  std::array<int, 4> First{}, Steady{};
  std::array<int, 4> Counts{};
  int Line = 0;
  bool Quoted = false;
  auto EndLine = [&] {
    for (std::size_t K = 0; K < Candidates.size(); ++K) {
      if (Line == 0) First[K] = Counts[K];
      if (Counts[K] > 0 && Counts[K] == First[K]) ++Steady[K];
      Counts[K] = 0;
    }
    ++Line;
  };
  for (qsizetype I = 0; I < Text.size() && Line < GuessedLines; ++I) {
    const QChar C = Text[I];
    // A doubled quote flips this twice, so the text stays quoted.
    if (C == u'"') Quoted = !Quoted;
    if (Quoted) continue;
    if (C == u'\n') {
      EndLine();
      continue;
    }
    for (std::size_t K = 0; K < Candidates.size(); ++K)
      if (C == Candidates[K]) ++Counts[K];
  }
  // A last line without its break is counted too. After a final break, the extra empty line adds
  // nothing, because a count of zero is never steady.
  if (Line < GuessedLines) EndLine();
  std::size_t Best = 0;
  for (std::size_t K = 1; K < Candidates.size(); ++K)
    if (Steady[K] > Steady[Best] || (Steady[K] == Steady[Best] && First[K] > First[Best])) Best = K;
  return Steady[Best] > 0 ? QChar(Candidates[Best]) : QChar(u',');
}

void ReadDelimitedText(const QString& FileName, const QByteArray& Bytes,
                       const TSpreadsheetLoadOptions& Options, TSheetStage& Stage) {
  const QString Text = Decoded(FileName, Bytes, Options.CsvEncoding);
  const QChar Delimiter = Options.CsvDelimiter.isNull() ? GuessDelimiter(Text) : Options.CsvDelimiter;
  int Row = 0, Col = 0;
  QString Field;
  bool FieldStarted = false;
  auto EndField = [&] {
    if (!Field.isEmpty()) Stage.SetText(Row, Col, std::exchange(Field, {}));
    ++Col;
    FieldStarted = false;
  };
  auto EndRecord = [&] {
    EndField();
    ++Row;
    Col = 0;
  };
  qsizetype Reported = 0;
  const qsizetype Size = Text.size();
  for (qsizetype I = 0; I < Size; ++I) {
    // Every 65536 characters the handler hears the position. Returning false stops the load with
    // TLoadCancelled.
    if (Options.OnProgress && I - Reported >= ProgressStep) {
      Reported = I;
      if (!Options.OnProgress({Reported, Size})) throw TLoadCancelled{};
    }
    const QChar C = Text[I];
    // A quote opens a quoted field only as the first character of a field. Anywhere else it is
    // kept as text.
    if (C == u'"' && !FieldStarted) {
      // A quoted field: up to the quote that is not doubled.
      qsizetype J = I + 1;
      for (;; ++J) {
        if (J >= Size)
          Refuse(FileName, QStringLiteral("a quoted field starting in line %1 is never closed").arg(Row + 1));
        if (Text[J] == u'"') {
          if (J + 1 < Size && Text[J + 1] == u'"') {
            Field.append(u'"');
            ++J;
            continue;
          }
          break;
        }
        // A line break inside a field is one break, however the file ends lines.
        if (Text[J] == u'\r') {
          Field.append(u'\n');
          if (J + 1 < Size && Text[J + 1] == u'\n') ++J;
          continue;
        }
        Field.append(Text[J]);
      }
      // Characters after the closing quote, up to the next delimiter, are appended to the same
      // field by the branch below.
      I = J;
      FieldStarted = true;
      continue;
    }
    if (C == Delimiter) {
      EndField();
    } else if (C == u'\r' || C == u'\n') {
      // A CR LF pair ends one record, not two. A line break on an empty line still moves on a row,
      // so blank lines become empty rows.
      if (C == u'\r' && I + 1 < Size && Text[I + 1] == u'\n') ++I;
      EndRecord();
    } else {
      Field.append(C);
      FieldStarted = true;
    }
  }
  // A last line without its line break is a record too.
  if (FieldStarted || Col > 0) EndRecord();
}

QString DelimitedField(const QString& Text, QChar Delimiter) {
  // Leading and trailing spaces are quoted as well, so they survive a reader that trims them. For
  // example, He said "hi" becomes "He said ""hi""".
  const bool Quote = Text.contains(Delimiter) || Text.contains(u'"') || Text.contains(u'\n') ||
                     Text.contains(u'\r') || Text.startsWith(u' ') || Text.endsWith(u' ');
  if (!Quote) return Text;
  return u'"' + QString(Text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace MGrids
