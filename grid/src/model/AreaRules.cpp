#include "mgrids/AreaRules.h"

#include "mgrids/MergedRegistry.h"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>

namespace MGrids {

bool IsEmptyBlock(const TGridRect& Block) { return Block.Right < Block.Left || Block.Bottom < Block.Top; }

TGridRect Intersection(const TGridRect& A, const TGridRect& B) {
  return {std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
          std::min(A.Bottom, B.Bottom)};
}

bool IsFixedCellOf(int ACol, int ARow, int FixedCols, int FixedRows) {
  if (FixedCols == 0 && FixedRows == 0) return false;
  return ACol <= FixedCols - 1 || ARow <= FixedRows - 1;
}

bool CrossesFixedLines(const TGridRect& Area, int FixedCols, int FixedRows) {
  return IsFixedCellOf(Area.Left, Area.Top, FixedCols, FixedRows) &&
         !IsFixedCellOf(Area.Right, Area.Bottom, FixedCols, FixedRows);
}

bool AreasDisjoint(std::vector<TGridRect> Areas) {
  // The areas are met in the order of their top rows; those still open at a
  // row all span it, so while no two overlap their column ranges are
  // disjoint and only the open area nearest a new one's columns can overlap
  // it.
  std::sort(Areas.begin(), Areas.end(), [](const TGridRect& A, const TGridRect& B) { return A.Top < B.Top; });
  std::map<int, TGridRect> OpenByLeft;
  using TClosing = std::pair<int, int>;  // bottom row, left column
  std::priority_queue<TClosing, std::vector<TClosing>, std::greater<>> Closing;
  for (const TGridRect& Area : Areas) {
    while (!Closing.empty() && Closing.top().first < Area.Top) {
      OpenByLeft.erase(Closing.top().second);
      Closing.pop();
    }
    auto After = OpenByLeft.upper_bound(Area.Right);
    if (After != OpenByLeft.begin() && std::prev(After)->second.Right >= Area.Left) return false;
    OpenByLeft.emplace(Area.Left, Area);
    Closing.emplace(Area.Bottom, Area.Left);
  }
  return true;
}

TGridRect WithWholeAreas(const TMergedObjects& Areas, TGridRect Block) {
  // Growing over one area can make the block meet another.
  for (bool Grew = !IsEmptyBlock(Block); Grew;) {
    Grew = false;
    for (const std::uint32_t Position : Areas.AreasIntersecting(Block)) {
      const TGridRect& Area = Areas.ItemAt(static_cast<int>(Position))->FMergedGridRect;
      const TGridRect Grown{std::min(Block.Left, Area.Left), std::min(Block.Top, Area.Top),
                            std::max(Block.Right, Area.Right), std::max(Block.Bottom, Area.Bottom)};
      Grew = Grew || Grown != Block;
      Block = Grown;
    }
  }
  return Block;
}

}  // namespace MGrids
