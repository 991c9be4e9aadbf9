/*
 * Works out endless seasons from the plan by arithmetic alone, and reads and merges the content
 * that the backend hands out.
 */
#include "local_backend/backend_content.h"

#include <algorithm>

#include "engine/reflect/json.h"

EndlessSeasonInfoData EndlessSeasonPlan::Season(int number) const {
    const TimeSpan length = TimeSpan::FromDays(std::max(days, 1));
    // With 14 days, season 3 starts 28 days after the first; numbers below 1 count as 1.
    const DateTime start = first_start + TimeSpan::FromTicks(length.Ticks() * (std::max(number, 1) - 1));
    return {.id = std::max(number, 1),
            .season_number = std::max(number, 1),
            .start_date = start,
            .end_date = start + length,
            .createdAt = first_start,
            .updatedAt = start};
}

EndlessSeasonInfoData EndlessSeasonPlan::SeasonAt(DateTime now) const {
    if (now < first_start) return Season(1);
    const int64_t length = TimeSpan::FromDays(std::max(days, 1)).Ticks();
    // With 14 days, day 13 is still season 1 and day 14 opens season 2.
    return Season(static_cast<int>((now - first_start).Ticks() / length) + 1);
}

BackendContent BackendContent::Parse(std::string_view json) {
    return FromJson<BackendContent>(json, JsonRules::Strict);
}

void BackendContent::Add(BackendContent more) {
    std::ranges::move(more.mails, std::back_inserter(mails));
    std::ranges::move(more.gift_codes, std::back_inserter(gift_codes));
}
