/*
 * Pays the progress chests of a mini event and reads how many daily quests to show. ClaimChest
 * gathers the window's progress and the chest's row first, then hands OfflineLogic::RunClaim a set
 * of callbacks that test, price, mark and log the claim.
 */
#include "events/mini/mini_event_claims.h"

#include "data/config/config_values.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/rewards/offer_data.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/util/string_utils.h"
#include "rules/claims/claim.h"

namespace MiniEventClaims {

namespace {

using MiniEventUtils::GetMiniEventNameCode;

// Gives null both when the window is closed and when no progress is found, so one null test covers
// the two cases.
Shared<MiniEventData> Window(MiniEventType type) {
    if (!MiniEventUtils::CheckMiniEventAvailable(type)) return nullptr;
    return DBHelper::GetMiniEventData(GetMiniEventNameCode(type));
}

}  // namespace

// For "easy" the key is mini_event_daily_quest_easy_count, with 5 as the fallback.
int ShownQuestCount(std::string_view difficulty) {
    return DBHelper::GetConfigInt(fmt::format("mini_event_daily_quest_{}_count", difficulty), 5);
}

// The callbacks capture locals by reference, so they may run only during the RunClaim call and
// must not be stored.
BaseRewardResponse ClaimChest(MiniEventType type, int chestId) {
    const std::string eventName = GetMiniEventNameCode(type);
    const Shared<MiniEventData> progress = Window(type);
    Shared<DBMiniEventReward> chest;
    for (const Shared<DBMiniEventReward>& row : DBHelper::GetListMiniEventRewards(eventName)) {
        // chestId is matched with the row's own index, not its place in the list, and the category
        // ignores case. If several rows match, the last one counts.
        if (row->index == chestId &&
            StringUtils::ToLower(row->category) == StringUtils::ToLower(EnumName(MiniEventRewardCategory::Progress)))
            chest = row;
    }
    // After the window's end a chest would grant without its mark: a popup left open would pay on every tap.
    return OfflineLogic::RunClaim(
        {.location = "mini_event_" + EnumName(type) + "_reward",
         .customData = {{"reward_index", std::to_string(chestId)}},
         .isTaken =
             [&] {
                 // The null tests must come first, as the goal is read through chest. With a goal
                 // of 100, 99 points refuse the claim and 100 allow it. The bundle and the log
                 // below read chest and progress unchecked and rely on this refusal.
                 return !progress || !chest || DBHelper::GetPlayerMiniEventRewardPoint(type) < chest->goal ||
                        DBHelper::IsMiniEventRewardChestClaim(type, chestId);
             },
         .bundle = [&] { return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(chest->rewards); },
         .markBefore = [&] { DBHelper::SetMiniEventRewardChestClaim(type, chestId, true); },
         .markAfter =
             [&] {
                 TKGameLog::LogEvent(
                     "mini_event_progress_claim_chest",
                     {{"event_code", eventName}, {"current_day", progress->login_count}, {"chest_id", chestId}});
             }});
}

}  // namespace MiniEventClaims
