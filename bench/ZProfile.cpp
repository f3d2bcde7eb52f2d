// temporary profiling driver (not committed)
#include "MGrids.h"
#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
// Times repaints of a shown grid placed in the middle of its data cells and prints the mean per
// repaint; the arguments are the data row count, the repaint count and TextRow.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  const int Rows = argc > 1 ? atoi(argv[1]) : 1000000;
  const int N = argc > 2 ? atoi(argv[2]) : 2000;
  // With TextRow 0, data row Rows / 2 reads "r0c500", so the texts stop following the real row
  // numbers.
  const int TextRow = argc > 3 ? atoi(argv[3]) : -1;  // texts as if from this row
  MGrids::TMStringGrid G;
  G.setFont(QApplication::font());
  G.SetDefaultColWidth(64); G.SetDefaultRowHeight(24);
  G.SetColCount(1001); G.SetRowCount(Rows + 1); G.SetFixedCols(1); G.SetFixedRows(1);
  G.resize(1600, 900);
  int R0 = Rows / 2, C0 = 500;
  for (int R = R0; R < R0 + 45; ++R) { G.SetCells(0, R + 1, QString::number(R + 1));
    for (int C = C0; C < C0 + 30; ++C) G.SetCells(C + 1, R + 1, QStringLiteral("r%1c%2").arg(TextRow >= 0 ? TextRow + R - R0 : R).arg(C)); }
  for (int C = C0; C < C0 + 30; ++C) G.SetCells(C + 1, 0, QString::number(C + 1));
  G.show(); (void)QTest::qWaitForWindowExposed(&G);
  // Pending paints are served before the clock starts, so only the timed repaints count.
  G.SetTopRow(R0 + 1); G.SetLeftCol(C0 + 1); QApplication::processEvents();
  auto S = std::chrono::steady_clock::now();
  for (int I = 0; I < N; ++I) G.Repaint();
  std::printf("%.1f us per repaint\n", std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - S).count() / N);
}
