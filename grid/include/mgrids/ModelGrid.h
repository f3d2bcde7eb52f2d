#pragma once
// TMModelGrid: the grid as a view of any Qt table model, the model's spans
// drawn as merged areas.
//
// Sections, with the folder of grid/src/ that holds their bodies:
//   the model, headers, cells and indexes   modelgrid/ModelGrid.cpp
//   spans read into merged areas            modelgrid/ModelGridSpans.cpp
//   following the model's signals           modelgrid/ModelGridSignals.cpp
//   drawing the item roles                  modelgrid/ModelGridPainting.cpp
//   editing through setData                 modelgrid/ModelGridEditing.cpp
//   the shared selection model              modelgrid/ModelGridSelection.cpp

#include "mgrids/DrawGrid.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QList>
#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace MGrids {

// The role under which a model may hand over every span of its table in one
// answer: data() of the root (invalid) index returns a QList<QRect>, each
// rectangle in model coordinates (x the column, y the row, width and height
// the columns and rows spanned). The grid then registers them in one pass
// instead of asking span() cell by cell as cells come into view.
inline constexpr int AllSpansRole = Qt::UserRole + 0x4D47;

class TMModelGrid : public TMCustomDrawGrid {
  Q_OBJECT

 public:
  explicit TMModelGrid(QWidget* AOwner = nullptr);
  ~TMModelGrid() override;

  // The model shown, not owned; nullptr shows an empty grid. Setting one
  // reads nothing per row: counts, then spans and data as cells show.
  void SetModel(QAbstractItemModel* Model);
  QAbstractItemModel* model() const { return FModel; }

  // The selection as Qt's item views keep it; the grid writes its current
  // cell and selection there and follows a current index set from outside.
  // An application may hand in its own (over the same model) to share it.
  QItemSelectionModel* selectionModel() const { return FSelectionModel; }
  void SetSelectionModel(QItemSelectionModel* SelectionModel);

  // One heading row and column that show headerData (on by default); off
  // leaves no fixed lines.
  bool ShowHeaders() const { return FHeaderLines == 1; }
  void SetShowHeaders(bool Value);

  // The model index a grid cell shows (invalid for headings and for the one
  // blank line an empty model leaves), and the cell of an index.
  QModelIndex IndexAt(int ACol, int ARow) const;
  TGridCoord CellOf(const QModelIndex& Index) const;

  // How many lines above and left of the shown cells spans are read, so that
  // an area starting there and reaching into view is found; an area starting
  // further off is found once its first cell comes near.
  int SpanLookback() const { return FSpanLookback; }
  void SetSpanLookback(int Lines);

 protected:
  // ---- Spans ---------------------------------------------------------------
  // Every span of the model at once, in model coordinates; false when the
  // model does not offer them, and they are then read as cells show. A proxy
  // model's answer would be in its source's coordinates, so proxies are read
  // cell by cell.
  virtual bool ReadAllSpans(QList<QRect>& Spans);
  // Reads the spans of the tiles around the shown cells not read yet.
  void ReadShownSpans();
  // Registers one span by the merging rules: refused beyond the grid or
  // across fixed and scrolled lines, and replacing the areas it overlaps.
  bool RegisterSpan(const TGridRect& Area, std::vector<TGridRect>& Changed);
  // Forgets every area and every tile read.
  void ForgetSpans();
  // Registers the model's spans in one pass when it offers them all.
  void ReadSpansUpFront();
  // Repaints the part of Block on screen, grown over the areas it cuts.
  void InvalidateShownBlock(TGridRect Block);
  void Paint() override;

  // ---- Following the model -------------------------------------------------
  void ConnectModel();
  void RepaintModelBlock(const QModelIndex& TopLeft, const QModelIndex& BottomRight);
  void RepaintHeaders(Qt::Orientation Orientation, int First, int Last);
  // Before and after the model's structure changes: the current cell rides on
  // its item through persistent indexes; counts and spans start again.
  // A burst of structure changes is taken in once, when the event loop
  // turns or before the next paint, whichever comes first.
  void BeginStructureChange();
  void EndStructureChange();
  void ApplyStructureChange();
  void ResetToModel();
  void MatchCountsToModel();

  // ---- Drawing ---------------------------------------------------------------
  void PaintCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
  void PaintCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState, int ACol,
                           int ARow) override;
  // The cell whose item a cell shows: the top-left cell of its merged area.
  TGridCoord ItemCell(int ACol, int ARow) const;
  void PaintItem(const QModelIndex& Index, const TRect& ARect, TGridDrawState AState);
  void PaintHeader(int ACol, int ARow, const TRect& ARect);

  // ---- Editing ---------------------------------------------------------------
  bool EditorCanShow() override;
  QString CellEditText(int ACol, int ARow) override;
  void CommitEditText(int ACol, int ARow, const QString& Value) override;

  // ---- Selection -------------------------------------------------------------
  void WriteSelectionToModel();
  void FollowCurrentIndex(const QModelIndex& Current);

  // ---- Fields ----------------------------------------------------------------
  QPointer<QAbstractItemModel> FModel;
  QPointer<QItemSelectionModel> FSelectionModel;
  // The selection model the grid made for itself, dropped with its model.
  QItemSelectionModel* FOwnSelectionModel = nullptr;
  std::vector<QMetaObject::Connection> FModelConnections;
  QMetaObject::Connection FSelectionConnection;
  int FHeaderLines = 1;
  int FSpanLookback = 32;
  // Tiles of TileLines x TileLines model cells whose spans have been read,
  // keyed by tile row and column; all of them once the model handed its
  // spans up front.
  static constexpr int TileLines = 32;
  std::unordered_set<std::uint64_t> FReadTiles;
  bool FAllSpansRead = false;
  // The current item and the anchor's item while the model's structure
  // changes.
  QPersistentModelIndex FCurrentItem;
  QPersistentModelIndex FAnchorItem;
  bool FStructurePending = false;
  // Set while the grid writes the selection model, so its own write does not
  // come back as a move.
  bool FWritingSelection = false;
  // Set while an edit goes to the model, whose dataChanged must not load the
  // editor again under the person's typing.
  bool FCommittingEdit = false;
};

}  // namespace MGrids
