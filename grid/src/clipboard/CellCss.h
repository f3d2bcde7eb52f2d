#pragma once
// A cell's format as the declarations of an inline CSS style, as browsers
// and spreadsheets write them into the HTML tables they exchange.

#include "mgrids/CellFormat.h"

#include <QColor>
#include <QString>
#include <QStringView>

#include <optional>

namespace MGrids {

// "text-align:right;font-weight:bold;..." for the fields Format sets, in a
// fixed order; empty for the empty format. A border is written as a width,
// a line and a colour that ReadCellCss takes back to the same style. The
// text decoration names the lines that are on, or is "none" when neither
// is, so not every pair comes back: a line off beside one on comes back
// unset, and a line unset beside one off comes back off.
QString CellFormatToCss(const TCellFormat& Format);

// Lays the declarations of Css ("name: value; ...") onto Format. Names it
// does not know and values it cannot read are passed over, as a browser
// passes them over; what it reads is always a format the grid can hold.
void ReadCellCss(QStringView Css, TCellFormat& Format);

// Whether the declarations of Css keep an element's contents from being
// seen: display:none, visibility:hidden, or the mso-hide:all spreadsheets
// write for the parts only their own program shows.
bool CssHidesContent(QStringView Css);

// A colour as CSS and HTML attributes write one: #rgb, #rrggbb, rrggbb,
// rgb(), rgba(), a colour name; an invalid colour when Value is none.
QColor CssColor(QStringView Value);

// The alignment a text-align or align value names (left, center, right and
// their synonyms), and the one a vertical-align or valign value names.
std::optional<Qt::Alignment> CssHorizontalAlignment(QStringView Value);
std::optional<Qt::Alignment> CssVerticalAlignment(QStringView Value);

}  // namespace MGrids
