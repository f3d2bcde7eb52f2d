#pragma once
// How failing assertions show the grid's and the platform's values.

#include "MGrids.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <ostream>

// Qt's values as failing assertions show them.
inline void PrintTo(const QString& S, std::ostream* Out) { *Out << '"' << S.toStdString() << '"'; }
inline void PrintTo(const QPoint& P, std::ostream* Out) { *Out << "(" << P.x() << ", " << P.y() << ")"; }
inline void PrintTo(const QSize& S, std::ostream* Out) { *Out << S.width() << "x" << S.height(); }
inline void PrintTo(const QRect& R, std::ostream* Out) {
  PrintTo(R.size(), Out);
  *Out << " at ";
  PrintTo(R.topLeft(), Out);
}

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
