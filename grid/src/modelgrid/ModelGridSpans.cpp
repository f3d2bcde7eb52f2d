// The model's spans as the grid's merged areas: read tile by tile around the
// cells a paint shows, or all at once when the model hands them over.

#include "mgrids/ModelGrid.h"

#include "mgrids/AreaRules.h"
#include "mgrids/MergedRegistry.h"

#include <QAbstractProxyModel>

#include <algorithm>

namespace MGrids {

namespace {

std::uint64_t TileKey(int TileRow, int TileCol) {
  return (std::uint64_t{static_cast<std::uint32_t>(TileRow)} << 32) | static_cast<std::uint32_t>(TileCol);
}

// The tiles of one axis that hold the model lines First .. Last.
void AddTiles(std::vector<int>& Tiles, int First, int Last, int TileLines) {
  for (int Tile = First / TileLines; First <= Last && Tile <= Last / TileLines; ++Tile) Tiles.push_back(Tile);
}

// The model lines of one axis that a paint shows: the model's own fixed lines
// and the scrolled ones from Lookback lines before the first shown.
std::vector<int> ShownTiles(const TAxisMetrics& Axis, int FirstShown, int HeaderLines, int Lookback,
                            int ModelCount, int TileLines) {
  std::vector<int> Tiles;
  const int Last =
      std::min(std::min(Axis.LastFullCell + 1, Axis.CellCount - 1) - HeaderLines, ModelCount - 1);
  AddTiles(Tiles, 0, std::min(Axis.FixedCount - HeaderLines, ModelCount) - 1, TileLines);
  AddTiles(Tiles, std::max(0, FirstShown - HeaderLines - Lookback), Last, TileLines);
  std::sort(Tiles.begin(), Tiles.end());
  Tiles.erase(std::unique(Tiles.begin(), Tiles.end()), Tiles.end());
  return Tiles;
}

}  // namespace

void TMModelGrid::Paint() {
  ApplyStructureChange();
  ReadShownSpans();
  TMCustomDrawGrid::Paint();
}

void TMModelGrid::ReadShownSpans() {
  if (!FModel || FAllSpansRead) return;
  const int Rows = FModel->rowCount();
  const int Cols = FModel->columnCount();
  if (Rows <= 0 || Cols <= 0) return;
  TGridMetrics Metrics;
  ComputeMetrics(Metrics);
  const std::vector<int> TileRows =
      ShownTiles(Metrics.Vert, FTopLeft.Y, FHeaderLines, FSpanLookback, Rows, TileLines);
  const std::vector<int> TileCols =
      ShownTiles(Metrics.Horz, FTopLeft.X, FHeaderLines, FSpanLookback, Cols, TileLines);
  std::vector<TGridRect> Changed;
  for (const int TileRow : TileRows) {
    for (const int TileCol : TileCols) {
      if (!FReadTiles.insert(TileKey(TileRow, TileCol)).second) continue;
      const int RowEnd = std::min(Rows, (TileRow + 1) * TileLines);
      const int ColEnd = std::min(Cols, (TileCol + 1) * TileLines);
      for (int Row = TileRow * TileLines; Row < RowEnd; ++Row) {
        for (int Col = TileCol * TileLines; Col < ColEnd; ++Col) {
          const QSize Span = FModel->span(FModel->index(Row, Col));
          if (Span.width() < 1 || Span.height() < 1 || (Span.width() == 1 && Span.height() == 1)) continue;
          const std::int64_t Right = std::int64_t{Col} + FHeaderLines + Span.width() - 1;
          const std::int64_t Bottom = std::int64_t{Row} + FHeaderLines + Span.height() - 1;
          if (Right >= FColCount || Bottom >= FRowCount) continue;
          RegisterSpan(MakeGridRect(Col + FHeaderLines, Row + FHeaderLines, static_cast<int>(Right),
                                    static_cast<int>(Bottom)),
                       Changed);
        }
      }
    }
  }
  if (Changed.empty()) return;
  // Cells beside the part this paint covers may have been drawn before the
  // area that now holds them was known.
  for (const TGridRect& Area : Changed) InvalidateShownBlock(Area);
  Q_EMIT mergedAreasChanged();
}

bool TMModelGrid::RegisterSpan(const TGridRect& Area, std::vector<TGridRect>& Changed) {
  if (IsEmptyBlock(Area) || Area.Left < 0 || Area.Top < 0 || Area.Right >= FColCount ||
      Area.Bottom >= FRowCount)
    return false;
  if (Area.Left == Area.Right && Area.Top == Area.Bottom) return false;
  if (CrossesFixedLines(Area, FFixedCols, FFixedRows)) return false;
  for (const std::uint32_t Position : FMergedObjects->AreasIntersecting(Area))
    Changed.push_back(BlockOf(*FMergedObjects->ItemAt(static_cast<int>(Position))));
  FMergedObjects->DeleteAreasIn(Area);
  FMergedObjects->AddArea(Area);
  Changed.push_back(Area);
  return true;
}

bool TMModelGrid::ReadAllSpans(QList<QRect>& Spans) {
  if (qobject_cast<QAbstractProxyModel*>(FModel.data())) return false;
  const QVariant All = FModel->data(QModelIndex(), AllSpansRole);
  if (All.metaType() != QMetaType::fromType<QList<QRect>>()) return false;
  Spans = All.value<QList<QRect>>();
  return true;
}

void TMModelGrid::ReadSpansUpFront() {
  QList<QRect> Spans;
  if (!FModel || !ReadAllSpans(Spans)) return;
  std::vector<TGridRect> Changed;
  for (const QRect& Span : Spans) {
    if (Span.width() < 1 || Span.height() < 1) continue;
    const std::int64_t Left = std::int64_t{Span.x()} + FHeaderLines;
    const std::int64_t Top = std::int64_t{Span.y()} + FHeaderLines;
    const std::int64_t Right = Left + Span.width() - 1;
    const std::int64_t Bottom = Top + Span.height() - 1;
    if (Left < FHeaderLines || Top < FHeaderLines || Right >= FColCount || Bottom >= FRowCount) continue;
    RegisterSpan(MakeGridRect(static_cast<int>(Left), static_cast<int>(Top), static_cast<int>(Right),
                              static_cast<int>(Bottom)),
                 Changed);
  }
  FAllSpansRead = true;
  if (!Changed.empty()) Q_EMIT mergedAreasChanged();
}

void TMModelGrid::ForgetSpans() {
  FReadTiles.clear();
  FAllSpansRead = false;
  if (FMergedObjects->Count() == 0) return;
  FMergedObjects->ClearAreas();
  Q_EMIT mergedAreasChanged();
}

void TMModelGrid::InvalidateShownBlock(TGridRect Block) {
  if (!HandleAllocated() || IsEmptyBlock(Block)) return;
  // A block may cover a million rows: only the lines on screen, and the
  // areas that reach them from lines further up, are worth a look.
  TGridMetrics Metrics;
  ComputeMetrics(Metrics);
  const auto LastShown = [](const TAxisMetrics& Axis) {
    return std::min(Axis.LastFullCell + 1, Axis.CellCount - 1);
  };
  Block.Right = std::min(Block.Right, LastShown(Metrics.Horz));
  Block.Bottom = std::min(Block.Bottom, LastShown(Metrics.Vert));
  if (Block.Top >= FFixedRows) Block.Top = std::max(Block.Top, FTopLeft.Y - FMergedObjects->TallestArea());
  if (IsEmptyBlock(Block)) return;
  const TGridRect Grown = WithWholeAreas(*FMergedObjects, Block);
  // The fixed and the scrolled part of each axis lie apart on screen; of the
  // scrolled part only what follows the first scrolled cell shows.
  const int ColParts[2][2] = {{Grown.Left, std::min(Grown.Right, FFixedCols - 1)},
                              {std::max({Grown.Left, FFixedCols, FTopLeft.X}), Grown.Right}};
  const int RowParts[2][2] = {{Grown.Top, std::min(Grown.Bottom, FFixedRows - 1)},
                              {std::max({Grown.Top, FFixedRows, FTopLeft.Y}), Grown.Bottom}};
  for (const auto& Cols : ColParts) {
    for (const auto& Rows : RowParts) {
      const TGridRect Part = MakeGridRect(Cols[0], Rows[0], Cols[1], Rows[1]);
      if (IsEmptyBlock(Part)) continue;
      TRect Screen;
      RangeToScreenRect(Part, Screen, true);
      if (Screen != TRect{}) InvalidateRect(Screen, false);
    }
  }
}

}  // namespace MGrids
