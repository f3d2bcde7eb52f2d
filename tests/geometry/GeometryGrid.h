#pragma once
// A draw grid whose protected geometry, selection and count operations tests
// may call, shown in an offscreen window whose client area has an exact size,
// and the record of what it asked its window to repaint.

#include "Printers.h"
#include "TestGrid.h"
#include "WindowTests.h"

#include "platform/Controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace GeometryTest {

using MGrids::TGridCoord;
using MGrids::TGridRect;
using Platform::TRect;
using Platform::TWindowOperation;

using MGridsTest::GridLines;
using MGridsTest::ViewHeight;
using MGridsTest::ViewWidth;

class GeometryGrid : public MGrids::TMCustomDrawGrid {
 public:
  using TMCustomDrawGrid::TMCustomDrawGrid;

  using TMCustomGrid::CellAtPoint;
  using TMCustomGrid::ChangeCounts;
  using TMCustomGrid::ComputeMetrics;
  using TMCustomGrid::ComputeMetricsForSize;
  using TMCustomGrid::ExtendSelection;
  using TMCustomGrid::GoToCell;
  using TMCustomGrid::GradientEndColorStored;
  using TMCustomGrid::InvalidateAllCells;
  using TMCustomGrid::InvalidateCellAt;
  using TMCustomGrid::InvalidateRange;
  using TMCustomGrid::IsMergedCell;
  using TMCustomGrid::IsMergedPaintCell;
  using TMCustomGrid::IsSizingPoint;
  using TMCustomGrid::MaxTopLeft;
  using TMCustomGrid::MergedAreaRect;
  using TMCustomGrid::RangeRect;
  using TMCustomGrid::RangeToScreenRect;
  using TMCustomGrid::RedrawSelectionChange;
  using TMCustomGrid::SetCurrentCell;
  using TMCustomGrid::SetTopLeftCell;
  using TMCustomGrid::SnapSelectionToMergedArea;

  using TMCustomGrid::FAnchor;
  using TMCustomGrid::FCanvasMirrored;
  using TMCustomGrid::FColWidths;
  using TMCustomGrid::FCurrent;
  using TMCustomGrid::FFirstTopLeftCoord;
  using TMCustomGrid::FGridState;
  using TMCustomGrid::FHBool;
  using TMCustomGrid::FInternalDrawingStyle;
  using TMCustomGrid::FMergedSelection;
  using TMCustomGrid::FRowHeights;
  using TMCustomGrid::FTopLeftCoord;
  using TMCustomGrid::FVBool;
  using TMCustomGrid::VirtualView;

  // Shows the grid as a window of its own with exactly this client size:
  // without a border and without scroll bars, the client area is the window.
  void ShowWithClientSize(int Width, int Height) {
    SetBorderStyle(Platform::bsNone);
    SetScrollBars(Platform::ssNone);
    resize(Width, Height);
    show();
  }

  // The rectangle of the merged area of a cell at the current scroll
  // position, measured on fresh metrics.
  TRect AreaRectOf(int ACol, int ARow) {
    IsMergedCell(ACol, ARow);
    TRect R;
    MergedAreaRect(MGrids::TGridMetrics{}, false, LeftCol(), TopRow(), R);
    return R;
  }

  // What the window was asked to do while Action ran.
  std::vector<TWindowOperation> OperationsOf(const std::function<void()>& Action) {
    return MGridsTest::OperationsOf(*this, Action);
  }
};

// The standard view, shown, with the scroll position (LeftCol, TopRow).
class StandardViewTest : public testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(GridLines);
    Grid.SetRowCount(GridLines);
    Grid.ShowWithClientSize(ViewWidth, ViewHeight);
    ASSERT_EQ(Grid.ClientWidth(), ViewWidth);
    ASSERT_EQ(Grid.ClientHeight(), ViewHeight);
    ASSERT_TRUE(Grid.HandleAllocated());
  }

  GeometryGrid Grid;
};

inline TWindowOperation InvalidatedRect(TRect R) { return {TWindowOperation::TKind::InvalidateRect, R}; }

}  // namespace GeometryTest
