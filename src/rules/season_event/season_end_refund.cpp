/*
 * Closes a finished season in the save by clearing its progress and turning the remaining tokens
 * into gold.
 */
#include "rules/season_event/season_end_refund.h"

#include "data/save/currency.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_manager.h"
#include "rules/frame/operation.h"

namespace OfflineLogic {

namespace {

constexpr int kGoldPerToken = 1000;

}  // namespace

BaseResponse RefundSeasonEventEnd() {
    if (SeasonEventManager::CheckSeasonEvent() != SeasonEventManager::SeasonEventStats::End) return Refused();
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return Refused();
    SeasonEventData& progress = *DBHelper::GetSeasonEventData();
    // Read before the reset below, which is what stops a second payment: a repeated call finds 0
    // tokens, adds no gold, and still saves and succeeds.
    const int tokens = progress.season_event_token;
    progress.season_event_token = 0;
    progress.easy_defense_win_count = 0;
    progress.normal_defense_win_count = 0;
    progress.hard_defense_play_count = 0;
    progress.easy_3_stars = 0;
    progress.normal_3_stars = 0;
    progress.hard_3_stars = 0;
    // Widened before multiplying, because 3,000,000 tokens make 3,000,000,000 gold, more than a
    // 32-bit int holds. 12 tokens give 12,000.
    if (tokens > 0)
        DBHelper::IncreaseGold(*gameData, static_cast<int64_t>(tokens) * kGoldPerToken, "refund_season_event_end");
    SaveChanged(gameData);
    return Done();
}

}  // namespace OfflineLogic
