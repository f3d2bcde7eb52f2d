#pragma once
// What the geometry and interaction tests share about a grid's window: the
// view most of them show, and the record of what a grid asked its window to
// do.

#include "platform/Controls.h"

#include <functional>
#include <vector>

namespace MGridsTest {

// The view most tests use: 300 x 130 pixels over a 20 x 20 grid with the
// default sizes (64 x 24 and one-pixel lines), one fixed row and column. From
// (LeftCol, TopRow) = (1, 1) it shows columns 1..3 whole and column 4 cut at
// x = 300, rows 1..4 whole and row 5 cut at y = 130; the scrolled cells start
// at x = 65 and y = 25.
inline constexpr int ViewWidth = 300;
inline constexpr int ViewHeight = 130;
inline constexpr int GridLines = 20;

// What Control asked its window to do while Action ran.
inline std::vector<Platform::TWindowOperation> OperationsOf(Platform::TCustomControl& Control,
                                                            const std::function<void()>& Action) {
  Control.StartRecording();
  Action();
  Control.StopRecording();
  return Control.RecordedOperations();
}

}  // namespace MGridsTest
