// Which rows of a sort block must move together, and which merged areas
// keep a block from being sorted at all.

#include "tools/RowGroups.h"

#include "mgrids/MergedRegistry.h"

#include <algorithm>

namespace MGrids {

namespace {

// Spreadsheet column names: A .. Z, AA .. ZZ, AAA ...
QString ColumnName(int ACol) {
  // Bijective base 26. For ACol 26, Rest 27 gives 'A', then Rest 1 gives another 'A', so "AA".
  // ACol 0 gives "A".
  QString Name;
  for (int Rest = ACol + 1; Rest > 0; Rest = (Rest - 1) / 26)
    Name.prepend(QChar(u'A' + static_cast<char16_t>((Rest - 1) % 26)));
  return Name;
}

[[noreturn]] void Refuse(const TGridRect& Area, const QString& Why) {
  throw ESortRefused(QStringLiteral("Cannot sort rows: the merged area %1 %2").arg(BlockName(Area), Why),
                     Area);
}

bool Inside(const TGridRect& Area, const TGridRect& Block) {
  return Area.Left >= Block.Left && Area.Right <= Block.Right && Area.Top >= Block.Top &&
         Area.Bottom <= Block.Bottom;
}

int Height(const TGridRect& Area) { return Area.Bottom - Area.Top + 1; }

}  // namespace

// Names cells one-based, so {0,0,2,4} is "A1:C5". A single cell gets no range part.
QString BlockName(const TGridRect& Block) {
  const QString First = ColumnName(Block.Left) + QString::number(Block.Top + 1);
  if (Block.TopLeft() == Block.BottomRight()) return First;
  return First + u':' + ColumnName(Block.Right) + QString::number(Block.Bottom + 1);
}

std::vector<TRowGroup> RowGroupsOf(const TMergedObjects& Areas, const TGridRect& Block, TMergePolicy Policy) {
  std::vector<TGridRect> Rects;
  for (const std::uint32_t Position : Areas.AreasIntersecting(Block))
    Rects.push_back(Areas.ItemAt(static_cast<int>(Position))->FMergedGridRect);
  // Reading order is top row first, then left column, so the first area refused is the topmost,
  // leftmost one.
  std::sort(Rects.begin(), Rects.end(), [](const TGridRect& A, const TGridRect& B) {
    return A.Top != B.Top ? A.Top < B.Top : A.Left < B.Left;
  });
  for (const TGridRect& Area : Rects)
    if (!Inside(Area, Block))
      Refuse(Area, QStringLiteral("reaches out of the sorted block %1").arg(BlockName(Block)));

  // Areas sorted by their top rows chain into groups wherever one begins
  // before the rows held so far end.
  std::vector<TRowGroup> Held;
  // Example: areas on rows 2-3, 3-5 and 7-7 give the held runs 2..5 and 7..7. An area starting
  // inside the last run only widens its Bottom.
  for (const TGridRect& Area : Rects) {
    if (!Held.empty() && Area.Top <= Held.back().Bottom) {
      Held.back().Bottom = std::max(Held.back().Bottom, Area.Bottom);
    } else {
      Held.push_back({Area.Top, Area.Bottom});
    }
  }
  if (Policy == TMergePolicy::RefuseUneven) {
    for (const TGridRect& Area : Rects) {
      // Every height is checked against the first area in reading order.
      if (Height(Area) != Height(Rects.front()))
        Refuse(Area, QStringLiteral("spans %1 rows where %2 spans %3: every merged area in the block must "
                                    "span the same rows")
                         .arg(Height(Area))
                         .arg(BlockName(Rects.front()))
                         .arg(Height(Rects.front())));
      // Held is sorted by Top, and the run holding an area starts at or above the area's top. So
      // the last run whose Top is not past Area.Top is that run, and prev never steps before
      // begin.
      const auto Group = std::prev(std::upper_bound(Held.begin(), Held.end(), Area.Top,
                                                    [](int Top, const TRowGroup& G) { return Top < G.Top; }));
      // With rows 2-3 and 3-5 chained into 2..5, neither area fills the run, so the first one is
      // refused.
      if (Group->Top != Area.Top || Group->Bottom != Area.Bottom)
        Refuse(Area,
               QStringLiteral("shares rows %1 to %2 with other merged areas that begin or end elsewhere")
                   .arg(Group->Top + 1)
                   .arg(Group->Bottom + 1));
    }
  }

  std::vector<TRowGroup> Groups;
  auto Next = Held.begin();
  // Rows outside every held run become groups of one. For Block rows 0..4 and a run 1..2 the
  // groups are {0}, {1..2}, {3}, {4}.
  for (int Row = Block.Top; Row <= Block.Bottom;) {
    if (Next != Held.end() && Next->Top == Row) {
      Groups.push_back(*Next);
      Row = Next->Bottom + 1;
      ++Next;
    } else {
      Groups.push_back({Row, Row});
      ++Row;
    }
  }
  return Groups;
}

}  // namespace MGrids
