// Recording changes of blocks, merged areas and lines on the grid's undo
// stack: each change is one command holding the state before and after it.

#include "undo/GridSnapshot.h"

#include "mgrids/AreaRules.h"
#include "mgrids/MergedRegistry.h"
#include "mgrids/StringGrid.h"

#include <utility>

namespace MGrids {

namespace {

// A line move is undone by the opposite move, which puts the sizes and the
// cell data back wherever the line went; the snapshots put back the position.
class TLineMoveCommand : public QUndoCommand {
 public:
  TLineMoveCommand(TMStringGrid& Grid, TMovedCell MovedCell, int FromIndex, int ToIndex, TGridSnapshot Before,
                   TGridSnapshot After)
      : QUndoCommand(MovedCell == MCol ? TMStringGrid::tr("Move Column") : TMStringGrid::tr("Move Row")),
        FGrid(&Grid),
        FMovedCell(MovedCell),
        FFrom(FromIndex),
        FTo(ToIndex),
        FBefore(std::move(Before)),
        FAfter(std::move(After)) {}

  void undo() override { Replay(FTo, FFrom, FBefore); }
  void redo() override {
    if (std::exchange(FPushed, false)) return;
    Replay(FFrom, FTo, FAfter);
  }

 private:
  void Replay(int From, int To, const TGridSnapshot& State) {
    if (!FGrid) return;
    TUnrecordedScope Unrecorded(*FGrid);
    FGrid->Move(FMovedCell, From, To);
    State.Restore(*FGrid);
  }

  QPointer<TMStringGrid> FGrid;
  TMovedCell FMovedCell;
  int FFrom;
  int FTo;
  TGridSnapshot FBefore;
  TGridSnapshot FAfter;
  bool FPushed = true;
};

// Runs Change between two snapshots of Block; a change that fails is taken
// back as far as the snapshot reaches before its exception goes on. Nothing
// is pushed without a stack, nor when the snapshots are equal and
// OnlyWhenChanged.
template <typename TMakeCommand>
void RecordChange(TMStringGrid& Grid, const TGridRect& Block, TGridSnapshot::TParts Parts,
                  const std::function<void()>& Change, TMakeCommand MakeCommand,
                  bool OnlyWhenChanged = true) {
  if (!Grid.UndoStack()) {
    Change();
    return;
  }
  TGridSnapshot Before = TGridSnapshot::Take(Grid, Block, Parts);
  QPointer<QUndoStack> Stack;
  {
    TUnrecordedScope Unrecorded(Grid);
    try {
      Change();
    } catch (...) {
      Before.Restore(Grid);
      throw;
    }
    Stack = Unrecorded.Stack();
  }
  TGridSnapshot After = TGridSnapshot::Take(Grid, Block, Parts);
  if (Stack && (!OnlyWhenChanged || !(After == Before)))
    Stack->push(MakeCommand(std::move(Before), std::move(After)));
}

// The block a line move can change: none of the cells or areas, only the
// position.
constexpr TGridRect NoBlock{0, 0, -1, -1};

}  // namespace

QUndoStack* TMStringGrid::UndoStack() const { return FUndoStack; }

void TMStringGrid::SetUndoStack(QUndoStack* Stack) {
  // A typing session under way belongs to the stack it began on.
  FinishCellEditSession();
  FUndoStack = Stack;
}

void TMStringGrid::RecordBlockChange(const QString& ActionText, const TGridRect& Block,
                                     const std::function<void()>& Change) {
  // A typing session under way comes first, so that the steps keep the
  // order of the changes.
  FinishCellEditSession();
  // The areas meeting Block may change; so may their texts and formats,
  // which live in the areas' top-left cells, perhaps outside Block.
  RecordChange(*this, WithWholeAreas(*FMergedObjects, Block), TGridSnapshot::CellsFormatsAndAreas, Change,
               [&](TGridSnapshot Before, TGridSnapshot After) {
                 return new TSnapshotCommand(ActionText, *this, std::move(Before), std::move(After));
               });
}

void TMStringGrid::RecordAreaChange(const char* ActionSource, const TGridRect& Block,
                                    const std::function<void()>& Change) {
  FinishCellEditSession();
  RecordChange(*this, Block, TGridSnapshot::AreasOnly, Change,
               [&](TGridSnapshot Before, TGridSnapshot After) {
                 return new TSnapshotCommand(TMCustomGrid::tr(ActionSource), *this, std::move(Before),
                                             std::move(After));
               });
}

void TMStringGrid::RecordLineMove(TMovedCell MovedCell, int FromIndex, int ToIndex,
                                  const std::function<void()>& Change) {
  FinishCellEditSession();
  // A row moved onto itself is still reported, but nothing changed.
  if (FromIndex == ToIndex) {
    Change();
    return;
  }
  RecordChange(
      *this, NoBlock, TGridSnapshot::AreasOnly, Change,
      [&](TGridSnapshot Before, TGridSnapshot After) {
        return new TLineMoveCommand(*this, MovedCell, FromIndex, ToIndex, std::move(Before),
                                    std::move(After));
      },
      false);
}

}  // namespace MGrids
