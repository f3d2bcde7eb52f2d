#pragma once
// One episode's world: a shown string grid in a window with room around it
// and a second control to take the focus, the merged areas the grid must
// hold, and the checks run after every step.

#include "FuzzGrid.h"
#include "Op.h"
#include "TextModel.h"

#include <QLineEdit>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace Fuzz {

struct Failure {
  // Kind and place, without values, so that repeats of one fault compare equal.
  std::string Signature;
  std::string Detail;
};

// An exception as a step saw it.
struct CaughtError {
  std::string Type;
  std::string Message;
  bool FromHandler = false;
};

// What the grid looks like from outside, to tell whether a refused
// operation left it alone.
struct GridState {
  int ColCount = 0, RowCount = 0, FixedCols = 0, FixedRows = 0;
  int Col = 0, Row = 0, LeftCol = 0, TopRow = 0;
  MGrids::TGridRect Selection{};
  std::vector<MGrids::TGridRect> Areas;
  int OptionBits = 0;
  std::vector<int> Widths, Heights;
  std::vector<QString> Texts;
};

GridState Capture(MGrids::TMStringGrid& Grid);

// Structural checks that hold for any string grid; Areas is what the grid
// must have registered. Returns the first broken one.
std::optional<Failure> CheckGrid(MGrids::TMStringGrid& Grid, const std::vector<MGrids::TGridRect>& Areas,
                                 bool CurrentMayBeFixed);

class Harness {
 public:
  Harness();
  ~Harness();

  // Runs one step and its checks; Description receives the step as a C++ call.
  std::optional<Failure> Step(const Op& O, std::string& Description);
  // After an episode: with harmless handlers the grid still paints and
  // follows the keyboard.
  std::optional<Failure> CheckRecovered();

 private:
  struct Expectation {
    // Errors the step may raise (type and message; an empty message is any).
    std::vector<std::pair<std::string, std::string>> Allowed;
    // An error the step must raise.
    std::optional<std::pair<std::string, std::string>> Required;
    // A refused step leaves these alone.
    bool UnchangedOnError = true;
    // Input delivered through Qt: nothing may come back out of it.
    bool ThroughQt = false;
    // The texts model holds what the step's call writes; otherwise it
    // takes the grid's texts after the step.
    bool TextsModelled = true;
  };

  std::string Apply(const Op& O, Expectation& E);
  std::string ApplyShape(const Op& O, Expectation& E);
  std::string ApplyCells(const Op& O, Expectation& E);
  std::string ApplyPosition(const Op& O, Expectation& E);
  std::string ApplyInput(const Op& O, Expectation& E);
  std::string ApplyStream(const Op& O, Expectation& E);
  std::string InstallHandlers(const Op& O);
  std::string Merge(const Op& O);
  std::string Split(const Op& O);
  // After a step: no cell changed that neither the call nor the person's
  // typing wrote while the editor was shown, and the typing reached the
  // editor's cell.
  std::optional<Failure> FollowTexts(const Expectation& E, bool EditorWasShown, const std::string& Kind);

  QWidget* KeyTarget();
  QPoint PointFor(int Mode, int RawX, int RawY);

  QWidget Window;
  QLineEdit* Other = nullptr;
  FuzzGrid* Grid = nullptr;
  std::vector<MGrids::TGridRect> Areas;
  TextModel Texts;
  bool CurrentMayBeFixed = false;
  bool HandlersThrow = false;
  // A check that a step itself made, such as a round trip that lost data.
  std::optional<Failure> Found;
  // The running step's call, known before it runs, for a step that raises.
  std::string Described;
  // Buttons pressed and not yet released, released when the episode ends.
  Qt::MouseButtons Held;
};

}  // namespace Fuzz
