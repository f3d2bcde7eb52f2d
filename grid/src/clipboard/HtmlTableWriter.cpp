// A block of cells as an HTML table: a merged area is one cell spanning its
// columns and rows, the cells it covers are left out as the table model
// requires, and each cell's format is its inline style.

#include "clipboard/CellCss.h"

#include "mgrids/CellBlock.h"

namespace MGrids {

namespace {

// What a cell of the block is in the table.
constexpr int PlainCell = -1;
constexpr int CoveredCell = -2;

// In an attribute's value a line break is a character reference; in a
// cell's text it is a <br>.
void AppendEscaped(QString& Out, const QString& Text, bool InAttribute = false) {
  for (qsizetype I = 0; I < Text.size(); ++I) {
    const QChar Ch = Text[I];
    switch (Ch.unicode()) {
      case u'&':
        Out += QStringLiteral("&amp;");
        break;
      case u'<':
        Out += QStringLiteral("&lt;");
        break;
      case u'>':
        Out += QStringLiteral("&gt;");
        break;
      case u'"':
        Out += QStringLiteral("&quot;");
        break;
      case u'\r':
        if (I + 1 < Text.size() && Text[I + 1] == u'\n') ++I;
        Out += InAttribute ? QStringLiteral("&#10;") : QStringLiteral("<br>");
        break;
      case u'\n':
        Out += InAttribute ? QStringLiteral("&#10;") : QStringLiteral("<br>");
        break;
      default:
        Out += Ch;
    }
  }
}

// The cell's format with the placement its text has: the axes its format
// does not set are those of the alignment the grid holds for it, if any.
void AppendStyle(QString& Out, const TCellBlock& Block, int Col, int Row) {
  TCellFormat Shown = Block.Format(Col, Row);
  if (const TTextAlign Align = Block.Align(Col, Row); Align != TO_EDITCONTROL) {
    static constexpr Qt::AlignmentFlag Horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag Vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (!Shown.HorizontalAlignment) Shown.HorizontalAlignment = Horizontal[Align % 3];
    if (!Shown.VerticalAlignment) Shown.VerticalAlignment = Vertical[Align / 3];
  }
  const QString Css = CellFormatToCss(Shown);
  if (Css.isEmpty()) return;
  Out += QStringLiteral(" style=\"");
  AppendEscaped(Out, Css, true);
  Out += u'"';
}

// For each cell of the block: the index of the area that begins there, or
// PlainCell, or CoveredCell.
std::vector<int> CellRoles(const TCellBlock& Block) {
  std::vector<int> Roles(std::size_t(Block.ColCount) * std::size_t(Block.RowCount), PlainCell);
  auto At = [&](int Col, int Row) -> int& { return Roles[std::size_t(Row) * Block.ColCount + Col]; };
  for (std::size_t Index = 0; Index < Block.Areas.size(); ++Index) {
    const TGridRect& Area = Block.Areas[Index];
    for (int Row = Area.Top; Row <= Area.Bottom; ++Row)
      for (int Col = Area.Left; Col <= Area.Right; ++Col) At(Col, Row) = CoveredCell;
    At(Area.Left, Area.Top) = static_cast<int>(Index);
  }
  return Roles;
}

}  // namespace

QString CellBlockToHtml(const TCellBlock& Block) {
  const std::vector<int> Roles = CellRoles(Block);
  QString Out;
  // Whitespace in the texts is kept as it is, not folded as markup folds it.
  Out += QStringLiteral(
      "<html><body>\n<!--StartFragment--><table style=\"border-collapse:collapse;white-space:pre-wrap\">\n");
  for (int Row = 0; Row < Block.RowCount; ++Row) {
    Out += QStringLiteral("<tr>");
    for (int Col = 0; Col < Block.ColCount; ++Col) {
      const int Role = Roles[std::size_t(Row) * Block.ColCount + Col];
      if (Role == CoveredCell) continue;
      Out += QStringLiteral("<td");
      if (Role != PlainCell) {
        const TGridRect& Area = Block.Areas[Role];
        if (Area.Right > Area.Left) Out += QStringLiteral(" colspan=\"%1\"").arg(Area.Right - Area.Left + 1);
        if (Area.Bottom > Area.Top) Out += QStringLiteral(" rowspan=\"%1\"").arg(Area.Bottom - Area.Top + 1);
      }
      AppendStyle(Out, Block, Col, Row);
      Out += u'>';
      AppendEscaped(Out, Block.Text(Col, Row));
      Out += QStringLiteral("</td>");
    }
    Out += QStringLiteral("</tr>\n");
  }
  Out += QStringLiteral("</table><!--EndFragment-->\n</body></html>\n");
  return Out;
}

}  // namespace MGrids
