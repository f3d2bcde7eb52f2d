/*
 * A thread started by the constructor wakes every 250 ms. When StepStart, which is zero between
 * steps, is Limit seconds old, it prints the step kind and, if Guard can be had within a second,
 * the episode's log, then ends the process with code 4. Header and Steps are shared with that
 * thread under Guard, and the destructor stops and joins it.
 */
#include "Watchdog.h"

#include <unistd.h>
#include <cstdio>

namespace Fuzz {

namespace {

long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

Watchdog::Watchdog(int LimitSeconds) : Limit(LimitSeconds), Thread([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  Stopping = true;
  Thread.join();
}

void Watchdog::BeginEpisode(const std::string& Text) {
  std::lock_guard Lock(Guard);
  Header = Text;
  Steps.clear();
}

void Watchdog::BeginStep(const char* Kind) {
  StepKind = Kind;
  StepStart = NowMs();
}

void Watchdog::EndStep(const std::string& Description) {
  // This is cleared before the lock is taken, so the step stops being timed at once.
  StepStart = 0;
  std::lock_guard Lock(Guard);
  Steps.push_back(Description);
}

std::string Watchdog::Log() {
  std::string Text = Header + "\n";
  for (const std::string& S : Steps) Text += "  " + S + "\n";
  return Text;
}

void Watchdog::Watch() {
  while (!Stopping) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const long long Start = StepStart;
    if (Start == 0 || NowMs() - Start < Limit * 1000LL) continue;
    // The step holds no lock while it runs; if the log cannot be had
    // quickly it is left out rather than waited for.
    std::string Text = "HANG in " + std::string(StepKind.load()) + " after " + std::to_string(Limit) + " s\n";
    if (Guard.try_lock_for(std::chrono::seconds(1))) {
      Text += Log();
      Guard.unlock();
    }
    std::fputs(Text.c_str(), stderr);
    std::fflush(stderr);
    std::fflush(stdout);
    // _exit skips stdio flushing and destructors, hence the flushes before it.
    _exit(4);
  }
}

}  // namespace Fuzz
