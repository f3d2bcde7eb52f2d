#pragma once
// How a cell's text is laid out in its rectangle, shared by the drawing of
// cell texts and by whatever sizes lines to fit them.

#include "mgrids/CellFormat.h"
#include "mgrids/GridTypes.h"

#include <QString>

namespace MGrids {

// Text keeps this distance from the cell's left and top edges, and in the
// box alignments from its right edge.
inline constexpr int TextInset = 2;

// Align with the axes that Format places taken from it. The edit-control
// layout has no axes to keep: a format that places or wraps the text turns
// it into the box position that looks the same, the top left.
TTextAlign FormattedTextAlign(TTextAlign Align, const TCellFormat& Format);

// Whether a text TextWidth wide as one line is cut into lines in a cell
// CellWidth wide: at its own line breaks, and in a box alignment with Wrap
// also where it is wider than the cell less its insets.
bool CutsIntoLines(const QString& Text, TTextAlign Align, int TextWidth, int CellWidth, bool Wrap);

}  // namespace MGrids
