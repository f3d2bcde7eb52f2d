/*
 * Runs the fuzz campaign by driving worker processes. For each mix in turn, RunPhase cuts the
 * episodes into short batches, starts up to Jobs workers with the seed and episode range on their
 * command line, and polls them. Collect reads a worker's EPISODE, FAIL and END lines and, when the
 * worker did not end cleanly, turns its stderr into a signature. Record folds every failure into
 * one entry per signature. After the phases, Run shrinks each distinct failure in order of
 * discovery, prints it with its reproduction, and prints a summary line.
 */
#include "Campaign.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>

namespace Fuzz {

namespace {

// Its order is the index order of Counts and of the totals in the summary line.
enum class Category { Crash, Sanitizer, Hang, Invariant, Escaped };

// One failure as a worker or a replay reported it, with the episode and step where it showed.
struct Found {
  std::string Signature;
  std::string Detail;
  Category Kind = Category::Invariant;
  long Episode = 0;
  int Step = 0;
};

// Everything kept for one signature: its first occurrence and mix, how often it was seen, and
// after shrinking the readable steps with the step counts before and after.
struct Distinct {
  Found First;
  EpisodeMix Mix = EpisodeMix::Api;
  long Count = 0;
  std::vector<std::string> Reproduction;
  int ReproSteps = 0, OriginalSteps = 0;
};

// An rfind at position 0 is a prefix test; a signature starting with "escaped" is an escaped
// exception, and any other FAIL line counts as an invariant break.
Category CategoryOf(const std::string& Signature) {
  return Signature.rfind("escaped", 0) == 0 ? Category::Escaped : Category::Invariant;
}

// The first frame of a sanitizer's or the crash handler's stack that lies in
// the grid or the platform layer: "function file:line".
std::string ProjectFrame(const QString& Report) {
  // The path is reduced to its last component, the file name with its line. Without a symbolized
  // frame, a mangled symbol naming MGrids or Platform is used, else "unknown place".
  static const QRegularExpression Frame(
      QStringLiteral(R"(#\d+ 0x[0-9a-f]+ in (.+?) (/\S*/(grid|platform)/\S+))"));
  const auto M = Frame.match(Report);
  if (M.hasMatch()) return (M.captured(1) + QLatin1Char(' ') + QDir(M.captured(2)).dirName()).toStdString();
  static const QRegularExpression Symbol(QStringLiteral(R"(\((_ZN\w*(MGrids|Platform)\w*)\+)"));
  const auto S = Symbol.match(Report);
  return S.hasMatch() ? S.captured(1).toStdString() : "unknown place";
}

// What ended a worker that did not finish, by kind and place.
Found ClassifyDeath(const QString& Err, int ExitCode) {
  // Patterns are tried in a fixed priority: hang, UBSan, another sanitizer, a signal, and only
  // then the bare exit code.
  Found F;
  static const QRegularExpression StepAt(QStringLiteral(R"( at step (\d+))"));
  if (const auto M = StepAt.match(Err); M.hasMatch()) F.Step = M.captured(1).toInt();
  static const QRegularExpression Hang(QStringLiteral(R"(HANG in (\w+))"));
  static const QRegularExpression Asan(QStringLiteral(R"(ERROR: (\w+Sanitizer): ([\w-]+))"));
  static const QRegularExpression Ubsan(
      QStringLiteral(R"((/\S+/(grid|platform)/\S+?):(\d+):\d+: runtime error: ([^\n]*))"));
  static const QRegularExpression Signal(QStringLiteral(R"(CRASH signal (\d+) in (\w+))"));
  static const QRegularExpression Numbers(QStringLiteral(R"(-?\d+)"));
  if (const auto M = Hang.match(Err); M.hasMatch()) {
    F.Kind = Category::Hang;
    F.Signature = "hang in " + M.captured(1).toStdString();
  } else if (const auto M = Ubsan.match(Err); M.hasMatch()) {
    F.Kind = Category::Sanitizer;
    QString What = M.captured(4);
    // Numbers become N so reports that differ only in values fold into one signature, as "index 12
    // out of bounds for type int[4]" becomes "index N out of bounds for type int[N]".
    What.replace(Numbers, QStringLiteral("N"));
    F.Signature =
        ("UBSan " + QDir(M.captured(1)).dirName() + ":" + M.captured(3) + ": " + What.left(90)).toStdString();
  } else if (const auto M = Asan.match(Err); M.hasMatch()) {
    F.Kind = Category::Sanitizer;
    F.Signature = (M.captured(1) + " " + M.captured(2)).toStdString() + " in " + ProjectFrame(Err);
  } else if (const auto M = Signal.match(Err); M.hasMatch()) {
    F.Kind = Category::Crash;
    F.Signature = "signal " + M.captured(1).toStdString() + " in " + ProjectFrame(Err);
  } else {
    F.Kind = Category::Crash;
    F.Signature = "worker ended with code " + std::to_string(ExitCode);
  }
  // Only the first 3000 characters of stderr are kept as detail.
  F.Detail = Err.left(3000).toStdString();
  return F;
}

struct Parsed {
  bool Ended = false;
  long LastEpisode = -1;
  std::vector<Found> Failures;
};

// A FAIL line reads "FAIL episode step", then the signature and detail after tabs; missing parts
// come back from value() as empty, giving 0 or an empty string.
Parsed ParseOutput(const QByteArray& Out) {
  Parsed P;
  for (const QByteArray& Line : Out.split('\n')) {
    if (Line == "END")
      P.Ended = true;
    else if (Line.startsWith("EPISODE "))
      P.LastEpisode = Line.mid(8).toLong();
    else if (Line.startsWith("FAIL ")) {
      const QList<QByteArray> Parts = Line.mid(5).split('\t');
      const QList<QByteArray> Where = Parts.value(0).split(' ');
      Found F;
      F.Episode = Where.value(0).toLong();
      F.Step = Where.value(1).toInt();
      F.Signature = Parts.value(1).toStdString();
      F.Detail = Parts.value(2).toStdString();
      F.Kind = CategoryOf(F.Signature);
      P.Failures.push_back(F);
    }
  }
  return P;
}

class Controller {
 public:
  // The clock starts with the controller, so Elapsed and the time limit count from the campaign's
  // start.
  Controller(const CampaignOptions& O, QString Self) : Options(O), Program(std::move(Self)) { Clock.start(); }

  int Run();

 private:
  struct Batch {
    std::unique_ptr<QProcess> Process;
    EpisodeMix Mix;
    long First, Count;
    qint64 StartedMs;
  };

  double Elapsed() const { return Clock.elapsed() / 1000.0; }
  // New batches start only in the first 70 % of the time limit, leaving the rest for running
  // workers and shrinking; a limit of 0 or less means no limit.
  bool CampaignTimeLeft() const { return Options.TimeLimit <= 0 || Elapsed() < Options.TimeLimit * 0.7; }
  void RunPhase(EpisodeMix Mix, long Steps);
  void Start(std::vector<Batch>& Running, EpisodeMix Mix, long First, long Count);
  // Returns the first episode not run when the worker died early.
  std::optional<long> Collect(Batch& B);
  void Record(const Found& F, EpisodeMix Mix);
  std::optional<std::string> ReplaySignature(const std::vector<Op>& Ops, std::vector<std::string>* Steps);
  void Shrink(Distinct& D, int Number);
  void WriteOps(const QString& Path, const std::vector<Op>& Ops, const std::string& Header);

  CampaignOptions Options;
  QString Program;
  QElapsedTimer Clock;
  std::vector<std::string> Order;
  std::map<std::string, Distinct> Failures;
  // Steps run per mix, indexed by the EpisodeMix value.
  long Done[3] = {0, 0, 0};
  long Counts[5] = {0, 0, 0, 0, 0};
  int Replays = 0;
};

void Controller::Start(std::vector<Batch>& Running, EpisodeMix Mix, long First, long Count) {
  auto Process = std::make_unique<QProcess>();
  Process->start(Program,
                 {QStringLiteral("--worker"), QStringLiteral("--seed"), QString::number(Options.Seed),
                  QStringLiteral("--mix"), QString::number(static_cast<int>(Mix)), QStringLiteral("--first"),
                  QString::number(First), QStringLiteral("--count"), QString::number(Count),
                  QStringLiteral("--hang-seconds"), QString::number(Options.HangSeconds)});
  Running.push_back({std::move(Process), Mix, First, Count, Clock.elapsed()});
}

void Controller::Record(const Found& F, EpisodeMix Mix) {
  ++Counts[static_cast<int>(F.Kind)];
  // try_emplace adds an entry only for a new signature; Order keeps discovery order, which numbers
  // the failures and their files.
  auto [It, New] = Failures.try_emplace(F.Signature);
  if (New) {
    It->second.First = F;
    It->second.Mix = Mix;
    Order.push_back(F.Signature);
    std::fprintf(stderr, "fuzz: new failure [%zu] %s (seed %u, %s episode %ld, step %d)\n", Order.size(),
                 F.Signature.c_str(), Options.Seed, MixName(Mix), F.Episode, F.Step);
  }
  ++It->second.Count;
}

std::optional<long> Controller::Collect(Batch& B) {
  const Parsed P = ParseOutput(B.Process->readAllStandardOutput());
  for (const Found& F : P.Failures) Record(F, B.Mix);
  const int Steps = StepsPerEpisode(B.Mix);
  // A batch counts in full only when END was printed and the worker exited normally with code 0.
  if (P.Ended && B.Process->exitStatus() == QProcess::NormalExit && B.Process->exitCode() == 0) {
    Done[static_cast<int>(B.Mix)] += B.Count * Steps;
    return std::nullopt;
  }
  Found Death =
      ClassifyDeath(QString::fromLocal8Bit(B.Process->readAllStandardError()), B.Process->exitCode());
  // A worker that died before announcing any episode is blamed on the first episode of its batch.
  Death.Episode = P.LastEpisode < 0 ? B.First : P.LastEpisode;
  Record(Death, B.Mix);
  // Counts the whole episodes before the fatal one plus its steps: with First 40, death in episode
  // 43 at step 17 and 100 steps per episode, 317 steps.
  Done[static_cast<int>(B.Mix)] += (Death.Episode - B.First) * Steps + Death.Step;
  return Death.Episode + 1;
}

void Controller::RunPhase(EpisodeMix Mix, long Steps) {
  const int PerEpisode = StepsPerEpisode(Mix);
  // Rounds up, so 1000000 steps of 100 make 10000 episodes.
  const long Episodes = (Steps + PerEpisode - 1) / PerEpisode;
  // Short batches keep a worker's death cheap and the time limit close.
  const long BatchSize = std::max(1L, std::min(20L, Episodes / (Options.Jobs * 4) + 1));
  long Next = 0;
  std::vector<Batch> Running;
  while (Next < Episodes || !Running.empty()) {
    while (Next < Episodes && static_cast<int>(Running.size()) < Options.Jobs && CampaignTimeLeft()) {
      const long Count = std::min(BatchSize, Episodes - Next);
      Start(Running, Mix, Next, Count);
      Next += Count;
    }
    // Reached when time has run out and nothing runs, even with episodes left.
    if (Running.empty()) break;
    for (auto It = Running.begin(); It != Running.end();) {
      // A worker past every step's watchdog is stuck outside the steps.
      const int Patience = (Options.HangSeconds + 5) * 1000;
      // Only the first worker is waited on, for 100 ms, and the rest are polled, so one pass takes
      // about 100 ms at most.
      if (!It->Process->waitForFinished(It == Running.begin() ? 100 : 0) &&
          It->Process->state() != QProcess::NotRunning) {
        // Patience grows with the batch: at HangSeconds 30 each episode gets 35 s, so a 20-episode
        // batch runs 700 s before it is killed.
        if (Clock.elapsed() - It->StartedMs < Patience * It->Count) {
          ++It;
          continue;
        }
        It->Process->kill();
        It->Process->waitForFinished();
      }
      // A worker that died before its batch's last episode is replaced by one running the rest of
      // that batch.
      if (const auto Resume = Collect(*It); Resume && *Resume < It->First + It->Count && CampaignTimeLeft()) {
        // Carry on after the episode that killed the worker.
        const EpisodeMix M = It->Mix;
        const long Last = It->First + It->Count;
        It = Running.erase(It);
        Start(Running, M, *Resume, Last - *Resume);
        // Erasing and starting change Running under the iterator, so the scan stops here and the
        // outer loop starts it again.
        break;
      }
      It = Running.erase(It);
    }
  }
}

void Controller::WriteOps(const QString& Path, const std::vector<Op>& Ops, const std::string& Header) {
  QFile File(Path);
  if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
  File.write(("# " + Header + "\n").c_str());
  for (const Op& O : Ops) File.write((Serialize(O) + "\n").c_str());
}

std::optional<std::string> Controller::ReplaySignature(const std::vector<Op>& Ops,
                                                       std::vector<std::string>* Steps) {
  ++Replays;
  // Every candidate overwrites the same candidate.ops in OutDir.
  const QString Path = QDir(Options.OutDir).filePath(QStringLiteral("candidate.ops"));
  WriteOps(Path, Ops, "candidate");
  QProcess Process;
  Process.start(Program, {QStringLiteral("--replay"), Path, QStringLiteral("--hang-seconds"),
                          QString::number(Options.HangSeconds)});
  // A replay gets HangSeconds plus 10 s before it counts as a hang.
  if (!Process.waitForFinished((Options.HangSeconds + 10) * 1000)) {
    Process.kill();
    Process.waitForFinished();
    return "hang in the replay";
  }
  const QByteArray Out = Process.readAllStandardOutput();
  if (Steps) {
    Steps->clear();
    for (const QByteArray& Line : Out.split('\n'))
      if (Line.startsWith("STEP ")) Steps->push_back(Line.mid(5).toStdString());
  }
  const Parsed P = ParseOutput(Out);
  // A reported failure takes precedence; PASS means no failure; anything else is a death
  // classified from stderr.
  if (!P.Failures.empty()) return P.Failures.front().Signature;
  if (Out.contains("\nPASS") || Out.startsWith("PASS")) return std::nullopt;
  return ClassifyDeath(QString::fromLocal8Bit(Process.readAllStandardError()), Process.exitCode()).Signature;
}

void Controller::Shrink(Distinct& D, int Number) {
  std::vector<Op> Ops = GenerateEpisode(Options.Seed, D.First.Episode, D.Mix, StepsPerEpisode(D.Mix));
  // Nothing after the failing step matters; the handlers' recovery check
  // runs after the last step, so a recovery failure keeps them all.
  if (D.First.Step + 1 < static_cast<int>(Ops.size())) Ops.resize(D.First.Step + 1);
  D.OriginalSteps = static_cast<int>(Ops.size());
  const std::string Target = D.First.Signature;
  QElapsedTimer Budget;
  Budget.start();
  auto InTime = [&] {
    return Budget.elapsed() < Options.ShrinkSeconds * 1000 &&
           (Options.TimeLimit <= 0 || Elapsed() < Options.TimeLimit - 2);
  };
  // A candidate counts only when it shows the same signature; a different failure is rejected.
  auto Fails = [&](const std::vector<Op>& Candidate) {
    return ReplaySignature(Candidate, nullptr) == Target;
  };
  if (!Fails(Ops)) {
    // Alone, the episode may behave otherwise than after the rest of its
    // batch; then there is nothing to shrink.
    D.Reproduction = {"// does not fail when its episode is replayed alone"};
    return;
  }
  // Delta debugging over the steps: drop ever smaller chunks while the
  // same failure still shows.
  std::size_t Chunks = 2;
  // With 10 steps and 2 chunks of 5, each chunk is tried for removal. When neither can go, chunks
  // double to 4 of 3 steps; a success lowers the count by one, to no fewer than 2. The loop ends
  // when even single steps cannot be removed.
  while (Ops.size() >= 2 && InTime()) {
    const std::size_t Size = (Ops.size() + Chunks - 1) / Chunks;
    bool Reduced = false;
    for (std::size_t Start = 0; Start < Ops.size() && InTime(); Start += Size) {
      std::vector<Op> Candidate(Ops.begin(), Ops.begin() + Start);
      Candidate.insert(Candidate.end(), Ops.begin() + std::min(Ops.size(), Start + Size), Ops.end());
      if (Fails(Candidate)) {
        Ops = std::move(Candidate);
        Chunks = std::max<std::size_t>(Chunks - 1, 2);
        Reduced = true;
        break;
      }
    }
    if (!Reduced) {
      if (Chunks >= Ops.size()) break;
      Chunks = std::min(Ops.size(), Chunks * 2);
    }
  }
  // A last replay of the shrunk steps collects their STEP lines as the reproduction.
  ReplaySignature(Ops, &D.Reproduction);
  D.ReproSteps = static_cast<int>(Ops.size());
  WriteOps(QDir(Options.OutDir).filePath(QStringLiteral("failure-%1.ops").arg(Number)), Ops, Target);
}

int Controller::Run() {
  QDir().mkpath(Options.OutDir);
  // The phases run in a fixed order, api, then storm, then streams, and each phase runs only after
  // the one before it has finished.
  RunPhase(EpisodeMix::Api, Options.Ops);
  RunPhase(EpisodeMix::Storm, Options.Events);
  RunPhase(EpisodeMix::Streams, Options.Streams);
  for (std::size_t I = 0; I < Order.size(); ++I) {
    const std::string& Signature = Order[I];
    Distinct& D = Failures[Signature];
    // Within 2 s of the limit shrinking is skipped, but the failure is still printed.
    if (Options.TimeLimit <= 0 || Elapsed() < Options.TimeLimit - 2) Shrink(D, static_cast<int>(I + 1));
    std::printf("\n[failure %zu] %s\n  %ld time(s); first: --seed %u, %s episode %ld, step %d\n", I + 1,
                Signature.c_str(), D.Count, Options.Seed, MixName(D.Mix), D.First.Episode, D.First.Step);
    if (!D.First.Detail.empty())
      std::printf("  %s\n", QString::fromStdString(D.First.Detail).left(600).toUtf8().constData());
    if (!D.Reproduction.empty()) {
      std::printf("  reproduction, %d of %d steps, from a new shown TMStringGrid:\n", D.ReproSteps,
                  D.OriginalSteps);
      for (const std::string& S : D.Reproduction) std::printf("    %s\n", S.c_str());
    }
  }
  const long Total = Counts[0] + Counts[1] + Counts[2] + Counts[3] + Counts[4];
  std::printf(
      "fuzz: seed %u · %ld ops · %ld events · %ld streams · %ld crashes · %ld sanitizer reports · %ld hangs "
      "· "
      "%ld invariant breaks · %ld escaped exceptions · %zu distinct · %.0f s\n",
      Options.Seed, Done[0], Done[1], Done[2], Counts[0], Counts[1], Counts[2], Counts[3], Counts[4],
      Order.size(), Elapsed());
  std::fflush(stdout);
  // The exit code is 1 when any failure of any kind was counted.
  return Total == 0 ? 0 : 1;
}

}  // namespace

// Streams episodes have 200 steps and the other mixes 100.
int StepsPerEpisode(EpisodeMix Mix) { return Mix == EpisodeMix::Streams ? 200 : 100; }

const char* MixName(EpisodeMix Mix) {
  return Mix == EpisodeMix::Api ? "api" : Mix == EpisodeMix::Storm ? "storm" : "streams";
}

int RunCampaign(const CampaignOptions& Options, const QString& Self) {
  return Controller(Options, Self).Run();
}

}  // namespace Fuzz
