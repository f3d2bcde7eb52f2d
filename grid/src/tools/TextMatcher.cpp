// Testing cell texts against what Find looks for.

#include "mgrids/FindOptions.h"

#include "mgrids/GridTypes.h"

namespace MGrids {

TTextMatcher::TTextMatcher(const QString& Text, const TFindOptions& Options)
    : FText(Text), FOptions(Options), FCase(Options.CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) {
  if (!Options.RegularExpression) return;
  FPattern.setPattern(Options.WholeCell ? QRegularExpression::anchoredPattern(Text) : Text);
  if (!Options.CaseSensitive) FPattern.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
  if (!FPattern.isValid())
    RaiseGridError(QStringLiteral("Invalid regular expression \"%1\": %2 at offset %3")
                       .arg(Text, FPattern.errorString())
                       .arg(FPattern.patternErrorOffset()));
  // Matching many cells pays for the compilation once, before the first.
  FPattern.optimize();
}

bool TTextMatcher::Matches(const QString& CellText) const {
  if (FText.isEmpty() || CellText.isEmpty()) return false;
  if (FOptions.RegularExpression) return FPattern.match(CellText).hasMatch();
  if (FOptions.WholeCell)
    return FOptions.CaseSensitive ? CellText == FText : CellText.compare(FText, FCase) == 0;
  return CellText.contains(FText, FCase);
}

QString TTextMatcher::Replaced(const QString& CellText, const QString& Replacement) const {
  if (!Matches(CellText)) return CellText;
  if (FOptions.RegularExpression) return QString(CellText).replace(FPattern, Replacement);
  if (FOptions.WholeCell) return Replacement;
  return QString(CellText).replace(FText, Replacement, FCase);
}

}  // namespace MGrids
