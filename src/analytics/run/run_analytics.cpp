/*
 * Sends the reports on a run: match start and end, world results, perk offers, low frame rates and
 * a regular progress report. The functions take the run facts, let RunSnapshot or RunReports turn
 * them into data, and pass the result to GameTracking or the game log; revival data goes back to
 * the caller instead. RunMinuteReport reads the facts itself and keeps one routine waiting, which
 * reports and then starts the next wait.
 */
#include "analytics/run/run_analytics.h"

#include "analytics/run/run_facts_reader.h"
#include "analytics/run/run_reports.h"
#include "analytics/run/run_snapshot.h"
#include "analytics/tracking/game_tracking.h"
#include "data/modes/mode_row.h"
#include "data/save/game_data.h"
#include "foundation/constants.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/log/user_property.h"
#include "foundation/profiler/my_mini_profiler.h"
#include "foundation/util/simple_log.h"

namespace RunAnalytics {
namespace {

// Builds and sends; a failure is written to the debug log and nothing goes out.
template <class Send>
void Guarded(Send send) {
    // Only standard exceptions are caught; anything else still reaches the caller.
    try {
        send();
    } catch (const std::exception& failure) {
        SimpleLog::LogError(failure.what());
    }
}

}  // namespace

void TrackMatchStart(const RunFacts& run) {
    Guarded([&] {
        // Party modes have their own snapshot, and an empty party sends nothing. The returns leave
        // only the lambda, and they keep the ordinary report below from going out as well.
        if (ModeRows::Of(run.mode).party) {
            if (run.party.empty()) return;
            return GameTracking::TrackMatchStart(DBHelper::GetGameData(), RunSnapshot::EndlessMatchStart(run));
        }
        GameTracking::TrackMatchStart(DBHelper::GetGameData(), RunSnapshot::MatchStart(run));
    });
}

void TrackMatchEnd(const RunFacts& run, int result) {
    Guarded([&] {
        if (ModeRows::Of(run.mode).party) {
            if (run.party.empty()) return;
            return GameTracking::TrackMatchEnd(DBHelper::GetGameData(), RunSnapshot::EndlessMatchEnd(run, result));
        }
        GameTracking::TrackMatchEnd(DBHelper::GetGameData(), RunSnapshot::MatchEnd(run, result));
    });
}

// Empty when building the snapshot failed, so callers must test it before use.
std::optional<EventParams> GetTrackReviveData(const RunFacts& run) {
    std::optional<EventParams> snapshot;
    Guarded([&] { snapshot = RunSnapshot::ReviveData(run); });
    return snapshot;
}

void TrackLastChapterRun(const RunFacts& run) {
    const std::optional<std::string> value =
        ModeRows::Of(run.mode).bossesOnly ? RunSnapshot::BossRaidLastChapterRun(run) : RunSnapshot::LastChapterRun(run);
    // Without a value the property is left as it was.
    if (value) TKGameLog::SetFirebaseUserProperty(UserProperty::LAST_CHAPTER_RUN, *value);
}

void TrackNewPlaythrough(const RunFacts& run) {
    Guarded([&] { GameTracking::TrackStartWorld(DBHelper::GetGameData(), RunReports::NewPlaythrough(run)); });
}

void TrackWin(const RunFacts& run) {
    Guarded([&] { GameTracking::TrackWinWorld(DBHelper::GetGameData(), RunReports::Win(run)); });
}

void TrackLose(const RunFacts& run) {
    Guarded([&] { GameTracking::TrackLoseWorld(DBHelper::GetGameData(), RunReports::Lose(run)); });
}

void LogFPS(const RunFacts& run) {
    if (!Constants::Get().TEST_MODE) return;
    MyMiniProfiler& profiler = MyMiniProfiler::getInstance();
    profiler.EndCollectData();
    if (const auto params = RunReports::LowFps(run, profiler.m_CountLowFPS, profiler.m_CountWarningFPS))
        TKGameLog::LogEvent("low_fps", *params);
}

void TrackPerkShow(const RunFacts& run, std::string_view eventName, const std::vector<std::string>& offer,
                   int rerollCount) {
    Guarded([&] { TKGameLog::LogEvent(eventName, RunReports::PerkShow(run, offer, rerollCount)); });
}

}  // namespace RunAnalytics

void RunMinuteReport::TrackMinute(float timeTrack) {
    // Stops an earlier wait first, so calling this again restarts the wait instead of running two
    // chains of reports side by side.
    StopRoutine(m_Pending);
    if (!RunFactsReader::Read().bossFight) m_Pending = StartRoutine(ReportAfter(timeTrack));
}

void RunMinuteReport::CancelTrackMinute() {
    StopRoutine(m_Pending);
}

void RunMinuteReport::TrackMinuteData() {
    const RunFacts run = RunFactsReader::Read();
    TKGameLog::LogEvent(TKGameLogCode::run_process, RunSnapshot::RunProcess(run));
    // TrackMinute(20) leads to reports after 20, 80 and 140 seconds. If a boss fight is on at a
    // report, that report is still sent but the chain ends, and it takes a new TrackMinute call to
    // resume.
    if (!run.bossFight) TrackMinute(60);
}

Routine RunMinuteReport::ReportAfter(float seconds) {
    co_await Seconds(seconds);
    // Cleared first because TrackMinuteData may call TrackMinute, which stops whatever m_Pending
    // holds; that would be this very routine, still running.
    m_Pending = {};
    TrackMinuteData();
}
