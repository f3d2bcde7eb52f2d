// The view's zoom: the geometry reads every line size and the grid line
// width through it, the painter and the editor take their fonts from it,
// and the stored sizes never change with it.

#include "geometry/ZoomSteps.h"

#include "mgrids/CustomGrid.h"
#include "mgrids/InplaceEdit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace MGrids {

namespace {

constexpr std::array<int, 16> ZoomSteps{25,  33,  50,  67,  75,  80,  90,  100,
                                        110, 125, 150, 175, 200, 250, 300, 400};

// The offset on one axis at which the scrolled line Index starts, from the
// first scrolled line; negative when it lies before it.
std::int64_t ScrolledOffset(const TAxisMetrics& A, int Index) {
  if (Index >= A.FirstScrollCell) return A.SpanOf(A.FirstScrollCell, Index - 1);
  return -A.SpanOf(Index, A.FirstScrollCell - 1);
}

// The first scrolled line that puts line Index Offset pixels after the
// fixed lines, as near as whole lines allow.
int FirstLineFor(const TAxisMetrics& A, int Index, std::int64_t Offset) {
  int First = Index;
  std::int64_t Room = Offset;
  while (First > A.FixedCount && Room > 0) {
    const std::int64_t Step = A.StepOf(First - 1);
    if (Step > Room) break;
    Room -= Step;
    --First;
  }
  return First;
}

}  // namespace

int NextZoomStep(int Percent, int Direction) {
  if (Direction > 0) {
    const auto Next = std::upper_bound(ZoomSteps.begin(), ZoomSteps.end(), Percent);
    return Next == ZoomSteps.end() ? Percent : *Next;
  }
  const auto Next = std::lower_bound(ZoomSteps.begin(), ZoomSteps.end(), Percent);
  return Next == ZoomSteps.begin() ? Percent : *std::prev(Next);
}

std::optional<int> ZoomKeyTarget(Platform::Word Key, int Percent) {
  switch (Key) {
    case Platform::VK_OEM_PLUS:
    case Platform::VK_ADD:
      return NextZoomStep(Percent, 1);
    case Platform::VK_OEM_MINUS:
    case Platform::VK_SUBTRACT:
      return NextZoomStep(Percent, -1);
    case '0':
    case Platform::VK_NUMPAD0:
      return 100;
    default:
      return std::nullopt;
  }
}

QFont ScaledFont(const QFont& Font, int Percent) {
  if (Percent == 100) return Font;
  QFont Scaled(Font);
  if (Font.pointSizeF() > 0) {
    Scaled.setPointSizeF(Font.pointSizeF() * Percent / 100.0);
  } else if (Font.pixelSize() > 0) {
    Scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(Font.pixelSize() * Percent / 100.0))));
  }
  return Scaled;
}

int TMCustomGrid::Unzoomed(int Size) const {
  if (Size <= 0 || FZoom == 100) return Size;
  return static_cast<int>(std::max<std::int64_t>(1, (std::int64_t{Size} * 100 + FZoom / 2) / FZoom));
}

QFont TMCustomGrid::ZoomedFont(const QFont& Font) const { return ScaledFont(Font, FZoom); }

Platform::TFont TMCustomGrid::ViewFont() const {
  Platform::TFont Shown = Font();
  Shown.Font = ZoomedFont(Shown.Font);
  return Shown;
}

void TMCustomGrid::SetZoom(int Percent) {
  Percent = std::clamp(Percent, MinZoom, MaxZoom);
  if (Percent == FZoom) return;
  TGridMetrics Before;
  ComputeMetrics(Before);
  FZoom = Percent;
  TGridMetrics After;
  ComputeMetrics(After);
  // The current cell starts as far after the fixed lines as it did, as
  // near as whole lines allow; a cell out of view leaves the view where
  // it was.
  const TGridCoord Max = MaxTopLeft({FColCount - 1, FRowCount - 1}, After);
  const auto NewFirst = [](const TAxisMetrics& Was, const TAxisMetrics& Is, int Index, int Highest) {
    const std::int64_t Offset = ScrolledOffset(Was, Index);
    if (Index < Was.FixedCount || Offset < 0 || Offset >= std::int64_t{Was.ViewSize} - Was.FixedEnd)
      return Is.FirstScrollCell;
    // The fixed lines change their size too: the cell keeps its distance
    // from the window's edge, not from them.
    const std::int64_t Target = Was.FixedEnd + Offset - Is.FixedEnd;
    return std::clamp(FirstLineFor(Is, Index, Target), Is.FixedCount, std::max(Is.FixedCount, Highest));
  };
  const TGridCoord OldTopLeft = FTopLeft;
  FTopLeft = {NewFirst(Before.Horz, After.Horz, FCurrent.X, Max.X),
              NewFirst(Before.Vert, After.Vert, FCurrent.Y, Max.Y)};
  InvalidateAllCells();
  UpdateScrollRanges();
  UpdateScrollThumbs();
  if (FInplaceEdit) FInplaceEdit->SetGridFont(ViewFont());
  UpdateInplaceEditor();
  if (FTopLeft != OldTopLeft) {
    TopLeftCellChanged();
    Q_EMIT topLeftChanged(FTopLeft.X, FTopLeft.Y);
  }
  Q_EMIT zoomChanged(FZoom);
}

}  // namespace MGrids
