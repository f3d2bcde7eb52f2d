#pragma once
// Cells placed on a surface apart from the view: each axis lists the lines
// that show, in ascending order, with where each starts and how far it
// reaches. A printed page is one such block, made of the heading lines it
// repeats and the lines of its band.

#include <vector>

namespace MGrids {

struct TPlacedLine {
  int Index = 0;
  int Start = 0;
  int Extent = 0;
  int End() const { return Start + Extent; }
};

struct TPlacedBlock {
  std::vector<TPlacedLine> Cols;
  std::vector<TPlacedLine> Rows;
};

}  // namespace MGrids
