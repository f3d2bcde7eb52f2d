// Ordering sort keys: as texts, as natural numbers or by locale collation.

#include "tools/SortKeys.h"

#include "mgrids/StringGrid.h"

#include <QCollator>

namespace MGrids {

namespace {

// Only the ASCII digits 0 to 9 start a number run.
bool IsDigit(QChar C) { return C >= u'0' && C <= u'9'; }

int Sign(qsizetype Value) { return Value < 0 ? -1 : Value > 0 ? 1 : 0; }

}  // namespace

// Walks both texts together, taking each digit run as a whole number and anything else one
// character at a time under Case, and returns -1, 0 or 1. For "a007" and "a10" the runs are "7"
// and "10", so the shorter run makes the first text smaller.
int CompareNatural(QStringView A, QStringView B, Qt::CaseSensitivity Case) {
  qsizetype I = 0;
  qsizetype J = 0;
  while (I < A.size() && J < B.size()) {
    if (IsDigit(A[I]) && IsDigit(B[J])) {
      // Leading zeros say nothing of a number's size; then the longer run
      // of digits is the larger number, and runs of one length compare as
      // texts.
      while (I < A.size() && A[I] == u'0') ++I;
      while (J < B.size() && B[J] == u'0') ++J;
      qsizetype EndA = I;
      qsizetype EndB = J;
      while (EndA < A.size() && IsDigit(A[EndA])) ++EndA;
      while (EndB < B.size() && IsDigit(B[EndB])) ++EndB;
      if (EndA - I != EndB - J) return Sign((EndA - I) - (EndB - J));
      // Runs of equal length compare digit by digit, which is numeric order.
      if (const int Digits = A.sliced(I, EndA - I).compare(B.sliced(J, EndB - J))) return Sign(Digits);
      I = EndA;
      J = EndB;
      continue;
    }
    if (const int Chars = A.sliced(I, 1).compare(B.sliced(J, 1), Case)) return Sign(Chars);
    ++I;
    ++J;
  }
  // One text ran out, so the one with less left sorts first: "ab" comes before "abc", while "x2"
  // and "x02" compare equal.
  return Sign((A.size() - I) - (B.size() - J));
}

// The texts of each key column are read once per entry of KeyRows. For locale keys the collator's
// sort keys are made once here too, so comparisons during sorting never collate again.
TSortKeys::TSortKeys(const TMStringGrid& Grid, const std::vector<int>& KeyRows, const TSortOptions& Options) {
  for (const TSortKey& Key : Options.Keys) {
    TColumn Column{Key, {}, {}};
    Column.Texts.reserve(KeyRows.size());
    for (const int Row : KeyRows) Column.Texts.push_back(Grid.Cells(Key.Col, Row));
    if (Key.Compare == TSortCompare::Locale) {
      QCollator Collator(Options.Locale);
      Collator.setCaseSensitivity(Key.CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
      Column.Collated.reserve(KeyRows.size());
      for (const QString& Text : Column.Texts) Column.Collated.push_back(Collator.sortKey(Text));
    }
    FColumns.push_back(std::move(Column));
  }
}

// Keys are tried in order, and the first one that tells the rows apart decides. Rows equal on
// every key give false, which a stable sort leaves in place.
bool TSortKeys::Less(int A, int B) const {
  for (const TColumn& Column : FColumns)
    if (const int Order = Compare(Column, A, B)) return Order < 0;
  return false;
}

int TSortKeys::Compare(const TColumn& Column, int A, int B) const {
  const QString& TextA = Column.Texts[static_cast<std::size_t>(A)];
  const QString& TextB = Column.Texts[static_cast<std::size_t>(B)];
  // Empty keys stay at the end whichever way the rows are sorted.
  if (TextA.isEmpty() || TextB.isEmpty())
    return TextA.isEmpty() == TextB.isEmpty() ? 0 : TextA.isEmpty() ? 1 : -1;
  const Qt::CaseSensitivity Case = Column.Key.CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  int Order = 0;
  switch (Column.Key.Compare) {
    case TSortCompare::Text:
      Order = Sign(TextA.compare(TextB, Case));
      break;
    case TSortCompare::Natural:
      Order = CompareNatural(TextA, TextB, Case);
      break;
    case TSortCompare::Locale:
      Order = Sign(
          Column.Collated[static_cast<std::size_t>(A)].compare(Column.Collated[static_cast<std::size_t>(B)]));
      break;
  }
  return Column.Key.Descending ? -Order : Order;
}

}  // namespace MGrids
