// Testing cell texts against what Find looks for.

#include "mgrids/FindOptions.h"

#include "mgrids/GridTypes.h"

namespace MGrids {

// An empty Text sets no mode here, so FMode keeps its initial value.
TTextMatcher::TTextMatcher(const QString& Text, const TFindOptions& Options)
    : FText(Text), FOptions(Options), FCase(Options.CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) {
  if (Text.isEmpty()) return;
  if (!Options.RegularExpression) {
    // A plain search is a contains test unless WholeCell is set, otherwise whole-cell equality,
    // split by case sensitivity.
    FMode = !Options.WholeCell      ? TMode::Contains
            : Options.CaseSensitive ? TMode::Equal
                                    : TMode::EqualIgnoringCase;
    return;
  }
  FMode = TMode::Pattern;
  // WholeCell anchors the pattern, so it has to match the entire cell text.
  FPattern.setPattern(Options.WholeCell ? QRegularExpression::anchoredPattern(Text) : Text);
  if (!Options.CaseSensitive) FPattern.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
  // A bad pattern raises a grid error that names the error and its offset.
  if (!FPattern.isValid())
    RaiseGridError(QStringLiteral("Invalid regular expression \"%1\": %2 at offset %3")
                       .arg(Text, FPattern.errorString())
                       .arg(FPattern.patternErrorOffset()));
  // Matching many cells pays for the compilation once, before the first.
  FPattern.optimize();
}

bool TTextMatcher::MatchesOtherwise(const QString& CellText) const {
  // An empty cell never matches, whatever the mode.
  if (CellText.isEmpty()) return false;
  switch (FMode) {
    case TMode::EqualIgnoringCase:
      return CellText.compare(FText, FCase) == 0;
    case TMode::Contains:
      return CellText.contains(FText, FCase);
    case TMode::Pattern:
      return FPattern.match(CellText).hasMatch();
    // Modes not listed here, Equal among them, give false.
    default:
      return false;
  }
}

QString TTextMatcher::Replaced(const QString& CellText, const QString& Replacement) const {
  // A cell that does not match comes back unchanged, which lets ReplaceAll see that nothing
  // changed.
  if (!Matches(CellText)) return CellText;
  // A pattern replaces every match, and Replacement may refer to captured groups. A whole-cell
  // plain match yields Replacement alone. Otherwise each occurrence of FText is replaced under the
  // same case rule.
  if (FMode == TMode::Pattern) return QString(CellText).replace(FPattern, Replacement);
  if (FOptions.WholeCell) return Replacement;
  return QString(CellText).replace(FText, Replacement, FCase);
}

}  // namespace MGrids
