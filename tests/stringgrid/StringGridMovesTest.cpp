// Moving a column or row of the string grid carries the texts and objects
// along before the draw grid's event fires; merged areas and views stay at
// their positions; a refused index moves nothing.

#include "StringGridProbe.h"

#include <vector>

namespace {

using namespace StringGridTest;

// Each cell of the 5x5 grid holds its own name, and Object sits at (0,1), so every move can be
// traced text by text.
class StringGridMoves : public testing::Test {
 protected:
  StringGridMoves() {
    for (int Row = 0; Row < 5; ++Row)
      for (int Col = 0; Col < 5; ++Col) Grid.SetCells(Col, Row, Name(Col, Row));
    Grid.SetObjects(0, 1, &Object);
  }

  // The column as a letter and the row as a digit: Name(2,3) is "c3".
  static QString Name(int Col, int Row) { return QStringLiteral("%1%2").arg(QChar('a' + Col)).arg(Row); }

  StringGridProbe Grid;
  Platform::TObject Object;
};

// Moving column 0 to 2 shifts columns 1 and 2 left, giving b, c, a, d, e in each row. The event
// already sees that order, and Object goes from (0,1) to (2,1).
TEST_F(StringGridMoves, AColumnMoveCarriesEveryRowsTextsAndObjectsBeforeTheEvent) {
  QStringList SeenByEvent;
  Grid.OnColumnMoved = [&](Platform::TObject* Sender, int From, int To) {
    EXPECT_EQ(Sender, &Grid);
    EXPECT_EQ(From, 0);
    EXPECT_EQ(To, 2);
    SeenByEvent = Grid.Rows(1).ToStringList();
  };
  Grid.DoColumnMoved(0, 2);
  for (int Row = 0; Row < 5; ++Row)
    EXPECT_EQ(Grid.Rows(Row).ToStringList(),
              QStringList({Name(1, Row), Name(2, Row), Name(0, Row), Name(3, Row), Name(4, Row)}));
  EXPECT_EQ(SeenByEvent, Grid.Rows(1).ToStringList());
  EXPECT_EQ(Grid.Objects(2, 1), &Object);
  EXPECT_EQ(Grid.Objects(0, 1), nullptr);
}

// Moving row 3 to 1 gives rows 0, 3, 1, 2, 4 in each column, so Object's row 1 ends at row 2.
TEST_F(StringGridMoves, ARowMoveCarriesTextsAndObjectsBeforeTheEvent) {
  QStringList SeenByEvent;
  Grid.OnRowMoved = [&](Platform::TObject*, int From, int To) {
    EXPECT_EQ(From, 3);
    EXPECT_EQ(To, 1);
    SeenByEvent = Grid.Cols(0).ToStringList();
  };
  Grid.DoRowMoved(3, 1);
  const QStringList Expected{Name(0, 0), Name(0, 3), Name(0, 1), Name(0, 2), Name(0, 4)};
  EXPECT_EQ(Grid.Cols(0).ToStringList(), Expected);
  EXPECT_EQ(SeenByEvent, Expected);
  EXPECT_EQ(Grid.Objects(0, 2), &Object);
}

// Column 3 to 1 gives column order a, d, b, c, e, so the top-left cell (1,1) shows "d1". Then row
// 4 to 1 puts row 4 there, giving "d4". The area stays at (1,1) to (2,2) and (2,2) reads its
// top-left cell.
TEST_F(StringGridMoves, AMergedAreaStaysAndShowsTheTextNowInItsTopLeftCell) {
  ASSERT_EQ(Grid.MergeCells(1, 1, 2, 2), 0);
  Grid.DoColumnMoved(3, 1);
  EXPECT_EQ(Grid.Cells(2, 2), Name(3, 1));
  Grid.DoRowMoved(4, 1);
  EXPECT_EQ(Grid.Cells(2, 2), Name(3, 4));
}

TEST_F(StringGridMoves, ANegativeIndexMovesNothing) {
  const auto Texts = [this] {
    QStringList All;
    for (int Row = 0; Row < 5; ++Row) All += Grid.Rows(Row).ToStringList();
    return All;
  };
  const QStringList Before = Texts();
  int Events = 0;
  // Both events share one counter, so any event fired by a refused move shows up.
  Grid.OnColumnMoved = Grid.OnRowMoved = [&](Platform::TObject*, int, int) { ++Events; };
  const std::vector<std::pair<int, int>> Moves{{-1, 2}, {2, -1}};
  // Each pair is tried as a column move and as a row move; a -1 in either position must raise and
  // leave every text in place.
  for (const auto& [From, To] : Moves) {
    const std::string Expected = "List index out of bounds (-1)";
    EXPECT_EQ(MessageOf<Platform::EListError>([&] { Grid.DoColumnMoved(From, To); }), Expected);
    EXPECT_EQ(MessageOf<Platform::EListError>([&] { Grid.DoRowMoved(From, To); }), Expected);
    EXPECT_EQ(Texts(), Before);
  }
  EXPECT_EQ(Events, 0);
}

}  // namespace
