// The parts of a spreadsheet's clipboard HTML that a cell never shows as its
// text: notes and comments shown on hover, elements hidden by their style or
// the style sheet, the fallbacks for comment markers; and the paste of such
// a table into a grid, which keeps only what the cells show.

#include "ClipboardSupport.h"

#include <gtest/gtest.h>
#include <QMimeData>

namespace ClipboardTest {
namespace {

using MGrids::CellBlockFromHtml;
using MGrids::TCellBlockReading;

// Each case reads one piece of markup and compares the rows the block gives, with each row's cell
// texts joined by tabs. The last cases set the edges of hiding: a hidden cell still takes its
// column ("\ty"); an unclosed hidden span stops hiding at its cell's end, so "b" in the next cell
// survives; a hidden inner div's close tag does not end the outer div's hiding ("ae"); and a
// hidden br still breaks the line, while a hidden img hides nothing after it ("a\nbc").
TEST(HiddenHtml, OnlyWhatTheCellShowsIsItsText) {
  const struct {
    // Printed with each failure, so the loop's messages say which case broke.
    const char* Name;
    QString Html;
    // One entry per table row, cells joined by tabs and line breaks inside a cell kept as "\n".
    QStringList Rows;
  } Cases[] = {
      {"inline display:none",
       "<table><tr><td>shown<span style='display: none'>secret</span></td><td>b</td></tr></table>",
       {"shown\tb"}},
      {"visibility:hidden with !important",
       "<table><tr><td>a<div style=\"visibility:hidden !important\">x<b>y</b></div>z</td></tr></table>",
       {"az"}},
      {"mso-hide:all",
       "<table><tr><td>cell<span style='mso-hide:all'> [1]</span></td></tr></table>",
       {"cell"}},
      {"a class the style sheet hides",
       "<style>.msocomhide { display:none } td { color: red }</style>"
       "<table><tr><td>one<span class=msocomhide>hidden</span></td></tr></table>",
       {"one"}},
      {"an element the style sheet hides (a note)",
       "<style>comment { display:none; } a.comment-indicator:hover + comment { display:block }</style>"
       "<table><tr><td><a class=\"comment-indicator\"></a>value<comment><p>note "
       "text</p></comment></td></tr></table>",
       {"value"}},
      {"a note without a style sheet", "<table><tr><td>v<comment>n</comment></td></tr></table>", {"v"}},
      {"a comment marker's fallback",
       "<table><tr><td>text<![if !supportAnnotations]><span class=msocomanchor><a "
       "href='#_msocom_1'>[A1]</a></span>"
       "<![endif]></td><td>next</td></tr></table>",
       {"text\tnext"}},
      {"conditional comments",
       "<table><tr><td>k<!--[if gte mso 9]><xml>office</xml><![endif]--></td></tr></table>",
       {"k"}},
      {"nested hidden elements of one name",
       "<table><tr><td>a<div style='display:none'>b<div>c</div>d</div>e</td></tr></table>",
       {"ae"}},
      {"a hidden element never closed ends with its cell",
       "<table><tr><td>a<span style='display:none'>gone</td><td>b</td></tr></table>",
       {"a\tb"}},
      {"a hidden cell keeps its place",
       "<table><tr><td style='display:none'>x</td><td>y</td></tr></table>",
       {"\ty"}},
      {"a hidden empty element hides nothing after it",
       "<table><tr><td>a<br style='display:none'>b<img style='display:none'/>c</td></tr></table>",
       {"a\nbc"}},
  };
  for (const auto& C : Cases) {
    const TCellBlockReading Read = CellBlockFromHtml(C.Html);
    // ASSERT stops at the first markup the reader refuses, because comparing rows from a failed
    // reading would only add noise.
    ASSERT_TRUE(Read.Ok) << C.Name << ": " << Read.Error.toStdString();
    EXPECT_EQ(RowsOf(Read.Block), C.Rows) << C.Name;
  }
}

// The block is pasted whole from the corner of a one-cell selection, so its three columns land in
// columns 1 to 3 of row 1.
TEST(HiddenHtml, APasteKeepsOnlyWhatTheCellsShow) {
  ClipGrid Grid;
  Grid.SetColCount(4);
  Grid.SetRowCount(3);
  // Row 2 lies below the one-row table, so this text must survive the paste untouched.
  Grid.SetCells(2, 2, QStringLiteral("kept"));
  QMimeData Data;
  // The class rule comes from a style sheet in the head, not from an inline style, and the comment
  // element has no rule at all, yet both must be dropped.
  Data.setHtml(QStringLiteral(
      "<html><head><style>.hide{display:none}</style></head><body><table>"
      "<tr><td colspan=2>Merged<span class=hide>[note]</span></td><td>x<comment>c</comment></td></tr>"
      "</table></body></html>"));
  Grid.Select({1, 1, 1, 1});
  // PasteMimeData reports failure by returning false, and LastPasteError then gives the reason
  // that is printed here.
  ASSERT_TRUE(Grid.PasteMimeData(Data)) << Grid.LastPasteError().toStdString();
  EXPECT_EQ(Grid.Cells(1, 1), QStringLiteral("Merged"));
  // The column the colspan covers reads back as "Merged" as well, which is what the grid gives for
  // a covered cell.
  EXPECT_EQ(Grid.Cells(2, 1), QStringLiteral("Merged"));
  EXPECT_EQ(Grid.Cells(3, 1), QStringLiteral("x"));
  EXPECT_EQ(Grid.Cells(2, 2), QStringLiteral("kept"));
}

}  // namespace
}  // namespace ClipboardTest
