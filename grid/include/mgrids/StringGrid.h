#pragma once
// TMStringGrid: the draw grid with a text and an object per cell, its row and
// column views, and the drawing of cell texts.
//
// Sections, with the folder of grid/src/ that holds their bodies:
//   cells, views, merged info    stringgrid/StringGrid.cpp, StringGridStrings.cpp
//   pick list, editing           stringgrid/StringGridEditing.cpp
//   undo                         undo/
//   saving whole grids           saving/GridFile.cpp
//   spreadsheet files            spreadsheet/
//   clipboard                    clipboard/
//   spreadsheet keys             interaction/SpreadsheetKeys.cpp
//   text drawing                 stringgrid/CellText.cpp
//   line moves                   stringgrid/StringGridMoves.cpp
//   cell formats                 formats/
//   find, replace and sort       tools/
//   fit and zoom                 tools/, undo/LineSizeRecording.cpp
//   fields                       grouped as the sections above

#include "mgrids/CellFormat.h"
#include "mgrids/DrawGrid.h"
#include "mgrids/SpreadsheetFiles.h"

#include "platform/Strings.h"

#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAbstractItemModel;
class QIODevice;
class QMimeData;
class QUndoCommand;
class QUndoStack;

namespace MGrids {

class TFormatStore;
class TSparseList;
class TStringSparseList;
struct TCellBlock;
class TMStringGridModel;
struct TFindOptions;
class TTextMatcher;
struct TSortOptions;

// Lays Text out in ARect with the alignment and draws it on Canvas. In the
// nine box alignments a text wider than ARect less its insets wraps at words
// as the in-place editor wraps it, and only the lines that fit ARect's height
// whole are drawn (the first one always); TO_EDITCONTROL never wraps, and
// without Wrap a box alignment breaks lines only at the text's own line
// breaks. Text is shown as it is, unless DrawMnemonics makes an ampersand
// underline the character after it (and "&&" show one). TextWidth receives
// the width of Text as one line, TextHeight the height of the drawn block
// plus 2.
void PaintCellText(Platform::TCanvas& Canvas, const QString& Text, TTextAlign Align, const TRect& ARect,
                   int& TextWidth, int& TextHeight, bool DrawMnemonics = false, bool Wrap = true);

class TMStringGrid;

// One row or one column of a string grid seen as a string list. It holds no
// strings: every read and write goes to the grid's cells, merged-aware. Its
// length is the grid's column or row count, and it neither grows nor shrinks.
class TMStringGridStrings : public Platform::TStrings {
 public:
  // AIndex is r + 1 for row r, -(c + 1) for column c and 0 for an empty view.
  TMStringGridStrings(TMStringGrid* AGrid, int AIndex);

  QString Get(int Index) const override;
  int GetCount() const override;
  Platform::TObject* GetObject(int Index) const override;
  void Put(int Index, const QString& S) override;
  void PutObject(int Index, Platform::TObject* AObject) override;
  // Fills the first empty position (with " " for an empty S) and returns it;
  // -1, storing nothing, when every position holds text.
  int Add(const QString& S) override;
  int AddObject(const QString& S, Platform::TObject* AObject) override;
  // Both raise EInvalidGridOperation: a grid's lines are not a list's items.
  void Insert(int Index, const QString& S) override;
  void Delete(int Index) override;
  // Empties every cell of the view, texts and objects.
  void Clear() override;
  // Copies Source's strings and objects to the first positions; the rest
  // keep their contents.
  void Assign(const Platform::TStrings& Source) override;

 protected:
  void SetUpdateState(bool Updating) override;
  // The grid cell at position Index; (-1, -1) for an empty view.
  TGridCoord ViewCellCoord(int Index) const;

  TMStringGrid* FGrid;
  int FIndex;
};

// The draw grid with a text and an object per cell. The text of a merged
// area lives in the area's top-left cell and is read and written through any
// of its cells; objects stay per cell. Texts are drawn in one of nine box
// positions or as a multi-line edit control lays them out.
class TMStringGrid : public TMDrawGrid {
  Q_OBJECT

 public:
  explicit TMStringGrid(QWidget* AOwner = nullptr);
  ~TMStringGrid() override;

  // A negative index raises EListError and changes nothing; cells beyond
  // the counts read empty.
  QString Cells(int ACol, int ARow) const;
  void SetCells(int ACol, int ARow, const QString& Value);
  Platform::TObject* Objects(int ACol, int ARow) const;
  void SetObjects(int ACol, int ARow, Platform::TObject* Value);
  TMStringGridStrings& Rows(int Index) { return ViewFor(Index, false); }
  TMStringGridStrings& Cols(int Index) { return ViewFor(Index, true); }
  // Whether the cell lies in a merged area, with the area and its alignment.
  bool GetMergedInfo(int ACol, int ARow, TMrgedCellInfo& MrgedCellInfo);

  Platform::TStrings& PickList();
  // Copies Value into the pick list; nullptr frees the list.
  void SetPickList(const Platform::TStrings* Value);
  TCellButtonStyle CellButtonStyle() const { return FCellButtonStyle; }
  void SetCellButtonStyle(TCellButtonStyle Value) { FCellButtonStyle = Value; }
  // Off by default, so that a text shows as typed: with it on, an ampersand
  // in a cell's text underlines the character after it, as in a menu.
  bool DrawMnemonics() const { return FDrawMnemonics; }
  void SetDrawMnemonics(bool Value);
  // What the last cell text drawn measured.
  int CellTextWidth() const { return FCellTextWidth; }
  int CellTextHeight() const { return FCellTextHeight; }

  // Undo: with a stack set, merges, splits, clearing the areas, committed
  // edits, recorded block changes and line moves each push one command.
  // The stack is not owned; nullptr records nothing. Writes through SetCells
  // by themselves do not record: an application filling a grid by code
  // should not fill the undo stack; wrap them in RecordBlockChange to record.
  QUndoStack* UndoStack() const;
  void SetUndoStack(QUndoStack* Stack);
  // Runs Change and records, as ONE command, what it did to Block (texts,
  // objects, cell formats, merged areas meeting it, the formats of its rows
  // and columns), the current cell, selection and counts. Format changes
  // record nothing by themselves, as text writes do; run them in here to
  // record them, alone or with the texts they come with. Without a stack it
  // just runs Change.
  void RecordBlockChange(const QString& ActionText, const TGridRect& Block,
                         const std::function<void()>& Change);

  // The whole grid (counts, fixed counts, sizes, texts, merged areas, cell,
  // row and column formats) in the versioned grid file format described in
  // saving/GridFile.cpp. Objects are not saved. A damaged file, or one of a
  // newer version, raises EReadError and leaves the grid as it was; a
  // device that cannot be read or written raises EReadError or EWriteError.
  void SaveToStream(QIODevice& Device);
  void LoadFromStream(QIODevice& Device);
  void SaveToFile(const QString& FileName);
  void LoadFromFile(const QString& FileName);

  // Spreadsheet files (mgrids/SpreadsheetFiles.h): a sheet of an .xlsx or
  // .ods workbook, or delimited text, read whole and checked before it
  // replaces the grid's counts, sizes, fixed lines, texts, merged areas and
  // formats in one step (one undo step with a stack); the grid saved as an
  // .xlsx workbook or delimited text. The kind comes from the extension
  // unless the options name it. Save returns false when cancelled, leaving
  // no file behind.
  TSpreadsheetLoadResult LoadFromSpreadsheet(const QString& FileName,
                                             const TSpreadsheetLoadOptions& Options = {});
  bool SaveToSpreadsheet(const QString& FileName, const TSpreadsheetSaveOptions& Options = {});

  // The clipboard. A block travels as tab-separated text and as an HTML
  // table in which each merged area is one spanning cell and each cell
  // carries the format it shows as inline styles; an area reaching out of a
  // copied block is copied clipped, with its text and format. Without a
  // block the selection is copied, widened to the merged areas it meets.
  void CopyToClipboard();
  void CopyToClipboard(const TGridRect& Block);
  // Copies the selection, then empties its texts and clears its cells'
  // formats as one undo step.
  void CutToClipboard();
  // Empties the texts of the selection, widened to the merged areas it
  // meets, as one undo step.
  void ClearSelectedTexts();
  // Pastes at the selection's top-left cell as one undo step: the areas
  // meeting the target are split first, the pasted areas merged. A block
  // read from HTML or copied from a grid gives each cell its format (the
  // target's formats go); tab-separated text keeps the target's. Clipped at
  // the grid's edges unless PasteGrowsGrid. False, with LastPasteError
  // saying why, when the clipboard holds nothing that reads as cells.
  bool PasteFromClipboard();
  std::unique_ptr<QMimeData> BlockMimeData(const TGridRect& Block);
  bool PasteMimeData(const QMimeData& Data);
  TCellBlock CellBlockOf(const TGridRect& Block);
  // False, changing nothing, when At lies outside the grid or the block's
  // areas are not disjoint areas inside it.
  bool PasteCellBlock(const TCellBlock& Block, TGridCoord At);
  QString LastPasteError() const { return FLastPasteError; }
  bool PasteGrowsGrid() const { return FPasteGrowsGrid; }
  void SetPasteGrowsGrid(bool Value) { FPasteGrowsGrid = Value; }
  // Off by default: with it on and the editor closed, the grid takes the
  // copy, cut, paste, undo and redo keys.
  bool SpreadsheetKeys() const { return FSpreadsheetKeys; }
  void SetSpreadsheetKeys(bool Value) { FSpreadsheetKeys = Value; }

  // The component stream: the draw grid's properties, then "CellFormats"
  // when the grid has formats (or, with an ancestor, other ones), read whole
  // before any cell's format changes.
  void DefineProperties(Platform::TFiler& Filer) override;

  // Cell formats. A cell's own format overlays its row's, which overlays
  // its column's; a merged area has the format of its top-left cell, set
  // and read through any of its cells, as its text is. Blocks are QRects
  // of columns (x) and rows (y). A change is laid onto the formats there
  // (faMerge: the fields it sets replace those fields) or replaces them
  // (faReplace); it reaches the top-left cell of every merged area the
  // block meets, and is announced once by cellFormatsChanged when it
  // changed anything. A format that FormatProblem refuses raises
  // EInvalidGridOperation and a negative index EListError, changing
  // nothing. An unformatted grid keeps no format storage at all.
  TCellFormat CellFormat(int ACol, int ARow) const;
  TCellFormat RowFormat(int ARow) const;
  TCellFormat ColFormat(int ACol) const;
  // What the cell shows: its column's, row's and own formats laid over one
  // another (its area's, for a cell of a merged area).
  TCellFormat EffectiveCellFormat(int ACol, int ARow) const;
  void SetCellFormat(int ACol, int ARow, const TCellFormat& Format, TFormatApply Apply = faMerge);
  void SetCellFormats(const QRect& Block, const TCellFormat& Format, TFormatApply Apply = faMerge);
  void SetRowFormat(int ARow, const TCellFormat& Format, TFormatApply Apply = faMerge);
  void SetColFormat(int ACol, const TCellFormat& Format, TFormatApply Apply = faMerge);
  // Sets Border on the edges of Block's outline only, the inner edges kept.
  void SetBlockOutline(const QRect& Block, const TCellBorder& Border);
  void ClearCellFormats(const QRect& Block);
  void ClearRowFormat(int ARow) { SetRowFormat(ARow, {}, faReplace); }
  void ClearColFormat(int ACol) { SetColFormat(ACol, {}, faReplace); }
  // Every cell, row and column format.
  void ClearAllFormats();
  bool HasFormats() const;

  // Find, replace and sort (mgrids/FindOptions.h, mgrids/SortOptions.h).
  // Find looks through the scrolled cells for the first match after the
  // current cell in Options' order and direction, makes it current and
  // scrolls it into view. A merged area is one cell, found at its top-left
  // cell by its text; the texts its other cells hide never match. Nothing
  // changes when nothing matches. An invalid regular expression raises
  // EInvalidGridOperation.
  std::optional<TGridCoord> Find(const QString& Text, const TFindOptions& Options);
  // Whether the text the cell shows (its area's, in a merged area) matches.
  bool CellMatches(int ACol, int ARow, const TTextMatcher& Matcher) const;
  // Replaces the matches in the current cell's text as one undo step;
  // false, changing nothing, when it holds none.
  bool Replace(const QString& Text, const QString& Replacement, const TFindOptions& Options);
  // Replaces the matches in every scrolled cell as one undo step and
  // returns how many cells changed.
  int ReplaceAll(const QString& Text, const QString& Replacement, const TFindOptions& Options);
  // Sorts the rows of Block by Options' keys (columns of Block). The cells
  // of Block's columns move with their rows: texts, objects, formats and
  // merged areas; when Block spans every scrolled column, the rows' heights
  // and row formats move too. Block must lie in the scrolled rows. Merged
  // areas reaching out of Block, or breaking Options.Policy, raise
  // ESortRefused and change nothing. One undo step; rowsSorted tells of it.
  void SortRows(const TGridRect& Block, const TSortOptions& Options);
  // The same over every scrolled cell.
  void SortRows(const TSortOptions& Options);
  // Fit and zoom. Sizes columns (rows) First .. Last to the texts stored in
  // them, shown or scrolled away, as they are drawn: in their formats'
  // fonts, on their lines, with the insets the drawing keeps. A column
  // keeps its width for a text its format wraps, and a row's height fits
  // its texts wrapped at their cells' widths. A merged area's text asks
  // for the room it needs beyond the area's other lines, shared evenly by
  // the area's lines being fitted. Hidden lines, and lines without a
  // text, keep their size. One undo step. An index outside the grid
  // raises EInvalidGridOperation, changing nothing; First > Last fits
  // nothing.
  void AutoFitColumns(int First, int Last);
  void AutoFitRows(int First, int Last);

  // The cells, fixed lines included, as a Qt table model whose span() is the
  // merged areas; made on the first call, owned by the grid (modelgrid/).
  QAbstractItemModel* model();

  using TMCustomGrid::OnCellButtonClick;
  using TMCustomGrid::OnGetPickListitems;
  TButtonStyleChange OnCellButtonStyleChange;
  TTextAlignChange OnTextAlignChange;

 Q_SIGNALS:
  // A cell's text was written; for a merged area, the area's top-left cell.
  void cellTextChanged(int col, int row);
  // Formats of the cells in block changed: a block of cells, whole rows
  // or whole columns (as wide or high as the grid), or the whole grid.
  void cellFormatsChanged(QRect block);
  // The rows of block (columns x, rows y) were sorted; this is the only
  // signal of the texts that moved.
  void rowsSorted(QRect block);

 protected:
  friend class TMStringGridStrings;
  friend class TGridSnapshot;
  friend class TUnrecordedScope;
  friend class TGridFileContents;
  friend class TSavedFormats;
  friend class TCellFinder;
  friend class TRowPermutation;
  friend class TContentFit;
  friend class TLineSizesCommand;

  // ---- Cell storage ------------------------------------------------------
  void InitStorage();
  // The row list of ARow, created on the row's first write.
  TStringSparseList& RowStore(int ARow);
  TMStringGridStrings& ViewFor(int Index, bool IsCol);
  void CellChanged(int ACol, int ARow);
  // The cell whose text Cell shows: the top-left cell of its merged area.
  TGridCoord ShownTextCell(TGridCoord Cell) const;
  void SetCellsUpdating(bool Updating);
  void BeginEditUpdate() { ++FEditUpdate; }
  void EndEditUpdate() { --FEditUpdate; }

  // ---- Editing and line moves --------------------------------------------
  QString CellEditText(int ACol, int ARow) override;
  void CommitEditText(int ACol, int ARow, const QString& Value) override;
  TEditStyle CellEditStyle(int ACol, int ARow) override;
  void DoColumnMoved(int FromIndex, int ToIndex) override;
  void DoRowMoved(int FromIndex, int ToIndex) override;

  // ---- Undo --------------------------------------------------------------
  void RecordAreaChange(const char* ActionSource, const TGridRect& Block,
                        const std::function<void()>& Change) override;
  void RecordLineMove(TMovedCell MovedCell, int FromIndex, int ToIndex,
                      const std::function<void()>& Change) override;
  // Writes an edit's text into the cell; with an undo stack, the commits of
  // one typing session make one step.
  void RecordCellEdit(int ACol, int ARow, const QString& Value);
  // Runs Change, which may replace the whole grid (counts, fixed lines,
  // sizes, texts, areas and formats), as one undo step putting all of it
  // back.
  void RecordWholeGridChange(const QString& ActionText, const std::function<void()>& Change);
  // With SpreadsheetBehaviour the step of a typing session is pushed when
  // the session ends, and not at all when it changed nothing.
  void EditSessionEnded() override;
  void FinishCellEditSession();

  // ---- Spreadsheet keys --------------------------------------------------
  bool event(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

  // ---- Text drawing ------------------------------------------------------
  void PaintCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
  // The alignment to draw a cell with: of the area last looked up when
  // IsMerged, else the editor-like layout; OnTextAlignChange may change it.
  TTextAlign CellTextAlign(bool IsMerged, int ACol, int ARow);
  // The same from the alignment Align the cell has.
  TTextAlign TextAlignFor(TTextAlign Align, int ACol, int ARow);

  // ---- Fit and zoom ------------------------------------------------------
  // Pairs of a line's index and its size.
  using TLineSizes = std::vector<std::pair<int, int>>;
  void FitLineToContent(bool IsCol, int Index) override;
  // Gives the columns (Cols) or rows their sizes as one undo step.
  void SetLineSizes(const QString& ActionText, bool Cols, const TLineSizes& Sizes);
  // Writes the sizes, lines beyond the count passed over, and shows them
  // once.
  void PutLineSizes(bool Cols, const TLineSizes& Sizes);

  // ---- Formats the painter draws -----------------------------------------
  bool HasCellFormats() const override;
  bool HasCellBorders() const override;
  const TCellFormat* ShownCellFormat(int ACol, int ARow) const override;

  // ---- Fields ------------------------------------------------------------
  // Cell storage and the showing of changed cells.
  bool FUpdating = false;
  bool FNeedsUpdating = false;
  int FUpdatingViews = 0;
  std::vector<TGridCoord> FChangedCells;
  bool FAllCellsChanged = false;
  int FEditUpdate = 0;
  // The lists own their items, which they hold untyped: item r of FData is
  // the TStringSparseList of row r, the items of FRows and FCols are
  // TMStringGridStrings. The destructor frees them.
  std::unique_ptr<TSparseList> FData;
  std::unique_ptr<TSparseList> FRows;
  std::unique_ptr<TSparseList> FCols;
  // Text drawing and the cell buttons.
  TTextAlign FTextAlign = TO_EDITCONTROL;
  TCellButtonStyle FCellButtonStyle = btsAuto;
  int FCellTextWidth = 0;
  int FCellTextHeight = 0;
  bool FDrawMnemonics = false;
  // Undo, clipboard and keys.
  QPointer<QUndoStack> FUndoStack;
  // The step of the typing session under way, not yet pushed.
  std::unique_ptr<QUndoCommand> FPendingCellEdit;
  bool FSpreadsheetKeys = false;
  bool FPasteGrowsGrid = false;
  QString FLastPasteError;
  // Made by the first format set; null while the grid has never had one.
  std::unique_ptr<TFormatStore> FFormats;
  // The grid's cells as a table model; the model hears of count changes.
  TMStringGridModel* FItemModel = nullptr;
  void DoSizeChanged(int OldColCount, int OldRowCount) override;

 private:
  TStringSparseList* ExistingRow(int ARow) const;
  // Paints the invalidated cells at once, paced to the screen, except inside
  // a paint, which shows the change anyway.
  void ShowChangedCells();
  void InvalidateShownText(int ACol, int ARow);
  // The clipboard's pieces: the writing of a pasted block into Target, the
  // formats it carries among it, emptying the texts of a block.
  void PlaceCellBlock(const TCellBlock& Block, const TGridRect& Target);
  void PlaceCellFormats(const TCellBlock& Block, const TGridRect& Target);
  void ClearTexts(const TGridRect& Block);
  // Whether the event is a clipboard or undo key the grid takes, carrying
  // it out when Run.
  bool SpreadsheetKey(const QKeyEvent& Event, bool Run);
  // Paints the text of the cell, or of the merged area painted at it.
  void DrawCellText(int ACol, int ARow, const TRect& ARect);
  // The store, made on first use; compacted when it grows crowded.
  TFormatStore& FormatStore();
  // Lays Format onto Cells and the top-left cells of the merged areas they
  // meet, widening Shown by those areas; whether anything changed.
  bool ChangeCellFormats(const TGridRect& Cells, const TCellFormat& Format, TFormatApply Apply,
                         TGridRect& Shown);
  // Repaints what the changed formats of Block (cells of the grid) show,
  // borders shared with the cells around included, and announces it.
  void FormatsChanged(const TGridRect& Block);
};

}  // namespace MGrids
