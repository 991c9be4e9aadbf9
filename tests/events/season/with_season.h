#pragma once

#include <string_view>

#include <fmt/format.h>

#include "data/season_event/db_season_event_config.h"
#include "data/season_event/season_event_utils.h"
#include "support/free_rewards_test.h"

// For any fixture with a data folder: one season that runs from 1 to 15 June 2025, the clock at noon on 3 June, and
// the game's season read anew. Its row is `fields` (the code, the name and the rest, as JSON members) and the two
// dates. `class HubTest : public WithSeason<> { HubTest() : WithSeason(R"("event_code":"sun")") {} };`
template <class Fixture = FreeRewardsTest<>>
class WithSeason : public Fixture {
protected:
    explicit WithSeason(std::string_view fields) {
        this->GetClock().Set(DateTime(2025, 6, 3, 12, 0));
        this->template AddRows<DBSeasonEventConfig>(
            fmt::format(R"({{{},"start_date":"2025-06-01 00:00:00","end_date":"2025-06-15 00:00:00"}})", fields));
        SeasonEventUtils::ReloadSeasonEventData();
    }
};
