#pragma once
// Running the steps of one episode on a fresh grid, in the process that
// fuzzes: each step under the watchdog, stopping at the first failure.

#include "Harness.h"
#include "Op.h"
#include "Watchdog.h"

#include <functional>
#include <optional>
#include <vector>

namespace Fuzz {

struct EpisodeResult {
  std::optional<Failure> Failed;
  // Index of the failing step; the episode's length when none failed.
  int FailedStep = 0;
};

// OnStep receives each step's description as it completes.
EpisodeResult RunEpisode(const std::vector<Op>& Ops, Watchdog& Dog,
                         const std::function<void(const std::string&)>& OnStep = {});

// Reports a crash or a sanitizer's death with the step and the episode log.
void InstallCrashReporting(Watchdog& Dog);

}  // namespace Fuzz
