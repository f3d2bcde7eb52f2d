#pragma once
// Counters that tell how often something happened, where the product keeps
// no count of its own: undo stack steps and paints of a widget.

#include <QEvent>
#include <QObject>
#include <QUndoCommand>
#include <QWidget>

namespace MGridsTest {

// An undo step that does nothing but count how often the stack undid and
// redid it; a push counts as the first redo.
class CountingCommand : public QUndoCommand {
 public:
  CountingCommand(int& AUndone, int& ARedone) : Undone(AUndone), Redone(ARedone) {}
  void undo() override { ++Undone; }
  void redo() override { ++Redone; }
  int& Undone;
  int& Redone;
};

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
 public:
  // From now on; a widget outliving the counter is not harmed, Qt drops a
  // destroyed filter.
  void Watch(QWidget* Widget) { Widget->installEventFilter(this); }

  int Paints = 0;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) ++Paints;
    return QObject::eventFilter(Watched, Event);
  }
};

}  // namespace MGridsTest
