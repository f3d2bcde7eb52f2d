/*
 * Keeps the text expected in each cell, with no entry for an empty text. Write and MoveLine follow
 * the harness's own calls. Resync and Follow replace the map with the grid's stored texts; Follow
 * first reports the first difference that typing does not explain.
 */
#include "TextModel.h"

#include "Values.h"

#include <algorithm>

namespace Fuzz {

void TextModel::Resync(const FuzzGrid& Grid) { Texts = Grid.StoredTexts(); }

void TextModel::Write(int Col, int Row, const QString& Text, const std::vector<MGrids::TGridRect>& Areas) {
  const auto Area = std::find_if(Areas.begin(), Areas.end(), [&](const MGrids::TGridRect& A) {
    return MGrids::CellInGridRect(Col, Row, A);
  });
  // The first area in Areas that holds the cell picks the key: (3, 4) inside an area with Left 2
  // and Top 3 is stored under (2, 3).
  const CellKey Cell = Area == Areas.end() ? CellKey{Col, Row} : CellKey{Area->Left, Area->Top};
  if (Text.isEmpty())
    Texts.erase(Cell);
  else
    Texts[Cell] = Text;
}

void TextModel::MoveLine(bool IsRow, int From, int To) {
  std::map<CellKey, QString> Moved;
  for (auto& [Cell, Text] : Texts) {
    int Line = IsRow ? Cell.second : Cell.first;
    // Lines between the two ends close the gap. Moving row 1 to 3 sends 1 to 3, and 2, 3 to 1, 2.
    // Moving 3 to 1 sends 3 to 1, and 1, 2 to 2, 3.
    if (Line == From)
      Line = To;
    else if (Line >= std::min(From, To) && Line <= std::max(From, To))
      Line += To < From ? 1 : -1;
    Moved[IsRow ? CellKey{Cell.first, Line} : CellKey{Line, Cell.second}] = std::move(Text);
  }
  Texts = std::move(Moved);
}

std::optional<std::string> TextModel::Follow(const FuzzGrid& Grid, const std::set<CellKey>& Typed) {
  std::map<CellKey, QString> Stored = Grid.StoredTexts();
  std::optional<std::string> Unexplained;
  auto Describe = [](const CellKey& Cell, const QString& Expected, const QString& Found) {
    return "cell (" + std::to_string(Cell.first) + ", " + std::to_string(Cell.second) + ") holds " +
           Quoted(Found).toStdString() + ", expected " + Quoted(Expected).toStdString();
  };
  auto Compare = [&](const CellKey& Cell) {
    if (Unexplained || Typed.count(Cell)) return;
    const auto E = Texts.find(Cell), S = Stored.find(Cell);
    const QString Expected = E == Texts.end() ? QString() : E->second;
    const QString Found = S == Stored.end() ? QString() : S->second;
    if (Expected != Found) Unexplained = Describe(Cell, Expected, Found);
  };
  // The keys of both maps are walked, so a text on one side only is caught; Compare keeps just the
  // first difference.
  for (const auto& Entry : Texts) Compare(Entry.first);
  for (const auto& Entry : Stored) Compare(Entry.first);
  Texts = std::move(Stored);
  return Unexplained;
}

}  // namespace Fuzz
