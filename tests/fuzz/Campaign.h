#pragma once
// The campaign: episodes run in worker processes, so that a crash, a
// sanitizer report or a hang ends one worker and not the campaign; every
// distinct failure is kept with its first episode and shrunk by replaying
// sub-lists of its steps in fresh processes.

#include "Op.h"

#include <QString>

#include <string>

namespace Fuzz {

struct CampaignOptions {
  unsigned Seed = 1;
  long Ops = 1000000;
  long Events = 10000;
  long Streams = 100000;
  // Seconds for the whole run, shrinking included; 0 is no limit.
  double TimeLimit = 0;
  int Jobs = 1;
  int HangSeconds = 30;
  double ShrinkSeconds = 120;
  // Where the shrunk steps of each failure are written as replay files.
  QString OutDir = QStringLiteral("fuzz-failures");
};

// Runs the campaign, prints the distinct failures and the summary line;
// returns the exit code.
int RunCampaign(const CampaignOptions& Options, const QString& Self);

// Steps per episode of each mix.
int StepsPerEpisode(EpisodeMix Mix);
const char* MixName(EpisodeMix Mix);

}  // namespace Fuzz
