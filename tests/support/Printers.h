#pragma once
// How failing assertions show the grid's and the platform's values.

#include "MGrids.h"

#include <ostream>

namespace Platform {

inline void PrintTo(const TRect& R, std::ostream* Out) {
  *Out << "(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
}

inline void PrintTo(const TWindowOperation& Op, std::ostream* Out) {
  static const char* const Names[] = {"InvalidateRect", "Invalidate", "Update",   "Repaint",
                                      "ScrollWindow",   "SetTimer",   "KillTimer"};
  *Out << Names[static_cast<int>(Op.Kind)] << " ";
  if (Op.Kind == TWindowOperation::TKind::SetTimer || Op.Kind == TWindowOperation::TKind::KillTimer) {
    *Out << Op.TimerID << " (" << Op.Elapse << " ms)";
    return;
  }
  PrintTo(Op.Rect, Out);
  if (Op.Kind == TWindowOperation::TKind::ScrollWindow) *Out << " by (" << Op.DX << ", " << Op.DY << ")";
}

}  // namespace Platform

namespace MGrids {

inline void PrintTo(const TGridCoord& C, std::ostream* Out) { *Out << "(" << C.X << ", " << C.Y << ")"; }

inline void PrintTo(const TGridRect& R, std::ostream* Out) {
  *Out << "(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
}

}  // namespace MGrids
