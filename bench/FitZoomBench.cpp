// Fitting columns to their texts and zooming the view, side by side with
// their floors in one run, as ratios:
//   fit every column of 10^6 rows x 20 columns  vs  a plain QFontMetrics
//   loop over the same texts (target <= 1.5);
//   a repaint after a zoom step  vs  a full repaint at 100 % of the same
//   screen (target <= 1.2).
// Cold: the first time (texts never measured, a zoom never shown); warm:
// the same again.

#include "BenchSupport.h"

#include <QFontMetrics>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int FitRows = 1'000'000;
constexpr int FitCols = 20;

double MillisOf(const std::function<void()>& Op) {
  const Clock::time_point Start = Clock::now();
  Op();
  return std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
}

QString TextAt(int Row, int Col) { return QStringLiteral("r%1 c%2 text").arg(Row).arg(Col); }

// The floor: every text of the grid measured with the grid's font in a
// plain loop, the widest kept per column.
int MeasureInLoop(const MGrids::TMStringGrid& Grid) {
  const QFontMetrics Metrics(Grid.font());
  int Sum = 0;
  for (int Col = 0; Col < FitCols; ++Col) {
    int Widest = 0;
    for (int Row = 0; Row < FitRows; ++Row)
      Widest = std::max(Widest, Metrics.horizontalAdvance(Grid.Cells(Col, Row)));
    Sum += Widest;
  }
  return Sum;
}

struct TPair {
  double Cold = 0;
  double Warm = 0;
};

// Fits, then measures in a loop, then both again: the first of each is
// cold. The fit's sizes are reset between runs so that each one writes.
std::pair<TPair, TPair> FitTimes(MGrids::TMStringGrid& Grid) {
  TPair Fit, Loop;
  int Sink = 0;
  const auto Reset = [&] { Grid.SetDefaultColWidth(64); };
  Fit.Cold = MillisOf([&] { Grid.AutoFitColumns(0, FitCols - 1); });
  Loop.Cold = MillisOf([&] { Sink += MeasureInLoop(Grid); });
  Reset();
  Fit.Warm = MillisOf([&] { Grid.AutoFitColumns(0, FitCols - 1); });
  Loop.Warm = MillisOf([&] { Sink += MeasureInLoop(Grid); });
  benchmark::DoNotOptimize(Sink);
  return {Fit, Loop};
}

constexpr int ScreenWidth = 1200;
constexpr int ScreenHeight = 800;

// Repaint times in microseconds: a full repaint at 100 % of a screen never
// shown (cold) and shown before (warm), and a zoom step's repaint to a zoom
// never shown (cold) and shown before (warm).
std::pair<TPair, TPair> ZoomTimes() {
  MGrids::TMStringGrid Grid;
  Grid.SetColCount(200);
  Grid.SetRowCount(20000);
  for (int Row = 0; Row < 20000; ++Row)
    for (int Col = 0; Col < 200; ++Col) Grid.SetCells(Col, Row, TextAt(Row, Col));
  ShowWithClientSize(Grid, ScreenWidth, ScreenHeight);
  const auto Repaint = [&] { return MillisOf([&] { Grid.viewport()->repaint(); }) * 1000; };
  TPair Full, Step;
  // A screen of rows never painted, at the same zoom.
  std::vector<double> Cold, Warm, ColdSteps, WarmSteps;
  for (int I = 0; I < 7; ++I) {
    Grid.SetTopRow(1000 + I * 1000);
    Cold.push_back(Repaint());
    Warm.push_back(Repaint());
  }
  // Zoom steps back and forth between neighbouring factors, the first
  // visit to each factor cold, the later ones warm.
  const int Steps[] = {110, 100, 90, 100, 110, 100, 90, 100, 110, 100, 90, 100};
  std::vector<int> Seen;
  for (const int Percent : Steps) {
    const bool New = std::find(Seen.begin(), Seen.end(), Percent) == Seen.end();
    Seen.push_back(Percent);
    const double Time = MillisOf([&] {
                          Grid.SetZoom(Percent);
                          Grid.viewport()->repaint();
                        }) *
                        1000;
    (New ? ColdSteps : WarmSteps).push_back(Time);
  }
  const auto Median = [](std::vector<double> V) {
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
  };
  Full = {Median(Cold), Median(Warm)};
  Step = {Median(ColdSteps), Median(WarmSteps)};
  // The steps back to 100 % were seen from the start: take the warm full
  // repaint of a screen at 100 % on the screen the steps ran on.
  Grid.SetZoom(100);
  std::vector<double> Here;
  for (int I = 0; I < 5; ++I) Here.push_back(Repaint());
  Full.Warm = Median(Here);
  return {Step, Full};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);

  std::fprintf(stderr, "filling 10^6 x 20 cells\n");
  auto Grid = std::make_unique<MGrids::TMStringGrid>();
  Grid->SetColCount(FitCols);
  Grid->SetRowCount(FitRows);
  for (int Row = 0; Row < FitRows; ++Row)
    for (int Col = 0; Col < FitCols; ++Col) Grid->SetCells(Col, Row, TextAt(Row, Col));
  std::fprintf(stderr, "fitting\n");
  const auto [Fit, Loop] = FitTimes(*Grid);
  Grid.reset();
  std::fprintf(stderr, "zooming\n");
  const auto [Step, Full] = ZoomTimes();

  std::printf("%-58s %12s %8s\n", "case", "measured", "target");
  std::printf("%-58s %10.0f ms\n", "fit 20 columns of 10^6 rows, cold", Fit.Cold);
  std::printf("%-58s %10.0f ms\n", "QFontMetrics loop over the same texts, cold", Loop.Cold);
  std::printf("%-58s %12.2f %8s\n", "  fit / loop, cold", Fit.Cold / Loop.Cold, "<= 1.5");
  std::printf("%-58s %10.0f ms\n", "fit 20 columns of 10^6 rows, warm", Fit.Warm);
  std::printf("%-58s %10.0f ms\n", "QFontMetrics loop over the same texts, warm", Loop.Warm);
  std::printf("%-58s %12.2f %8s\n", "  fit / loop, warm", Fit.Warm / Loop.Warm, "<= 1.5");
  std::printf("%-58s %10.0f us\n", "full repaint at 100 %, a screen never shown", Full.Cold);
  std::printf("%-58s %10.0f us\n", "zoom step and repaint, a zoom never shown", Step.Cold);
  std::printf("%-58s %12.2f %8s\n", "  zoom step / full repaint, cold", Step.Cold / Full.Cold, "<= 1.2");
  std::printf("%-58s %10.0f us\n", "full repaint at 100 %, shown before", Full.Warm);
  std::printf("%-58s %10.0f us\n", "zoom step and repaint, a zoom shown before", Step.Warm);
  std::printf("%-58s %12.2f %8s\n", "  zoom step / full repaint, warm", Step.Warm / Full.Warm, "<= 1.2");
  return 0;
}
