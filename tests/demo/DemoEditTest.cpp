// Editing in the demo, as a person does it: typing into a cell and into a
// merged area, choosing a value from a cell's list, and clicking a cell's
// ellipsis button.

#include "Artifacts.h"
#include "DemoFixture.h"

#include <gtest/gtest.h>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

namespace {

using namespace DemoTest;

class DemoEditing : public DemoForm {
 protected:
  // Types into whatever has the focus, letting posted characters arrive.
  void Type(const QString& Text) {
    for (const QChar Ch : Text) {
      QTest::keyClick(QApplication::focusWidget(), Ch.toLatin1());
      QApplication::processEvents();
    }
  }
  void Key(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
    QApplication::processEvents();
  }
  TMGridInplaceEdit* Editor() { return Grid().findChild<TMGridInplaceEdit*>(); }
  void ClickEditorButton() {
    const QPoint Center = Editor()->ButtonArea().ToQRect().center();
    QTest::mouseClick(Editor(), Qt::LeftButton, Qt::NoModifier, Center);
    QApplication::processEvents();
  }
};

TEST_F(DemoEditing, TypingIntoACellAndIntoAMergedArea) {
  Press({1, 1});
  Type(QStringLiteral("hello"));
  ASSERT_NE(Editor(), nullptr);
  EXPECT_TRUE(Editor()->isVisible());
  EXPECT_EQ(Grid().Cells(1, 1), QStringLiteral("hello"));

  Drag({1, 2}, {2, 3});
  QTest::mouseClick(Form.Button1, Qt::LeftButton);
  Press({2, 3});
  Type(QStringLiteral("area"));
  EXPECT_EQ(Grid().Cells(1, 2), QStringLiteral("area")) << "the area's text lives in its top-left cell";
  EXPECT_EQ(Editor()->geometry(), Grid().CellRect(1, 2).ToQRect().united(Grid().CellRect(2, 3).ToQRect()));
  MGridsTest::SaveScreenshot(Form.grab().toImage(), QStringLiteral("demo-editing-merged-area"));

  Key(Qt::Key_Return);
  EXPECT_FALSE(Editor()->isVisible());
  EXPECT_EQ(Grid().Cells(1, 2), QStringLiteral("area"));
}

TEST_F(DemoEditing, ChoosingFromACellsListAndClickingAnEllipsis) {
  Press({4, 3});
  Key(Qt::Key_F2);
  ASSERT_NE(Editor(), nullptr);
  ClickEditorButton();
  ASSERT_TRUE(Editor()->ListVisible());
  EXPECT_EQ(Editor()->PickList().Items().ToStringList(), (QStringList{"String1", "String2", "String3"}));
  // The list is a window of its own, drawn over the form where it shows.
  QImage Shot = Form.grab().toImage();
  QPainter(&Shot).drawPixmap(Form.mapFromGlobal(Editor()->PickList().pos()), Editor()->PickList().grab());
  MGridsTest::SaveScreenshot(Shot, QStringLiteral("demo-pick-list"));
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_EQ(Grid().Cells(4, 3), QStringLiteral("String2"));

  Press({4, 1});
  Key(Qt::Key_F2);
  Key(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(Editor()->PickList().Items().ToStringList(), (QStringList{"Text1", "Text2", "Text3"}));
  Key(Qt::Key_Escape);

  // The ellipsis shows a message box naming the cell; a person closes it.
  Press({3, 2});
  Key(Qt::Key_F2);
  QString Message;
  QTimer::singleShot(0, [&] {
    if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Message = Box->text();
      Box->accept();
    }
  });
  ClickEditorButton();
  EXPECT_EQ(Message, QStringLiteral("3  2"));
}

}  // namespace
