/*
 * Strips mnemonic ampersands for display while keeping a map back to the source text. For each
 * shown character, FStarts records where its source starts, including any ampersand before it, and
 * a final entry marks the source's end.
 */
#include "platform/Mnemonics.h"

#include <algorithm>

namespace Platform {

TMnemonicText::TMnemonicText(const QString& Source) : FSource(Source) {
  FShown.reserve(Source.size());
  FStarts.reserve(Source.size() + 1);
  // For example, "&File" shows "File" with starts {0,2,3,4,5}, and "a&&b" shows "a&b" with starts
  // {0,1,3,4}.
  for (qsizetype I = 0; I < Source.size(); ++I) {
    const qsizetype Start = I;
    // An ampersand stands for the character after it; a last one for none.
    if (Source[I] == QLatin1Char('&') && ++I == Source.size()) break;
    FShown.append(Source[I]);
    FStarts.push_back(Start);
  }
  FStarts.push_back(Source.size());
}

QString TMnemonicText::SourceOf(qsizetype From, qsizetype Length) const {
  // From and the end are clamped, so a negative Length yields an empty string; for "&File",
  // SourceOf(0,1) spans starts 0 to 2 and returns "&F".
  From = std::clamp<qsizetype>(From, 0, FShown.size());
  const qsizetype To = std::clamp<qsizetype>(From + Length, From, FShown.size());
  const qsizetype Start = FStarts[From];
  return FSource.mid(Start, FStarts[To] - Start);
}

}  // namespace Platform
