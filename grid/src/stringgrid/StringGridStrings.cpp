// A row or column of a string grid as a string list: positions map to cells,
// and every read and write goes through the grid, merged-aware.

#include "mgrids/SparseStorage.h"
#include "mgrids/StringGrid.h"

#include <algorithm>
#include <vector>

namespace MGrids {

TMStringGridStrings::TMStringGridStrings(TMStringGrid* AGrid, int AIndex) : FGrid(AGrid), FIndex(AIndex) {}

TGridCoord TMStringGridStrings::ViewCellCoord(int Index) const {
  if (FIndex > 0) return {Index, FIndex - 1};
  if (FIndex < 0) return {-FIndex - 1, Index};
  return {-1, -1};
}

int TMStringGridStrings::GetCount() const {
  if (FIndex > 0) return FGrid->ColCount();
  if (FIndex < 0) return FGrid->RowCount();
  return 0;
}

QString TMStringGridStrings::Get(int Index) const {
  if (FIndex == 0) return {};
  const TGridCoord Cell = ViewCellCoord(Index);
  return FGrid->Cells(Cell.X, Cell.Y);
}

Platform::TObject* TMStringGridStrings::GetObject(int Index) const {
  if (FIndex == 0) return nullptr;
  const TGridCoord Cell = ViewCellCoord(Index);
  return FGrid->Objects(Cell.X, Cell.Y);
}

void TMStringGridStrings::Put(int Index, const QString& S) {
  const TGridCoord Cell = ViewCellCoord(Index);
  FGrid->SetCells(Cell.X, Cell.Y, S);
}

void TMStringGridStrings::PutObject(int Index, Platform::TObject* AObject) {
  const TGridCoord Cell = ViewCellCoord(Index);
  FGrid->SetObjects(Cell.X, Cell.Y, AObject);
}

void TMStringGridStrings::SetUpdateState(bool Updating) { FGrid->SetCellsUpdating(Updating); }

int TMStringGridStrings::Add(const QString& S) {
  const int Count = GetCount();
  for (int Index = 0; Index < Count; ++Index) {
    if (!Get(Index).isEmpty()) continue;
    // An empty string would leave the position empty for the next Add.
    Put(Index, S.isEmpty() ? QStringLiteral(" ") : S);
    return Index;
  }
  return -1;
}

int TMStringGridStrings::AddObject(const QString& S, Platform::TObject* AObject) {
  const int Index = Add(S);
  if (Index >= 0) PutObject(Index, AObject);
  return Index;
}

void TMStringGridStrings::Insert(int, const QString&) { RaiseGridError(SInsertDeleteGridLines); }

void TMStringGridStrings::Delete(int) { RaiseGridError(SInsertDeleteGridLines); }

void TMStringGridStrings::Clear() {
  const auto ClearAt = [this](int Index) {
    PutObject(Index, nullptr);
    Put(Index, QString());
  };
  if (FIndex > 0) {
    // A row visits only its stored cells. They are listed first: clearing a
    // cell of a merged area writes the area's top-left cell, which may lie
    // in this very row.
    std::vector<int> Stored;
    if (const TStringSparseList* Row = FGrid->ExistingRow(FIndex - 1))
      Row->List().ForAll([&Stored](int Col, void*) {
        Stored.push_back(Col);
        return 0;
      });
    for (const int Col : Stored) ClearAt(Col);
  } else {
    for (int Index = GetCount() - 1; Index >= 0; --Index) ClearAt(Index);
  }
}

void TMStringGridStrings::Assign(const Platform::TStrings& Source) {
  Platform::TStringsUpdate Update(*this);
  const int Count = std::min(Source.GetCount(), GetCount());
  for (int Index = 0; Index < Count; ++Index) {
    Put(Index, Source.Get(Index));
    PutObject(Index, Source.GetObject(Index));
  }
}

}  // namespace MGrids
