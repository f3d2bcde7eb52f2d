/*
 * Runs one episode on a new Harness, passing each op to Harness::Step between the watchdog's
 * BeginStep and EndStep and stopping at the first failure; after an episode that installed
 * handlers it also checks that the grid can be reset and still used. The step index and kind go
 * into globals before each step, so that a signal handler or the sanitizer's death callback can
 * name the step that died and print the watchdog's log. InstallCrashReporting sets the watchdog
 * those reporters read.
 */
#include "Episode.h"

#include <execinfo.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>

// Present when a sanitizer's runtime is linked in.
extern "C" void __sanitizer_set_death_callback(void (*Callback)()) __attribute__((weak));

namespace Fuzz {

namespace {

Watchdog* CrashDog = nullptr;
// Atomic because the crash reporters read them from a signal handler while the episode loop writes
// them.
std::atomic<int> CurrentStep{0};
std::atomic<const char*> CurrentKind{"none"};

void PrintWhere(const char* What) {
  std::fprintf(stderr, "%s in %s at step %d\n", What, CurrentKind.load(), CurrentStep.load());
  if (CrashDog) std::fputs(CrashDog->Log().c_str(), stderr);
  std::fflush(stderr);
}

void OnSignal(int Signal) {
  char Text[64];
  std::snprintf(Text, sizeof Text, "CRASH signal %d", Signal);
  PrintWhere(Text);
  void* Frames[64];
  backtrace_symbols_fd(Frames, backtrace(Frames, 64), STDERR_FILENO);
  // The exit status follows the shell's 128-plus-signal rule, so SIGSEGV (11) gives 139; _exit
  // skips destructors and atexit handlers.
  _exit(128 + Signal);
}

void OnSanitizerDeath() { PrintWhere("DIED"); }

}  // namespace

void InstallCrashReporting(Watchdog& Dog) {
  CrashDog = &Dog;
  // The weak declaration leaves this address null when no sanitizer runtime is linked, and then
  // the signal handlers take over.
  if (__sanitizer_set_death_callback) {
    // The sanitizer reports the fault itself; it only needs the step.
    __sanitizer_set_death_callback(OnSanitizerDeath);
    return;
  }
  for (int Signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(Signal, OnSignal);
}

EpisodeResult RunEpisode(const std::vector<Op>& Ops, Watchdog& Dog,
                         const std::function<void(const std::string&)>& OnStep) {
  Harness World;
  EpisodeResult Result;
  for (std::size_t I = 0; I < Ops.size(); ++I) {
    // Set before the step runs, so that a crash inside it reports this index and kind.
    CurrentStep = static_cast<int>(I);
    CurrentKind = KindName(Ops[I].Kind);
    Dog.BeginStep(KindName(Ops[I].Kind));
    std::string Description;
    Result.Failed = World.Step(Ops[I], Description);
    Dog.EndStep(Description);
    if (OnStep) OnStep(Description);
    if (Result.Failed) {
      Result.FailedStep = static_cast<int>(I);
      return Result;
    }
  }
  Result.FailedStep = static_cast<int>(Ops.size());
  // After handlers that may have thrown, the grid must still be usable.
  const bool HadHandlers =
      std::any_of(Ops.begin(), Ops.end(), [](const Op& O) { return O.Kind == OpKind::Handlers; });
  // The recovery result replaces Result.Failed, while FailedStep stays at the episode's length.
  if (HadHandlers) {
    CurrentKind = "recovery";
    Dog.BeginStep("recovery");
    Result.Failed = World.CheckRecovered();
    Dog.EndStep("// recovery: harmless handlers, a 6 x 6 grid, Right and Down, a paint");
    if (OnStep) OnStep("// recovery: harmless handlers, a 6 x 6 grid, Right and Down, a paint");
  }
  return Result;
}

}  // namespace Fuzz
