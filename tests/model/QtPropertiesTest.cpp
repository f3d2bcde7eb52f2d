// The grid's published properties through Qt's property system: a write goes
// through the grid's own setter, and a refused value reaches the application's
// handler instead of escaping into Qt, leaving the grid as it was.

#include "MGrids.h"
#include "Printers.h"

#include <gtest/gtest.h>
#include <QVariant>

#include <string>
#include <vector>

namespace MGridsTest {
namespace {

struct TPropertyCase {
  const char* Name;
  QVariant Value;
};

class QtPropertiesTest : public testing::Test {
 protected:
  void SetUp() override {
    Platform::SetApplicationExceptionHandler([this](const std::exception& E) { Errors.push_back(E.what()); });
  }
  void TearDown() override { Platform::SetApplicationExceptionHandler({}); }

  MGrids::TMStringGrid Grid;
  std::vector<std::string> Errors;
};

TEST_F(QtPropertiesTest, WritesGoThroughTheGrid) {
  const TPropertyCase Cases[] = {
      {"ColCount", 7},
      {"RowCount", 9},
      {"FixedCols", 2},
      {"FixedRows", 0},
      {"DefaultColWidth", 40},
      {"DefaultRowHeight", 18},
      {"GridLineWidth", 3},
      {"Options", static_cast<int>(MGrids::TGridOptions{MGrids::goVertLine, MGrids::goEditing}.Bits())},
      {"DrawingStyle", static_cast<int>(MGrids::gdsGradient)},
      {"BorderStyle", static_cast<int>(Platform::bsNone)},
      {"ScrollBars", static_cast<int>(Platform::ssVertical)},
      {"FixedColor", 0x123456},
      {"Color", 0x654321},
      {"DefaultDrawing", false},
  };
  for (const TPropertyCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_TRUE(Grid.setProperty(C.Name, C.Value));
    EXPECT_EQ(Grid.property(C.Name), C.Value);
  }
  EXPECT_EQ(Grid.ColCount(), 7);
  EXPECT_EQ(Grid.FixedCols(), 2);
  EXPECT_EQ(Grid.Options(), (MGrids::TGridOptions{MGrids::goVertLine, MGrids::goEditing}));
  EXPECT_EQ(Grid.DrawingStyle(), MGrids::gdsGradient);
  EXPECT_EQ(Grid.ScrollBars(), Platform::ssVertical);
  EXPECT_TRUE(Errors.empty());
}

TEST_F(QtPropertiesTest, RefusedValuesLeaveTheGridAsItWas) {
  const TPropertyCase Cases[] = {
      {"FixedCols", 5},      // as many fixed columns as columns
      {"FixedRows", 6},      //
      {"FixedCols", -1},     //
      {"DrawingStyle", 3},   // no such style
      {"BorderStyle", -1},   //
      {"ScrollBars", 4},     //
      {"Options", -1},       // bits of no option
      {"Options", 1 << 30},  //
  };
  for (const TPropertyCase& C : Cases) {
    SCOPED_TRACE(C.Name + std::string(" = ") + C.Value.toString().toStdString());
    const QVariant Before = Grid.property(C.Name);
    const std::size_t ErrorsBefore = Errors.size();
    Grid.setProperty(C.Name, C.Value);
    EXPECT_EQ(Grid.property(C.Name), Before);
    EXPECT_EQ(Errors.size(), ErrorsBefore + 1);
  }
  EXPECT_EQ(Grid.ColCount(), 5);
  EXPECT_EQ(Grid.FixedCols(), 1);
}

}  // namespace
}  // namespace MGridsTest
