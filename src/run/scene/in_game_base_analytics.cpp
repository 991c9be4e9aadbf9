/*
 * Reports a run's start, its end and the last chapter played, each from run facts read fresh at
 * the call.
 */
#include "analytics/run/run_analytics.h"
#include "analytics/run/run_facts_reader.h"
#include "run/scene/in_game_base.h"

void InGameBase::TrackLastChapterRun() {
    RunAnalytics::TrackLastChapterRun(RunFactsReader::Read());
}

void InGameBase::TrackMatchStart() {
    RunAnalytics::TrackMatchStart(RunFactsReader::Read());
}

void InGameBase::TrackMatchEnd(int result) {
    RunAnalytics::TrackMatchEnd(RunFactsReader::Read(), result);
}
