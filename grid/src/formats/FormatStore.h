#pragma once
// Where a string grid keeps its formats: an id per cell, per row and per
// column, each axis as runs of equal ids, and the rows of cells shared
// between rows that hold the same runs. Formatting a block of a million
// cells makes one run in one shared row; reading a cell that no format
// reaches finds id 0 without allocating.

#include "formats/FormatTable.h"
#include "formats/RunMap.h"

#include "mgrids/GridTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace MGrids {

class TFormatStore {
 public:
  // Turns the id a cell, row or column has into the one it gets.
  using TIdChange = std::function<TFormatId(TFormatId)>;
  // The change that gives everything it reaches the format Id.
  static TIdChange AllTo(TFormatId Id) {
    return [Id](TFormatId) { return Id; };
  }

  TFormatTable& Table() { return FTable; }
  const TFormatTable& Table() const { return FTable; }

  TFormatId CellId(int ACol, int ARow) const;
  TFormatId RowId(int ARow) const { return FRows.At(ARow); }
  TFormatId ColId(int ACol) const { return FCols.At(ACol); }

  // A key per combination of column, row and cell format, the same for
  // every cell that shows the same effective format.
  std::uint64_t EffectiveKey(int ACol, int ARow) const;
  // The column's format overlaid by the row's and the cell's, kept per key.
  // Valid until the next change of the store.
  const TCellFormat& Effective(std::uint64_t Key) const;

  // Each returns whether any id changed. A Change that throws leaves the
  // store as it was.
  bool ChangeCells(const TGridRect& Block, const TIdChange& Change);
  bool ChangeRows(int First, int Last, const TIdChange& Change);
  bool ChangeCols(int First, int Last, const TIdChange& Change);
  void Clear();

  // Formats follow their cells when a line moves.
  void MoveColumn(int From, int To);
  void MoveRow(int From, int To);
  // Row First + i takes the cell formats of columns Left .. Right that row
  // First + Sources[i] had, and with WithRowFormats its row format too.
  void PermuteRows(int First, const std::vector<int>& Sources, int Left, int Right, bool WithRowFormats);

  // Drops the formats no cell, row or column holds any more, once the table
  // is half full, so that a long session of changes never fills it.
  void CompactWhenCrowded();

  bool Empty() const { return FCells.Empty() && FRows.Empty() && FCols.Empty(); }
  // Memory held by the ids of cells, rows and columns (not the table).
  std::size_t Bytes() const;

  // Calls Visit(Left, Right, Top, Bottom, Id) for each block of cells of one
  // own format, rows that share their runs reported as one block.
  void ForFormattedCells(const std::function<void(const TGridRect&, TFormatId)>& Visit) const;
  // Calls Visit(First, Last, Id) for each run of rows, or of columns, of one
  // format of their own, in ascending order.
  void ForFormattedRows(const std::function<void(int, int, TFormatId)>& Visit) const;
  void ForFormattedCols(const std::function<void(int, int, TFormatId)>& Visit) const;

 private:
  using TLineRuns = TRunMap<TFormatId>;
  using TSharedRuns = std::shared_ptr<const TLineRuns>;

  // Remaps every id held through NewIds.
  void Remap(const std::vector<TFormatId>& NewIds);
  bool ChangeRowsOfCells(int First, int Last, const std::function<TLineRuns(const TLineRuns&)>& Change);
  void Touched() { FEffective.clear(); }

  TFormatTable FTable;
  TRunMap<TSharedRuns> FCells;
  TLineRuns FRows;
  TLineRuns FCols;
  mutable std::unordered_map<std::uint64_t, TCellFormat> FEffective;
};

}  // namespace MGrids
