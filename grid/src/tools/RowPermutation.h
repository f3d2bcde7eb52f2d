#pragma once
// Rearranging the rows of a block of a string grid in one pass: what the
// cells of its columns hold, their formats and merged areas, and for rows
// taken whole their heights and row formats.

#include "mgrids/GridTypes.h"

#include <vector>

namespace MGrids {

class TMStringGrid;

class TRowPermutation {
 public:
  // Row Block.Top + i receives what row Block.Top + Sources[i] held. Every
  // merged area meeting Block lies inside it and inside one run of rows
  // that moves together. Tells of the change once.
  static void Apply(TMStringGrid& Grid, const TGridRect& Block, const std::vector<int>& Sources);
  // The permutation that takes Sources back.
  static std::vector<int> Inverse(const std::vector<int>& Sources);

 private:
  static void MoveTexts(TMStringGrid& Grid, const TGridRect& Block, const std::vector<int>& Sources);
  static bool MoveAreas(TMStringGrid& Grid, const TGridRect& Block, const std::vector<int>& Sources);
  static bool MoveHeights(TMStringGrid& Grid, const TGridRect& Block, const std::vector<int>& Sources);
  static bool TakesWholeRows(const TMStringGrid& Grid, const TGridRect& Block);
};

}  // namespace MGrids
