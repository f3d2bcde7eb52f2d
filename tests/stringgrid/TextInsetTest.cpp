// The inset of bottom-aligned text, measured against top-aligned text of the
// same line in a cell of the same height: the two must lie exactly the cell
// height apart less the line and the inset, whatever the font's bearings.

#include "StringGridProbe.h"

#include <gtest/gtest.h>

namespace {

using namespace StringGridTest;
using MGrids::TTextAlign;

constexpr int TextInset = 2;

TEST(TextInset, BottomAlignedTextSitsExactlyTheCellHeightBelowTopAlignedText) {
  constexpr int RowHeight = 60;
  ShownStringGrid Shown(3, 1, 120, RowHeight);
  const TTextAlign Aligns[3][2] = {{MGrids::TO_TOPLEFT, MGrids::TO_BOTTOMLEFT},
                                   {MGrids::TO_TOPCENTER, MGrids::TO_BOTTOMCENTER},
                                   {MGrids::TO_TOPRIGHT, MGrids::TO_BOTTOMRIGHT}};
  for (const auto& [Top, Bottom] : Aligns) {
    SCOPED_TRACE(testing::Message() << "alignments " << Top << " and " << Bottom);
    TTextAlign Align = Top;
    Shown.Grid->OnTextAlignChange = [&](Platform::TObject*, int, int, TTextAlign& A) { A = Align; };
    Shown.Grid->SetCells(1, 0, QStringLiteral("Ag"));
    const TRect Cell = Shown.Grid->CellRect(1, 0);
    const std::optional<TRect> TopInk = InkBox(Shown.Shot(), Cell);
    Align = Bottom;
    const std::optional<TRect> BottomInk = InkBox(Shown.Shot(), Cell);
    ASSERT_TRUE(TopInk && BottomInk);
    // Top-aligned, the line starts the inset below the cell's top;
    // bottom-aligned, the line ends at the cell's bottom, its box raised by
    // the inset that every text box's top gets.
    EXPECT_EQ(BottomInk->Top - TopInk->Top, RowHeight - LineHeight(*Shown.Grid) - TextInset);
    EXPECT_EQ(BottomInk->Left, TopInk->Left);
  }
}

}  // namespace
