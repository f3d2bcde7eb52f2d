// The fuzzer of the merged-cell string grid. Without --worker or --replay it
// runs a campaign; the other two modes are what the campaign starts.
//
//   mgrids_fuzz [--seed S] [--ops N] [--events N] [--streams N]
//               [--time-limit SECONDS] [--jobs J] [--hang-seconds S]
//               [--shrink-seconds S] [--out DIR]
//   mgrids_fuzz --replay FILE [--hang-seconds S]

#include "Campaign.h"
#include "Episode.h"
#include "Escapes.h"

#include <QFile>
#include <QStringList>

#include <cstdio>
#include <iostream>

namespace {

using namespace Fuzz;

// Each episode prints EPISODE and flushes first, so whoever reads the output knows the running
// episode even if the process dies. A failure prints FAIL, the episode and step, then signature
// and detail after tabs. The exit code is 0 either way.
int Worker(unsigned Seed, EpisodeMix Mix, long First, long Count, int HangSeconds) {
  Watchdog Dog(HangSeconds);
  InstallCrashReporting(Dog);
  const int Steps = StepsPerEpisode(Mix);
  for (long E = First; E < First + Count; ++E) {
    std::printf("EPISODE %ld\n", E);
    std::fflush(stdout);
    // The header names the seed, mix and episode, which GenerateEpisode needs to rebuild the same
    // steps for a hang report.
    Dog.BeginEpisode("seed " + std::to_string(Seed) + " " + MixName(Mix) + " episode " + std::to_string(E));
    const EpisodeResult R = RunEpisode(GenerateEpisode(Seed, E, Mix, Steps), Dog);
    if (R.Failed)
      std::printf("FAIL %ld %d\t%s\t%s\n", E, R.FailedStep, R.Failed->Signature.c_str(),
                  R.Failed->Detail.c_str());
  }
  std::printf("END\n");
  std::fflush(stdout);
  return 0;
}

// The exit codes are 2 for an unreadable file, 0 when the steps pass, and 3 on a failure. A
// failure is printed in the worker's FAIL format with episode 0.
int Replay(const QString& Path, int HangSeconds) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "fuzz: cannot read %s\n", qPrintable(Path));
    return 2;
  }
  std::vector<Op> Ops;
  // Lines that Deserialize rejects are skipped rather than ending the replay.
  for (const QByteArray& Line : File.readAll().split('\n'))
    if (auto O = Deserialize(Line.toStdString())) Ops.push_back(*O);
  Watchdog Dog(HangSeconds);
  InstallCrashReporting(Dog);
  Dog.BeginEpisode("replay of " + Path.toStdString());
  const EpisodeResult R = RunEpisode(Ops, Dog, [](const std::string& Step) {
    std::printf("STEP %s\n", Step.c_str());
    std::fflush(stdout);
  });
  if (!R.Failed) {
    std::printf("PASS\n");
    return 0;
  }
  std::printf("FAIL %d %d\t%s\t%s\n", 0, R.FailedStep, R.Failed->Signature.c_str(), R.Failed->Detail.c_str());
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  // By default the fuzzer runs without a display; a platform already set in the environment is
  // kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  FuzzApplication App(argc, argv);
  const QStringList Args = App.arguments();
  CampaignOptions Options;
  QString ReplayFile;
  bool IsWorker = false;
  EpisodeMix Mix = EpisodeMix::Api;
  long First = 0, Count = 0;
  // Options may come in any order. --mix takes the enum's ordinal (0 Api, 1 Storm, 2 Streams), and
  // --jobs and --hang-seconds are raised to at least 1.
  for (int I = 1; I < Args.size(); ++I) {
    const QString& A = Args[I];
    const QString Value = I + 1 < Args.size() ? Args[I + 1] : QString();
    // Take consumes the next argument, or gives an empty string when there is none, which the
    // number conversions turn into 0.
    auto Take = [&] {
      ++I;
      return Value;
    };
    if (A == QLatin1String("--seed"))
      Options.Seed = Take().toUInt();
    else if (A == QLatin1String("--ops"))
      Options.Ops = Take().toLong();
    else if (A == QLatin1String("--events"))
      Options.Events = Take().toLong();
    else if (A == QLatin1String("--streams"))
      Options.Streams = Take().toLong();
    else if (A == QLatin1String("--time-limit"))
      Options.TimeLimit = Take().toDouble();
    else if (A == QLatin1String("--jobs"))
      Options.Jobs = std::max(1, Take().toInt());
    else if (A == QLatin1String("--hang-seconds"))
      Options.HangSeconds = std::max(1, Take().toInt());
    else if (A == QLatin1String("--shrink-seconds"))
      Options.ShrinkSeconds = Take().toDouble();
    else if (A == QLatin1String("--out"))
      Options.OutDir = Take();
    else if (A == QLatin1String("--replay"))
      ReplayFile = Take();
    else if (A == QLatin1String("--worker"))
      IsWorker = true;
    else if (A == QLatin1String("--mix"))
      Mix = static_cast<EpisodeMix>(Take().toInt());
    else if (A == QLatin1String("--first"))
      First = Take().toLong();
    else if (A == QLatin1String("--count"))
      Count = Take().toLong();
    else {
      // An unknown argument ends the run with the same code as an unreadable replay file.
      std::fprintf(stderr, "fuzz: unknown argument %s\n", qPrintable(A));
      return 2;
    }
  }
  // --worker wins over --replay. The campaign gets this executable's path so it can start it again
  // in those modes.
  if (IsWorker) return Worker(Options.Seed, Mix, First, Count, Options.HangSeconds);
  if (!ReplayFile.isEmpty()) return Replay(ReplayFile, Options.HangSeconds);
  return RunCampaign(Options, QCoreApplication::applicationFilePath());
}
