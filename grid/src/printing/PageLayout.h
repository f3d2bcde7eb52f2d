#pragma once
// The pages of a grid: the bands of columns and of rows that pages break
// into at the scale chosen, and the order the pages follow in. Pure: the
// grid reaches it as lines, extents and areas.

#include "PageBreaks.h"
#include "mgrids/GridPrinting.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace MGrids {

struct TPageLayoutInput {
  // The lines that pages break between; repeated headings are not among
  // them.
  TAxisLines Cols;
  TAxisLines Rows;
  // What the repeated heading lines take on every page, in pixels.
  std::int64_t HeadingWidth = 0;
  std::int64_t HeadingHeight = 0;
  // The room for cells on a page at scale 1, in pixels.
  double PageWidth = 0;
  double PageHeight = 0;
  TPrintFit Fit = TPrintFit::PagesWide;
  int PagesWide = 1;
  double Scale = 1;
  TPageOrder Order = TPageOrder::DownThenAcross;
};

struct TPageLayout {
  double Scale = 1;
  std::vector<TBand> ColBands;
  std::vector<TBand> RowBands;
  TPageOrder Order = TPageOrder::DownThenAcross;

  int PageCount() const { return static_cast<int>(ColBands.size() * RowBands.size()); }
  // The column band and the row band of page Page, from 0.
  std::pair<TBand, TBand> BandsOf(int Page) const;
};

// Raises EInvalidGridOperation for a scale or page count that cannot print,
// or a layout of more pages than any printer takes.
TPageLayout LayOutPages(const TPageLayoutInput& Input);

}  // namespace MGrids
