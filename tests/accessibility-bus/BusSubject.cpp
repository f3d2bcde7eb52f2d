// The program a bus test reads: the merged table in a window of its own, on
// a real X display with Qt's accessibility bridge on. It takes one command a
// line on standard input, acts as a user would, and answers "ok" once the
// grid has handled it, or "error" and why.
//
//   key NAME [MODIFIER]…  a key press on the focused widget (Right, F2, …),
//                         with shift, ctrl or alt held
//   type TEXT             typed characters
//   goto COL ROW          the current cell
//   set COL ROW TEXT      a cell's text
//   merge L T R B         areas and counts
//   split COL ROW
//   cols N | rows N | fixedrows N
//   editing               lets the user edit
//   picklist COL WORD…    the cells of column COL drop down a list of WORDs
//   quit

#include "MGrids.h"
#include "MergedTable.h"

#include <QApplication>
#include <QMetaEnum>
#include <QSocketNotifier>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

using MGrids::TMStringGrid;

void Answer(const QString& Line) { std::cout << Line.toStdString() << std::endl; }

// Qt's name of a key, without its "Key_".
bool KeyNamed(const QString& Name, Qt::Key& Key) {
  const QMetaEnum Keys = QMetaEnum::fromType<Qt::Key>();
  bool Found = false;
  const int Value = Keys.keyToValue(("Key_" + Name).toLatin1().constData(), &Found);
  Key = static_cast<Qt::Key>(Value);
  return Found;
}

int Number(const QStringList& Words, int Index) {
  bool Ok = false;
  const int N = Words.value(Index).toInt(&Ok);
  if (!Ok) throw std::invalid_argument("not a number: " + Words.value(Index).toStdString());
  return N;
}

void Run(TMStringGrid& Grid, const QString& Line) {
  const QStringList Words = Line.split(' ', Qt::SkipEmptyParts);
  const QString Command = Words.value(0);
  QWidget* Focused = QApplication::focusWidget();
  if (Command == "key") {
    Qt::Key Key;
    if (!KeyNamed(Words.value(1), Key)) throw std::invalid_argument("no key " + Words.value(1).toStdString());
    if (!Focused) throw std::runtime_error("nothing has the focus");
    Qt::KeyboardModifiers Modifiers;
    for (const QString& Held : Words.mid(2)) {
      if (Held == "shift")
        Modifiers |= Qt::ShiftModifier;
      else if (Held == "ctrl")
        Modifiers |= Qt::ControlModifier;
      else if (Held == "alt")
        Modifiers |= Qt::AltModifier;
      else
        throw std::invalid_argument("no modifier " + Held.toStdString());
    }
    QTest::keyClick(Focused, Key, Modifiers);
  } else if (Command == "type") {
    if (!Focused) throw std::runtime_error("nothing has the focus");
    QTest::keyClicks(Focused, Line.section(' ', 1));
  } else if (Command == "goto") {
    Grid.SetCol(Number(Words, 1));
    Grid.SetRow(Number(Words, 2));
  } else if (Command == "set") {
    Grid.SetCells(Number(Words, 1), Number(Words, 2), Line.section(' ', 3));
  } else if (Command == "merge") {
    if (Grid.MergeCells(Number(Words, 1), Number(Words, 2), Number(Words, 3), Number(Words, 4)) != 0)
      throw std::runtime_error("the grid refused the merge");
  } else if (Command == "split") {
    Grid.SplitCells(Number(Words, 1), Number(Words, 2));
  } else if (Command == "cols") {
    Grid.SetColCount(Number(Words, 1));
  } else if (Command == "rows") {
    Grid.SetRowCount(Number(Words, 1));
  } else if (Command == "fixedrows") {
    Grid.SetFixedRows(Number(Words, 1));
  } else if (Command == "editing") {
    Grid.SetOptions(Grid.Options() + MGrids::goEditing);
  } else if (Command == "picklist") {
    const int ListCol = Number(Words, 1);
    Grid.OnCellButtonStyleChange = [ListCol](Platform::TObject*, int ACol, int,
                                             MGrids::TCellButtonStyle& Style) {
      if (ACol == ListCol) Style = MGrids::btsPickList;
    };
    Grid.PickList().SetText(Words.mid(2).join('\n'));
  } else if (Command == "quit") {
    QApplication::quit();
  } else {
    throw std::invalid_argument("no command " + Command.toStdString());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QApplication::setApplicationName("mgrids-bus-subject");
  // A message box would wait for a click no one makes.
  Platform::SetApplicationExceptionHandler(
      [](const std::exception& E) { std::cerr << "grid error: " << E.what() << std::endl; });
  QWidget Window;
  Window.setWindowTitle("Merged table");
  auto* Grid = new TMStringGrid(&Window);
  Grid->setGeometry(0, 0, 600, 260);
  Window.resize(620, 280);
  MGridsTest::BuildMergedTable(*Grid);
  Window.show();
  Window.activateWindow();
  if (!QTest::qWaitForWindowActive(&Window)) {
    std::cerr << "the window never became active" << std::endl;
    return 1;
  }
  Grid->setFocus();
  QApplication::processEvents();

  QSocketNotifier Input(fileno(stdin), QSocketNotifier::Read);
  QObject::connect(&Input, &QSocketNotifier::activated, [&] {
    // The stream may hold more than the line the notifier saw.
    do {
      std::string Line;
      if (!std::getline(std::cin, Line)) {
        QApplication::quit();
        return;
      }
      try {
        Run(*Grid, QString::fromStdString(Line));
        QApplication::processEvents();
        Answer("ok");
      } catch (const std::exception& E) {
        Answer(QString("error ") + E.what());
      }
    } while (std::cin.rdbuf()->in_avail() > 0);
  });
  Answer("ready");
  return App.exec();
}
