#pragma once
// The grid unit: the merged-cell grid control and its class family.
//
// TMCustomGrid is declared once here; its member functions are defined in the
// source folder of the subsystem that owns them (model/, geometry/,
// interaction/, editing/, stringgrid/). Pieces that are classes of their own
// have their own headers under mgrids/.

#include "mgrids/ExtentArray.h"
#include "mgrids/GridMetrics.h"
#include "mgrids/GridTypes.h"
#include "mgrids/MergedRegistry.h"

#include "platform/Colors.h"
#include "platform/Controls.h"

#include <array>
#include <memory>

namespace MGrids {

using Platform::TBorderStyle;
using Platform::TColor;
using Platform::TScrollStyle;

// The up to four bands by which two pixel rectangles differ, all zero where
// there is none; redrawing them redraws exactly what a selection change
// uncovered.
std::array<TRect, 4> RectDifferenceBands(const TRect& R1, const TRect& R2);

class TMCustomGrid : public Platform::TCustomControl {
 public:
  explicit TMCustomGrid(QWidget* AOwner = nullptr);
  ~TMCustomGrid() override;

  // Merging and splitting.
  int MergeCells(int ALeft, int ATop, int ARight, int ABottom);
  int MergeCells(const TGridRect& ASelection);
  void SplitCells(int ALeft, int ATop, int ARight, int ABottom);
  void SplitCells(int ACol, int ARow);
  void SplitCells(const TGridRect& ASelection);
  void ClearMergedCells();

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

 protected:
  friend class TMergedObjects;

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
  virtual bool CanSelectCell(int ACol, int ARow);
  virtual void Click();

  // Mouse hit testing.
  virtual void HitTestSizing(int X, int Y, TGridState& State, int& Index, int& SizingPos, int& SizingOfs,
                             TGridMetrics& Metrics);

  // Operations of the scrolling and editing code.
  void ApplyTopLeftMove(TGridCoord OldTopLeft);
  virtual void TopLeftCellChanged();
  void UpdateScrollRanges();
  void UpdateInplaceEditor();
  void OpenEditor();
  void CloseEditor();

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

  // The in-place editor.
  int FInplaceCol = -1;
  int FInplaceRow = -1;

  bool FCanvasMirrored = false;

 private:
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
 public:
  using TMCustomGrid::TMCustomGrid;

  TRect CellRect(int ACol, int ARow) { return TMCustomGrid::CellRect(ACol, ARow); }
  void MouseToCell(int X, int Y, int& ACol, int& ARow);

  int Col() const { return FCurrent.X; }
  void SetCol(int Value);
  int Row() const { return FCurrent.Y; }
  void SetRow(int Value);
  int LeftCol() const { return FTopLeft.X; }
  void SetLeftCol(int Value);
  int TopRow() const { return FTopLeft.Y; }
  void SetTopRow(int Value);
  using TMCustomGrid::Selection;
  using TMCustomGrid::SetSelection;

  TSelectCellEvent OnSelectCell;
  TDrawCellEvent OnDrawCell;
  TNotifyEvent OnTopLeftChanged;

 protected:
  bool CanSelectCell(int ACol, int ARow) override;
  void TopLeftCellChanged() override;
};

// The draw grid with its properties and events published.
class TMDrawGrid : public TMCustomDrawGrid {
 public:
  using TMCustomDrawGrid::TMCustomDrawGrid;
};

}  // namespace MGrids
