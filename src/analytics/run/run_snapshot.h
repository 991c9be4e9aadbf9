#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/run/run_facts.h"
#include "foundation/log/log_params.h"

// The texts that describe a run to analytics. Floats read as "12.5" or "1.234568E+07", lists join with " | " and an
// empty slot reads "null".
namespace RunSnapshot {

std::string Float(float value);
// Percent of the run behind: bosses beaten in a boss raid, else time over the planned length; 0 when either is unknown.
float Progress(const RunFacts& run);
// Remaining health of the bosses fought now, in percent; 0 when their health is unknown.
float BossHealth(const RunFacts& run);
// One entry for each round.
std::vector<std::string> BossHpList(const RunFacts& run);
std::vector<std::string> BossTimeList(const RunFacts& run);
std::string Join(const std::vector<std::string>& entries, std::string_view separator = " | ");
std::string PlayCount(const RunFacts::PlayCount& count);
std::string Difficulty(const RunFacts& run);
std::string ResultWord(int result);

// The shared keys, in order, with `runInfo` first.
EventParams Build(const RunFacts& run, std::string runInfo, const RunFacts::PlayCount& playCount);
// The same keys with the endless run's time, round and party in place of the boss lists.
EventParams BuildEndless(const RunFacts& run, std::string runInfo, const RunFacts::PlayCount& playCount);

// Only the three equipment keys.
EventParams Equipment(const RunFacts& run);

EventParams MatchStart(const RunFacts& run);
// 0 won, 1 lost, anything else quit.
EventParams MatchEnd(const RunFacts& run, int result);
EventParams ReviveData(const RunFacts& run);
EventParams EndlessMatchStart(const RunFacts& run);
EventParams EndlessMatchEnd(const RunFacts& run, int result);
// None when the run cannot tell: a boss raid without bosses.
std::optional<std::string> LastChapterRun(const RunFacts& run);
std::optional<std::string> BossRaidLastChapterRun(const RunFacts& run);
LogParams RunProcess(const RunFacts& run);

}  // namespace RunSnapshot
