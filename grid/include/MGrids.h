#pragma once
// The grid unit: the merged-cell grid control and its class family.
//
// TMCustomGrid is declared once here; its member functions are defined in the
// source folder of the subsystem that owns them (model/, geometry/,
// interaction/, editing/, stringgrid/). Pieces that are classes of their own
// have their own headers under mgrids/.

#include "mgrids/ExtentArray.h"
#include "mgrids/GridTypes.h"
#include "mgrids/MergedRegistry.h"

#include "platform/Colors.h"
#include "platform/Controls.h"

#include <memory>

namespace MGrids {

using Platform::TBorderStyle;
using Platform::TColor;
using Platform::TScrollStyle;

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

  void DefineProperties(Platform::TFiler& Filer) override;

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

  // Operations of the geometry, selection, scrolling and editing code that
  // the model calls.
  void InvalidateAllCells();
  void UpdateScrollRanges();
  void UpdateInplaceEditor();
  void SetCurrentCell(int ACol, int ARow, bool MoveAnchor, bool Show);
  void ExtendSelection(int ACol, int ARow);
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

 private:
  void ReadColWidths(Platform::TReader& Reader);
  void WriteColWidths(Platform::TWriter& Writer);
  void ReadRowHeights(Platform::TReader& Reader);
  void WriteRowHeights(Platform::TWriter& Writer);
  // Runs the size-table part of a count change; see ChangeCounts.
  void ResizeForCounts();
};

}  // namespace MGrids
