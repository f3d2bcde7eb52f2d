#pragma once
// Texts with mnemonic markup as QPainter shows them with Qt::TextShowMnemonic:
// an ampersand underlines the character after it, a doubled one shows one
// ampersand, and one that ends the text shows nothing. Measuring such a text
// or cutting it into lines has to go by what it shows, and a piece of what
// it shows has to be drawn from the piece of markup that makes it.

#include <QString>

#include <vector>

namespace Platform {

class TMnemonicText {
 public:
  explicit TMnemonicText(const QString& Source);

  // The characters the text shows.
  const QString& Shown() const { return FShown; }
  // The markup that shows Shown().mid(From, Length), underlines included.
  QString SourceOf(qsizetype From, qsizetype Length) const;

 private:
  QString FSource;
  QString FShown;
  // Where the markup of each shown character starts in the source (at its
  // ampersand when it has one), and last the source's length.
  std::vector<qsizetype> FStarts;
};

}  // namespace Platform
