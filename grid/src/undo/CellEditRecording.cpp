// Recording what the in-place editor commits: the editor writes its text
// into the cell at every keystroke, and the commits of one typing session,
// from the editor loading a cell to it hiding, merge into one undo step.
// With the spreadsheet behaviour that step waits for the session's end, as
// Escape may still take the whole session back.

#include "mgrids/StringGrid.h"
#include "undo/GridSnapshot.h"

#include <memory>
#include <utility>

namespace MGrids {

namespace {

class TCellEditCommand : public TSnapshotCommand {
 public:
  TCellEditCommand(TMStringGrid& Grid, int Session, const TGridRect& Cell, TGridSnapshot Before,
                   TGridSnapshot After)
      : TSnapshotCommand(TMStringGrid::tr("Edit Cell"), Grid, std::move(Before), std::move(After)),
        FSession(Session),
        FCell(Cell) {}

  // Any number that no other command of the grid uses.
  static constexpr int CellEditId = 0x4D47;
  int id() const override { return CellEditId; }

  bool mergeWith(const QUndoCommand* Other) override {
    const auto* Next = static_cast<const TCellEditCommand*>(Other);
    if (Next->FGrid != FGrid || Next->FSession != FSession || Next->FCell != FCell) return false;
    FAfter = Next->FAfter;
    // Typed back to what the cell held: the step has nothing left to undo.
    setObsolete(FAfter == FBefore);
    return true;
  }

 private:
  int FSession;
  TGridRect FCell;
};

}  // namespace

void TMStringGrid::RecordCellEdit(int ACol, int ARow, const QString& Value) {
  QPointer<QUndoStack> Stack = FUndoStack;
  if (!Stack) {
    SetCells(ACol, ARow, Value);
    return;
  }
  // The text of a merged area lives in its top-left cell.
  const TGridRect Area = MergedAreaAt(ACol, ARow);
  const TGridRect Cell = Area == NoMergedRect ? MakeGridRect(ACol, ARow, ACol, ARow)
                                              : MakeGridRect(Area.Left, Area.Top, Area.Left, Area.Top);
  TGridSnapshot Before = TGridSnapshot::Take(*this, Cell, TGridSnapshot::CellsAndAreas);
  {
    TUnrecordedScope Unrecorded(*this);
    SetCells(ACol, ARow, Value);
  }
  TGridSnapshot After = TGridSnapshot::Take(*this, Cell, TGridSnapshot::CellsAndAreas);
  if (!Stack) return;
  auto Command =
      std::make_unique<TCellEditCommand>(*this, FEditSession, Cell, std::move(Before), std::move(After));
  if (!FSpreadsheetBehaviour) {
    Stack->push(Command.release());
    return;
  }
  // A push would drop the steps that redo could bring back, even for a
  // session that Escape then takes back.
  if (FPendingCellEdit && FPendingCellEdit->mergeWith(Command.get())) return;
  FinishCellEditSession();
  FPendingCellEdit = std::move(Command);
}

void TMStringGrid::EditSessionEnded() { FinishCellEditSession(); }

void TMStringGrid::FinishCellEditSession() {
  // A session typed back to what the cell held leaves no step.
  std::unique_ptr<QUndoCommand> Pending = std::move(FPendingCellEdit);
  if (Pending && !Pending->isObsolete() && FUndoStack) FUndoStack->push(Pending.release());
}

}  // namespace MGrids
