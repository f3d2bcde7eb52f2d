// Tab-separated text, the plain form of a block on the clipboard, written and
// read with the quoting spreadsheets use.

#include "mgrids/CellBlock.h"

#include <algorithm>

namespace MGrids {

namespace {

bool NeedsQuotes(const QString& Text) {
  return Text.contains(u'\t') || Text.contains(u'\n') || Text.contains(u'\r') || Text.contains(u'"');
}

void AppendField(QString& Out, const QString& Text) {
  if (!NeedsQuotes(Text)) {
    Out += Text;
    return;
  }
  Out += u'"';
  for (QChar Ch : Text) {
    if (Ch == u'"') Out += u'"';
    Out += Ch;
  }
  Out += u'"';
}

bool IsLineBreak(QChar Ch) { return Ch == u'\n' || Ch == u'\r'; }

// Reads the fields of Text one by one; a row ends at a line break outside
// quotes.
class TTabTextReader {
 public:
  explicit TTabTextReader(const QString& Text) : FText(Text) {}

  TCellBlockReading Read() {
    TCellBlockReading Result;
    if (FText.isEmpty()) {
      Result.Error = QStringLiteral("There is no text to paste");
      return Result;
    }
    // A text that is one line break is one empty cell.
    FRows.emplace_back();
    if (FEnd == 0) FRows.back().emplace_back();
    while (FPos < FEnd) {
      if (!ReadField()) {
        Result.Error = QStringLiteral("A quoted text is not closed");
        return Result;
      }
      if (FCells > MaxPastedCells) {
        Result.Error = QStringLiteral("The text has too many cells to paste");
        return Result;
      }
    }
    return Build();
  }

 private:
  // One field and the separator after it.
  bool ReadField() {
    QString Field;
    if (FText[FPos] == u'"') {
      const qsizetype Close = QuotedEnd(FPos);
      if (Close < 0) return false;
      // A closing quote followed by more text is no quoting at all: the
      // field is taken as written, quotes included.
      if (Close + 1 == FEnd || FText[Close + 1] == u'\t' || IsLineBreak(FText[Close + 1])) {
        Field = Unquoted(FPos + 1, Close);
        FPos = Close + 1;
      } else {
        Field = PlainField();
      }
    } else {
      Field = PlainField();
    }
    FRows.back().push_back(std::move(Field));
    ++FCells;
    if (FPos >= FEnd) return true;
    const QChar Separator = FText[FPos++];
    if (Separator == u'\t') {
      // A tab at the very end still has an empty field after it.
      if (FPos == FEnd) FRows.back().emplace_back();
      return true;
    }
    if (Separator == u'\r' && FPos < FEnd && FText[FPos] == u'\n') ++FPos;
    FRows.emplace_back();
    // A break that ends the text ends the last row; it opens none.
    if (FPos == FEnd) FRows.back().emplace_back();
    return true;
  }

  QString PlainField() {
    const qsizetype Start = FPos;
    while (FPos < FEnd && FText[FPos] != u'\t' && !IsLineBreak(FText[FPos])) ++FPos;
    return FText.mid(Start, FPos - Start);
  }

  // The position of the quote closing the quoted field opened at Open, or -1.
  qsizetype QuotedEnd(qsizetype Open) const {
    for (qsizetype I = Open + 1; I < FEnd; ++I) {
      if (FText[I] != u'"') continue;
      if (I + 1 < FEnd && FText[I + 1] == u'"') {
        ++I;
        continue;
      }
      return I;
    }
    return -1;
  }

  // Doubled quotes made single, line breaks made \n.
  QString Unquoted(qsizetype From, qsizetype To) const {
    QString Out;
    Out.reserve(To - From);
    for (qsizetype I = From; I < To; ++I) {
      const QChar Ch = FText[I];
      if (Ch == u'"') ++I;
      if (Ch == u'\r') {
        if (I + 1 < To && FText[I + 1] == u'\n') ++I;
        Out += u'\n';
        continue;
      }
      Out += Ch;
    }
    return Out;
  }

  TCellBlockReading Build() {
    int Cols = 0;
    for (const auto& Row : FRows) Cols = std::max(Cols, static_cast<int>(Row.size()));
    TCellBlockReading Result;
    if (static_cast<long long>(Cols) * static_cast<long long>(FRows.size()) > MaxPastedCells) {
      Result.Error = QStringLiteral("The text has too many cells to paste");
      return Result;
    }
    Result.Block = TCellBlock::OfSize(Cols, static_cast<int>(FRows.size()));
    for (int Row = 0; Row < Result.Block.RowCount; ++Row)
      for (int Col = 0; Col < static_cast<int>(FRows[Row].size()); ++Col)
        Result.Block.Text(Col, Row) = std::move(FRows[Row][Col]);
    Result.Ok = true;
    return Result;
  }

  const QString& FText;
  qsizetype FPos = 0;
  // A single line break at the end closes the last row and opens none.
  qsizetype FEnd = FText.endsWith(QStringLiteral("\r\n"))          ? FText.size() - 2
                   : !FText.isEmpty() && IsLineBreak(FText.back()) ? FText.size() - 1
                                                                   : FText.size();
  long long FCells = 0;
  std::vector<std::vector<QString>> FRows;
};

}  // namespace

QString CellBlockToTabText(const TCellBlock& Block) {
  QString Out;
  for (int Row = 0; Row < Block.RowCount; ++Row) {
    for (int Col = 0; Col < Block.ColCount; ++Col) {
      if (Col > 0) Out += u'\t';
      AppendField(Out, Block.Text(Col, Row));
    }
    Out += u'\n';
  }
  return Out;
}

TCellBlockReading CellBlockFromTabText(const QString& Text) { return TTabTextReader(Text).Read(); }

}  // namespace MGrids
