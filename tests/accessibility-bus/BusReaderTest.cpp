// The merged table as a screen reader reads it over the accessibility bus:
// the grid program runs on a virtual X display with Qt's bridge on, and this
// program asks it, and listens to it, through the AT-SPI client library.

#include "AtspiReader.h"
#include "MergedTable.h"
#include "SubjectProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace MGridsBusTest {
namespace {

using MGridsTest::MergedTableAreaAt;
using MGridsTest::MergedTableCols;
using MGridsTest::MergedTableRows;
using MGridsTest::MergedTableText;

std::string SubjectProgram;
TReader* Reader = nullptr;

// Turns an inclusive grid rectangle into top row, left column, row count and column count; for
// example, Top 1, Left 1, Bottom 2, Right 3 gives {1, 1, 2, 3}.
TCellPlace PlaceOfArea(const MGrids::TGridRect& A) {
  return {A.Top, A.Left, A.Bottom - A.Top + 1, A.Right - A.Left + 1};
}

// The grid program showing the merged table, and its table as a reader
// finds it.
class BusTest : public testing::Test {
 protected:
  // Each test starts its own grid program, so merges, column counts and other commands from one
  // test never reach the next. The reader looks up the application only after the constructor has
  // heard "ready". The final Heard() empties what startup produced, so a test's first read holds
  // only what its own commands caused.
  void SetUp() override {
    Subject = std::make_unique<TSubjectProcess>(SubjectProgram);
    App = Reader->Application(static_cast<unsigned>(Subject->Pid()));
    Table = TReader::Find(App, ATSPI_ROLE_TABLE);
    ASSERT_TRUE(Table) << "the grid program shows no table on the bus";
    // The test holds this reference and releases it in TearDown. The Table object and the process
    // are released afterwards, when the members are destroyed.
    Cells = atspi_accessible_get_table_iface(Table.get());
    ASSERT_NE(Cells, nullptr);
    Heard();
  }

  void TearDown() override {
    if (Cells) g_object_unref(Cells);
  }

  // A bus error is recorded as a failure, but the test goes on with whatever Cell holds, which may
  // be empty. The next ASSERT or comparison then reports the effect.
  TAccessible At(int Row, int Col) const {
    GError* Error = nullptr;
    TAccessible Cell(atspi_table_get_accessible_at(Cells, Row, Col, &Error));
    if (Error) {
      ADD_FAILURE() << "GetAccessibleAt(" << Row << ", " << Col << "): " << Error->message;
      g_error_free(Error);
    }
    return Cell;
  }

  // Child numbers follow the table's numbering, Row * columns + Column, with the viewport after
  // the last position. Errors are ignored here; callers compare paths instead.
  TAccessible Child(int Index) const {
    return TAccessible(atspi_accessible_get_child_at_index(Table.get(), Index, nullptr));
  }

  int Columns() const { return atspi_table_get_n_columns(Cells, nullptr); }

  std::vector<THeardEvent> Heard() { return Reader->Heard(Table.get()); }

  // The object of the next focus event of role RoleName: the program may
  // move the focus a turn of its event loop after it answered, so the
  // reader listens a bounded number of times.
  TAccessible AwaitFocus(const std::string& RoleName) {
    // Each round drains everything heard so far, so events of other types or roles are dropped.
    // After 50 rounds without the wanted focus event, an empty object is returned for the caller's
    // ASSERT to catch.
    for (int Attempt = 0; Attempt < 50; ++Attempt)
      for (const THeardEvent& E : Heard())
        if (E.Type == "focus:" && E.Source.RoleName() == RoleName) return E.Source;
    return {};
  }

  // Used where several objects change state in one step and the order of their events is not
  // fixed.
  static std::vector<std::string> Sorted(std::vector<std::string> Lines) {
    std::sort(Lines.begin(), Lines.end());
    return Lines;
  }

  // Events of one type, as the cells' names and places, in order.
  std::vector<std::string> Told(const std::vector<THeardEvent>& Events, const std::string& Type,
                                int Detail1) {
    // Each kept event becomes a line such as "\"Area C\", row 2, column 5, 4 rows x 2 columns".
    // Only objects of role "table cell" get a place, so focus on an editor or list shows only its
    // name.
    std::vector<std::string> Lines;
    for (const THeardEvent& E : Events) {
      if (E.Type != Type || E.Detail1 != Detail1) continue;
      std::ostringstream Line;
      Line << '"' << E.Source.Name() << '"';
      if (E.Source.RoleName() == "table cell") Line << ", " << PlaceOf(E.Source, Table.get());
      Lines.push_back(Line.str());
    }
    return Lines;
  }

  std::unique_ptr<TSubjectProcess> Subject;
  TAccessible App;
  TAccessible Table;
  AtspiTable* Cells = nullptr;
};

// The place is read by child number for every position, covered ones included. A covered position
// must report its whole area, not itself.
TEST_F(BusTest, EveryPositionsNumberTellsItsCellsPlaceAndSpan) {
  ASSERT_EQ(atspi_table_get_n_rows(Cells, nullptr), MergedTableRows);
  ASSERT_EQ(Columns(), MergedTableCols);
  for (int Row = 0; Row < MergedTableRows; ++Row)
    for (int Col = 0; Col < MergedTableCols; ++Col) {
      SCOPED_TRACE(testing::Message() << "row " << Row << ", column " << Col);
      const TCellPlace Area = PlaceOfArea(MergedTableAreaAt(Col, Row));
      // For example, row 2, column 5 is child 2 * MergedTableCols + 5.
      const TCellPlace Told = ExtentsAtIndex(Table.get(), Row * MergedTableCols + Col);
      EXPECT_EQ(Told, Area);
    }
}

TEST_F(BusTest, EveryPositionFindsItsAreasCellWhoseNumberLeadsBack) {
  for (int Row = 0; Row < MergedTableRows; ++Row)
    for (int Col = 0; Col < MergedTableCols; ++Col) {
      SCOPED_TRACE(testing::Message() << "row " << Row << ", column " << Col);
      const MGrids::TGridRect Area = MergedTableAreaAt(Col, Row);
      const TAccessible Cell = At(Row, Col);
      ASSERT_TRUE(Cell);
      // A covered position must return the very object of its area's top-left position, and so
      // must the child at its number.
      EXPECT_EQ(Cell.Path(), At(Area.Top, Area.Left).Path());
      EXPECT_EQ(Cell.Path(), Child(Row * MergedTableCols + Col).Path());
      EXPECT_EQ(Cell.Name(), MergedTableText(Col, Row).toStdString());
      // The cell's own number is its top-left position's number, whichever position was asked for.
      EXPECT_EQ(Cell.IndexInParent(), Area.Top * MergedTableCols + Area.Left);
      EXPECT_EQ(atspi_table_get_index_at(Cells, Row, Col, nullptr), Area.Top * MergedTableCols + Area.Left);
      EXPECT_EQ(PlaceOf(Cell, Table.get()), PlaceOfArea(Area));
      EXPECT_EQ(atspi_table_get_row_extent_at(Cells, Row, Col, nullptr), Area.Bottom - Area.Top + 1);
      EXPECT_EQ(atspi_table_get_column_extent_at(Cells, Row, Col, nullptr), Area.Right - Area.Left + 1);
    }
}

// Row comes first in these cases. Single cells and headings have an empty description.
TEST_F(BusTest, CellsSayTheirSpanRoleAndHeadings) {
  const struct {
    int Row, Col;
    const char* Role;
    const char* Description;
  } Cases[] = {
      {1, 1, "table cell", "spans 3 columns, 2 rows"},
      {1, 6, "table cell", "spans 3 columns, 1 row"},
      {5, 6, "table cell", "spans 2 columns, 4 rows"},
      {4, 1, "table cell", "spans 1 column, 3 rows"},
      {5, 3, "table cell", "spans 3 columns, 2 rows"},
      {3, 3, "table cell", ""},
      {0, 3, "table column header", ""},
      {3, 0, "table row header", ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "row " << Case.Row << ", column " << Case.Col);
    const TAccessible Cell = At(Case.Row, Case.Col);
    EXPECT_EQ(Cell.RoleName(), Case.Role);
    EXPECT_EQ(Cell.Description(), Case.Description);
  }
  // Column 0 and row 0 hold the headings themselves, so descriptions are checked from 1. Each one
  // must equal the text in row 0 or column 0 of that line.
  for (int Col = 1; Col < MergedTableCols; ++Col) {
    gchar* Heading = atspi_table_get_column_description(Cells, Col, nullptr);
    EXPECT_EQ(std::string(Heading ? Heading : ""), MergedTableText(Col, 0).toStdString());
    g_free(Heading);
  }
  for (int Row = 1; Row < MergedTableRows; ++Row) {
    gchar* Heading = atspi_table_get_row_description(Cells, Row, nullptr);
    EXPECT_EQ(std::string(Heading ? Heading : ""), MergedTableText(0, Row).toStdString());
    g_free(Heading);
  }
}

TEST_F(BusTest, WalkingARowAnnouncesEachAreaOnce) {
  const struct {
    int Row;
    std::vector<std::string> Heard;
  } Walks[] = {
      {2,
       {"\"r2c4\", row 2, column 4, 1 rows x 1 columns", "\"Area C\", row 2, column 5, 4 rows x 2 columns"}},
      {4,
       {"\"Area E\", row 4, column 2, 2 rows x 3 columns",
        "\"Area C\", row 2, column 5, 4 rows x 2 columns"}},
  };
  // The walk starts in column 1 and presses Right MergedTableCols - 1 times, reaching the last
  // column. An area that spans several of those columns must bring only one focus event.
  for (const auto& Walk : Walks) {
    SCOPED_TRACE(testing::Message() << "row " << Walk.Row);
    // goto takes the column first, then the row.
    Subject->Command("goto 1 " + std::to_string(Walk.Row));
    // Reading here keeps the focus caused by goto out of Walked, so Walked holds only the presses'
    // events.
    const std::vector<std::string> Start = Told(Heard(), "focus:", 0);
    for (int Step = 1; Step < MergedTableCols; ++Step) Subject->Command("key Right");
    const std::vector<std::string> Walked = Told(Heard(), "focus:", 0);
    // An empty start: the cell the walk starts on was announced already.
    std::cout << "Walking row " << Walk.Row << " from column 1 ("
              << (Start.empty() ? "the area already focused" : Start.back()) << "), six presses of Right:\n";
    for (const std::string& Line : Walked) std::cout << "  focus: " << Line << "\n";
    EXPECT_EQ(Walked, Walk.Heard);
  }
}

TEST_F(BusTest, SelectionChangesAreHeardCellByCell) {
  const std::string AreaC = "\"Area C\", row 2, column 5, 4 rows x 2 columns";
  const std::string AreaE = "\"Area E\", row 4, column 2, 2 rows x 3 columns";
  // Column 4, row 3: the plain cell r3c4. Heard() then discards the focus and selection events of
  // the move.
  Subject->Command("goto 4 3");
  Heard();
  // Extending into C takes in E too, which the block from r3c4 to C meets.
  Subject->Command("key Right shift");
  const auto Extended = Heard();
  EXPECT_EQ(Sorted(Told(Extended, "object:state-changed:selected", 1)),
            (std::vector<std::string>{AreaC, AreaE}));
  // Extending must not deselect anything, not even the starting cell.
  EXPECT_TRUE(Told(Extended, "object:state-changed:selected", 0).empty());
  EXPECT_EQ(Told(Extended, "focus:", 0), std::vector<std::string>{AreaC});
  // Up without shift collapses the selection to one cell above Area C, which is Area B. All three
  // previously selected objects are deselected, and B is selected.
  Subject->Command("key Up");
  const auto Collapsed = Heard();
  EXPECT_EQ(Sorted(Told(Collapsed, "object:state-changed:selected", 0)),
            (std::vector<std::string>{AreaC, AreaE, "\"r3c4\", row 3, column 4, 1 rows x 1 columns"}));
  EXPECT_EQ(Told(Collapsed, "object:state-changed:selected", 1),
            std::vector<std::string>{"\"Area B\", row 1, column 4, 1 rows x 3 columns"});
}

TEST_F(BusTest, ASelectionOfThousandsOfCellsIsNotToldCellByCell) {
  // The grid grows to 200 x 40 before the move, so ctrl+shift+End selects thousands of positions.
  Subject->Command("rows 200");
  Subject->Command("cols 40");
  Subject->Command("goto 4 3");
  Heard();
  Subject->Command("key End ctrl shift");
  const auto Extended = Heard();
  // With no per-cell events to show it, the test queries a far position directly to prove the
  // selection really grew.
  ASSERT_TRUE(atspi_table_is_selected(Cells, 150, 30, nullptr)) << "the selection did not grow";
  EXPECT_TRUE(Told(Extended, "object:state-changed:selected", 1).empty());
  EXPECT_TRUE(Told(Extended, "object:state-changed:selected", 0).empty());
  // Back to one cell, cells are told one by one again.
  Subject->Command("goto 2 3");
  const auto Collapsed = Heard();
  EXPECT_EQ(Told(Collapsed, "object:state-changed:selected", 1),
            std::vector<std::string>{"\"r3c2\", row 3, column 2, 1 rows x 1 columns"});
}

TEST_F(BusTest, AnEditIsHeardInTheEditorAndReadInTheCell) {
  const std::string Edited = "\"r3c4xy\", row 3, column 4, 1 rows x 1 columns";
  // Turns on the grid's editing option, so F2 can open an editor.
  Subject->Command("editing");
  Subject->Command("goto 4 3");
  ASSERT_EQ(At(3, 4).Name(), "r3c4");
  Heard();
  Subject->Command("key F2");
  const TAccessible Editor = AwaitFocus("text");
  ASSERT_TRUE(Editor) << "no editor took the focus";
  // The editor lies in the grid's tree: its parent, the viewport, is the
  // table's child after the cells.
  TAccessible Viewport(atspi_accessible_get_parent(Editor.get(), nullptr));
  ASSERT_TRUE(Viewport);
  TAccessible Grid(atspi_accessible_get_parent(Viewport.get(), nullptr));
  EXPECT_EQ(Grid.Path(), Table.Path());
  // The viewport's number is MergedTableCols * MergedTableRows, right after every position's
  // number.
  EXPECT_EQ(Viewport.IndexInParent(), MergedTableCols * MergedTableRows);
  EXPECT_EQ(Child(MergedTableCols * MergedTableRows).Path(), Viewport.Path());

  // End puts the caret after "r3c4", so the typed "xy" is appended.
  Subject->Command("key End");
  Heard();
  Subject->Command("type xy");
  const auto Typed = Heard();
  bool TextHeard = false;
  // Only an insertion reported by the editor object itself counts. The cell's renaming is checked
  // separately below.
  for (const THeardEvent& E : Typed)
    TextHeard = TextHeard || (E.Type == "object:text-changed:insert" && E.Source.Path() == Editor.Path());
  EXPECT_TRUE(TextHeard) << "the editor's typing was not heard";
  AtspiText* Text = atspi_accessible_get_text_iface(Editor.get());
  ASSERT_NE(Text, nullptr);
  // An end offset of -1 reads to the end of the text.
  gchar* Entered = atspi_text_get_text(Text, 0, -1, nullptr);
  EXPECT_EQ(std::string(Entered ? Entered : ""), "r3c4xy");
  g_free(Entered);
  g_object_unref(Text);
  // The cell takes the text as it is typed, and says so.
  const std::vector<std::string> Renamed = Told(Typed, "object:property-change:accessible-name", 0);
  ASSERT_FALSE(Renamed.empty());
  EXPECT_EQ(Renamed.back(), Edited);

  // Back from the editor, the reader is on the cell again.
  Subject->Command("key Return");
  const std::vector<std::string> Back = Told(Heard(), "focus:", 0);
  ASSERT_FALSE(Back.empty());
  EXPECT_EQ(Back.back(), Edited);
  EXPECT_EQ(At(3, 4).Name(), "r3c4xy");
}

TEST_F(BusTest, ThePickListIsAListAReaderCanRead) {
  Subject->Command("editing");
  // Cells of column 4 get a pick-list button with the three words. The cell edited below, r3c4, is
  // in that column.
  Subject->Command("picklist 4 apple banana cherry");
  Subject->Command("goto 4 3");
  Subject->Command("key F2");
  ASSERT_TRUE(AwaitFocus("text")) << "no editor took the focus";
  // alt+Down, sent to the focused editor, drops the list down.
  Subject->Command("key Down alt");
  // Like a combo box's drop-down, the list is a window of its own, which
  // joins the application's windows once the program's event loop has
  // turned; the reader looks again until it has, a bounded number of times.
  TAccessible List;
  for (int Attempt = 0; Attempt < 50 && !List; ++Attempt) {
    Heard();
    List = TReader::Find(App, ATSPI_ROLE_LIST);
  }
  ASSERT_TRUE(List) << "no list on the bus";
  std::vector<std::string> Items;
  // The items' names are read as children of the list, in order.
  const int Count = atspi_accessible_get_child_count(List.get(), nullptr);
  for (int I = 0; I < Count; ++I)
    Items.push_back(TAccessible(atspi_accessible_get_child_at_index(List.get(), I, nullptr)).Name());
  EXPECT_EQ(Items, (std::vector<std::string>{"apple", "banana", "cherry"}));
  Heard();
  // Down moves to the first item and Return takes it. The editor's text and then the cell's name
  // become "apple".
  Subject->Command("key Down");
  Subject->Command("key Return");
  const auto Chosen = Heard();
  bool TextHeard = false;
  for (const THeardEvent& E : Chosen)
    TextHeard = TextHeard || (E.Type == "object:text-changed:insert" && E.Source.RoleName() == "text");
  EXPECT_TRUE(TextHeard) << "the choice did not reach the editor's text";
  EXPECT_EQ(At(3, 4).Name(), "apple");
}

TEST_F(BusTest, AShapeChangeLeavesNoStaleTable) {
  // Both objects are taken before the merge. Position (3, 3) is covered by the merge of columns 2
  // to 3 in row 3, and (3, 2) becomes the area's first cell.
  const TAccessible Covered = At(3, 3);
  const TAccessible First = At(3, 2);
  ASSERT_EQ(First.Description(), "");
  Subject->Command("merge 2 3 3 3");
  const auto Merged = Heard();
  EXPECT_EQ(Told(Merged, "object:property-change:accessible-description", 0),
            std::vector<std::string>{"\"r3c2\", row 3, column 2, 1 rows x 2 columns"});
  // The covered position now answers the object that was (3, 2) before the merge. The same object
  // now describes its span.
  EXPECT_EQ(At(3, 3).Path(), First.Path());
  EXPECT_EQ(First.Description(), "spans 2 columns, 1 row");
  // The covered position's number, 3 * MergedTableCols + 3, reports the new area's place.
  EXPECT_EQ(ExtentsAtIndex(Table.get(), 3 * MergedTableCols + 3), (TCellPlace{3, 2, 1, 2}));
  // The covered cell's object is gone: the reader's copy has no place.
  EXPECT_EQ(Covered.IndexInParent(), -1);

  // After the column count shrinks to 5, numbering uses 5 columns per row, and the table has one
  // more child: the viewport.
  Subject->Command("cols 5");
  EXPECT_EQ(Columns(), 5);
  EXPECT_EQ(atspi_accessible_get_child_count(Table.get(), nullptr), 5 * MergedTableRows + 1);
  // Row 4, column 3 is number 4 * 5 + 3 = 23. It lies in the area at row 4, column 2 spanning 2
  // rows and 3 columns, which still fits within 5 columns.
  EXPECT_EQ(ExtentsAtIndex(Table.get(), 4 * 5 + 3), (TCellPlace{4, 2, 2, 3}));
  EXPECT_EQ(PlaceOf(At(5, 4), Table.get()), (TCellPlace{4, 2, 2, 3}));

  // With no fixed row, row 0 is plain cells rather than column headers.
  Subject->Command("fixedrows 0");
  EXPECT_EQ(At(0, 3).RoleName(), "table cell");
}

}  // namespace
}  // namespace MGridsBusTest

int main(int argc, char** argv) {
  // Google Test removes its own flags from argv first, so only the remaining arguments are
  // scanned.
  testing::InitGoogleTest(&argc, argv);
  const std::string Flag = "--subject=";
  for (int I = 1; I < argc; ++I)
    if (std::string(argv[I]).rfind(Flag, 0) == 0) MGridsBusTest::SubjectProgram = argv[I] + Flag.size();
  if (MGridsBusTest::SubjectProgram.empty()) {
    std::cerr << "usage: " << argv[0] << " --subject=PATH-TO-THE-GRID-PROGRAM" << std::endl;
    return 2;
  }
  // A grid program that ends early must fail a test, not end this one.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    // The reader lives on main's stack for the whole run. The global pointer is set before any
    // test's SetUp uses it. An exception from its constructor ends the run with status 1.
    MGridsBusTest::TReader Reader;
    MGridsBusTest::Reader = &Reader;
    return RUN_ALL_TESTS();
  } catch (const std::exception& E) {
    std::cerr << "accessibility bus: " << E.what() << std::endl;
    return 1;
  }
}
