/*
 * Turns a number and the format code of its cell into the text a spreadsheet shows. FormatNumber
 * picks a section with Sections and breaks it into pieces with Pieces. Pieces holding an unquoted
 * date letter go to DateText, others to NumberText, while an empty, General or @ section and any
 * infinite or NaN value go to GeneralText. The helpers keep no state and work only on their
 * arguments.
 */
#include "spreadsheet/NumberFormat.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace MGrids {

namespace {

// The code's first section (positive numbers), or its second for a negative
// Value when there is one; quoted text is kept whole.
QStringList Sections(const QString& Code) {
  // An empty code gives one empty section, so Parts.first() is always there for callers.
  QStringList Parts{QString()};
  bool Quoted = false;
  for (qsizetype I = 0; I < Code.size(); ++I) {
    const QChar C = Code[I];
    // A semicolon between quotes is text, so 0" a;b" stays one section, and the quotes stay in the
    // part for Pieces to strip.
    if (C == u'"') Quoted = !Quoted;
    if (C == u';' && !Quoted) {
      Parts.append(QString());
      continue;
    }
    Parts.last().append(C);
    if (C == u'\\' && I + 1 < Code.size()) Parts.last().append(Code[++I]);
  }
  return Parts;
}

// One piece of a section: text to show as it is, or a format character.
struct TPiece {
  QChar Char;
  bool Literal = false;
};

// The section as pieces: quoted text, escaped characters and the padding
// marks become literals; colours, conditions and locales in brackets go,
// except elapsed-time parts such as [h], which stand for their letters.
std::vector<TPiece> Pieces(const QString& Section) {
  std::vector<TPiece> Out;
  for (qsizetype I = 0; I < Section.size(); ++I) {
    const QChar C = Section[I];
    if (C == u'"') {
      for (++I; I < Section.size() && Section[I] != u'"'; ++I) Out.push_back({Section[I], true});
    } else if (C == u'\\' && I + 1 < Section.size()) {
      Out.push_back({Section[++I], true});
    } else if (C == u'_' && I + 1 < Section.size()) {
      ++I;  // the width of the next character, as a space
      Out.push_back({u' ', true});
    } else if (C == u'*' && I + 1 < Section.size()) {
      ++I;  // a fill to the cell's width: nothing in a text
    } else if (C == u'[') {
      const qsizetype End = Section.indexOf(u']', I);
      if (End < 0) break;
      const QString Inside = Section.mid(I + 1, End - I - 1).toLower();
      // Case is lowered, so [H]:mm gives h, :, m, m, while [Red] or [>100] gives nothing.
      if (!Inside.isEmpty() && (Inside[0] == u'h' || Inside[0] == u'm' || Inside[0] == u's'))
        for (const QChar Letter : Inside) Out.push_back({Letter, false});
      I = End;
    } else {
      Out.push_back({C, false});
    }
  }
  return Out;
}

bool IsDatePart(QChar C) {
  const QChar L = C.toLower();
  return L == u'y' || L == u'm' || L == u'd' || L == u'h' || L == u's';
}

bool HasDateParts(const std::vector<TPiece>& Pieces) {
  for (const TPiece& P : Pieces)
    if (!P.Literal && IsDatePart(P.Char)) return true;
  return false;
}

QString DateText(double Serial, const std::vector<TPiece>& Pieces) {
  // Serial day numbers count from 30 December 1899, as the 1900 date system
  // counts every day after February 1900.
  const qint64 Millis = std::llround(Serial * 86400000.0);
  // UTC keeps daylight-saving shifts out of the clock time, and rounding to whole milliseconds
  // lets a third of a day show 08:00:00 even when the product falls just short.
  const QDateTime When = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).addMSecs(Millis);
  bool HasAmPm = false;
  // Every window of five pieces, literal or not, is tested for AM/PM in any case; the bound adds
  // instead of subtracting, so fewer than five pieces give no window rather than an unsigned wrap.
  for (std::size_t I = 0; I + 4 < Pieces.size() + 1; ++I) {
    QString Five;
    for (std::size_t K = I; K < Pieces.size() && K < I + 5; ++K) Five.append(Pieces[K].Char);
    if (Five.compare(u"AM/PM", Qt::CaseInsensitive) == 0) HasAmPm = true;
  }
  QString Qt;
  QString Literal;
  auto FlushLiteral = [&] {
    if (Literal.isEmpty()) return;
    // Literals go into the Qt format in single quotes, with quotes inside doubled, so letters such
    // as t or z in them are not read as Qt fields.
    Qt += u'\'' + QString(Literal).replace(u'\'', QStringLiteral("''")) + u'\'';
    Literal.clear();
  };
  bool AfterHour = false;
  for (std::size_t I = 0; I < Pieces.size();) {
    const TPiece& P = Pieces[I];
    const QChar L = P.Char.toLower();
    if (P.Literal || !(IsDatePart(P.Char) || L == u'a')) {
      Literal.append(P.Char);
      ++I;
      continue;
    }
    if (L == u'a') {
      // An a with at least five pieces from it on becomes Qt's AP once AM/PM appears anywhere in
      // the code, and AP also makes h a 12-hour field; otherwise the a is plain text.
      if (I + 5 <= Pieces.size() && HasAmPm) {
        FlushLiteral();
        Qt += QStringLiteral("AP");
        I += 5;
      } else {
        Literal.append(P.Char);
        ++I;
      }
      continue;
    }
    std::size_t Run = 1;
    while (I + Run < Pieces.size() && !Pieces[I + Run].Literal && Pieces[I + Run].Char.toLower() == L) ++Run;
    FlushLiteral();
    if (L == u'y') {
      Qt += Run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    } else if (L == u'd') {
      Qt += QString(qMin<std::size_t>(Run, 4), u'd');
    } else if (L == u'h') {
      Qt += QString(qMin<std::size_t>(Run, 2), u'h');
      AfterHour = true;
    } else if (L == u's') {
      Qt += QString(qMin<std::size_t>(Run, 2), u's');
    } else {
      // m is minutes right after an hour or right before seconds, else month.
      std::size_t Next = I + Run;
      while (Next < Pieces.size() && (Pieces[Next].Literal || !IsDatePart(Pieces[Next].Char))) ++Next;
      // Example: h:mm gives minutes through AfterHour, mm:ss through the s that follows, and
      // m/d/yyyy a month; three or more m are always a month, MMM or MMMM.
      const bool Minutes =
          Run <= 2 && (AfterHour || (Next < Pieces.size() && Pieces[Next].Char.toLower() == u's'));
      Qt += Minutes ? QString(Run, u'm') : QString(qMin<std::size_t>(Run, 4), u'M');
      AfterHour = false;
    }
    I += Run;
  }
  FlushLiteral();
  // With the C locale, month and day names come out in English whatever the user's locale.
  // Example: h:mm AM/PM becomes h':'mm' 'AP, and serial 0.75 shows 6:00 PM.
  return QLocale::c().toString(When, Qt);
}

QString GeneralText(double Value) {
  // Whole numbers under 10^15 in size print as integers, 3.0 as 3; others get ten significant
  // digits, upper-cased, so 1e20 gives 1E+20 and infinity INF.
  if (std::isfinite(Value) && Value == std::trunc(Value) && std::abs(Value) < 1e15)
    return QString::number(static_cast<qint64>(Value));
  return QString::number(Value, 'g', 10).toUpper();
}

// Example: 1234567 gives 1,234,567.
QString GroupThousands(const QString& Digits) {
  QString Out;
  const qsizetype N = Digits.size();
  for (qsizetype I = 0; I < N; ++I) {
    if (I > 0 && (N - I) % 3 == 0) Out.append(u',');
    Out.append(Digits[I]);
  }
  return Out;
}

QString NumberText(double Value, const std::vector<TPiece>& Pieces) {
  QString Prefix, Suffix;
  int IntegerZeros = 0, Decimals = 0, Percents = 0;
  bool Thousands = false, Point = false, Exponent = false, Started = false, Ended = false;
  int ExponentDigits = 0;
  // One pass sorts the pieces: text before the first placeholder goes to Prefix, the placeholders
  // with their point, commas and E+ shape the number, and the first other character but % ends it,
  // sending what follows to Suffix.
  for (std::size_t I = 0; I < Pieces.size(); ++I) {
    const TPiece& P = Pieces[I];
    const QChar C = P.Char;
    const bool Placeholder = !P.Literal && (C == u'0' || C == u'#' || C == u'?');
    if (!P.Literal && C == u'%') ++Percents;
    if (Exponent && Placeholder) {
      ++ExponentDigits;
      continue;
    }
    if (Placeholder && !Ended) {
      Started = true;
      // After the point every placeholder is a decimal; before it only 0 pads, while # and ? add
      // nothing.
      if (Point)
        ++Decimals;
      else if (C == u'0')
        ++IntegerZeros;
      continue;
    }
    if (Started && !Ended && !P.Literal) {
      if (C == u'.') {
        Point = true;
        continue;
      }
      if (C == u',') {
        Thousands = true;
        continue;
      }
      // E starts an exponent only with + or - after it; that sign is skipped, as the shown one
      // follows the power.
      if ((C == u'E' || C == u'e') && I + 1 < Pieces.size() &&
          (Pieces[I + 1].Char == u'+' || Pieces[I + 1].Char == u'-')) {
        Exponent = true;
        ++I;
        continue;
      }
    }
    if (!P.Literal && C == u'%') {
      (Started ? Suffix : Prefix).append(C);
      continue;
    }
    if (Started) Ended = true;
    (Started ? Suffix : Prefix).append(C);
  }
  if (!Started) return Prefix + Suffix;  // a section of text alone
  // The sign is dropped here and FormatNumber restores it. Example: 0.0% with 0.125 gives Shown
  // 12.5 and the text 12.5%.
  double Shown = std::abs(Value) * std::pow(100.0, Percents);
  QString Body;
  if (Exponent) {
    int Power = Shown == 0 ? 0 : int(std::floor(std::log10(Shown)));
    double Mantissa = Shown / std::pow(10.0, Power);
    // Rounding can carry the mantissa to 10: 0.00E+00 with 99960 starts at 9.996 and Power 4,
    // would round to 10.00, so it becomes 0.9996 with Power 5, shown as 1.00E+05.
    if (std::round(Mantissa * std::pow(10.0, Decimals)) >= 10 * std::pow(10.0, Decimals)) {
      Mantissa /= 10;
      ++Power;
    }
    // The exponent has at least one digit, zero-padded to the placeholder count after E: E+00 with
    // Power 5 gives E+05.
    Body = QString::number(Mantissa, 'f', Decimals) + u'E' + (Power < 0 ? u'-' : u'+') +
           QStringLiteral("%1").arg(std::abs(Power), qMax(ExponentDigits, 1), 10, QLatin1Char('0'));
  } else {
    Body = QString::number(Shown, 'f', Decimals);
    QString Integer = Body.section(u'.', 0, 0);
    const QString Fraction = Decimals > 0 ? Body.section(u'.', 1, 1) : QString();
    // A lone 0 before the point disappears without a 0 placeholder, so #.00 shows 0.5 as .50, and
    // 000 shows 7 as 007.
    if (Integer == u"0" && IntegerZeros == 0) Integer.clear();
    while (Integer.size() < IntegerZeros) Integer.prepend(u'0');
    if (Thousands) Integer = GroupThousands(Integer);
    Body = Decimals > 0 ? Integer + u'.' + Fraction : Integer;
  }
  return Prefix + Body + Suffix;
}

}  // namespace

// Any id not listed gives an empty code, which FormatNumber shows as General.
QString BuiltInNumberFormat(int Id) {
  switch (Id) {
    case 1:
      return QStringLiteral("0");
    case 2:
      return QStringLiteral("0.00");
    case 3:
      return QStringLiteral("#,##0");
    case 4:
      return QStringLiteral("#,##0.00");
    case 9:
      return QStringLiteral("0%");
    case 10:
      return QStringLiteral("0.00%");
    case 11:
      return QStringLiteral("0.00E+00");
    case 14:
      return QStringLiteral("m/d/yyyy");
    case 15:
      return QStringLiteral("d-mmm-yy");
    case 16:
      return QStringLiteral("d-mmm");
    case 17:
      return QStringLiteral("mmm-yy");
    case 18:
      return QStringLiteral("h:mm AM/PM");
    case 19:
      return QStringLiteral("h:mm:ss AM/PM");
    case 20:
      return QStringLiteral("h:mm");
    case 21:
      return QStringLiteral("h:mm:ss");
    case 22:
      return QStringLiteral("m/d/yyyy h:mm");
    case 37:
      return QStringLiteral("#,##0 ;(#,##0)");
    case 38:
      return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39:
      return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40:
      return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 45:
      return QStringLiteral("mm:ss");
    case 46:
      return QStringLiteral("[h]:mm:ss");
    case 47:
      return QStringLiteral("mm:ss.0");
    case 48:
      return QStringLiteral("##0.0E+0");
    default:
      return {};
  }
}

// Only the first section decides, so a code whose later section alone has date letters counts as a
// number.
bool IsDateFormat(const QString& Code) {
  const QStringList Parts = Sections(Code);
  return HasDateParts(Pieces(Parts.first()));
}

QString FormatNumber(double Value, const QString& Code) {
  if (!std::isfinite(Value)) return GeneralText(Value);
  const QStringList Parts = Sections(Code);
  // A negative value takes the second section when there is one, which carries its own brackets:
  // #,##0 ;(#,##0) shows -1234 as (1,234). Zero and positives take the first, and a third section
  // is never used.
  const bool OwnNegative = Value < 0 && Parts.size() > 1;
  const QString& Section = OwnNegative ? Parts[1] : Parts[0];
  if (Section.isEmpty() || Section.compare(u"General", Qt::CaseInsensitive) == 0 || Section == u"@")
    return GeneralText(Value);
  const std::vector<TPiece> P = Pieces(Section);
  if (HasDateParts(P)) return DateText(Value, P);
  // NumberText sees only the magnitude. The minus returns only if a digit 1 to 9 shows, so -0.001
  // under 0.00 reads 0.00, and it goes before any prefix, so -5 under $0 reads -$5.
  QString Text = NumberText(Value, P);
  // A negative number in a code with one section shows its sign in front.
  if (Value < 0 && !OwnNegative && Text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
    Text.prepend(u'-');
  return Text;
}

}  // namespace MGrids
