#pragma once
// TMCustomDrawGrid and TMDrawGrid: the grid with owner drawing, the
// selection and edit events and the public cell geometry.
//
// Sections, with the folder of grid/src/ that holds their bodies:
//   cell geometry and position   interaction/Selection.cpp
//   owner drawing                painting/Painting.cpp
//   editing hooks                editing/EditHooks.cpp
//   line-move events             model/LineMoves.cpp
//   the first scrolled cell      interaction/Scrolling.cpp

#include "mgrids/CustomGrid.h"

namespace MGrids {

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

}  // namespace MGrids
