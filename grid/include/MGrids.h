#pragma once
// The grid unit: the merged-cell grid control and its class family.
//
// TMCustomGrid is declared once here; its member functions are defined in the
// source folder of the subsystem that owns them (model/, geometry/,
// interaction/, editing/, stringgrid/). Pieces that are classes of their own
// have their own headers under mgrids/.

#include "mgrids/CellBlock.h"
#include "mgrids/ExtentArray.h"
#include "mgrids/GridMetrics.h"
#include "mgrids/GridTypes.h"
#include "mgrids/InplaceEdit.h"
#include "mgrids/MergedRegistry.h"
#include "mgrids/SparseStorage.h"

#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Strings.h"

#include <QIODevice>
#include <QPointer>
#include <QUndoStack>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace MGrids {

using Platform::TBorderStyle;
using Platform::TColor;
using Platform::TScrollStyle;

// The up to four bands by which two pixel rectangles differ, all zero where
// there is none; redrawing them redraws exactly what a selection change
// uncovered.
std::array<TRect, 4> RectDifferenceBands(const TRect& R1, const TRect& R2);

class TGridPainter;
class TGridAccessible;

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

  void DefineProperties(Platform::TFiler& Filer) override;

  TNotifyEvent OnClick;

 Q_SIGNALS:
  // Fired beside the events, once per change.
  void currentCellChanged(int col, int row);
  void selectionChanged();
  void topLeftChanged(int leftCol, int topRow);
  void mergedAreasChanged();
  void columnMoved(int from, int to);
  void rowMoved(int from, int to);
  void cellButtonClicked(int col, int row);

 protected:
  friend class TMergedObjects;
  friend class TGridAccessible;

  // Merged-area lookup; the answer is left in the cache fields below.
  bool IsMergedCell(int ACol, int ARow);
  bool IsFixedCell(int ACol, int ARow) const;
  void LoadMergedCache(int Index);

  // Size tables.
  bool IsTabStop(int ACol) const;
  virtual void ColWidthChanging(int Index, int OldSize, int NewSize);
  virtual void RowHeightChanging(int Index, int OldSize, int NewSize);
  virtual void DoColWidthsChanged();
  virtual void DoRowHeightsChanged();

  // Lifecycle and shape.
  void ResetCellPositions();
  void ChangeCounts(int NewColCount, int NewRowCount);
  virtual void DoSizeChanged(int OldColCount, int OldRowCount);
  bool GradientEndColorStored() const;
  bool IsTouchPropertyStored(Platform::TTouchProperty Property) const override;
  void CreateParams() override;
  void CreateWnd() override;
  // The drawing style in effect, after the themed-to-classic fallback.
  TGridDrawingStyle ResolvedDrawingStyle() const;

  // Metrics and cell geometry.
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
  bool IsMergedPaintCell(int ACol, int ARow);
  void MergedAreaRect(const TGridMetrics& Metrics, bool UseMetrics, int ALeftCol, int ATopRow, TRect& R);
  // True while painting into a mirrored canvas, where rectangles stay in
  // left-to-right terms and the canvas maps them.
  bool CanvasMirrored() const { return FCanvasMirrored; }

  // Invalidation.
  void InvalidateCellAt(int ACol, int ARow);
  void InvalidateRange(TGridRect R);
  void InvalidateAllCells();

  // Selection and the current cell.
  TGridRect Selection() const { return CoordsToGridRect(FCurrent, FAnchor); }
  void SetSelection(const TGridRect& Value);
  void SetCurrentCell(int ACol, int ARow, bool WithAnchor, bool MakeVisible);
  void GoToCell(int ACol, int ARow, bool WithAnchor);
  void ExtendSelection(TGridCoord ACell);
  void ScrollCellIntoView(TGridCoord ACell);
  void SetTopLeftCell(int ALeft, int ATop);
  void RedrawSelectionChange(const TGridRect& OldSelection);
  void SnapSelectionToMergedArea();
  // The part of the area found by the last lookup that the current cell and
  // the selection may cover: an area may reach past counts that shrank after
  // it was merged, or into lines that became fixed.
  TGridRect MergedAreaInGrid() const;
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

  // Mouse hit testing.
  virtual void HitTestSizing(int X, int Y, TGridState& State, int& Index, int& SizingPos, int& SizingOfs,
                             TGridMetrics& Metrics);

  // Mouse actions: selecting cells, sizing and moving lines, hot tracking and
  // clicking heading cells. While cells are selected or a line is moved, a
  // timer keeps the action going when the pointer is held outside the cells.
  static constexpr int MouseTimerID = 1;
  static constexpr int MouseTimerInterval = 60;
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
  // The sizing line or move indicator now on screen, erased exactly as drawn.
  std::optional<Platform::TOverlayLine> FMouseIndicator;

  // Operations of the scrolling code.
  void ApplyTopLeftMove(TGridCoord OldTopLeft);
  virtual void TopLeftCellChanged();
  void UpdateScrollRanges();

  // The editor host: when the in-place editor shows, where, and how its
  // text reaches the cell.
  friend class TMInplaceEdit;
  friend class TMInplaceEditList;
  friend class TMGridInplaceEdit;
  virtual std::unique_ptr<TMGridInplaceEdit> CreateInplaceEditor();
  virtual bool EditorCanShow();
  virtual bool EditorAcceptsKey(QChar Key);
  virtual bool EditorCanModify();
  void OpenEditor();
  void CloseEditor();
  // Creates, loads and places the editor over the current cell or area.
  void UpdateInplaceEditor();
  // Commits the editor's text, forgets its cell and hides it.
  void HideInplaceEditor();
  void FlushEditorText();
  // The editor's text changed: it goes to the cell at once.
  void EditorTextChanged();
  // The screen rectangle the editor covers for the current cell.
  TRect InplaceEditorRect();

  // Focus and window messages.
  void WMSetFocus(QWidget* Previous) override;
  void WMKillFocus(QWidget* Next) override;
  void DoExit() override;
  void CMFontChanged() override;
  // The focus came to the editor from Previous, or left it for Next; the
  // editor stands in for the grid, so from or to outside the grid it is
  // the grid that is entered or left.
  void EditorGotFocus(QWidget* Previous);
  void EditorLostFocus(QWidget* Next);
  // Whether W is the in-place editor or one of its parts.
  bool IsEditorWindow(const QWidget* W) const;
  // A left press also tells the editor when it came, so that a quick click
  // on the editor it opens counts as a double click.
  void mousePressEvent(QMouseEvent* Event) override;
  // Paints the corner between the two scroll bars in the grid's colour.
  void EraseScrollCorner();
  // What the form designer does with the mouse at P: -1 passes it to the
  // grid, 0 keeps it for the designer.
  int CMDesignHitTest(TPoint P);

  // Scrolling.
  // The largest thumb position of a bar that scrolls by whole cells.
  static constexpr int ThumbRange = 127;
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

  // Keyboard.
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
  bool EditorMode() const { return FEditorMode; }
  void SetEditorMode(bool Value);
  // Opens the editor so that the typed character replaces its text.
  void OpenEditorWithChar(QChar Ch);

  // Painting. One paint is carried out by a TGridPainter, which holds what
  // lives for one paint; cells are drawn through the three virtual
  // operations so descendants can change how a cell looks.
  friend class TGridPainter;
  void Paint() override;
  // Draws a cell's content; the base grid draws none.
  virtual void PaintCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState);
  virtual void PaintCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState, int ACol,
                                   int ARow);
  virtual void PaintCellHighlight(const TRect& ARect, TGridDrawState AState, int ACol, int ARow);
  // Mirrors the canvas horizontally (On) or returns it to left-to-right.
  void SetMirroredMapping(bool On);
  // The grid is the active control of the active form or, without a form,
  // holds the keyboard focus itself or through a child.
  bool IsActiveGrid() const;

  // Fields of the size tables.
  int FDefaultColWidth = 64;
  int FDefaultRowHeight = 24;
  TExtentArray FColWidths;
  TExtentArray FRowHeights;
  TExtentArray FTabStops;
  bool FSaveCellExtents = true;

  // Fields of the shape and look.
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
  // The metrics the paint under way draws with, or nullptr outside a paint:
  // what a paint asks of each cell is answered with them, as the painter
  // places the cells, rather than with metrics worked out again per cell.
  const TGridMetrics* FPaintMetrics = nullptr;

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

  // The in-place editor; null until first needed.
  std::unique_ptr<TMGridInplaceEdit> FInplaceEdit;
  int FInplaceCol = 0;
  int FInplaceRow = 0;

  bool FCanvasMirrored = false;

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
  // Loads the editor's contents again, so an open editor shows a changed cell.
  void ReloadEditor();
  // The items a pick-list editor offers; owned, nil until first needed.
  std::unique_ptr<Platform::TStringList> FPickList;
  TNotifyEvent OnCellButtonClick;
  TGetPickListItems OnGetPickListitems;

  // Moves. Notifications after a column or row went from FromIndex to ToIndex.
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
  // Undo recording: the base grid keeps no history and only runs Change; a
  // descendant with an undo stack records what Change does to the merged
  // areas meeting Block, or the line move. The action's text is translated
  // only when a step is recorded: merging in a loop must not pay for it.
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
  // Counts the editor's loads and hides: the commits between two of them are
  // one typing session, undone as one step.
  int FEditSession = 0;

 private:
  // Splits every area meeting Block; whether any area went.
  bool SplitAreasIn(const TGridRect& Block);
  // Runs Change on the merged areas meeting Block as one recorded step,
  // repaints and, when Change says it changed any, tells of it; an open
  // editor follows the current cell's new area.
  void ChangeAreas(const char* ActionSource, const TGridRect& Block, const std::function<bool()>& Change);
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
};

// Adds owner drawing, the selection and edit events and the public cell
// geometry.
class TMCustomDrawGrid : public TMCustomGrid {
  Q_OBJECT

 public:
  using TMCustomGrid::TMCustomGrid;

  TRect CellRect(int ACol, int ARow) { return TMCustomGrid::CellRect(ACol, ARow); }
  void MouseToCell(int X, int Y, int& ACol, int& ARow);
  using TMCustomGrid::Canvas;

  int Col() const { return FCurrent.X; }
  void SetCol(int Value);
  int Row() const { return FCurrent.Y; }
  void SetRow(int Value);
  int LeftCol() const { return FTopLeft.X; }
  void SetLeftCol(int Value);
  int TopRow() const { return FTopLeft.Y; }
  void SetTopRow(int Value);
  using TMCustomGrid::EditorMode;
  using TMCustomGrid::Selection;
  using TMCustomGrid::SetEditorMode;
  using TMCustomGrid::SetSelection;

  TSelectCellEvent OnSelectCell;
  TDrawCellEvent OnDrawCell;
  TNotifyEvent OnTopLeftChanged;

  // Editing hooks.
  TGetEditEvent OnGetEditText;
  TGetEditEvent OnGetEditMask;
  TSetEditEvent OnSetEditText;

  // Moves.
  TMovedEvent OnColumnMoved;
  TMovedEvent OnRowMoved;

  using TMCustomGrid::OnFixedCellClick;

 protected:
  bool CanSelectCell(int ACol, int ARow) override;
  void TopLeftCellChanged() override;
  // Fires OnDrawCell with the rectangle in unmirrored client coordinates.
  void PaintCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;

  // Editing hooks: the edit events can change what the base grid answers.
  QString CellEditText(int ACol, int ARow) override;
  void CommitEditText(int ACol, int ARow, const QString& Value) override;
  QString CellEditMask(int ACol, int ARow) override;
  // Value after Event (when assigned) had the chance to change it.
  QString AskEditEvent(const TGetEditEvent& Event, int ACol, int ARow, QString Value);

  // Moves.
  void DoColumnMoved(int FromIndex, int ToIndex) override;
  void DoRowMoved(int FromIndex, int ToIndex) override;
};

// The draw grid with its properties and events published.
class TMDrawGrid : public TMCustomDrawGrid {
  Q_OBJECT

 public:
  using TMCustomDrawGrid::TMCustomDrawGrid;
};

// Lays Text out in ARect with the alignment and draws it on Canvas: a text
// wider than ARect is broken into lines at character positions in the nine
// box alignments, never in TO_EDITCONTROL. TextWidth receives the width of
// Text as one line, TextHeight the height of the laid-out block plus 2.
void PaintCellText(Platform::TCanvas& Canvas, const QString& Text, TTextAlign Align, const TRect& ARect,
                   int& TextWidth, int& TextHeight);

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
  // What the last cell text drawn measured.
  int CellTextWidth() const { return FCellTextWidth; }
  int CellTextHeight() const { return FCellTextHeight; }

  // Undo: with a stack set, merges, splits, clearing the areas, committed
  // edits, recorded block changes and line moves each push one command.
  // The stack is not owned; nullptr records nothing. Writes through SetCells
  // by themselves do not record: an application filling a grid by code
  // should not fill the undo stack; wrap them in RecordBlockChange to record.
  QUndoStack* UndoStack() const { return FUndoStack; }
  void SetUndoStack(QUndoStack* Stack);
  // Runs Change and records, as ONE command, what it did to Block (texts,
  // objects, merged areas meeting it), the current cell, selection and
  // counts. Without a stack it just runs Change.
  void RecordBlockChange(const QString& ActionText, const TGridRect& Block,
                         const std::function<void()>& Change);

  // The whole grid (counts, fixed counts, sizes, texts, merged areas) in the
  // versioned grid file format described in transfer/GridFile.cpp. Objects
  // are not saved. A damaged file, or one of a newer version, raises
  // EReadError and leaves the grid as it was; a device that cannot be read
  // or written raises EReadError or EWriteError.
  void SaveToStream(QIODevice& Device);
  void LoadFromStream(QIODevice& Device);
  void SaveToFile(const QString& FileName);
  void LoadFromFile(const QString& FileName);

  // The clipboard. A block travels as tab-separated text and as an HTML
  // table in which each merged area is one spanning cell; an area reaching
  // out of a copied block is copied clipped, with its text. Without a block
  // the selection is copied, widened to the merged areas it meets.
  void CopyToClipboard();
  void CopyToClipboard(const TGridRect& Block);
  // Copies the selection, then empties its texts as one undo step.
  void CutToClipboard();
  // Pastes at the selection's top-left cell as one undo step: the areas
  // meeting the target are split first, the pasted areas merged. Clipped at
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

  using TMCustomGrid::OnCellButtonClick;
  using TMCustomGrid::OnGetPickListitems;
  TButtonStyleChange OnCellButtonStyleChange;
  TTextAlignChange OnTextAlignChange;

 Q_SIGNALS:
  // A cell's text was written; for a merged area, the area's top-left cell.
  void cellTextChanged(int col, int row);

 protected:
  friend class TMStringGridStrings;
  friend class TGridSnapshot;
  friend class TUnrecordedScope;
  friend class TGridFileContents;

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

  QString CellEditText(int ACol, int ARow) override;
  void CommitEditText(int ACol, int ARow, const QString& Value) override;
  TEditStyle CellEditStyle(int ACol, int ARow) override;
  void DoColumnMoved(int FromIndex, int ToIndex) override;
  void DoRowMoved(int FromIndex, int ToIndex) override;
  void RecordAreaChange(const char* ActionSource, const TGridRect& Block,
                        const std::function<void()>& Change) override;
  void RecordLineMove(TMovedCell MovedCell, int FromIndex, int ToIndex,
                      const std::function<void()>& Change) override;
  // Writes an edit's text into the cell; with an undo stack, the commits of
  // one typing session make one step.
  void RecordCellEdit(int ACol, int ARow, const QString& Value);

  void PaintCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
  TTextAlign CellTextAlign(bool IsMerged, int ACol, int ARow);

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
  TTextAlign FTextAlign = TO_EDITCONTROL;
  TCellButtonStyle FCellButtonStyle = btsAuto;
  int FCellTextWidth = 0;
  int FCellTextHeight = 0;
  QPointer<QUndoStack> FUndoStack;
  bool FSpreadsheetKeys = false;
  bool FPasteGrowsGrid = false;
  QString FLastPasteError;

  bool event(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  TStringSparseList* ExistingRow(int ARow) const;
  // The clipboard's pieces: Block grown until no merged area reaches out of
  // it, the writing of a pasted block into Target, emptying the texts of a
  // block, and whether the event is a clipboard or undo key the grid takes
  // (carrying it out when Run).
  TGridRect WithWholeAreas(TGridRect Block) const;
  void PlaceCellBlock(const TCellBlock& Block, const TGridRect& Target);
  void ClearTexts(const TGridRect& Block);
  bool SpreadsheetKey(const QKeyEvent& Event, bool Run);
  // Paints the text of the cell, or of the merged area painted at it.
  void DrawCellText(int ACol, int ARow, const TRect& ARect);
  // Paints the invalidated cells at once, paced to the screen, except inside
  // a paint, which shows the change anyway.
  void ShowChangedCells();
  void InvalidateShownText(int ACol, int ARow);
};

}  // namespace MGrids
