#pragma once
// TMCustomGrid: the merged-cell grid control, without cell data of its own.
//
// The class in sections, each with the folder of grid/src/ that holds its
// bodies:
//
//   public surface          areas model/Merging.cpp, moves model/LineMoves.cpp,
//                           sizes model/CellExtents.cpp, shape and look
//                           model/GridLifecycle.cpp, geometry geometry/Metrics.cpp
//   Qt signals              emitted where each change happens
//   merged-area lookup      model/Merging.cpp, geometry/MergedGeometry.cpp
//   size tables, shape      model/CellExtents.cpp, model/GridLifecycle.cpp
//   metrics, cell geometry  geometry/Metrics.cpp, geometry/MergedGeometry.cpp
//   invalidation            geometry/Invalidation.cpp
//   selection               interaction/Selection.cpp
//   mouse                   interaction/Mouse*.cpp, interaction/SizingHitTest.cpp
//   scrolling               interaction/Scroll*.cpp, interaction/Wheel.cpp
//   keyboard                interaction/Keyboard.cpp
//   focus, window messages  interaction/Focus.cpp, interaction/WindowMessages.cpp
//   editor host             editing/EditorHost.cpp, editing/EditHooks.cpp
//   painting                painting/
//   line moves              model/LineMoves.cpp
//   undo hooks              the string grid records them in undo/
//   saving                  saving/GridStreaming.cpp
//   Qt properties           qt/Properties.cpp
//   fields                  grouped as the sections above

#include "mgrids/ExtentArray.h"
#include "mgrids/GridMetrics.h"
#include "mgrids/GridTypes.h"
#include "mgrids/MergedLookup.h"

#include "platform/Colors.h"
#include "platform/Controls.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Platform {
class TStringList;
}

namespace MGrids {

using Platform::TBorderStyle;
using Platform::TColor;
using Platform::TScrollStyle;

class TGridAccessible;
class TGridPainter;
struct TCellFormat;
class TMergedObjects;
class TMGridInplaceEdit;

class TMCustomGrid : public Platform::TCustomControl {
  Q_OBJECT
  // The published properties for Qt's property system; enumerations and the
  // option set travel as int. A refused write leaves the grid as it was.
  Q_PROPERTY(int ColCount READ ColCount WRITE WriteColCount)
  Q_PROPERTY(int RowCount READ RowCount WRITE WriteRowCount)
  Q_PROPERTY(int FixedCols READ FixedCols WRITE WriteFixedCols)
  Q_PROPERTY(int FixedRows READ FixedRows WRITE WriteFixedRows)
  Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE WriteDefaultColWidth)
  Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE WriteDefaultRowHeight)
  Q_PROPERTY(int GridLineWidth READ GridLineWidth WRITE WriteGridLineWidth)
  Q_PROPERTY(int Options READ OptionBits WRITE WriteOptionBits)
  Q_PROPERTY(int DrawingStyle READ DrawingStyle WRITE WriteDrawingStyle)
  Q_PROPERTY(int BorderStyle READ BorderStyle WRITE WriteBorderStyle)
  Q_PROPERTY(int ScrollBars READ ScrollBars WRITE WriteScrollBars)
  Q_PROPERTY(int FixedColor READ FixedColor WRITE WriteFixedColor)
  Q_PROPERTY(int GradientStartColor READ GradientStartColor WRITE WriteGradientStartColor)
  Q_PROPERTY(int GradientEndColor READ GradientEndColor WRITE WriteGradientEndColor)
  Q_PROPERTY(int Color READ Color WRITE WriteColor)
  Q_PROPERTY(bool DefaultDrawing READ DefaultDrawing WRITE WriteDefaultDrawing)

  // ---- Public surface ----------------------------------------------------
 public:
  explicit TMCustomGrid(QWidget* AOwner = nullptr);
  ~TMCustomGrid() override;

  // The merged area covering a cell, NoMergedRect when there is none, and
  // every area. Neither touches the lookup cache that painting relies on.
  TGridRect MergedAreaAt(int ACol, int ARow) const;
  std::vector<TGridRect> MergedAreas() const;

  // Merging and splitting.
  int MergeCells(int ALeft, int ATop, int ARight, int ABottom);
  int MergeCells(const TGridRect& ASelection);
  void SplitCells(int ALeft, int ATop, int ARight, int ABottom);
  void SplitCells(int ACol, int ARow);
  void SplitCells(const TGridRect& ASelection);
  void ClearMergedCells();

  // Moves a column or row to another position: its size, the current cell,
  // the anchor and the editor go with it; merged areas stay where they are.
  void Move(TMovedCell MovedCell, int FromIndex, int ToIndex);

  // Per-line sizes.
  int ColWidths(int Index) const;
  void SetColWidths(int Index, int Value);
  int RowHeights(int Index) const;
  void SetRowHeights(int Index, int Value);
  int DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int Value);
  int DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int Value);

  // Shape of the grid.
  int ColCount() const { return FColCount; }
  void SetColCount(int Value);
  int RowCount() const { return FRowCount; }
  void SetRowCount(int Value);
  int FixedCols() const { return FFixedCols; }
  void SetFixedCols(int Value);
  int FixedRows() const { return FFixedRows; }
  void SetFixedRows(int Value);
  TGridOptions Options() const { return FOptions; }
  void SetOptions(TGridOptions Value);
  // What a spreadsheet user expects: one selection that works together with
  // editing, Escape that cancels, Enter that moves on, a wheel that scrolls
  // the view. Off keeps the classic behaviour.
  bool SpreadsheetBehaviour() const { return FSpreadsheetBehaviour; }
  void SetSpreadsheetBehaviour(bool Value) { FSpreadsheetBehaviour = Value; }
  TGridDrawingStyle DrawingStyle() const { return FDrawingStyle; }
  void SetDrawingStyle(TGridDrawingStyle Value);
  TColor FixedColor() const { return FFixedColor; }
  void SetFixedColor(TColor Value);
  TColor GradientStartColor() const { return FGradientStartColor; }
  void SetGradientStartColor(TColor Value);
  TColor GradientEndColor() const { return FGradientEndColor; }
  void SetGradientEndColor(TColor Value);
  int GridLineWidth() const { return FGridLineWidth; }
  void SetGridLineWidth(int Value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value);
  bool DefaultDrawing() const { return FDefaultDrawing; }
  void SetDefaultDrawing(bool Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool Value);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool Value);

  // Geometry.
  TGridCoord MouseCoord(int X, int Y);
  int GridWidth();
  int GridHeight();
  int VisibleColCount();
  int VisibleRowCount();
  // Whether the layout is mirrored for a right-to-left language.
  bool UseRightToLeftAlignment() const { return layoutDirection() == Qt::RightToLeft; }

  // Zoom: the view's scale in percent. Line sizes, grid lines, fonts and
  // the editor show scaled, texts laid out anew at every scale; ColWidths,
  // RowHeights, printing, files and streams keep unzoomed pixels. A value
  // beyond the range is taken to its nearer end. The current cell stays
  // where it is on screen. With the spreadsheet behaviour, Ctrl+wheel,
  // Ctrl++, Ctrl+- and Ctrl+0 zoom in, out and back.
  static constexpr int MinZoom = 25;
  static constexpr int MaxZoom = 400;
  int Zoom() const { return FZoom; }
  void SetZoom(int Percent);

  void DefineProperties(Platform::TFiler& Filer) override;

  TNotifyEvent OnClick;

  // ---- Qt signals --------------------------------------------------------
 Q_SIGNALS:
  // Fired beside the events, once per change.
  void currentCellChanged(int col, int row);
  void selectionChanged();
  void topLeftChanged(int leftCol, int topRow);
  void mergedAreasChanged();
  void columnMoved(int from, int to);
  void rowMoved(int from, int to);
  void cellButtonClicked(int col, int row);
  void zoomChanged(int percent);

 protected:
  friend class TMergedObjects;
  friend class TGridAccessible;
  friend class TGridPainter;
  friend class TMInplaceEdit;
  friend class TMInplaceEditList;
  friend class TMGridInplaceEdit;

  // ---- Merged-area lookup ------------------------------------------------
  // The area holding a cell, as a value for the grid's own code; the cache
  // fields below are loaded with it for callers and handlers that read them.
  TMergedLookup FindMergedArea(int ACol, int ARow);
  // The same, answering only whether the cell is merged.
  bool IsMergedCell(int ACol, int ARow);
  bool IsFixedCell(int ACol, int ARow) const;
  // The one loader of the cache fields, from a lookup or from the area at
  // Index; and the cache fields read back as a lookup.
  void LoadMergedCache(int Index);
  void LoadMergedCache(const TMergedLookup& Found);
  TMergedLookup CachedMergedLookup() const;

  // ---- Size tables and shape ---------------------------------------------
  bool IsTabStop(int ACol) const;
  virtual void ColWidthChanging(int Index, int OldSize, int NewSize);
  virtual void RowHeightChanging(int Index, int OldSize, int NewSize);
  virtual void DoColWidthsChanged();
  virtual void DoRowHeightsChanged();
  void ResetCellPositions();
  void ChangeCounts(int NewColCount, int NewRowCount);
  virtual void DoSizeChanged(int OldColCount, int OldRowCount);
  bool GradientEndColorStored() const;
  bool IsTouchPropertyStored(Platform::TTouchProperty Property) const override;
  void CreateParams() override;
  void CreateWnd() override;
  // The drawing style in effect, after the themed-to-classic fallback.
  TGridDrawingStyle ResolvedDrawingStyle() const;

  // ---- Metrics and cell geometry -----------------------------------------
  // A stored size as the view shows it at the zoom, and a shown one back.
  int Zoomed(int Size) const { return ScaledExtent(Size, FZoom); }
  int Unzoomed(int Size) const;
  // The grid's font, or Font, as the view draws it at the zoom.
  Platform::TFont ViewFont() const;
  QFont ZoomedFont(const QFont& Font) const;
  void ComputeMetrics(TGridMetrics& Metrics);
  void ComputeMetricsForSize(TGridMetrics& Metrics, int AWidth, int AHeight);
  void ComputeFixedMetrics(TGridMetrics& Metrics);
  TGridCoord CellAtPoint(int X, int Y, const TGridMetrics& Metrics) const;
  TGridCoord MaxTopLeft(TGridCoord Coord, const TGridMetrics& Metrics) const;
  void RangeToScreenRect(TGridRect GridRect, TRect& ScreenRect, bool IncludeLine);
  // The same in left-to-right terms on given metrics.
  void RangeToScreenRectIn(const TGridMetrics& Metrics, TGridRect GridRect, TRect& ScreenRect,
                           bool IncludeLine) const;
  // Mirrors a left-to-right rectangle into client coordinates when the grid
  // is right-to-left and no mirrored canvas does it.
  TRect MirroredOutsidePaint(TRect R) const;
  TRect RangeRect(int ALeft, int ATop, int ARight, int ABottom);
  TRect CellRect(int ACol, int ARow);
  bool IsSizingPoint(int X, int Y);
  // Whether the cell is where its merged area is painted; the lookup is the
  // cell's own.
  bool IsMergedPaintCell(int ACol, int ARow);
  bool IsMergedPaintCell(const TMergedLookup& Found, int ACol, int ARow);
  // Where the area of Found is drawn with ALeftCol, ATopRow the first
  // scrolled cell (the current cell's rectangle when Found is empty); the
  // cache fields FHBool, FVBool and FTopLeftCoord are loaded with the answer.
  TMergedPlacement PlaceMergedArea(const TMergedLookup& Found, const TGridMetrics& Metrics, bool UseMetrics,
                                   int ALeftCol, int ATopRow);
  // The same for the area in the cache fields.
  void MergedAreaRect(const TGridMetrics& Metrics, bool UseMetrics, int ALeftCol, int ATopRow, TRect& R);
  // True while painting into a mirrored canvas, where rectangles stay in
  // left-to-right terms and the canvas maps them.
  bool CanvasMirrored() const { return FCanvasMirrored; }

  // ---- Invalidation ------------------------------------------------------
  void InvalidateCellAt(int ACol, int ARow);
  void InvalidateRange(TGridRect R);
  void InvalidateAllCells();

  // ---- Selection and the current cell ------------------------------------
  // The rectangle of the current cell and the anchor; with the spreadsheet
  // behaviour grown over every merged area it cuts.
  TGridRect Selection() const;
  void SetSelection(const TGridRect& Value);
  void SetCurrentCell(int ACol, int ARow, bool WithAnchor, bool MakeVisible);
  void GoToCell(int ACol, int ARow, bool WithAnchor);
  void ExtendSelection(TGridCoord ACell);
  void ScrollCellIntoView(TGridCoord ACell);
  void SetTopLeftCell(int ALeft, int ATop);
  void RedrawSelectionChange(const TGridRect& OldSelection);
  void SnapSelectionToMergedArea();
  // The part of Area that the current cell and the selection may cover: an
  // area may reach past counts that shrank after it was merged, or into
  // lines that became fixed.
  TGridRect MergedAreaInGrid(const TGridRect& Area) const;
  // Keep the current cell and the anchor, and the top-left cell, in the
  // grid after its counts changed.
  void ClampCellsToCounts();
  void ClampTopLeftToCounts();
  // After a fixed count changed: the view, the current cell and the anchor
  // go back to the first scrolled cell, the whole control repaints.
  void MoveToFirstScrolledCell();
  // Tells Qt listeners and assistive technology what moved since the old
  // current cell and selection.
  void NotifyCurrentCellChanged(TGridCoord OldCurrent, const TGridRect& OldSelection);
  virtual bool CanSelectCell(int ACol, int ARow);
  virtual void Click();
  // Whether a drag, Shift and the timer extend a range: goRangeSelect, which
  // editing turns off unless the spreadsheet behaviour is on.
  bool RangeSelectionOn() const;
  // Block grown over every merged area it cuts, kept inside the grid and
  // out of the fixed lines it did not start in.
  TGridRect WithWholeAreasInGrid(const TGridRect& Block) const;
  // The cell one step from ACell in the direction DX, DY, taken from the far
  // edge of the merged area ACell lies in, so that the step leaves the area.
  TGridCoord StepOverArea(TGridCoord ACell, int DX, int DY);

  // ---- Mouse -------------------------------------------------------------
  // Selecting cells, sizing and moving lines, hot tracking and clicking
  // heading cells. While cells are selected or a line is moved, a timer
  // keeps the action going when the pointer is held outside the cells.
  static constexpr int MouseTimerID = 1;
  static constexpr int MouseTimerInterval = 60;
  virtual void HitTestSizing(int X, int Y, TGridState& State, int& Index, int& SizingPos, int& SizingOfs,
                             TGridMetrics& Metrics);
  // A left press also tells the editor when it came, so that a quick click
  // on the editor it opens counts as a double click.
  void mousePressEvent(QMouseEvent* Event) override;
  void MouseDown(Platform::TMouseButton Button, Platform::TShiftState Shift, int X, int Y) override;
  void MouseMove(Platform::TShiftState Shift, int X, int Y) override;
  void MouseUp(Platform::TMouseButton Button, Platform::TShiftState Shift, int X, int Y) override;
  void WMTimer(int IDEvent) override;
  void WMNCHitTest(TPoint ClientPos) override;
  void WMSetCursor() override;
  void CMMouseLeave() override;
  // Drops the mouse action in progress; a descendant with more to cancel
  // extends it.
  void CMCancelMode() override;
  void AbortMouseAction();
  // The pieces of a left press; false when it started sizing, which the
  // press's events do not hear of.
  bool PressLeftButton(Platform::TShiftState Shift, int X, int Y);
  void PressHeadingCell(TGridCoord Cell, int X, int Y);
  void PressScrolledCell(TGridCoord Cell, Platform::TShiftState Shift);
  void BeginLineMove(TGridState State, int Index, TPoint Pt);
  // The pointer moved while a button holds an action.
  void MoveSizingLine(int X, int Y, const TGridMetrics& Metrics);
  void FollowDrag(int X, int Y, TGridMetrics& Metrics);
  // The pieces of a release; EndMouseAction runs whatever happened before.
  void CompleteMouseAction(Platform::TMouseButton Button, Platform::TShiftState Shift, int X, int Y);
  void FinishSizing();
  void FinishLineMove(int X, int Y);
  void EndMouseAction();
  // The dotted sizing line and the move indicator, drawn inverted over the
  // picture; each call draws or erases.
  void ToggleSizingLine(const TGridMetrics& Metrics);
  void ToggleMoveIndicator();
  void ToggleMouseIndicator(const Platform::TOverlayLine& Line);
  // Follows the pointer at offset P on the axis of Bar while a line is moved,
  // scrolling one line when it is held beyond the scrolled cells.
  void TrackMoveTarget(int P, int CellHit, TGridMetrics& Metrics, int Bar, TPoint Pt);
  // Moves the anchor one cell in each direction of the set: 1 left, 2 right,
  // 4 up, 8 down.
  virtual void StepSelectionAnchor(int Directions);
  // Whether a line may be picked up, dropped on Target for now, and dropped
  // there at the release; a descendant may change both indexes.
  virtual bool StartColumnMove(int& Index, int& Target, TPoint Pt);
  virtual bool StartRowMove(int& Index, int& Target, TPoint Pt);
  virtual bool CheckColumnMove(int& Index, int& Target, TPoint Pt);
  virtual bool CheckRowMove(int& Index, int& Target, TPoint Pt);
  virtual bool FinishColumnMove(int& Index, int& Target, TPoint Pt);
  virtual bool FinishRowMove(int& Index, int& Target, TPoint Pt);
  // The heading cell under the pointer and the click on one.
  bool HotCellSet() const;
  void TrackHotCell(int X, int Y, const TGridMetrics& Metrics);
  void ClickFixedCellAt(Platform::TMouseButton Button, int X, int Y);
  virtual void FixedCellClicked(int ACol, int ARow);
  TFixedCellClickEvent OnFixedCellClick;
  // A left double click at X, Y: on the sizing zone of a line it fits the
  // line to its contents; elsewhere, with the spreadsheet behaviour, it
  // opens the editor on the current cell when it lies there.
  void DoubleClickAt(int X, int Y);
  // Sizes column (IsCol) or row Index to what its cells show. A grid that
  // holds no contents of its own leaves the line as it is.
  virtual void FitLineToContent(bool IsCol, int Index);

  // ---- Scrolling ---------------------------------------------------------
  // The largest thumb position of a bar that scrolls by whole cells.
  static constexpr int ThumbRange = 127;
  void ApplyTopLeftMove(TGridCoord OldTopLeft);
  virtual void TopLeftCellChanged();
  void UpdateScrollRanges();
  void ScrollCells(int DX, int DY);
  void ScrollCellsWithMetrics(int DX, int DY, const TGridMetrics& Metrics);
  void ApplyScrollCode(int ScrollBar, int ScrollCode, int Pos, bool UseRightToLeft);
  // The single-column case: Factor is -1 when the bar runs right to left.
  void ApplyPixelScrollCode(int ScrollCode, int Pos, int Factor);
  void UpdateScrollThumbs();
  void WMHScroll(int ScrollCode, int Pos) override;
  void WMVScroll(int ScrollCode, int Pos) override;
  void WMSize() override;
  void CMShowingChanged() override;
  bool DoMouseWheelDown(Platform::TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(Platform::TShiftState Shift, TPoint MousePos) override;
  void DoGesture(const Platform::TGestureEventInfo& EventInfo, bool& Handled) override;
  // One notch of the wheel with the spreadsheet behaviour: the view moves by
  // the platform's wheel lines, sideways with Shift; the current cell stays.
  void ScrollViewByWheel(bool Down, Platform::TShiftState Shift);

  // ---- Keyboard ----------------------------------------------------------
  // What one key asks for: the new current cell and first scrolled cell.
  struct TKeyMove {
    TGridCoord Cell;
    TGridCoord TopLeft;
    bool WithAnchor = true;
    bool RepaintAll = false;
  };
  void KeyDown(Platform::Word& Key, Platform::TShiftState Shift) override;
  void KeyPress(QChar& Key) override;
  void WMChar(QChar& Ch) override;
  int WMGetDlgCode() override;
  // Whether the grid acts on the key at all; a descendant may refuse keys.
  virtual bool AcceptsGridKey(Platform::Word Key, Platform::TShiftState Shift);
  void ApplyCtrlKey(Platform::Word Key, const TGridMetrics& Metrics, TKeyMove& Move);
  void ApplyPlainKey(Platform::Word Key, Platform::TShiftState Shift, const TGridMetrics& Metrics,
                     TKeyMove& Move);
  // The next column with a tab stop, forward or backward, row by row.
  TGridCoord TabWalk(TGridCoord From, bool Backward) const;
  // With SpreadsheetBehaviour, Enter and Tab commit and move on and Escape
  // takes the edit back; true when Key was one of them.
  bool ApplyEntryKey(Platform::Word Key, Platform::TShiftState Shift);
  // The cell one step on from the cell or merged area at From: down the
  // column when Vertical, along the row otherwise, toward lower indexes when
  // Backward. Past the last line the step goes on at the first line of the
  // next column or row, past the grid's end at its first scrolled cell.
  TGridCoord EntryStep(TGridCoord From, bool Vertical, bool Backward);
  // With the spreadsheet behaviour, Shift with a moving key extends the
  // selection: its moving end steps, the current cell stays. False when
  // the key is not one that extends.
  bool ExtendSelectionByKey(Platform::Word Key, Platform::TShiftState Shift, const TGridMetrics& Metrics);

  // ---- Focus and window messages -----------------------------------------
  void WMSetFocus(QWidget* Previous) override;
  void WMKillFocus(QWidget* Next) override;
  void DoExit() override;
  void CMFontChanged() override;
  // The focus came to the editor from Previous, or left it for Next; the
  // editor stands in for the grid, so from or to outside the grid it is
  // the grid that is entered or left.
  void EditorGotFocus(QWidget* Previous);
  void EditorLostFocus(QWidget* Next);
  // The grid is the active control of the active form or, without a form,
  // holds the keyboard focus itself or through a child.
  bool IsActiveGrid() const;
  // The grid, or a child of it, is its window's focused control, whether or
  // not that window is active yet.
  bool HoldsWindowFocus() const;
  // Paints the corner between the two scroll bars in the grid's colour.
  void EraseScrollCorner();
  // What the form designer does with the mouse at P: -1 passes it to the
  // grid, 0 keeps it for the designer.
  int CMDesignHitTest(TPoint P);

  // ---- The editor host ---------------------------------------------------
  // When the in-place editor shows, where, and how its text reaches the
  // cell.
  virtual std::unique_ptr<TMGridInplaceEdit> CreateInplaceEditor();
  virtual bool EditorCanShow();
  virtual bool EditorAcceptsKey(QChar Key);
  virtual bool EditorCanModify();
  bool EditorMode() const { return FEditorMode; }
  void SetEditorMode(bool Value);
  void OpenEditor();
  void CloseEditor();
  // Opens the editor so that the typed character replaces its text.
  void OpenEditorWithChar(QChar Ch);
  // Creates, loads and places the editor over the current cell or area.
  void UpdateInplaceEditor();
  // Loads the editor's contents again, so an open editor shows a changed cell.
  void ReloadEditor();
  // Commits the editor's text, forgets its cell and hides it.
  void HideInplaceEditor();
  void FlushEditorText();
  // The editor's text changed: it goes to the cell at once.
  void EditorTextChanged();
  // The screen rectangle the editor covers for the current cell.
  TRect InplaceEditorRect();
  // Whether W is the in-place editor or one of its parts.
  bool IsEditorWindow(const QWidget* W) const;
  // Editing hooks. The base grid holds no cell data: the editor starts
  // empty and its text goes nowhere until a descendant or an event supplies
  // them.
  virtual QString CellEditText(int ACol, int ARow);
  virtual void CommitEditText(int ACol, int ARow, const QString& Value);
  // The editor's length limit: 0 is none, -1 forbids every change.
  virtual int EditorMaxLength();
  virtual QString CellEditMask(int ACol, int ARow);
  virtual TEditStyle CellEditStyle(int ACol, int ARow);
  virtual void CellButtonClicked();
  TNotifyEvent OnCellButtonClick;
  TGetPickListItems OnGetPickListitems;
  // Puts back the text the cell had when the editor loaded it, through the
  // commit an edit takes, and closes the editor; an editor that always
  // shows stays, loaded afresh.
  void CancelEditor();
  // The editor hid or loaded another cell: a typing session is over.
  virtual void EditSessionEnded();
  // With SpreadsheetBehaviour, a double click on the current cell opens the
  // editor with the caret under the pointer.
  void DblClick() override;

  // ---- Painting ----------------------------------------------------------
  // One paint is carried out by a TGridPainter, which holds what lives for
  // one paint; cells are drawn through the three virtual operations so
  // descendants can change how a cell looks.
  void Paint() override;
  // Draws a cell's content; the base grid draws none.
  virtual void PaintCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState);
  virtual void PaintCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState, int ACol,
                                   int ARow);
  virtual void PaintCellHighlight(const TRect& ARect, TGridDrawState AState, int ACol, int ARow);
  // Cell formats, which the painter draws and a descendant keeps: whether
  // any cell may show one (or a border) at all, so that a grid without
  // them pays nothing per cell, and the format a cell shows, null for
  // none. The pointer is valid until the formats change.
  virtual bool HasCellFormats() const { return false; }
  virtual bool HasCellBorders() const { return false; }
  virtual const TCellFormat* ShownCellFormat(int ACol, int ARow) const {
    (void)ACol;
    (void)ARow;
    return nullptr;
  }
  // Mirrors the canvas horizontally (On) or returns it to left-to-right.
  void SetMirroredMapping(bool On);

  // ---- Line moves --------------------------------------------------------
  // Notifications after a column or row went from FromIndex to ToIndex.
  virtual void DoColumnMoved(int FromIndex, int ToIndex);
  virtual void DoRowMoved(int FromIndex, int ToIndex);
  void RelocateColumn(int FromIndex, int ToIndex);
  void RelocateRow(int FromIndex, int ToIndex);
  // Index follows its line when the line at FromIndex moves to ToIndex.
  static void AdjustIndexForMove(int& Index, int FromIndex, int ToIndex);
  virtual void RemoveColumn(int ACol);
  virtual void RemoveRow(int ARow);
  // Inserts (Amount > 0) or deletes (Amount < 0) lines at Index, for
  // descendants that keep lines of their own.
  virtual void InsertDeleteLines(int Index, int Amount, bool Rows);
  // Tells a form designer that a mouse action changed the grid; there is none
  // to tell unless a descendant brings one.
  virtual void NotifyDesigner() {}

  // ---- Undo hooks --------------------------------------------------------
  // The base grid keeps no history and only runs Change; a descendant with
  // an undo stack records what Change does to the merged areas meeting
  // Block, or the line move. The action's text is translated only when a
  // step is recorded: merging in a loop must not pay for it.
  virtual void RecordAreaChange(const char* ActionSource, const TGridRect& Block,
                                const std::function<void()>& Change) {
    (void)ActionSource;
    (void)Block;
    Change();
  }
  virtual void RecordLineMove(TMovedCell MovedCell, int FromIndex, int ToIndex,
                              const std::function<void()>& Change) {
    (void)MovedCell;
    (void)FromIndex;
    (void)ToIndex;
    Change();
  }

  // ---- Fields ------------------------------------------------------------
  // Size tables.
  int FDefaultColWidth = 64;
  int FDefaultRowHeight = 24;
  TExtentArray FColWidths;
  TExtentArray FRowHeights;
  TExtentArray FTabStops;
  bool FSaveCellExtents = true;
  // The view's scale and the size tables as it shows them.
  int FZoom = 100;
  TScaledExtents FZoomedColWidths;
  TScaledExtents FZoomedRowHeights;

  // Shape and look.
  TBorderStyle FBorderStyle = Platform::bsSingle;
  bool FCanEditModify = true;
  int FColCount = 5;
  TGridDrawingStyle FDrawingStyle = gdsThemed;
  int FFixedCols = 1;
  int FFixedRows = 1;
  TColor FFixedColor = Platform::clBtnFace;
  TColor FGradientEndColor = 0;
  TColor FGradientStartColor = Platform::clWhite;
  int FGridLineWidth = 1;
  TGridOptions FOptions = DefaultGridOptions;
  bool FSpreadsheetBehaviour = false;
  int FRowCount = 5;
  TScrollStyle FScrollBars = Platform::ssBoth;
  bool FDefaultDrawing = true;
  bool FEditorMode = false;
  TGridOptions DesignOptionsBoost{goRowSizing, goColSizing};
  bool VirtualView = false;
  TColor FInternalColor = 0;
  TGridDrawingStyle FInternalDrawingStyle = gdsThemed;
  TColor FColor = Platform::clWindow;
  bool FCtl3D = true;
  bool FTabStop = true;

  // The merged registry and its lookup cache.
  std::unique_ptr<TMergedObjects> FMergedObjects;
  TGridRect FMergedSelection = NoMergedRect;
  int FMergedItem = 0;
  bool FFixedZeroColsMerged = false;
  bool FFixedZeroRowsMerged = false;
  bool FFixedZeroMerged = false;
  TRect FTopLeftCoord;
  bool FFixedColsMerged = false;
  bool FFixedRowsMerged = false;
  bool FHBool = false;
  bool FVBool = false;
  bool FHasFixZeroColMerg = false;
  bool FHasFixZeroRowMerg = false;
  TGridCoord FFirstTopLeftCoord;

  // Position: current cell, anchor and the first scrolled cell.
  TGridCoord FAnchor;
  TGridCoord FCurrent;
  TGridCoord FTopLeft;
  TGridCoord FOldTopLeft;
  int FColOffset = 0;
  TPoint FPanPoint;

  // Mouse gestures in progress.
  TGridState FGridState = gsNormal;
  int FSizingIndex = 0;
  int FSizingPos = 0;
  int FSizingOfs = 0;
  int FMoveIndex = 0;
  int FMovePos = 0;
  TPoint FHitTest;
  THotTrackCellInfo FHotTrackCell;
  bool FMouseButtonLeft = false;
  // The sizing line or move indicator now on screen, erased exactly as drawn.
  std::optional<Platform::TOverlayLine> FMouseIndicator;

  // The in-place editor; null until first needed.
  std::unique_ptr<TMGridInplaceEdit> FInplaceEdit;
  int FInplaceCol = 0;
  int FInplaceRow = 0;
  // The items a pick-list editor offers; owned, nil until first needed.
  std::unique_ptr<Platform::TStringList> FPickList;
  // Counts the editor's loads and hides: the commits between two of them are
  // one typing session, undone as one step.
  int FEditSession = 0;

  // Painting.
  bool FCanvasMirrored = false;
  // The metrics the paint under way draws with, or nullptr outside a paint:
  // what a paint asks of each cell is answered with them, as the painter
  // places the cells, rather than with metrics worked out again per cell.
  const TGridMetrics* FPaintMetrics = nullptr;

  // ---- Private: merging, saving and the Qt properties --------------------
 private:
  // Splits every area meeting Block; whether any area went.
  bool SplitAreasIn(const TGridRect& Block);
  // Runs Change on the merged areas meeting Block as one recorded step,
  // repaints and, when Change says it changed any, tells of it; an open
  // editor follows the current cell's new area.
  void ChangeAreas(const char* ActionSource, const TGridRect& Block, const std::function<bool()>& Change);
  // The look's published properties and the merged areas in the stream.
  void DefineLook(Platform::TFiler& Filer, const TMCustomGrid* Ancestor);
  void DefineMergedCells(Platform::TFiler& Filer, const TMCustomGrid* Ancestor);
  void ReadColWidths(Platform::TReader& Reader);
  void WriteColWidths(Platform::TWriter& Writer);
  void ReadRowHeights(Platform::TReader& Reader);
  void WriteRowHeights(Platform::TWriter& Writer);
  // The part of a count change that is run again, with the old counts, when
  // it fails.
  void ApplyCounts(const TGridMetrics& OldMetrics, TGridCoord OldCounts);
  void RedrawAfterCountChange(const TGridMetrics& OldMetrics);
  // Property writes: a refused value is handed to the application's handler
  // rather than thrown through Qt.
  void WriteColCount(int Value);
  void WriteRowCount(int Value);
  void WriteFixedCols(int Value);
  void WriteFixedRows(int Value);
  void WriteDefaultColWidth(int Value);
  void WriteDefaultRowHeight(int Value);
  void WriteGridLineWidth(int Value);
  int OptionBits() const;
  void WriteOptionBits(int Value);
  void WriteDrawingStyle(int Value);
  void WriteBorderStyle(int Value);
  void WriteScrollBars(int Value);
  void WriteFixedColor(int Value);
  void WriteGradientStartColor(int Value);
  void WriteGradientEndColor(int Value);
  void WriteColor(int Value);
  void WriteDefaultDrawing(bool Value);
};

}  // namespace MGrids
