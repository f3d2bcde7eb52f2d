// Recording a change that may replace the whole grid, such as opening a
// file into it, as one undo step: the grid's contents before and after, as
// the whole-grid file holds them.

#include "saving/GridFileContents.h"
#include "undo/GridSnapshot.h"

#include "mgrids/StringGrid.h"

#include <QUndoStack>

#include <utility>

namespace MGrids {

namespace {

class TWholeGridCommand : public QUndoCommand {
 public:
  TWholeGridCommand(const QString& ActionText, TMStringGrid& Grid, TGridFileContents Before,
                    TGridFileContents After)
      : QUndoCommand(ActionText), FGrid(&Grid), FBefore(std::move(Before)), FAfter(std::move(After)) {}

  void undo() override { Replay(FBefore); }
  // The change is made when the command is pushed.
  void redo() override {
    if (std::exchange(FPushed, false)) return;
    Replay(FAfter);
  }

 private:
  void Replay(const TGridFileContents& Contents) {
    if (!FGrid) return;
    TUnrecordedScope Unrecorded(*FGrid);
    Contents.ApplyTo(*FGrid);
  }

  // The stack may outlive the grid; then its commands do nothing.
  QPointer<TMStringGrid> FGrid;
  TGridFileContents FBefore;
  TGridFileContents FAfter;
  bool FPushed = true;
};

}  // namespace

void TMStringGrid::RecordWholeGridChange(const QString& ActionText, const std::function<void()>& Change) {
  // A typing session under way is its own, earlier step.
  FinishCellEditSession();
  if (!FUndoStack) {
    Change();
    return;
  }
  // Texts are shared, not copied, by both sides.
  TGridFileContents Before = TGridFileContents::From(*this);
  QPointer<QUndoStack> Stack;
  {
    TUnrecordedScope Unrecorded(*this);
    try {
      Change();
    } catch (...) {
      Before.ApplyTo(*this);
      throw;
    }
    Stack = Unrecorded.Stack();
  }
  if (Stack)
    Stack->push(new TWholeGridCommand(ActionText, *this, std::move(Before), TGridFileContents::From(*this)));
}

}  // namespace MGrids
