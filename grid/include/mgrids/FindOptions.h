#pragma once
// How TMStringGrid::Find looks for a text, and the test of one cell's text
// that Find, Replace and a painted highlight share.

#include <QRegularExpression>
#include <QString>

namespace MGrids {

enum class TFindOrder { ByRows, ByColumns };

struct TFindOptions {
  // The whole text of a cell must match, not only a part of it.
  bool WholeCell = false;
  bool CaseSensitive = false;
  TFindOrder Order = TFindOrder::ByRows;
  bool Backward = false;
  // Past the last cell the search goes on from the first, up to and
  // including the cell it started after.
  bool WrapAround = true;
  // The text is a QRegularExpression pattern; a replacement may then name
  // its captures as \1 .. \99.
  bool RegularExpression = false;
};

// A text and options made ready to test many cell texts. An empty text,
// and an empty cell, never match. An invalid
// regular expression raises EInvalidGridOperation with the pattern's error
// when the matcher is made, so that no search runs on it.
class TTextMatcher {
 public:
  TTextMatcher(const QString& Text, const TFindOptions& Options);

  // Inline for its commonest test, a whole cell compared case-sensitively,
  // which a search of millions of cells runs once per cell.
  bool Matches(const QString& CellText) const {
    return FMode == TMode::Equal ? CellText == FText : FMode != TMode::Never && MatchesOtherwise(CellText);
  }
  // CellText with its matches replaced: the whole text for a whole-cell
  // match, every occurrence otherwise.
  QString Replaced(const QString& CellText, const QString& Replacement) const;
  const TFindOptions& Options() const { return FOptions; }

 private:
  enum class TMode { Never, Equal, EqualIgnoringCase, Contains, Pattern };
  bool MatchesOtherwise(const QString& CellText) const;

  TMode FMode = TMode::Never;
  QString FText;
  TFindOptions FOptions;
  Qt::CaseSensitivity FCase;
  QRegularExpression FPattern;
};

}  // namespace MGrids
