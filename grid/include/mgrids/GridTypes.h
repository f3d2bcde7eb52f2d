#pragma once
// The grid unit's vocabulary: cell coordinates and ranges, option and state
// sets, the enumerations of drawing, editing and text placement, the records
// reported to callers, the event signatures and the grid's exception.

#include "platform/Classes.h"
#include "platform/Controls.h"
#include "platform/Exceptions.h"
#include "platform/Types.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace Platform {
class TStrings;
}

namespace MGrids {

using Platform::TObject;
using Platform::TPoint;
using Platform::TRect;
using Platform::TSet;

// A cell: X is the column, Y the row; both count from 0, fixed lines included.
struct TGridCoord {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// A block of cells; all four edges are inclusive.
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  TGridCoord TopLeft() const { return {Left, Top}; }
  TGridCoord BottomRight() const { return {Right, Bottom}; }
  void SetTopLeft(TGridCoord C) {
    Left = C.X;
    Top = C.Y;
  }
  void SetBottomRight(TGridCoord C) {
    Right = C.X;
    Bottom = C.Y;
  }
  friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

// Stands for "no merged area"; every coordinate is negative, so no real cell
// lies inside it.
inline constexpr TGridRect NoMergedRect{-2, -2, -1, -1};

enum TGridOption {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goDrawFocusSelected,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goRowSelect,
  goAlwaysShowEditor,
  goThumbTracking,
  goFixedColClick,
  goFixedRowClick,
  goFixedHotTrack
};
using TGridOptions = TSet<TGridOption>;

inline constexpr TGridOptions DefaultGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
                                                 goRangeSelect};

enum TGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

enum TGridDrawStateItem { gdSelected, gdFocused, gdFixed, gdRowSelected, gdHotTrack, gdPressed };
using TGridDrawState = TSet<TGridDrawStateItem>;

enum TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };

enum TEditStyle { esSimple, esEllipsis, esPickList };

enum TTextAlign : std::uint8_t {
  TO_TOPLEFT,
  TO_TOPCENTER,
  TO_TOPRIGHT,
  TO_CENTERLEFT,
  TO_CENTERCENTER,
  TO_CENTERRIGHT,
  TO_BOTTOMLEFT,
  TO_BOTTOMCENTER,
  TO_BOTTOMRIGHT,
  TO_EDITCONTROL
};

enum TCellButtonStyle { btsAuto, btsEllipsis, btsPickList };

enum TMovedCell { MCol, MRow };

// The fixed cell under the mouse, for hot tracking.
struct THotTrackCellInfo {
  TGridCoord Coord;
  bool Pressed = false;
  Platform::TMouseButton Button = Platform::mbLeft;
};

// What the string grid reports about one cell.
struct TMrgedCellInfo {
  TGridRect MergedRect = NoMergedRect;
  bool IsFixed = false;
  TTextAlign MergedTextAlign = TO_TOPLEFT;
};

// Event signatures. A parameter passed by reference is one the handler may
// change and whose new value the grid uses. An empty function is unassigned.
using Platform::TNotifyEvent;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TDrawCellEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TFixedCellClickEvent = std::function<void(TObject* Sender, int ACol, int ARow)>;
using TGetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, QString& Value)>;
using TSetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, const QString& Value)>;
using TMovedEvent = std::function<void(TObject* Sender, int FromIndex, int ToIndex)>;
using TOnGetPickListItems = std::function<void(int ACol, int ARow, Platform::TStrings* Items)>;
using TGetPickListItems = std::function<void(TObject* Sender, int ACol, int ARow, Platform::TStrings* Items)>;
using TButtonStyleChange =
    std::function<void(TObject* Sender, int esCol, int esRow, TCellButtonStyle& CellButtonStyle)>;
using TTextAlignChange = std::function<void(TObject* Sender, int ACol, int ARow, TTextAlign& TextAlign)>;

// Every error of the grid.
class EInvalidGridOperation : public Platform::Exception {
 public:
  using Exception::Exception;
};

// The grid's messages, exactly as the user sees them.
inline const char* const SGridTooLarge = "Grid too large for operation";
inline const char* const STooManyDeleted = "Too many rows or columns deleted";
inline const char* const SIndexOutOfRange = "Grid index out of range";
inline const char* const SFixedColTooBig = "Fixed column count must be less than column count";
inline const char* const SFixedRowTooBig = "Fixed row count must be less than row count";
inline const char* const SFixedInMergedCell = "New fixed column or row can't been in old merged cell";
inline const char* const SInsertDeleteGridLines = "Cannot insert or delete rows from grid";

[[noreturn]] void RaiseGridError(const QString& Message);

// Returns the rectangle with exactly these fields; it does not reorder them.
TGridRect MakeGridRect(int ALeft, int ATop, int ARight, int ABottom);
// The smallest block holding both cells.
TGridRect CoordsToGridRect(TGridCoord Coord1, TGridCoord Coord2);
// Inclusive on all four edges.
bool CellInGridRect(int ACol, int ARow, const TGridRect& Rect);
// Whether the two ranges share a cell.
inline bool GridRectsMeet(const TGridRect& A, const TGridRect& B) {
  return A.Left <= B.Right && B.Left <= A.Right && A.Top <= B.Bottom && B.Top <= A.Bottom;
}
// Inclusive on all four edges, unlike TRect::Contains.
bool PointInRectInclusive(int X, int Y, const TRect& Rect);

}  // namespace MGrids
