// Editing a model's items through the in-place editor with real keys, and the
// selection shared as a QItemSelectionModel.

#include "ModelGridProbe.h"

#include "platform/Exceptions.h"

#include <QApplication>
#include <QTest>

namespace MGridsTest {
namespace {

using MGrids::MakeGridRect;
using MGrids::TGridCoord;

// The item (1, 0) spans two rows and two columns in red, editing is on, and the grid is shown
// active and painted once before any key is sent.
class EditedModelGrid : public ShownModelGrid {
 protected:
  void SetUp() override {
    Model.SetSpan(1, 0, 2, 2, Qt::red);
    Grid->SetOptions(Grid->Options() + MGrids::goEditing);
    ASSERT_TRUE(Shown.ShowActive());
    Picture();
    // Errors that reach the application handler are kept for the test to count. TearDown puts back
    // an empty handler, so this one, which captures the fixture, is not called after the fixture
    // is gone.
    Platform::SetApplicationExceptionHandler([this](const std::exception& E) { Errors.push_back(E.what()); });
  }
  void TearDown() override { Platform::SetApplicationExceptionHandler({}); }

  // Each key goes to whatever has focus, so once the first key opens the editor, the rest reach
  // the editor; events are processed after every key.
  void Type(const QString& Text) {
    for (const QChar Ch : Text) {
      QTest::keyClick(QApplication::focusWidget(), Ch.toLatin1());
      QApplication::processEvents();
    }
  }
  void Press(Qt::Key Key) {
    QTest::keyClick(QApplication::focusWidget(), Key);
    QApplication::processEvents();
  }

  std::vector<std::string> Errors;
};

// The headings take the first column and row, so cell (3, 5) shows item (4, 2); the text reaches
// the model while typing, before Return is pressed.
TEST_F(EditedModelGrid, TypedTextReachesTheModelThroughSetData) {
  Grid->GoToCell(3, 5, true);
  Type(QStringLiteral("new"));
  EXPECT_EQ(Model.index(4, 2).data().toString(), QStringLiteral("new"));
  Press(Qt::Key_Return);
  EXPECT_EQ(Model.index(4, 2).data().toString(), QStringLiteral("new"));
  EXPECT_TRUE(Errors.empty());
  // The cell shows what the model now holds.
  Press(Qt::Key_Escape);
  EXPECT_EQ(Grid->IndexAt(3, 5).data().toString(), QStringLiteral("new"));
}

TEST_F(EditedModelGrid, AnAreaEditsItsTopLeftItem) {
  // Cell (1, 2) lies in the red area (1, 2)-(2, 3). The edit lands on item (1, 0), and item (2, 1)
  // inside the area keeps its text.
  Grid->GoToCell(1, 2, true);
  EXPECT_EQ(Grid->FCurrent, (TGridCoord{2, 3})) << "an area is entered at its bottom-right cell";
  Type(QStringLiteral("area"));
  EXPECT_EQ(Model.index(1, 0).data().toString(), QStringLiteral("area"));
  EXPECT_EQ(Model.index(2, 1).data().toString(), QStringLiteral("r2c1"));
}

TEST_F(EditedModelGrid, FlagsDecideWhereTheEditorOpens) {
  // Model column 3 shows in grid column 4, the column of cell (4, 6).
  Model.ReadOnlyCol = 3;
  Grid->GoToCell(4, 6, true);
  Type(QStringLiteral("x"));
  EXPECT_EQ(Model.index(5, 3).data().toString(), QStringLiteral("r5c3"));
  EXPECT_EQ(QApplication::focusWidget(), Grid) << "no editor opened over a read-only item";
}

TEST_F(EditedModelGrid, ARefusedValueIsReportedAndTheModelKeepsItsText) {
  // Typing reaches the model one key at a time: "n" is taken and "no" is refused, so the item
  // keeps "n" and one error is reported.
  Model.RefusedText = QStringLiteral("no");
  Grid->GoToCell(2, 6, true);
  Type(QStringLiteral("no"));
  EXPECT_EQ(Model.index(5, 1).data().toString(), QStringLiteral("n"));
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_NE(Errors.front().find("refused"), std::string::npos);
}

TEST_F(ShownModelGrid, TheSelectionIsSharedWithOtherViews) {
  ASSERT_TRUE(Shown.Show());
  QItemSelectionModel Shared(&Model);
  Grid->SetSelectionModel(&Shared);
  // Cell (3, 4) shows item (3, 2); model row 7, column 1 shows at cell (2, 8).
  Grid->GoToCell(3, 4, true);
  EXPECT_EQ(Shared.currentIndex(), Model.index(3, 2));
  EXPECT_TRUE(Shared.isSelected(Model.index(3, 2)));

  // Another view moves the current item: the grid follows.
  Shared.setCurrentIndex(Model.index(7, 1), QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(Grid->FCurrent, (TGridCoord{2, 8}));

  // A selection model over another model is not taken.
  SpanTableModel Other(2, 2);
  QItemSelectionModel Foreign(&Other);
  Grid->SetSelectionModel(&Foreign);
  EXPECT_EQ(Grid->selectionModel(), &Shared);
}

}  // namespace
}  // namespace MGridsTest
