#pragma once
// The texts the harness expects the grid's cells to store: what calls wrote,
// what line moves carried, and what the person typed into the editor. A
// cell that changes otherwise was written by nobody, such as an editor
// writing a stale or unchanged text back.

#include "FuzzGrid.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Fuzz {

class TextModel {
 public:
  // Takes what the grid stores, after a step whose writes are not modelled.
  void Resync(const FuzzGrid& Grid);
  // A call wrote Text through (Col, Row), which stores it in the top-left
  // cell of the area holding the cell.
  void Write(int Col, int Row, const QString& Text, const std::vector<MGrids::TGridRect>& Areas);
  // The texts go with the line moved from From to To.
  void MoveLine(bool IsRow, int From, int To);
  // Takes the person's typing in the Typed cells, then compares the rest
  // with the grid: the first cell that changed unexplained, described. The
  // model takes the grid's texts either way.
  std::optional<std::string> Follow(const FuzzGrid& Grid, const std::set<CellKey>& Typed);

 private:
  std::map<CellKey, QString> Texts;
};

}  // namespace Fuzz
