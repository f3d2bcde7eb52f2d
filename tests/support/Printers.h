/*
 * Gives googletest a readable form for Qt values and for the grid's and platform's own types. Each
 * PrintTo overload sits in the namespace of the type it prints, where googletest's unqualified
 * call finds it by argument-dependent lookup; the Qt ones sit at global scope. The QRect printer
 * builds on the QSize and QPoint ones. The cell-format printer writes only the optional fields
 * that are set, so an empty format shows as "{}".
 */
#pragma once
// How failing assertions show the grid's and the platform's values.

#include "MGrids.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <ostream>

// Qt's values as failing assertions show them.
inline void PrintTo(const QString& S, std::ostream* Out) { *Out << '"' << S.toStdString() << '"'; }
// Shown as "(x, y)".
inline void PrintTo(const QPoint& P, std::ostream* Out) { *Out << "(" << P.x() << ", " << P.y() << ")"; }
// Shown as "WxH".
inline void PrintTo(const QSize& S, std::ostream* Out) { *Out << S.width() << "x" << S.height(); }
// Shown as size then corner, e.g. "10x5 at (2, 3)".
inline void PrintTo(const QRect& R, std::ostream* Out) {
  PrintTo(R.size(), Out);
  *Out << " at ";
  PrintTo(R.topLeft(), Out);
}

namespace Platform {

// Shown as its four edges, not as a size.
inline void PrintTo(const TRect& R, std::ostream* Out) {
  *Out << "(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
}

inline void PrintTo(const TWindowOperation& Op, std::ostream* Out) {
  // Indexed by Kind, so the order must follow TKind's enumerators.
  static const char* const Names[] = {"InvalidateRect", "Invalidate", "Update",   "Repaint",
                                      "ScrollWindow",   "SetTimer",   "KillTimer"};
  *Out << Names[static_cast<int>(Op.Kind)] << " ";
  // Timer operations show only their ID and interval; the others show their rectangle, and
  // ScrollWindow also shows its offset.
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

// The fields a format sets, as a failing assertion shows them.
inline void PrintTo(const TCellFormat& F, std::ostream* Out) {
  // Prints only set flags, and a bool streams as 1 or 0.
  const auto Flag = [Out](const char* Name, const std::optional<bool>& Value) {
    if (Value) *Out << Name << "=" << *Value << " ";
  };
  const auto Color = [Out](const char* Name, const std::optional<QColor>& Value) {
    // Colours show with alpha as hex, "#AARRGGBB".
    if (Value) *Out << Name << "=" << Value->name(QColor::HexArgb).toStdString() << " ";
  };
  *Out << "{";
  Flag("bold", F.Bold);
  Flag("italic", F.Italic);
  Flag("underline", F.Underline);
  Flag("strike", F.StrikeOut);
  if (F.FontFamily) *Out << "family=" << F.FontFamily->toStdString() << " ";
  if (F.PointSize) *Out << "size=" << *F.PointSize << " ";
  Color("text", F.TextColor);
  Color("fill", F.FillColor);
  // Each set border shows its index, its style as a number and its colour name; unset edges are
  // skipped.
  for (std::size_t Edge = 0; Edge < F.Borders.size(); ++Edge)
    if (F.Borders[Edge])
      *Out << "border" << Edge << "=" << int{F.Borders[Edge]->Style} << "/"
           << F.Borders[Edge]->Color.name().toStdString() << " ";
  // Alignments show as their integer values.
  if (F.HorizontalAlignment) *Out << "halign=" << F.HorizontalAlignment->toInt() << " ";
  if (F.VerticalAlignment) *Out << "valign=" << F.VerticalAlignment->toInt() << " ";
  Flag("wrap", F.WrapText);
  *Out << "}";
}

}  // namespace MGrids
