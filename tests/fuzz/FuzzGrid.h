#pragma once
// The string grid under test, with the window messages that a scroll bar, a
// timer and a touch screen deliver reachable, so that steps can send them as
// the platform does, and with what its editor and its cell store hold in
// view, so that steps can tell who wrote a cell.

#include "MGrids.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace Fuzz {

// A cell as (column, row).
using CellKey = std::pair<int, int>;

class FuzzGrid : public MGrids::TMStringGrid {
 public:
  using TMStringGrid::TMStringGrid;

  using TMStringGrid::DoGesture;
  using TMStringGrid::MouseTimerID;
  using TMStringGrid::WMHScroll;
  using TMStringGrid::WMTimer;
  using TMStringGrid::WMVScroll;

  // Every non-empty text the cells store themselves; a merged area's text is
  // stored in its top-left cell, whatever its other cells hold.
  std::map<CellKey, QString> StoredTexts() const;
  // The editor is shown over a cell it has loaded.
  bool EditorShown() const;
  // The cell the shown editor writes to, the top-left cell of its area.
  CellKey EditorTextCell() const;
  QString EditorText() const;
  // The cells (top-left cells of areas) whose text the person changed in
  // the editor since the last call: typed, deleted, pasted or picked from
  // its list while the editor held them.
  std::set<CellKey> TakeTypedCells();

 protected:
  std::unique_ptr<MGrids::TMGridInplaceEdit> CreateInplaceEditor() override;

 private:
  std::set<CellKey> FTypedCells;
};

}  // namespace Fuzz
