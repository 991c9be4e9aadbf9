#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/run/run_facts.h"
#include "engine/scene/component.h"
#include "foundation/events/event_params.h"

// The reports that the run scene makes of a run, on the facts of the moment. The endless and boss-raid scenes report
// their own way, which the facts' mode selects. A report that cannot be built is dropped.
namespace RunAnalytics {

void TrackMatchStart(const RunFacts& run);
// 0 won, 1 lost, 2 quit.
void TrackMatchEnd(const RunFacts& run, int result);
// The snapshot that the revive popup sends with its events; none when it cannot be built.
std::optional<EventParams> GetTrackReviveData(const RunFacts& run);
void TrackLastChapterRun(const RunFacts& run);
void TrackNewPlaythrough(const RunFacts& run);
void TrackWin(const RunFacts& run);
void TrackLose(const RunFacts& run);
// At the end of a room, only while testing: ends the frame profiler's collection and reports its counts.
void LogFPS(const RunFacts& run);
void TrackPerkShow(const RunFacts& run, std::string_view eventName, const std::vector<std::string>& offer,
                   int rerollCount);

}  // namespace RunAnalytics

// Sends "run_process" each minute of run time until a boss fight starts. The run scene carries it; it ends with it.
class RunMinuteReport : public Component {
public:
    // Replaces the pending report; none is scheduled during a boss fight.
    void TrackMinute(float timeTrack);
    void CancelTrackMinute();
    void TrackMinuteData();

private:
    Routine ReportAfter(float seconds);

    RoutineHandle m_Pending;
};
