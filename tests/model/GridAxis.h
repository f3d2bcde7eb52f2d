/*
 * Describes the column axis and the row axis with one set of pointers to grid members, so that a
 * parameterized test can work on either axis. TGridAxis holds pointers to the size, default-size,
 * count and fixed-count accessors, and to the table member. It also holds the stream property name
 * and the starting default size. ColumnAxis and RowAxis fill it in from TestGrid. AxisGrid owns a
 * TestGrid, keeps a reference to one TGridAxis and forwards each call through the matching
 * pointer. Because only a reference is kept, the TGridAxis must outlive the AxisGrid; the two
 * inline constants do.
 */
#pragma once
// The column axis and the row axis of a grid seen through one interface, so
// that a size or count behaviour is tested once for both axes.

#include "TestGrid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace MGridsTest {

// Every accessor is a pointer to a TMCustomGrid member, so one AxisGrid can call either axis's
// methods on the same TestGrid.
struct TGridAxis {
  const char* Name;
  int (MGrids::TMCustomGrid::*Size)(int) const;
  void (MGrids::TMCustomGrid::*SetSize)(int, int);
  int (MGrids::TMCustomGrid::*DefaultSize)() const;
  void (MGrids::TMCustomGrid::*SetDefaultSize)(int);
  int (MGrids::TMCustomGrid::*Count)() const;
  void (MGrids::TMCustomGrid::*SetCount)(int);
  int (MGrids::TMCustomGrid::*FixedCount)() const;
  void (MGrids::TMCustomGrid::*SetFixedCount)(int);
  MGrids::TExtentArray MGrids::TMCustomGrid::*Sizes;
  // The stream property that carries the sizes of this axis.
  const char* StreamName;
  const char* FixedTooBigMessage;
  // The default size of a new grid on this axis: 64 for columns and 24 for rows.
  int InitialDefaultSize;
};

inline const TGridAxis ColumnAxis{"Columns",
                                  &TestGrid::ColWidths,
                                  &TestGrid::SetColWidths,
                                  &TestGrid::DefaultColWidth,
                                  &TestGrid::SetDefaultColWidth,
                                  &TestGrid::ColCount,
                                  &TestGrid::SetColCount,
                                  &TestGrid::FixedCols,
                                  &TestGrid::SetFixedCols,
                                  &TestGrid::FColWidths,
                                  "ColWidths",
                                  MGrids::SFixedColTooBig,
                                  64};

inline const TGridAxis RowAxis{"Rows",
                               &TestGrid::RowHeights,
                               &TestGrid::SetRowHeights,
                               &TestGrid::DefaultRowHeight,
                               &TestGrid::SetDefaultRowHeight,
                               &TestGrid::RowCount,
                               &TestGrid::SetRowCount,
                               &TestGrid::FixedRows,
                               &TestGrid::SetFixedRows,
                               &TestGrid::FRowHeights,
                               "RowHeights",
                               MGrids::SFixedRowTooBig,
                               24};

// Lets gtest print a parameter by its axis name instead of its raw bytes.
inline void PrintTo(const TGridAxis& Axis, std::ostream* Out) { *Out << Axis.Name; }

// Names parameterized tests after the axis.
inline std::string AxisName(const testing::TestParamInfo<TGridAxis>& Info) { return Info.param.Name; }

// A grid with operations along one axis.
class AxisGrid {
 public:
  // Only a reference is stored, so the TGridAxis passed in must outlive this object.
  explicit AxisGrid(const TGridAxis& Axis) : FAxis(Axis) {}

  // Public so that tests can hand the whole grid to the stream helpers or set its members
  // directly.
  TestGrid Grid;

  // Each forwarder calls the member chosen by the axis on Grid, through the pointer-to-member
  // operator .*.
  int Size(int Index) const { return (Grid.*FAxis.Size)(Index); }
  void SetSize(int Index, int Value) { (Grid.*FAxis.SetSize)(Index, Value); }
  int DefaultSize() const { return (Grid.*FAxis.DefaultSize)(); }
  void SetDefaultSize(int Value) { (Grid.*FAxis.SetDefaultSize)(Value); }
  int Count() const { return (Grid.*FAxis.Count)(); }
  void SetCount(int Value) { (Grid.*FAxis.SetCount)(Value); }
  int FixedCount() const { return (Grid.*FAxis.FixedCount)(); }
  void SetFixedCount(int Value) { (Grid.*FAxis.SetFixedCount)(Value); }
  // Returns the grid's own table member by reference, so tests can inspect it or write to it.
  MGrids::TExtentArray& Sizes() { return Grid.*FAxis.Sizes; }

  // Every size the axis reports, line by line.
  std::vector<int> AllSizes() const {
    // Reads each line through the grid's size accessor, so lines without a table entry report the
    // default. EntriesOf(Sizes()), by contrast, shows only what the table holds.
    std::vector<int> Result;
    for (int I = 0; I < Count(); ++I) Result.push_back(Size(I));
    return Result;
  }

 private:
  const TGridAxis& FAxis;
};

}  // namespace MGridsTest
