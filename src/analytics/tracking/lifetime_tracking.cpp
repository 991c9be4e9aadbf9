/*
 * Keeps the player's running totals on the save and mirrors them as user properties. Simple
 * figures go through Count or Set, which change a field and report the new value in one step.
 * Rewarded ads and purchases touch several fields and then have the segment manager sort the
 * player again, so their fields must be up to date before that call. The two ad calls fetch the
 * save themselves and store it; the others work on the save they are given.
 */
#include "analytics/ads/tk_ad_utils.h"
#include "analytics/segments/user_segment_manager.h"
#include "analytics/tracking/game_tracking.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/offers/offer_triggers.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/log/user_property.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/simple_log.h"
#include "platform/app_store.h"

namespace GameTracking {
namespace {

using namespace UserProperty;
using Progress = DBUserProperty;

// Gives null both for a missing save and for a save without data, so callers need a single test.
Progress* ProgressOf(Save gameData) {
    return gameData ? gameData->data.Get() : nullptr;
}

template <class T>
void Report(std::string_view property, const T& value) {
    TKGameLog::SetFirebaseUserProperty(property, fmt::format("{}", value));
}

// The addition happens inside the argument, so the property receives the new total: a
// session_count of 4 becomes 5 and 5 is reported.
void Count(Save gameData, int Progress::* counter, std::string_view property, int amount = 1) {
    if (Progress* progress = ProgressOf(gameData)) Report(property, progress->*counter += amount);
}

void Set(Save gameData, int Progress::* field, std::string_view property, int value) {
    if (Progress* progress = ProgressOf(gameData)) Report(property, progress->*field = value);
}

// What a player does on the first three days, and on the rest of the first week, decides their segment.
template <class T>
void CountEarly(const Progress& progress, T& days1To3, T& days4To7, T amount) {
    // The buckets do not overlap: login day 3 adds to the first, day 4 to the second, and from day
    // 8 neither changes.
    if (progress.login_day_count <= 7) (progress.login_day_count <= 3 ? days1To3 : days4To7) += amount;
}

}  // namespace

void TrackSession(Save gameData) {
    Count(gameData, &Progress::session_count, SESSION_COUNT);
}
void TrackGameOver(Save gameData) {
    Count(gameData, &Progress::game_over_count, GAME_OVER_COUNT);
}
void TrackWinCount(Save gameData) {
    Count(gameData, &Progress::win_count, GAME_WIN_COUNT);
}
void TrackItemCollected(Save gameData, int count) {
    Count(gameData, &Progress::item_collected, ITEM_COLLECTED, count);
}
void TrackCurrentResume(Save gameData, int count) {
    Set(gameData, &Progress::current_resume, CURRENT_RESUME, count);
}
void TrackCoreLevel(Save gameData, int level) {
    Set(gameData, &Progress::current_run_core_level, CURRENT_RUN_CORE_LEVEL, level);
}
void TrackRevive(Save gameData, int count) {
    Set(gameData, &Progress::current_run_revived, CURRENT_RUN_REVIVED, count);
}
// Reports -1 as the core level without touching the field that TrackCoreLevel stored.
void ClearCurrentMission() {
    Report(CURRENT_RUN_CORE_LEVEL, -1);
}

// The run time is reported but not kept; the save is only a condition.
void TrackingRunTime(Save gameData, float time) {
    if (gameData) Report(CURRENT_RUN_TIME, time);
}

// Changes no counter, so call it after the counts it reads are updated. With 5, 2 and 1 plays in
// the three modes, 6 wins and 2 game overs it reports "8 | 6 | 2".
void TrackGameplayCount(Save gameData) {
    const Progress* progress = ProgressOf(gameData);
    if (!progress) return;
    const int plays =
        progress->play_story_mode_count + progress->play_gold_rush_mode_count + progress->play_challenge_mode_count;
    Report(GAME_PLAY_COUNT, fmt::format("{} | {} | {}", plays, progress->win_count, progress->game_over_count));
}

void TrackWorldStart(Save gameData, int world) {
    Progress* progress = ProgressOf(gameData);
    if (!progress) return;
    // The table of starts is created on the first world start, keyed by the world number as text.
    auto& starts = progress->world_start ? *progress->world_start : progress->world_start.emplace();
    ++starts[std::to_string(world)];

    // One number per story world in catalogue order, with 0 for a world not started: worlds 1 to 3
    // with four starts of the first and one of the third give "4,0,1". Starts of a world outside
    // that list are stored but do not appear here.
    std::string counts;
    for (const Shared<DBWorldConfig>& story : DBHelper::GetListWorldStorys()) {
        const auto entry = starts.find(std::to_string(story->index));
        counts += fmt::format("{}{}", counts.empty() ? "" : ",", entry == starts.end() ? 0 : entry->second);
    }
    Report(WORLD_START, counts);
}

void TrackCurrentMission(Save gameData, const RoomModel& room) {
    Set(gameData, &Progress::current_world, CURRENT_WORLD_ROOM, room.m_WorldID);
    // The property is updated for every world, but the room_stage event is sent for world 1 only.
    if (gameData && room.m_WorldID == 1) TKGameLog::LogEvent(TKGameLogCode::room_stage, {{"world", 1}});
}

void TrackRewardAds(std::string_view location) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    Progress* progress = ProgressOf(gameData);
    if (!progress) return;
    ++progress->ad_watched;
    // The offer trigger has its own counter, separate from the lifetime total. Both are raised
    // before the save below, so they are stored together.
    LimitedOfferUtils::RecordTrigger(*gameData, LimitedOfferUtils::TriggerType::AdsWatch,
                                     ++progress->ad_watched_for_show_remove_ad);
    CountEarly(*progress, progress->count_ad_video_D3, progress->count_ad_video_D7, 1);
    DBHelper::SaveGameData(gameData);
    SimpleLog::Log(fmt::format("Count ad watched: {} - From: {}", progress->ad_watched, location));
    Report(AD_WATCHED, progress->ad_watched);
    TKAdUtils::LogWatchRewardTime();
    // Comes last so that the new counts are in place for the segment rules. It saves again only if
    // the segment changes.
    UserSegmentManager::CheckMyUserSegment();
}

void TrackInterAds(std::string_view location) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    Progress* progress = ProgressOf(gameData);
    if (!progress) return;
    // Interstitials feed neither an offer trigger nor a new segment check; their counts are taken
    // into account at the next check made elsewhere.
    ++progress->inter_watched;
    CountEarly(*progress, progress->count_ad_inter_D3, progress->count_ad_inter_D7, 1);
    DBHelper::SaveGameData(gameData);
    SimpleLog::Log(fmt::format("Count inter watched: {} - From: {}", progress->inter_watched, location));
    TKAdUtils::LogWatchRewardTime();
    Report(INTER_WATCHED, progress->inter_watched);
}

void TrackPurchase(Save gameData, int count, std::string_view location, const PurchaseItemData& purchase,
                   float priceUsd) {
    Progress* progress = ProgressOf(gameData);
    if (!progress) return;
    progress->purchase_count += count;
    progress->usd_spent += priceUsd;
    CountEarly(*progress, progress->count_iap_D3, progress->count_iap_D7, count);
    CountEarly(*progress, progress->rev_iap_D3, progress->rev_iap_D7, priceUsd);
    // Zero starts the count of wins after a purchase, which the tuning treats as recent up to 2. A
    // price of 9.99 restarts only this counter; 10 restarts both.
    progress->count_win_after_purchase = 0;
    if (priceUsd >= 10) progress->count_win_after_purchase_10_usd = 0;
    // Must follow the updates above, since the check reads the totals and the restarted win
    // counters. It stores the save only on a segment change, so the caller still has to save.
    UserSegmentManager::CheckMyUserSegment();

    // Stops only the reporting: purchases by testers or without validation have already been added
    // to the totals and the segment.
    if (GameUtils::IsTester() || !purchase.validPurchase) return;
    // Tested after the addition, so 1 means that the total was 0 before this purchase.
    if (progress->purchase_count == 1) {
        TKGameLog::LogEvent(TKGameLogCode::first_iap, {{"iap", purchase.iap_id},
                                                       {"location", location},
                                                       {"priceUsd", priceUsd},
                                                       {"price", fmt::format("{}", purchase.price)}});
    }
    Report(PURCHASE_COUNT, progress->purchase_count);
    Report(PURCHASE_SUM, progress->usd_spent);
}

}  // namespace GameTracking
