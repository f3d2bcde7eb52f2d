#pragma once
// Ends the process when one step runs too long, printing the seed, the
// episode and the steps so far: a hang is reported as a failure with its
// reproduction instead of stopping the campaign.

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Fuzz {

class Watchdog {
 public:
  explicit Watchdog(int LimitSeconds);
  ~Watchdog();

  void BeginEpisode(const std::string& Header);
  // The step about to run, as it will be logged.
  void BeginStep(const char* Kind);
  void EndStep(const std::string& Description);

  // The steps of the current episode so far, for crash reports.
  std::string Log();

 private:
  void Watch();

  const int Limit;
  std::atomic<bool> Stopping{false};
  std::atomic<long long> StepStart{0};
  std::atomic<const char*> StepKind{nullptr};
  std::timed_mutex Guard;
  std::string Header;
  std::vector<std::string> Steps;
  std::thread Thread;
};

}  // namespace Fuzz
