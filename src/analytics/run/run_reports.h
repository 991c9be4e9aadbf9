#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/run/run_facts.h"
#include "foundation/log/log_params.h"

// The smaller reports of a run: frame-rate trouble, perk offers, and a start, win or loss with the hero's stats.
namespace RunReports {

// None unless more than 4 low or 29 warning frames were counted.
std::optional<LogParams> LowFps(const RunFacts& run, int lowFrames, int warningFrames);
LogParams PerkShow(const RunFacts& run, const std::vector<std::string>& offer, int rerollCount);

EventParams NewPlaythrough(const RunFacts& run);
EventParams Win(const RunFacts& run);
EventParams Lose(const RunFacts& run);
// The time limit of a mission's time mode, in seconds.
float TimeLimit(TimeMode mode);

}  // namespace RunReports
