#pragma once
// A rectangular block of cells as it travels through the clipboard: texts,
// merged areas, the alignment of each text and the format each cell shows,
// in coordinates relative to the block's top-left cell. The conversions to and from the clipboard's
// formats know nothing of grids, so they can be tried without a clipboard.

#include "mgrids/CellFormat.h"
#include "mgrids/GridTypes.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QMimeData;

namespace MGrids {

struct TCellBlock {
  int ColCount = 0;
  int RowCount = 0;
  // Row by row, ColCount * RowCount entries. The text of a merged area sits
  // at the area's top-left cell; the cells it covers are empty.
  std::vector<QString> Texts;
  // Also at the top-left cell of an area; TO_EDITCONTROL where a text has
  // no alignment of its own.
  std::vector<TTextAlign> Aligns;
  // Disjoint, each more than one cell, inside the block.
  std::vector<TGridRect> Areas;
  // The distinct formats of the cells, the empty one first, and per cell,
  // row by row, the place of its format in that list (an area's at its
  // top-left cell). Both are empty while the block carries no formats, as
  // one read from plain text does; a block that carries them gives every
  // cell it is pasted on its format.
  std::vector<TCellFormat> Formats;
  std::vector<std::uint16_t> FormatPlaces;

  // An empty block of the given size.
  static TCellBlock OfSize(int ColCount, int RowCount);
  QString& Text(int ACol, int ARow) { return Texts[Index(ACol, ARow)]; }
  const QString& Text(int ACol, int ARow) const { return Texts[Index(ACol, ARow)]; }
  TTextAlign& Align(int ACol, int ARow) { return Aligns[Index(ACol, ARow)]; }
  TTextAlign Align(int ACol, int ARow) const { return Aligns[Index(ACol, ARow)]; }
  bool CarriesFormats() const { return !FormatPlaces.empty(); }
  // The empty format when the block carries none.
  const TCellFormat& Format(int ACol, int ARow) const;

 private:
  std::size_t Index(int ACol, int ARow) const { return std::size_t(ARow) * std::size_t(ColCount) + ACol; }
};

// Distinct formats gathered for a block, each once, the empty one first.
class TCellFormatList {
 public:
  TCellFormatList();
  // The place of Format in the list, added when it is new; -1 when the list
  // already holds as many formats as a block's places can name.
  int Place(const TCellFormat& Format);
  // The formats, leaving the list empty.
  std::vector<TCellFormat> Take() { return std::move(FFormats); }

 private:
  std::vector<TCellFormat> FFormats;
  QHash<TCellFormat, std::uint16_t> FPlaces;
};

// The most cells a block read from the clipboard may have: a few bytes of
// markup can ask for huge spans, and a paste must not exhaust the memory.
inline constexpr long long MaxPastedCells = 4'000'000;

// A block read from text or markup, or why nothing could be read.
struct TCellBlockReading {
  bool Ok = false;
  TCellBlock Block;
  QString Error;
};

// Tab-separated text as spreadsheets write it: one line per row, a tab
// between cells, and a text holding a tab, a line break or a quote written
// in quotes with its quotes doubled.
QString CellBlockToTabText(const TCellBlock& Block);
// Lines of tab-separated cells; a line break at the very end does not make
// another row, rows shorter than the longest are filled with empty cells.
// Fails on an empty text and on a quoted text that is never closed.
TCellBlockReading CellBlockFromTabText(const QString& Text);

// An HTML table in which each merged area is one cell with its colspan and
// rowspan, texts escaped, and each cell's format as its inline style, its
// alignment (an area's own, for the axes its format does not set) among it.
QString CellBlockToHtml(const TCellBlock& Block);
// The first table of an HTML document or fragment: spans become areas, th
// counts as td, entities are decoded, <br> and paragraphs break lines, a
// table inside a cell gives its texts to that cell. A cell's format is read
// from its row's and then its own attributes bgcolor, align and valign, the
// rules of a <style> block for td, th, tr and their classes, and inline
// styles; then from <b>, <strong>, <i>, <em>, <u>, <s>, <strike>, <del>,
// <font color face style> and <span style> inside it (a cell has one
// format: a word in bold makes it bold). Only what a cell shows is its text:
// elements hidden by display:none, visibility:hidden or mso-hide:all (in
// their style or the style sheet's rules), notes (<comment>) and the
// "<![if ...]>" fallbacks spreadsheets write for comment markers are not. An area's alignment becomes the
// area's own, a single cell's its format's. Fails when there is no table,
// when it has no cell, or more distinct formats than a block can name.
TCellBlockReading CellBlockFromHtml(const QString& Html);

// Both formats in one clipboard object.
std::unique_ptr<QMimeData> CellBlockToMimeData(const TCellBlock& Block);
// From text/html when it holds a table, else from text/plain.
TCellBlockReading CellBlockFromMimeData(const QMimeData& Data);

}  // namespace MGrids
