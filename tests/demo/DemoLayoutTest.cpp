// The demo form's layout as a person meets it: the grid follows the window
// on every resize, no caption is cut at any font size, the whole form
// mirrors right to left, and the program's screenshot option renders it.

#include "DemoProgram.h"
#include "FileMenu.h"
#include "FindBar.h"
#include "Printers.h"
#include "Unit1.h"
#include "ZoomControl.h"

#include "platform/Colors.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <map>
#include <ostream>
#include <utility>
#include <vector>

using namespace MGrids;

namespace {

class DemoLayout : public testing::Test {
 protected:
  void SetUp() override {
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  }

  void ResizeForm(QSize Size) {
    Form.resize(Size);
    QApplication::processEvents();
  }

  TMStringGrid& Grid() { return *Form.MStringGrid1; }

  // The rectangle a widget covers, in the form's coordinates.
  QRect InForm(const QWidget* W) { return {W->mapTo(&Form, QPoint(0, 0)), W->size()}; }

  // The panel's controls and the grid: every component the form lays out.
  std::vector<QWidget*> Components() {
    return {Form.GroupBox2,   Form.Label1,       Form.Label2,     Form.Label3,      Form.Label4,
            Form.SpinEdit1,   Form.SpinEdit2,    Form.SpinEdit3,  Form.SpinEdit4,   Form.Button1,
            Form.Button2,     Form.Button3,      Form.Button4,    Form.Memo1,       Form.RadioGroup1,
            Form.RadioGroup2, Form.MStringGrid1, Form.CopyButton, Form.PasteButton, Form.UndoButton,
            Form.RedoButton};
  }

  // A label or button shows all its text at its size hint; a group box
  // shows its whole title at its minimum size; all inside the window. A
  // control hidden with its bar shows no caption to cut.
  void ExpectEveryCaptionWhole() {
    std::vector<QWidget*> Captioned;
    for (QLabel* Label : Form.findChildren<QLabel*>()) Captioned.push_back(Label);
    for (QAbstractButton* Button : Form.findChildren<QAbstractButton*>()) Captioned.push_back(Button);
    for (QWidget* W : Captioned) {
      if (!W->isVisibleTo(&Form)) continue;
      const QString Caption = W->property("text").toString();
      EXPECT_GE(W->width(), W->sizeHint().width()) << Caption.toStdString();
      EXPECT_GE(W->height(), W->sizeHint().height()) << Caption.toStdString();
      EXPECT_TRUE(Form.rect().contains(InForm(W))) << Caption.toStdString();
    }
    for (TRadioGroup* Group : {Form.RadioGroup1, Form.RadioGroup2}) {
      EXPECT_GE(Group->width(), Group->minimumSizeHint().width()) << Group->title().toStdString();
      EXPECT_GE(Group->height(), Group->minimumSizeHint().height()) << Group->title().toStdString();
    }
  }

  TForm1 Form;
};

struct TResizeCase {
  QSize Size;
  // The counts, set through the spin edits.
  int Cols;
  int Rows;
  // Whether the cells overflow the grid across and down.
  bool HorzBar;
  bool VertBar;
};

TEST_F(DemoLayout, GridFillsTheWindowBelowThePanelAndShowsItsScrollBarsOnEveryResize) {
  const TResizeCase Cases[] = {
      {{1200, 900}, 5, 5, false, false},
      {{1200, 900}, 29, 5, true, false},
      {{700, 500}, 5, 29, false, true},
      {{700, 500}, 29, 29, true, true},
  };
  for (const TResizeCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Size.width() << "x" << Case.Size.height() << ", " << Case.Cols
                                    << " x " << Case.Rows << " cells");
    Form.SpinEdit1->setValue(Case.Cols);
    Form.SpinEdit2->setValue(Case.Rows);
    ResizeForm(Case.Size);
    ASSERT_EQ(Form.size(), Case.Size) << "the form can take this size";

    // The File menu's bar across the top, the panel under it.
    const QRect Menu = Form.FileMenu->geometry();
    EXPECT_EQ(Menu.topLeft(), QPoint(0, 0));
    const QRect Panel = Form.GroupBox2->geometry();
    EXPECT_EQ(Panel.topLeft(), QPoint(0, Menu.bottom() + 1));
    EXPECT_EQ(Panel.width(), Case.Size.width());
    // The zoom line runs along the bottom under the grid; the find bar is
    // closed.
    const QRect Zoom = Form.ZoomControl->geometry();
    EXPECT_EQ(Zoom, QRect(0, Case.Size.height() - Zoom.height(), Case.Size.width(), Zoom.height()));
    EXPECT_EQ(Grid().geometry(), QRect(0, Panel.bottom() + 1, Case.Size.width(),
                                       Case.Size.height() - Panel.bottom() - 1 - Zoom.height()));

    // A bar shows whole, inside the window.
    const std::pair<QScrollBar*, bool> Bars[] = {{Grid().horizontalScrollBar(), Case.HorzBar},
                                                 {Grid().verticalScrollBar(), Case.VertBar}};
    for (const auto& [Bar, Shown] : Bars) {
      EXPECT_EQ(Bar->isVisible(), Shown) << Bar->orientation();
      if (Shown) {
        EXPECT_TRUE(Form.rect().contains(InForm(Bar))) << Bar->orientation();
      }
    }
  }
}

TEST_F(DemoLayout, NoCaptionIsCutAtAnyFontSizeNorInTheSmallestWindow) {
  for (const bool FindBarOpen : {false, true})
    for (const int PixelSize : {11, 16, 24})
      for (const bool Shrunk : {false, true}) {
        SCOPED_TRACE(testing::Message() << "font of " << PixelSize << " pixels" << (Shrunk ? ", shrunk" : "")
                                        << (FindBarOpen ? ", find bar open" : ""));
        if (FindBarOpen) Form.FindBar->Open();
        QFont Font = Form.font();
        Font.setPixelSize(PixelSize);
        Form.setFont(Font);
        // As far as a person dragging the window's corner could take it.
        if (Shrunk) {
          ResizeForm({40, 40});
          // And as a window system without a window manager may size it.
          Form.windowHandle()->resize(40, 40);
          QApplication::processEvents();
        }
        QApplication::processEvents();
        ExpectEveryCaptionWhole();
      }
}

TEST_F(DemoLayout, RightToLeftMirrorsTheWholeForm) {
  std::map<QWidget*, QRect> LeftToRight;
  for (QWidget* W : Components()) LeftToRight[W] = InForm(W);

  Form.setLayoutDirection(Qt::RightToLeft);
  QApplication::processEvents();

  const int Width = Form.width();
  for (QWidget* W : Components()) {
    const QRect Before = LeftToRight[W];
    const QRect Mirrored(Width - Before.left() - Before.width(), Before.top(), Before.width(),
                         Before.height());
    EXPECT_EQ(InForm(W), Mirrored) << W->metaObject()->className() << " "
                                   << W->property("text").toString().toStdString();
  }
  EXPECT_TRUE(Grid().UseRightToLeftAlignment());
}

TEST_F(DemoLayout, ScreenshotOptionWritesThePictureOfTheFormAndEnds) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const QString Path = Folder.filePath(QStringLiteral("demo.png"));
  ASSERT_EQ(RunDemo({QStringLiteral("MGridsDemo"), QStringLiteral("--screenshot"), Path}), 0);

  const QImage Picture(Path);
  ASSERT_FALSE(Picture.isNull()) << Path.toStdString();
  EXPECT_EQ(Picture.size(), Form.size() * Form.devicePixelRatio());
  // The grid sits below the panel in the picture as it does in the form:
  // its current cell shows in the highlight colour there.
  const TRect Cell = Grid().CellRect(Grid().Col(), Grid().Row());
  const QPoint Center =
      Grid().viewport()->mapTo(&Form, QPoint((Cell.Left + Cell.Right) / 2, (Cell.Top + Cell.Bottom) / 2));
  EXPECT_EQ(Picture.pixelColor(Center * Form.devicePixelRatio()),
            Platform::ToQColor(Platform::ColorToRGB(Platform::clHighlight)));
}

TEST_F(DemoLayout, ScreenshotIntoAFolderThatDoesNotExistFailsWithoutAFile) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const QString Path = Folder.filePath(QStringLiteral("missing/demo.png"));
  EXPECT_EQ(RunDemo({QStringLiteral("MGridsDemo"), QStringLiteral("--screenshot"), Path}), 1);
  EXPECT_FALSE(QFile::exists(Path));
}

}  // namespace
