// Keys that move the current cell and the view, and the keys the grid claims
// from its window's focus navigation.

#include "geometry/ZoomSteps.h"
#include "interaction/IndexClamp.h"
#include "mgrids/CustomGrid.h"

#include <algorithm>
#include <optional>

namespace MGrids {

using namespace Platform;

void TMCustomGrid::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  if (!AcceptsGridKey(Key, Shift)) Key = 0;
  if (FSpreadsheetBehaviour && Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt)) {
    if (const std::optional<int> Zoom = ZoomKeyTarget(Key, FZoom)) return SetZoom(*Zoom);
  }
  if (FSpreadsheetBehaviour && ApplyEntryKey(Key, Shift)) return;
  TGridMetrics M;
  ComputeMetrics(M);
  if (ExtendSelectionByKey(Key, Shift, M)) return;
  TKeyMove Move{FCurrent, FTopLeft, !Shift.Contains(ssShift)};
  if (Shift.Contains(ssCtrl)) {
    ApplyCtrlKey(Key, M, Move);
  } else {
    ApplyPlainKey(Key, Shift, M, Move);
  }
  const TGridCoord Max = MaxTopLeft({FColCount - 1, FRowCount - 1}, M);
  const TGridCoord TopLeft{ClampIndex(Move.TopLeft.X, FFixedCols, Max.X),
                           ClampIndex(Move.TopLeft.Y, FFixedRows, Max.Y)};
  if (TopLeft != FTopLeft) SetTopLeftCell(TopLeft.X, TopLeft.Y);
  const TGridCoord Cell{ClampIndex(Move.Cell.X, FFixedCols, FColCount - 1),
                        ClampIndex(Move.Cell.Y, FFixedRows, FRowCount - 1)};
  // With range selection, Shift keeps the anchor and so extends the selection.
  if (Cell != FCurrent) GoToCell(Cell.X, Cell.Y, Move.WithAnchor);
  if (Move.RepaintAll) Invalidate();
}

void TMCustomGrid::ApplyCtrlKey(Word Key, const TGridMetrics& Metrics, TKeyMove& Move) {
  const bool Mirrored = UseRightToLeftAlignment();
  const int PageWidth = std::max(1, Metrics.Horz.LastFullCell - FTopLeft.X);
  switch (Key) {
    case VK_PRIOR:
      Move.Cell.Y = FTopLeft.Y;
      break;
    case VK_NEXT:
      Move.Cell.Y = Metrics.Vert.LastFullCell;
      break;
    case VK_HOME:
    case VK_END:
      Move.Cell =
          Key == VK_HOME ? TGridCoord{FFixedCols, FFixedRows} : TGridCoord{FColCount - 1, FRowCount - 1};
      Move.RepaintAll = Mirrored;
      break;
    case VK_LEFT:
    case VK_RIGHT:
      if (!FOptions.Contains(goRowSelect)) {
        const int Step = ((Key == VK_RIGHT) != Mirrored ? 1 : -1) * PageWidth;
        Move.Cell.X += Step;
        Move.TopLeft.X += Step;
      }
      break;
    // Only the view moves; the current cell stays, even out of sight.
    case VK_UP:
      Move.TopLeft.Y -= 1;
      break;
    case VK_DOWN:
      Move.TopLeft.Y += 1;
      break;
    default:
      break;
  }
}

void TMCustomGrid::ApplyPlainKey(Word Key, TShiftState Shift, const TGridMetrics& Metrics, TKeyMove& Move) {
  const bool RowSelect = FOptions.Contains(goRowSelect);
  const int PageHeight = std::max(1, Metrics.Vert.LastFullCell - FTopLeft.Y);
  TGridCoord& C = Move.Cell;
  // The current cell of a merged area is its bottom-right cell, so a step
  // left or up crosses the whole area to leave it.
  switch (Key) {
    case VK_UP: {
      const TMergedLookup Found = FindMergedArea(C.X, C.Y);
      C.Y -= Found.Found() ? Found.Rect().Bottom - Found.Rect().Top + 1 : 1;
      break;
    }
    case VK_DOWN:
      C.Y += 1;
      break;
    case VK_LEFT:
    case VK_RIGHT: {
      // Left goes toward lower columns, or toward higher ones when mirrored.
      const bool TowardHigher = (Key == VK_RIGHT) != UseRightToLeftAlignment();
      if (RowSelect) {
        C.Y += TowardHigher ? 1 : -1;
      } else if (TowardHigher) {
        C.X += 1;
      } else {
        const TMergedLookup Found = FindMergedArea(C.X, C.Y);
        C.X -= Found.Found() ? Found.Rect().Right - Found.Rect().Left + 1 : 1;
      }
      break;
    }
    case VK_PRIOR:
    case VK_NEXT: {
      const int Step = Key == VK_NEXT ? PageHeight : -PageHeight;
      C.Y += Step;
      Move.TopLeft.Y += Step;
      break;
    }
    case VK_HOME:
      if (RowSelect) {
        C.Y = FFixedRows;
      } else {
        C.X = FFixedCols;
      }
      break;
    case VK_END:
      if (RowSelect) {
        C.Y = FRowCount - 1;
      } else {
        C.X = FColCount - 1;
      }
      break;
    case VK_TAB:
      if (!Shift.Contains(ssAlt)) {
        const bool Backward = Shift.Contains(ssShift);
        C = TabWalk(C, Backward);
        // Shift is the direction here, not a selection extent.
        Move.WithAnchor = true;
      }
      break;
    case VK_F2:
      SetEditorMode(true);
      break;
    default:
      break;
  }
}

TGridCoord TMCustomGrid::TabWalk(TGridCoord From, bool Backward) const {
  TGridCoord C = From;
  // At most one lap over the scrolled columns: without a tab stop the walk
  // ends on the current column, or, from a fixed column, after the lap.
  for (int Step = 0; Step < FColCount - FFixedCols; ++Step) {
    if (Backward) {
      if (--C.X < FFixedCols) {
        C.X = FColCount - 1;
        if (--C.Y < FFixedRows) C.Y = FRowCount - 1;
      }
    } else if (++C.X >= FColCount) {
      C.X = FFixedCols;
      if (++C.Y >= FRowCount) C.Y = FFixedRows;
    }
    if (IsTabStop(C.X) || C.X == FCurrent.X) break;
  }
  return C;
}

bool TMCustomGrid::AcceptsGridKey(Word Key, TShiftState Shift) {
  (void)Key;
  (void)Shift;
  return true;
}

void TMCustomGrid::KeyPress(QChar& Key) {
  TCustomControl::KeyPress(Key);
  if (FSpreadsheetBehaviour && Key == QChar(u'\r')) {
    // Enter's key-down has moved on already.
    Key = QChar(0);
  } else if (!FOptions.Contains(goAlwaysShowEditor) && Key == QChar(u'\r')) {
    if (FEditorMode) {
      CloseEditor();
    } else {
      OpenEditor();
    }
    Key = QChar(0);
  }
}

void TMCustomGrid::WMChar(QChar& Ch) {
  // Typing into an editable grid opens the editor with what was typed; the
  // character then belongs to the editor and no key-press handling sees it.
  if (FOptions.Contains(goEditing) && (Ch == QChar(u'\b') || Ch.unicode() >= 32)) {
    OpenEditorWithChar(Ch);
    Ch = QChar(0);
  } else {
    TCustomControl::WMChar(Ch);
  }
}

int TMCustomGrid::WMGetDlgCode() {
  int Code = DLGC_WANTARROWS;
  if (!FOptions.Contains(goRowSelect)) {
    if (FOptions.Contains(goTabs) || FSpreadsheetBehaviour) Code |= DLGC_WANTTAB;
    if (FOptions.Contains(goEditing)) Code |= DLGC_WANTCHARS;
  }
  return Code;
}

}  // namespace MGrids
