// The demo program: one main form with a merged-cell string grid.

#include "DemoProgram.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication Application(argc, argv);
  return RunDemo(QApplication::arguments());
}
