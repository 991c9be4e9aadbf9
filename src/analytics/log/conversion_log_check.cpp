/*
 * Counts watched events in the device's preferences and logs an extra event when a count falls
 * within that event's milestones. CheckEvent raises the count through CheckCount, then compares it
 * with the row that FindCheck returns from the table.
 */
#include "analytics/log/conversion_log_check.h"

#include "engine/core/services.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/util/simple_log.h"
#include "platform/preferences.h"

namespace ConversionLogCheck {
namespace {

struct EventCheck {
    std::string_view event_name;
    int firstMilestone;
    int lastMilestone;
};

// Both ends are included: 2 to 4 for revive_gem gives _x2, _x3 and _x4, while 2 to 2 for
// merchant_buy gives _x2 alone.
constexpr EventCheck list_conversion_event[] = {
    {TKGameLogCode::reroll_ad, 2, 3},  {TKGameLogCode::merchant_buy, 2, 2}, {TKGameLogCode::stamina_ads, 2, 3},
    {TKGameLogCode::revive_gem, 2, 4}, {"Chest1_shop_ruby", 3, 4},          {"Chest2_shop_ruby", 3, 4},
    {"Shard1_shop_ruby", 2, 2},
};

const EventCheck* FindCheck(std::string_view eventName) {
    const auto found = std::ranges::find(list_conversion_event, eventName, &EventCheck::event_name);
    return found == std::end(list_conversion_event) ? nullptr : found;
}

}  // namespace

int CheckCount(std::string_view eventName) {
    if (!FindCheck(eventName)) return 0;
    Preferences& preferences = Services::Get<Preferences>();
    const std::string key = fmt::format("log_{}", eventName);
    // Each call raises the stored count, so an extra call for the same event would use up a
    // milestone.
    preferences.SetInt(key, preferences.GetInt(key) + 1);
    return preferences.GetInt(key);
}

void CheckEvent(std::string_view eventName, const LogParams& parameters) {
    const int count = CheckCount(eventName);
    const EventCheck* check = FindCheck(eventName);
    // The null test must come first, since an unwatched event has no row to compare with.
    if (!check || count < check->firstMilestone || count > check->lastMilestone) return;
    const std::string milestone = fmt::format("{}_x{}", eventName, count);
    TKGameLog::BaseLog2(milestone, parameters, true);
    SimpleLog::Log("Check conversion event", milestone);
}

}  // namespace ConversionLogCheck
