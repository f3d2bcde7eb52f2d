#pragma once
// Cutting a text into the lines it takes in a given width, where a
// word-wrapping multi-line edit (QPlainTextEdit) would cut it, so that a text
// drawn wrapped breaks at the same words as it does while it is edited.

#include "platform/Canvas.h"

#include <QString>
#include <QStringList>

namespace Platform {

// The lines of Text when none may be wider than Width: the line breaks in
// Text start new lines (as DrawText reads them), and a line wider than Width
// breaks as QPlainTextEdit wraps it with the canvas font, after the spaces
// between words or after a hyphen, inside a word only where the word alone
// is wider than Width. The spaces at a break are dropped. With Mnemonics,
// Text is markup (see TMnemonicText): widths go by what it shows, and every
// line keeps the markup of what it shows.
QStringList WrapText(TCanvas& Canvas, const QString& Text, int Width, bool Mnemonics);

}  // namespace Platform
