#include "PageLayout.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace MGrids {

namespace {

// Beyond these a layout is a mistake (a scale too small, a grid of a
// billion rows), not a document.
constexpr std::size_t MaxBands = 1'000'000;
constexpr std::int64_t MaxPages = 10'000'000;
constexpr double MinScale = 0.01;
constexpr double MaxScale = 100;

std::int64_t RoomAt(double PageExtent, double Scale, std::int64_t Headings) {
  return static_cast<std::int64_t>(std::floor(PageExtent / Scale)) - Headings;
}

}  // namespace

std::pair<TBand, TBand> TPageLayout::BandsOf(int Page) const {
  const std::size_t P = static_cast<std::size_t>(Page);
  if (Order == TPageOrder::DownThenAcross)
    return {ColBands[P / RowBands.size()], RowBands[P % RowBands.size()]};
  return {ColBands[P % ColBands.size()], RowBands[P / ColBands.size()]};
}

TPageLayout LayOutPages(const TPageLayoutInput& Input) {
  if (!(Input.PageWidth > 0) || !(Input.PageHeight > 0))
    RaiseGridError(QStringLiteral("The page leaves no room for cells"));
  TPageLayout Layout;
  Layout.Order = Input.Order;
  std::int64_t ColRoom = 0;
  if (Input.Fit == TPrintFit::PagesWide) {
    if (Input.PagesWide < 1)
      RaiseGridError(QStringLiteral("Cannot fit a grid on %1 pages across").arg(Input.PagesWide));
    const std::int64_t Room = RoomForBands(Input.Cols, Input.PagesWide);
    Layout.Scale =
        std::clamp(Input.PageWidth / static_cast<double>(Room + Input.HeadingWidth), MinScale, 1.0);
    ColRoom = RoomAt(Input.PageWidth, Layout.Scale, Input.HeadingWidth);
    // The scale was chosen for that room; rounding must not lose a pixel of
    // it. At the smallest scale the room is what the page has.
    if (Layout.Scale > MinScale) ColRoom = std::max(ColRoom, Room);
  } else {
    if (!(Input.Scale >= MinScale && Input.Scale <= MaxScale))
      RaiseGridError(QStringLiteral("Cannot print at a scale of %1").arg(Input.Scale));
    Layout.Scale = Input.Scale;
    ColRoom = RoomAt(Input.PageWidth, Layout.Scale, Input.HeadingWidth);
  }
  Layout.ColBands = BreakIntoBands(Input.Cols, ColRoom, MaxBands);
  Layout.RowBands =
      BreakIntoBands(Input.Rows, RoomAt(Input.PageHeight, Layout.Scale, Input.HeadingHeight), MaxBands);
  if (static_cast<std::int64_t>(Layout.ColBands.size()) * static_cast<std::int64_t>(Layout.RowBands.size()) >
      MaxPages)
    RaiseGridError(QStringLiteral("The grid would print on more than %1 pages").arg(MaxPages));
  return Layout;
}

}  // namespace MGrids
