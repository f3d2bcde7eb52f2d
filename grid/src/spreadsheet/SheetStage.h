#pragma once
// A sheet read from a file, held as values until it is whole: then checked
// (areas disjoint and inside the limits, frozen lines that no area crosses)
// and turned into the grid file's contents and the blocks of cell formats,
// so that it reaches the grid in one step or not at all. Every position is
// checked as it arrives, so a file claiming a huge sheet is refused before
// anything of that size is made.

#include "saving/GridFileContents.h"
#include "spreadsheet/WorkbookStyles.h"

#include "mgrids/SpreadsheetFiles.h"

#include <QDateTime>
#include <QRect>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace MGrids {

class TMStringGrid;

// Thrown through the file readers when the progress handler cancels.
struct TLoadCancelled {};

struct TStagedSheet {
  TGridFileContents Contents;
  // Blocks of one format each, set after the contents in this order.
  std::vector<std::pair<QRect, TCellFormat>> Formats;
  QStringList Notes;
};

class TSheetStage {
 public:
  TSheetStage(const QString& FileName, const TSpreadsheetLoadOptions& Options);

  void SetText(int Row, int Col, QString Text);
  void SetNumber(int Row, int Col, double Value);
  void SetBool(int Row, int Col, bool Value);
  void SetDateTime(int Row, int Col, const QDateTime& Value);
  // The cells below Row, Count of them, take its value.
  void FillDown(int Row, int Col, int Count);
  void SetStyle(int Row, int Col, std::size_t Style);
  void SetStyle(int Top, int Left, int Bottom, int Right, std::size_t Style);
  void SetColWidth(int Col, int Pixels);
  void SetRowHeight(int Row, int Pixels);
  void AddArea(int Top, int Left, int Bottom, int Right);
  void SetFrozen(int Cols, int Rows);
  void AddNote(const QString& Note) { FNotes.append(Note); }

  // The sheet checked whole; raises EReadError naming the file and the
  // fault. Lines the file does not size keep the grid's default sizes.
  TStagedSheet Finish(const TWorkbookStyles& Styles, const TMStringGrid& Grid);

 private:
  enum class TKind : std::uint8_t { Text, Number, Bool };
  struct TCell {
    int Row = 0;
    int Col = 0;
    TKind Kind = TKind::Text;
    double Number = 0;
    QString Text;
  };
  struct TStyled {
    int Row = 0;
    int Col = 0;
    std::size_t Style = 0;
  };
  struct TStyledBlock {
    QRect Block;
    std::size_t Style = 0;
  };

  [[noreturn]] void Refuse(const QString& Why) const;
  void CheckCell(int Row, int Col);
  void Add(TCell Cell);
  std::size_t StyleAt(int Row, int Col) const;

  QString FFileName;
  const TSpreadsheetLoadOptions& FOptions;
  long long FReported = 0;
  std::vector<TCell> FCells;
  std::vector<TStyled> FStyles;
  std::vector<TStyledBlock> FStyledBlocks;
  std::vector<std::pair<int, int>> FColWidths;
  std::vector<std::pair<int, int>> FRowHeights;
  std::vector<TGridRect> FAreas;
  int FFrozenCols = 0;
  int FFrozenRows = 0;
  QStringList FNotes;
};

}  // namespace MGrids
