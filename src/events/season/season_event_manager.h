#pragma once

// Knows whether the season event is on.
// TODO(events): the instance with its offer and exchange lists, the home button's tests and the battle chances.
class SeasonEventManager {
public:
    enum class SeasonEventStats { ComingSoon, Available, End };

    // ComingSoon until the clock has been checked against the server's.
    static SeasonEventStats CheckSeasonEvent();
    static bool CheckSeasonEventAvailable() { return CheckSeasonEvent() == SeasonEventStats::Available; }
    // The event battles that a day brings.
    static int GetMaxDailyBattleChance();
};
