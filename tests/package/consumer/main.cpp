// Makes a grid, merges a block and reads the block's text through another of
// its cells: the headers compile, the libraries link and the grid works.

#include <MGrids.h>

#include <QApplication>

int main(int argc, char** argv) {
  QApplication Application(argc, argv);
  MGrids::TMStringGrid Grid;
  if (Grid.MergeCells(1, 1, 3, 2) != 0) return 1;
  Grid.SetCells(1, 1, QStringLiteral("merged"));
  return Grid.Cells(3, 2) == QStringLiteral("merged") ? 0 : 1;
}
