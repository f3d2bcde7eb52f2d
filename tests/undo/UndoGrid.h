#pragma once
// A string grid with an undo stack, shown in an active window so that its
// editor opens for typed keys, and the state that undo and redo must put back
// taken in one value.

#include "MGrids.h"
// How a failing assertion shows a format.
#include "../formats/FormatsTestSupport.h"
#include "Printers.h"
#include "ShownWindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QUndoStack>
#include <QWidget>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace UndoTest {

using MGrids::TGridCoord;
using MGrids::TGridRect;

class UndoGrid : public MGrids::TMStringGrid {
 public:
  using TMStringGrid::TMStringGrid;

  using TMStringGrid::FAnchor;
  using TMStringGrid::FCurrent;
  using TMStringGrid::FEditorMode;
  using TMStringGrid::SetCurrentCell;
};

// Areas (in a fixed order), every cell's text, object and own format up to
// the larger of the counts any state had, the formats of those rows and
// columns, the counts, the current cell and the anchor.
struct TUndoState {
  std::vector<TGridRect> Areas;
  std::vector<QString> Texts;
  std::vector<Platform::TObject*> Objects;
  std::vector<MGrids::TCellFormat> Formats;
  std::vector<MGrids::TCellFormat> LineFormats;
  TGridCoord Counts;
  TGridCoord Current;
  TGridCoord Anchor;
  friend bool operator==(const TUndoState&, const TUndoState&) = default;
};

inline void PrintTo(const TUndoState& S, std::ostream* Out) {
  *Out << S.Areas.size() << " areas, counts " << S.Counts.X << "x" << S.Counts.Y << ", current ";
  MGrids::PrintTo(S.Current, Out);
  *Out << ", anchor ";
  MGrids::PrintTo(S.Anchor, Out);
  *Out << ", " << std::count_if(S.Texts.begin(), S.Texts.end(), [](const QString& T) { return !T.isEmpty(); })
       << " texts, "
       << std::count_if(S.Formats.begin(), S.Formats.end(),
                        [](const MGrids::TCellFormat& F) { return !F.IsEmpty(); })
       << " formatted cells";
}

// The cells in which two states differ, to tell a failure's story.
inline std::string CellDifferences(const TUndoState& A, const TUndoState& B, int Cols) {
  std::string Out;
  for (std::size_t I = 0; I < std::min(A.Texts.size(), B.Texts.size()); ++I)
    if (A.Texts[I] != B.Texts[I] || A.Objects[I] != B.Objects[I] || !(A.Formats[I] == B.Formats[I]))
      Out += "(" + std::to_string(I % Cols) + ", " + std::to_string(I / Cols) + "): \"" +
             A.Texts[I].toStdString() + "\" vs \"" + B.Texts[I].toStdString() + "\"; ";
  return Out;
}

// A few formats that differ in every kind of field.
inline std::vector<MGrids::TCellFormat> SampleFormats() {
  using namespace MGrids;
  TCellFormat Bold;
  Bold.Bold = true;
  TCellFormat Filled;
  Filled.Italic = true;
  Filled.FillColor = QColor(255, 240, 200);
  TCellFormat Ruled;
  Ruled.Borders[ceLeft] = TCellBorder{blsThick, Qt::red};
  Ruled.Borders[ceBottom] = TCellBorder{blsDouble, Qt::blue};
  TCellFormat Lettered;
  Lettered.FontFamily = QStringLiteral("Serif");
  Lettered.PointSize = 14.5;
  Lettered.TextColor = Qt::darkGreen;
  Lettered.HorizontalAlignment = Qt::AlignRight;
  Lettered.WrapText = false;
  return {Bold, Filled, Ruled, Lettered};
}

inline TUndoState StateOf(UndoGrid& Grid, int Cols, int Rows) {
  TUndoState S;
  S.Areas = Grid.MergedAreas();
  std::sort(S.Areas.begin(), S.Areas.end(), [](const TGridRect& A, const TGridRect& B) {
    return std::tie(A.Left, A.Top, A.Right, A.Bottom) < std::tie(B.Left, B.Top, B.Right, B.Bottom);
  });
  for (int Row = 0; Row < Rows; ++Row)
    for (int Col = 0; Col < Cols; ++Col) {
      S.Texts.push_back(Grid.Cells(Col, Row));
      S.Objects.push_back(Grid.Objects(Col, Row));
      // Through the top-left cell, a merged area's cells read its format.
      S.Formats.push_back(Grid.CellFormat(Col, Row));
    }
  for (int Row = 0; Row < Rows; ++Row) S.LineFormats.push_back(Grid.RowFormat(Row));
  for (int Col = 0; Col < Cols; ++Col) S.LineFormats.push_back(Grid.ColFormat(Col));
  S.Counts = {Grid.ColCount(), Grid.RowCount()};
  S.Current = Grid.FCurrent;
  S.Anchor = Grid.FAnchor;
  return S;
}

class UndoFixture : public testing::Test, protected MGridsTest::TShownWindow<UndoGrid> {
 protected:
  UndoFixture() : TShownWindow({640, 420}) {}

  void SetUp() override {
    Grid->SetOptions(Grid->Options() + MGrids::TGridOptions{MGrids::goEditing, MGrids::goColMoving,
                                                            MGrids::goRowMoving, MGrids::goRangeSelect});
    Grid->SetColCount(8);
    Grid->SetRowCount(10);
    Grid->SetUndoStack(&Stack);
    ASSERT_TRUE(ShowActive());
  }

  // Types Text at the current cell as a person does, then Enter, which
  // commits it and closes the editor.
  void TypeIntoCurrentCell(const QString& Text) {
    for (const QChar Ch : Text) QTest::keyClick(QApplication::focusWidget(), Ch.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }

  static constexpr int StateCols = 14;
  TUndoState State() { return StateOf(*Grid, StateCols, 16); }

  QUndoStack Stack;
};

}  // namespace UndoTest
