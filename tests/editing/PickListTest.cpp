// The editor's cell buttons: the drop-down list of values with its keys,
// pointer and search, and the ellipsis button's click.

#include "Artifacts.h"
#include "EditingGrid.h"

#include "platform/Clock.h"
#include "platform/Controls.h"

#include <gtest/gtest.h>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>

namespace {

using namespace EditingTest;
using MGrids::btsAuto;
using MGrids::btsEllipsis;
using MGrids::btsPickList;
using MGrids::esEllipsis;
using MGrids::esPickList;
using MGrids::esSimple;
using MGrids::TMGridInplaceEdit;
using MGrids::TPopupListbox;

// These column numbers are shared by the style handler in SetUp and by the tests. Column 1 falls
// through to btsAuto.
constexpr int EllipsisCol = 2;
constexpr int PickListCol = 3;

// Column 2 has ellipsis buttons, column 3 a list of fruit.
class PickList : public EditingFixture {
 protected:
  void SetUp() override {
    EditingFixture::SetUp();
    // The style handler picks each column's button. Clicks records every OnCellButtonClick sender.
    // The five items keep the order apple (0), banana (1), strawberry (2), stone (3), cherry (4),
    // which the row checks below rely on.
    Grid->OnCellButtonStyleChange = [](Platform::TObject*, int ACol, int, MGrids::TCellButtonStyle& Style) {
      Style = ACol == EllipsisCol ? btsEllipsis : (ACol == PickListCol ? btsPickList : btsAuto);
    };
    Grid->OnCellButtonClick = [this](Platform::TObject* Sender) { Clicks.push_back(Sender); };
    Grid->PickList().SetText(QStringLiteral("apple\nbanana\nstrawberry\nstone\ncherry"));
  }
  void TearDown() override {
    // An empty function is handed to SetTickCountSource after every test, so the clock the search
    // test installs does not carry into later tests.
    Platform::SetTickCountSource({});
    EditingFixture::TearDown();
  }

  void EditCell(int ACol, int ARow, const QString& Text = {}) {
    Grid->SetCells(ACol, ARow, Text);
    Grid->SetCol(ACol);
    Grid->SetRow(ARow);
    Press(Qt::Key_F2);
    ASSERT_TRUE(EditorShown());
  }
  TMGridInplaceEdit& Edit() { return *Editor(); }
  TPopupListbox& List() { return Edit().PickList(); }
  // The list counts as shown only when the editor's flag and the list widget's own visibility
  // agree.
  bool ListShown() { return Edit().ListVisible() && List().isVisible(); }
  // ButtonArea is in the editor's coordinates, which is what Mouse expects.
  QPoint ButtonCenter() { return Edit().ButtonArea().ToQRect().center(); }
  // The centre of a list item, in the editor's coordinates.
  QPoint ItemCenter(int Row) {
    const QRect Item = List().visualItemRect(List().item(Row));
    // The item centre is mapped from the list's viewport through global coordinates into the
    // editor's. Mouse always sends to the editor, even when the point lies over the dropped list.
    return Edit().mapFromGlobal(List().viewport()->mapToGlobal(Item.center()));
  }

  // Pointer events on the editor itself, where its button is.
  void Mouse(QEvent::Type Type, QPoint Pos, Qt::MouseButtons Buttons = Qt::LeftButton) {
    // Press and release report the left button as the one that changed, while a move reports none.
    // Buttons is the state after the event, so callers pass Qt::NoButton for a release.
    const Qt::MouseButton Button = Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent Event(Type, Pos, Edit().mapToGlobal(Pos), Button, Buttons, Qt::NoModifier);
    QApplication::sendEvent(&Edit(), &Event);
    // Settle runs after each event so that popups, focus changes and repaints have happened before
    // the test checks them.
    Settle();
  }
  void ClickButton() {
    Mouse(QEvent::MouseButtonPress, ButtonCenter());
    Mouse(QEvent::MouseButtonRelease, ButtonCenter(), Qt::NoButton);
  }

  // The sender of each button click, in order.
  std::vector<Platform::TObject*> Clicks;
};

// The application fills the list for the cell it drops down on, told its
// column and its row in that order.
TEST_F(PickList, TheApplicationFillsTheListOfTheCellItDropsDownOn) {
  std::vector<TGridCoord> Asked;
  Grid->OnGetPickListitems = [&](Platform::TObject*, int ACol, int ARow, Platform::TStrings* Items) {
    Asked.push_back({ACol, ARow});
    // The handler empties Items and adds one line, so the list holds only "col 3 row 4". Asked
    // shows it is called once, with the column before the row.
    Items->Clear();
    Items->Add(QStringLiteral("col %1 row %2").arg(ACol).arg(ARow));
  };
  EditCell(PickListCol, 4);
  ClickButton();
  ASSERT_TRUE(ListShown());
  EXPECT_EQ(Asked, (std::vector<TGridCoord>{{PickListCol, 4}}));
  ASSERT_EQ(List().count(), 1);
  EXPECT_EQ(List().item(0)->text(), QStringLiteral("col 3 row 4"));
}

TEST_F(PickList, EachCellGetsItsButtonAndTheTextMakesRoomForIt) {
  struct TCase {
    int Col;
    MGrids::TEditStyle Style;
    int RightMargin;
  };
  // The button's width is the style's scroll bar extent. The text starts 2 px from the left and
  // ends 2 px from the right, plus the button width in the two button columns. With an extent of
  // 16, for example, the right margin is 18.
  const int Button = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (const TCase& Case : {TCase{1, esSimple, 2}, TCase{EllipsisCol, esEllipsis, 2 + Button},
                            TCase{PickListCol, esPickList, 2 + Button}}) {
    SCOPED_TRACE(Case.Col);
    EditCell(Case.Col, 1);
    EXPECT_EQ(Edit().EditStyle(), Case.Style);
    const QRect Text = Edit().viewport()->geometry();
    EXPECT_EQ(Text.left(), 2);
    EXPECT_EQ(Edit().width() - Text.right() - 1, Case.RightMargin);
    // Only the pick-list column has an active list.
    EXPECT_EQ(Edit().ActiveList() != nullptr, Case.Style == esPickList);
  }
}

TEST_F(PickList, TheButtonDropsTheListUnderTheEditorAndAgainClosesItUnchanged) {
  EditCell(PickListCol, 1, QStringLiteral("banana"));
  // The press drops the list and leaves the button pressed. The release keeps the list open. A
  // second press closes it without taking row 3, so the cell keeps "banana".
  Mouse(QEvent::MouseButtonPress, ButtonCenter());
  ASSERT_TRUE(ListShown());
  EXPECT_TRUE(Edit().Pressed());
  const QPoint EditorBottomLeft = Edit().mapToGlobal(QPoint(0, Edit().height()));
  // In global coordinates the list's top-left corner is the editor's bottom-left corner.
  EXPECT_EQ(List().pos(), EditorBottomLeft);
  // As wide as the editor, or as its widest item.
  EXPECT_GE(List().width(), Edit().width());
  EXPECT_GE(List().viewport()->width(), List().fontMetrics().horizontalAdvance(QStringLiteral("strawberry")));
  EXPECT_EQ(List().count(), 5);
  // Row 1 is current because the cell's text "banana" is item 1.
  EXPECT_EQ(List().currentRow(), 1) << "the cell's value shows selected";
  EXPECT_EQ(QApplication::focusWidget(), &Edit()) << "the editor keeps the focus";
  Mouse(QEvent::MouseButtonRelease, ButtonCenter(), Qt::NoButton);
  EXPECT_FALSE(Edit().Pressed());
  EXPECT_TRUE(ListShown());

  List().setCurrentRow(3);
  Mouse(QEvent::MouseButtonPress, ButtonCenter());
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(Grid->Cells(PickListCol, 1), QStringLiteral("banana"));
}

TEST_F(PickList, TheListOpensAboveTheEditorNearTheScreensBottom) {
  EditCell(PickListCol, 4);
  const int EditorBottom = Edit().mapTo(&Window, QPoint(0, Edit().height())).y();
  // The window is moved so that the editor's bottom is 10 px above the screen's bottom. With no
  // room below, the list's bottom edge ends just above the editor's top.
  Window.move(Window.x(), Window.screen()->geometry().bottom() - EditorBottom - 10);
  Settle();
  ClickButton();
  ASSERT_TRUE(ListShown());
  EXPECT_EQ(List().geometry().bottom() + 1, Edit().mapToGlobal(QPoint(0, 0)).y());
}

TEST_F(PickList, EmptyTextSelectsNothingAndAnEmptyListIsFourPixelsHigh) {
  // Empty text matches no item, so the current row is -1. With the pick list set to nullptr,
  // Alt+Down still drops an empty list 4 px high, and Return writes nothing.
  EditCell(PickListCol, 1);
  ClickButton();
  EXPECT_EQ(List().currentRow(), -1);
  Press(Qt::Key_Escape);
  Grid->SetPickList(nullptr);
  Press(Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(ListShown());
  EXPECT_EQ(List().count(), 0);
  EXPECT_EQ(List().height(), 4);
  Press(Qt::Key_Return);
  EXPECT_EQ(Grid->Cells(PickListCol, 1), QString());
}

TEST_F(PickList, DraggingFromTheButtonIntoTheListTakesTheItemReleasedOver) {
  EditCell(PickListCol, 1, QStringLiteral("apple"));
  // The press on the button, the moves over items 1 and 2, and the release over item 2 take
  // "strawberry", close the list and put the text in both the cell and the editor.
  Mouse(QEvent::MouseButtonPress, ButtonCenter());
  ASSERT_TRUE(ListShown());
  Mouse(QEvent::MouseMove, ItemCenter(1));
  Mouse(QEvent::MouseMove, ItemCenter(2));
  Mouse(QEvent::MouseButtonRelease, ItemCenter(2), Qt::NoButton);
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(Grid->Cells(PickListCol, 1), QStringLiteral("strawberry"));
  EXPECT_EQ(EditorText(), QStringLiteral("strawberry"));
}

TEST_F(PickList, ListKeysOpenAcceptAndRefuse) {
  struct TCase {
    const char* Name;
    Qt::Key CloseKey;
    Qt::KeyboardModifiers Modifiers;
    bool Closes;
    QString Expected;
  };
  // Each case starts on "apple" (row 0), and three Down presses reach "stone" (row 3). Alt+Up,
  // Alt+Down and Enter write "stone". Escape closes the list and keeps "apple". Alt+Enter and
  // Alt+Escape leave the list open and the cell unchanged.
  const TCase Cases[] = {
      {"Alt+Up accepts", Qt::Key_Up, Qt::AltModifier, true, "stone"},
      {"Alt+Down accepts", Qt::Key_Down, Qt::AltModifier, true, "stone"},
      {"Enter accepts", Qt::Key_Return, Qt::NoModifier, true, "stone"},
      {"Escape refuses", Qt::Key_Escape, Qt::NoModifier, true, "apple"},
      {"Alt+Enter stays open", Qt::Key_Return, Qt::AltModifier, false, "apple"},
      {"Alt+Escape stays open", Qt::Key_Escape, Qt::AltModifier, false, "apple"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EditCell(PickListCol, 1, QStringLiteral("apple"));
    Press(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(ListShown());
    // The list's keys come through the editor.
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(List().currentRow(), 3);
    Press(Case.CloseKey, Case.Modifiers);
    EXPECT_EQ(ListShown(), !Case.Closes);
    EXPECT_EQ(Grid->Cells(PickListCol, 1), Case.Expected);
    // This closes any list still open from the Alt cases before the next case reopens the editor.
    Edit().CloseList(false);
  }
}

TEST_F(PickList, TypingSearchesTheListAndAPauseStartsAnew) {
  quint32 Now = 100000;
  // The clock is replaced by Now so the test sets every pause. "s" finds strawberry (row 2).
  // Pauses of 1500 and 1999 ms extend the search to "sto", matched regardless of case, which finds
  // stone (row 3). A 2001 ms pause starts anew with "c", which finds cherry (row 4). Backspace
  // then clears the search text, and the cell stays empty.
  Platform::SetTickCountSource([&] { return Now; });
  EditCell(PickListCol, 1);
  Press(Qt::Key_Down, Qt::AltModifier);
  Type(QStringLiteral("s"));
  EXPECT_EQ(List().currentRow(), 2);
  Now += 1500;
  Type(QStringLiteral("T"));
  Now += 1999;
  Type(QStringLiteral("o"));
  EXPECT_EQ(List().currentRow(), 3) << "\"sto\" within two seconds of each key";
  Now += 2001;
  Type(QStringLiteral("c"));
  EXPECT_EQ(List().SearchText(), QStringLiteral("c"));
  EXPECT_EQ(List().currentRow(), 4);
  Press(Qt::Key_Backspace);
  EXPECT_EQ(List().SearchText(), QString());
  EXPECT_EQ(Grid->Cells(PickListCol, 1), QString()) << "searching changes no text";
}

TEST_F(PickList, DoubleClickCyclesThroughTheLastDroppedListAndWraps) {
  EditCell(PickListCol, 1, QStringLiteral("stone"));
  // One drop closed with Escape on "stone" (item 3) makes that list the last one dropped. Each
  // double click on the text then takes the next item: cherry, then apple after wrapping, then
  // banana. The new text comes back fully selected, 0..6 for "banana".
  Press(Qt::Key_Down, Qt::AltModifier);
  Press(Qt::Key_Escape);
  std::vector<QString> Seen;
  for (int I = 0; I < 3; ++I) {
    QTest::mouseDClick(Edit().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
    Seen.push_back(Grid->Cells(PickListCol, 1));
  }
  EXPECT_EQ(Seen, (std::vector<QString>{"cherry", "apple", "banana"}));
  EXPECT_EQ(EditorSelection(), std::make_pair(0, 6));
}

TEST_F(PickList, EllipsisClickCtrlEnterAndDoubleClickReportTheGrid) {
  EditCell(EllipsisCol, 1, QStringLiteral("text"));
  // A button click, Ctrl+Enter and a double click each report the grid as sender, three in all.
  // Here Ctrl+Enter adds no line break.
  ClickButton();
  ASSERT_EQ(Clicks.size(), 1u);
  Press(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(Grid->Cells(EllipsisCol, 1), QStringLiteral("text")) << "no line break";
  QTest::mouseDClick(Edit().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  Settle();
  EXPECT_EQ(Clicks, (std::vector<Platform::TObject*>(3, Grid)));
}

// An editor millions of pixels tall, as over a huge area: its button shows
// its dots in the part that is on screen (drawing the whole face would
// take minutes).
TEST_F(PickList, AButtonTallerThanTheViewShowsItsDotsWhereItIsSeen) {
  EditCell(EllipsisCol, 1, QStringLiteral("text"));
  // The editor is made 4,000,000 px tall, far taller than the grid's viewport.
  Edit().resize(Edit().width(), 4'000'000);
  Grid->viewport()->repaint();
  const QImage Image = Grid->viewport()->grab().toImage();
  // The button area is shifted into the grid viewport's coordinates and clipped to the grabbed
  // image, so only its visible part is scanned.
  const QRect Button = Edit().ButtonArea().ToQRect().translated(Edit().pos()).intersected(Image.rect());
  ASSERT_FALSE(Button.isEmpty());
  // This counts pure black pixels, which the dots must produce somewhere in the visible part.
  int Dots = 0;
  for (int Y = Button.top(); Y <= Button.bottom(); ++Y)
    for (int X = Button.left(); X <= Button.right(); ++X) Dots += Image.pixelColor(X, Y) == QColor(Qt::black);
  EXPECT_GT(Dots, 0);
}

TEST_F(PickList, APressReleasedOffTheEllipsisButtonIsNoClick) {
  EditCell(EllipsisCol, 1);
  // Moving off the button while it is held drops its pressed state, and the release away from it
  // reports no click.
  Mouse(QEvent::MouseButtonPress, ButtonCenter());
  EXPECT_TRUE(Edit().Pressed());
  Mouse(QEvent::MouseMove, QPoint(3, 3));
  EXPECT_FALSE(Edit().Pressed());
  Mouse(QEvent::MouseButtonRelease, QPoint(3, 3), Qt::NoButton);
  EXPECT_TRUE(Clicks.empty());
}

TEST_F(PickList, FocusLossClosesTheListWithoutChange) {
  EditCell(PickListCol, 1, QStringLiteral("apple"));
  Press(Qt::Key_Down, Qt::AltModifier);
  Press(Qt::Key_Down);
  // Moving the focus to Other closes the list, and the row reached with Down is not taken.
  Other->setFocus();
  Settle();
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(Grid->Cells(PickListCol, 1), QStringLiteral("apple"));
}

TEST_F(PickList, WindowDeactivationClosesTheListWithoutChange) {
  EditCell(PickListCol, 1, QStringLiteral("apple"));
  Mouse(QEvent::MouseButtonPress, ButtonCenter());
  ASSERT_TRUE(ListShown());
  Press(Qt::Key_Down);
  // Activating another top-level window closes the list and releases the button, and the cell
  // keeps "apple".
  QWidget Elsewhere;
  Elsewhere.show();
  Elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Elsewhere));
  EXPECT_FALSE(ListShown());
  EXPECT_FALSE(Edit().Pressed());
  EXPECT_EQ(Grid->Cells(PickListCol, 1), QStringLiteral("apple"));
}

TEST_F(PickList, RightToLeftPutsTheButtonAtTheLeft) {
  Grid->setLayoutDirection(Qt::RightToLeft);
  Settle();
  EditCell(PickListCol, 1);
  // Right to left, the button fills the editor's height at its left edge, the text starts right
  // after it, and the right margin is 2 px.
  const int Button = Edit().ButtonWidth();
  EXPECT_EQ(Edit().ButtonArea(), (TRect{0, 0, Button, Edit().height()}));
  const QRect Text = Edit().viewport()->geometry();
  EXPECT_EQ(Text.left(), Button);
  EXPECT_EQ(Edit().width() - Text.right() - 1, 2);
  ClickButton();
  EXPECT_TRUE(ListShown());
}

// How the buttons look, themed and classic, for a person to check.
TEST_F(PickList, ButtonScreenshots) {
  // Each theme mode is shown with both button columns, and each shot is saved at three times its
  // size. The override is cleared afterwards, and failed EXPECTs do not skip that step.
  for (const bool Themed : {true, false}) {
    Platform::SetThemeControlOverride(Themed);
    for (const int Col : {EllipsisCol, PickListCol}) {
      EditCell(Col, 1, QStringLiteral("value"));
      Edit().update();
      const QString Name =
          QStringLiteral("cell-button-%1-%2")
              .arg(Col == EllipsisCol ? QStringLiteral("ellipsis") : QStringLiteral("picklist"))
              .arg(Themed ? QStringLiteral("themed") : QStringLiteral("classic"));
      const QImage Shot = Edit().grab().toImage();
      MGridsTest::SaveScreenshot(Shot.scaled(Shot.size() * 3), Name);
      // The dots or the arrow stand out dark on the button's face.
      const QRect Button = Edit().ButtonArea().ToQRect();
      int Dark = 0;
      for (int Y = Button.top() + 3; Y <= Button.bottom() - 3; ++Y)
        for (int X = Button.left() + 3; X <= Button.right() - 3; ++X)
          if (qGray(Shot.pixel(X, Y)) < 150) ++Dark;
      EXPECT_GT(Dark, 2) << Name.toStdString();
    }
  }
  Platform::SetThemeControlOverride(std::nullopt);
}

}  // namespace
