#pragma once
// A plain model of the merged registry and the grid state it touches: the
// areas in a vector in registration order, a lookup that scans them from the
// first, a split that looks every cell of its block up one by one (each
// lookup overwriting the cache), and the first scrolled corner recomputed
// over all areas. It is slow and obviously right, so the grid's indexed
// registry is checked against it.

#include "TestGrid.h"

#include <algorithm>
#include <vector>

namespace MGridsTest {

class LinearRegistry {
 public:
  int ColCount = 5;
  int RowCount = 5;
  int FixedCols = 1;
  int FixedRows = 1;
  std::vector<TArea> Areas;
  // A new grid's index is 0 until the first lookup.
  TMergedCache Cache{NoMergedRect, 0, {}};
  TGridCoord FirstTopLeft{5, 5};
  bool HasFixZeroColMerg = false;
  bool HasFixZeroRowMerg = false;

  bool IsFixedCell(int ACol, int ARow) const {
    if (FixedCols == 0 && FixedRows == 0) return false;
    return ACol <= FixedCols - 1 || ARow <= FixedRows - 1;
  }

  bool FindCell(int ACol, int ARow) {
    Cache = TMergedCache{};
    for (int I = 0; I < static_cast<int>(Areas.size()); ++I) {
      if (MGrids::CellInGridRect(ACol, ARow, Areas[Index(I)].Rect)) {
        Cache = {Areas[Index(I)].Rect, I, Areas[Index(I)].Flags};
        break;
      }
    }
    return Cache.Item != -1;
  }

  int MergeCells(int ALeft, int ATop, int ARight, int ABottom) {
    if (ARight < ALeft || ABottom < ATop || ALeft < 0 || ARight > ColCount - 1 || ATop < 0 ||
        ABottom > RowCount - 1)
      return 1;
    if (ALeft == ARight && ATop == ABottom) return 0;
    if (IsFixedCell(ALeft, ATop) && !IsFixedCell(ARight, ABottom)) return 2;
    SplitCells(ALeft, ATop, ARight, ABottom);
    AddArea({ALeft, ATop, ARight, ABottom});
    return 0;
  }

  void SplitCells(int ALeft, int ATop, int ARight, int ABottom) {
    for (int Col = ALeft; Col <= ARight; ++Col)
      for (int Row = ATop; Row <= ABottom; ++Row)
        if (FindCell(Col, Row) && Cache.Item != -1) DeleteArea(Cache.Item);
  }

  void ClearMergedCells() {
    Areas.clear();
    UpdateFirstTopLeft();
  }

  void SetFixedCols(int Value) {
    SetFixed(FixedCols, Value, ColCount, MGrids::SFixedColTooBig, FirstTopLeft.X);
  }
  void SetFixedRows(int Value) {
    SetFixed(FixedRows, Value, RowCount, MGrids::SFixedRowTooBig, FirstTopLeft.Y);
  }

  void SetColCount(int Value) { SetCount(ColCount, FixedCols, Value, &LinearRegistry::SetFixedCols); }
  void SetRowCount(int Value) { SetCount(RowCount, FixedRows, Value, &LinearRegistry::SetFixedRows); }

 private:
  static std::size_t Index(int I) { return static_cast<std::size_t>(I); }

  void AddArea(const TGridRect& R) {
    const int LastCol = FixedCols - 1;
    const int LastRow = FixedRows - 1;
    const TAreaFlags Flags{R.Left <= LastCol && LastCol < R.Right, R.Top <= LastRow && LastRow < R.Bottom,
                           R.Left <= LastCol && R.Right <= LastCol && R.Top <= LastRow && R.Bottom <= LastRow,
                           R.Left > LastCol && R.Right > LastCol, R.Top > LastRow && R.Bottom > LastRow};
    Areas.push_back({R, Flags});
    if (Flags.FixedZeroRows) HasFixZeroColMerg = true;
    if (Flags.FixedZeroCols) HasFixZeroRowMerg = true;
    UpdateFirstTopLeft();
  }

  void DeleteArea(int I) {
    if (Areas[Index(I)].Flags.FixedZeroRows) HasFixZeroColMerg = false;
    if (Areas[Index(I)].Flags.FixedZeroCols) HasFixZeroRowMerg = false;
    Areas.erase(Areas.begin() + I);
    UpdateFirstTopLeft();
  }

  void UpdateFirstTopLeft() {
    FirstTopLeft = {ColCount, RowCount};
    for (const TArea& A : Areas) {
      if (IsFixedCell(A.Rect.Left, A.Rect.Top)) continue;
      FirstTopLeft.X = std::min(FirstTopLeft.X, A.Rect.Left);
      FirstTopLeft.Y = std::min(FirstTopLeft.Y, A.Rect.Top);
    }
  }

  void SetFixed(int& Fixed, int Value, int Count, const char* TooBig, int FirstScrolled) {
    if (Value == Fixed) return;
    if (Value < 0) MGrids::RaiseGridError(MGrids::SIndexOutOfRange);
    if (Value >= Count) MGrids::RaiseGridError(TooBig);
    if (Value > FirstScrolled) MGrids::RaiseGridError(MGrids::SFixedInMergedCell);
    Fixed = Value;
  }

  void SetCount(int& Count, int Fixed, int Value, void (LinearRegistry::*SetFixedCount)(int)) {
    if (Value == Count) return;
    Value = std::max(Value, 1);
    if (Fixed >= Value) (this->*SetFixedCount)(Value - 1);
    Count = Value;
    UpdateFirstTopLeft();
  }
};

}  // namespace MGridsTest
