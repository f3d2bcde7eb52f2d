#pragma once
// The walk over the scrolled cells of a string grid that Find, Replace and
// ReplaceAll share.

#include "mgrids/FindOptions.h"
#include "mgrids/GridTypes.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace MGrids {

class TMStringGrid;
struct TStrItem;

class TCellFinder {
 public:
  TCellFinder(const TMStringGrid& Grid, const TTextMatcher& Matcher);

  // The first match after Start in the matcher's order and direction; with
  // wrap-around the walk goes on from the other end up to Start itself.
  std::optional<TGridCoord> NextAfter(TGridCoord Start) const;
  // Every match, row by row.
  std::vector<TGridCoord> All() const;
  // Whether the text the cell shows matches.
  bool MatchesShown(int ACol, int ARow) const;

 private:
  // A place of the walk: the line walked along and the cell on it.
  struct TPos {
    int Outer = 0;
    int Inner = 0;
  };
  TPos Along(TGridCoord Cell) const;
  // Steps Pos on by one cell; false when it left the scrolled cells.
  bool Advance(TPos& Pos, int Step) const;
  // Whether a stored cell text is a match: a covered cell of a merged area
  // is never one.
  bool Shows(int ACol, int ARow, const QString& Text) const;
  // Asks memory for the first RowsAhead rows from First on in Step's
  // direction, not past Last.
  void PrefetchRows(int First, int Last, int Step) const;
  static constexpr std::size_t RowsAhead = 32;
  // Visits the matches From .. To in Step's direction until OnMatch returns
  // true; whether it did.
  bool Walk(TPos From, TPos To, int Step, const std::function<bool(TGridCoord)>& OnMatch) const;
  bool WalkRow(int ARow, int First, int Last, int Step, const std::function<bool(TGridCoord)>& OnMatch) const;
  bool WalkColumn(int ACol, int First, int Last, int Step,
                  const std::function<bool(TGridCoord)>& OnMatch) const;

  const TMStringGrid& FGrid;
  const TTextMatcher& FMatcher;
  bool FByRows;
  TPos FFirst;
  TPos FLast;
  // The stored cells of the row being walked, kept between rows so that a
  // walk over a million rows allocates once.
  mutable std::vector<std::pair<int, const TStrItem*>> FRowCells;
};

}  // namespace MGrids
