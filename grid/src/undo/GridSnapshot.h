#pragma once
// What one recorded change can alter, taken before and after it, so that
// undo and redo each put back exactly one of the two states.

#include "saving/SavedFormats.h"

#include "mgrids/StringGrid.h"

#include <QUndoCommand>

#include <utility>
#include <vector>

namespace MGrids {

class TGridSnapshot {
 public:
  // What is taken besides the merged areas meeting the block, the position
  // and the counts: the texts and objects of the block, and with them the
  // formats of its cells, rows and columns.
  enum TParts { AreasOnly, CellsAndAreas, CellsFormatsAndAreas };

  static TGridSnapshot Take(const TMStringGrid& Grid, const TGridRect& Block, TParts Parts);
  // Puts the state back in one batch: the cells are written to the store
  // directly and the grid is repainted once, however large the block.
  void Restore(TMStringGrid& Grid) const;

  bool operator==(const TGridSnapshot&) const = default;

 private:
  struct TCell {
    int Col = 0;
    int Row = 0;
    QString Text;
    Platform::TObject* Object = nullptr;
    bool operator==(const TCell&) const = default;
  };
  struct TArea {
    TGridRect Rect;
    TTextAlign Align = TO_TOPLEFT;
    bool operator==(const TArea&) const = default;
  };

  void RestoreCells(TMStringGrid& Grid) const;
  void RestoreAreas(TMStringGrid& Grid) const;
  void RestorePosition(TMStringGrid& Grid) const;

  TGridRect FBlock;
  TParts FParts = AreasOnly;
  TGridCoord FCounts;
  TGridCoord FCurrent;
  TGridCoord FAnchor;
  std::vector<TArea> FAreas;
  // The cells of the block that hold a text or an object, row by row.
  std::vector<TCell> FCells;
  TSavedFormats FFormats;
};

// Replaying a recorded state, and the changes made inside a recording, push
// nothing: the grid's stack is out of its reach while the scope lasts.
class TUnrecordedScope {
 public:
  explicit TUnrecordedScope(TMStringGrid& Grid) : FGrid(Grid), FStack(Grid.FUndoStack) {
    Grid.FUndoStack = nullptr;
  }
  ~TUnrecordedScope() { FGrid.FUndoStack = FStack; }
  TUnrecordedScope(const TUnrecordedScope&) = delete;
  TUnrecordedScope& operator=(const TUnrecordedScope&) = delete;

  // The stack the grid records on once the scope ends.
  QUndoStack* Stack() const { return FStack; }

 private:
  TMStringGrid& FGrid;
  QPointer<QUndoStack> FStack;
};

// A change that has already been made when it is pushed: the stack's first
// redo finds it done.
class TSnapshotCommand : public QUndoCommand {
 public:
  TSnapshotCommand(const QString& ActionText, TMStringGrid& Grid, TGridSnapshot Before, TGridSnapshot After)
      : QUndoCommand(ActionText), FGrid(&Grid), FBefore(std::move(Before)), FAfter(std::move(After)) {}

  void undo() override { Replay(FBefore); }
  void redo() override {
    if (std::exchange(FPushed, false)) return;
    Replay(FAfter);
  }

 protected:
  // What the replay sets off (the editor reloading ends a typing session)
  // records nothing on a stack that is in the middle of an undo or redo.
  void Replay(const TGridSnapshot& State) {
    if (!FGrid) return;
    TUnrecordedScope Unrecorded(*FGrid);
    State.Restore(*FGrid);
  }

  // The stack may outlive the grid; then its commands do nothing.
  QPointer<TMStringGrid> FGrid;
  TGridSnapshot FBefore;
  TGridSnapshot FAfter;
  bool FPushed = true;
};

}  // namespace MGrids
