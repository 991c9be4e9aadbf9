#pragma once

#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/db_season_event_item.h"
#include "data/season_event/season_event_data.h"
#include "support/analytics_spy.h"
#include "support/rules_test.h"

// A season event "sun" that runs for two weeks, whose prizes each pay a known number of gold.
class SeasonRulesTest : public RulesTest {
protected:
    SeasonRulesTest() {
        GetClock().Set(DateTime(2025, 6, 2, 12, 0));
        AddRows<DBSeasonEventConfig>(R"({"event_code": "sun", "start_date": "2025-06-01 00:00:00",
            "end_date": "2025-06-15 00:00:00"})");
    }

    // An item of `category` that pays `gold`, drawn with weight `weight`.
    void AddItem(const std::string& category, const std::string& itemId, float weight, int gold) {
        AddRows<DBSeasonEventItem>(fmt::format(R"({{"event_code": "sun", "item_id": "{}", "category": "{}",
            "item_data": [{{"item_type": "gold", "amount": {}}}], "data": {{"spin_rate": {}}}}})",
                                               itemId, category, gold, weight));
    }

    static SeasonEventData& Season() { return *DBHelper::GetSeasonEventData(); }
};
