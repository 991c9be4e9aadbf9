/*
 * Describes each calendar or achievement claim as a ClaimSpec and leaves the work to RunClaim,
 * which builds the bundle, runs markBefore, grants, runs markAfter and saves. No spec here sets
 * isTaken, so the caller settles beforehand whether a claim is still open. The two daily reward
 * claims refuse on their own only when the day has no row. The lambdas capture by reference, which
 * holds because RunClaim calls them before it returns.
 */
#include "rules/claims/calendar_claims.h"

#include "data/calendar/game_day.h"
#include "data/daily_gift/daily_gift_data.h"
#include "data/daily_gift/daily_gifts.h"
#include "data/daily_gift/db_daily_gift.h"
#include "data/quests/achievement_marks.h"
#include "data/quests/achievements.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/save/progress.h"
#include "rules/claims/claim.h"
#include "rules/loot/reward_words.h"

namespace OfflineLogic {

namespace {

Shared<OfferData> ListBundle(const RewardList& rewards) {
    return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(rewards);
}

}  // namespace

// The achievement is marked through markAfter, so the mark falls between the grant and the save.
BaseRewardResponse ReceiveAchievement(const DBAchievement& achievement) {
    return RunClaim({.location = "achievement",
                     .customData = {{"item_id", achievement.achieveId}},
                     .bundle = [&] { return ListBundle(achievement.rewards); },
                     .markAfter = [&] { AchievementUtils::SetAchievementComplete(achievement.achieveId); }});
}

BaseRewardResponse ReceiveAchievement(const DBAchievement& achievement, int multiplier) {
    // The multiplier goes into the custom data too, so that a multiplied claim can be told from a
    // plain one.
    return RunClaim({.location = "achievement",
                     .customData = {{"item_id", achievement.achieveId}, {"multiplier", std::to_string(multiplier)}},
                     .bundle =
                         [&] {
                             auto bundle = ListBundle(achievement.rewards);
                             bundle->Multiple(multiplier);
                             return bundle;
                         },
                     .markAfter = [&] { AchievementUtils::SetAchievementComplete(achievement.achieveId); }});
}

BaseRewardResponse GetEventAchievement(const std::vector<Shared<DBAchievement>>& achievements) {
    return RunClaim({.location = "event_achivement",
                     .bundle =
                         [&] {
                             // The offers of all rows are gathered in one bundle, so a single
                             // grant, save and answer covers them. With no rows the bundle stays
                             // empty and the claim still runs to its end.
                             auto bundle = MakeShared<OfferData>();
                             for (const auto& row : achievements)
                                 bundle->AddOffer(GachaManager::GetBPOffer(row->gachabox));
                             return bundle;
                         },
                     .markBefore =
                         [&] {
                             // Every row is marked before the shared grant, in contrast to the
                             // single achievement claims above.
                             for (const auto& row : achievements)
                                 AchievementUtils::SetAchievementComplete(row->achieveId);
                         }});
}

ClaimDailyGiftResponse ClaimDailyGift(const DBDailyGift& day, bool doubled) {
    return RunClaim<ClaimDailyGiftResponse>({.location = "weekly_gift",
                                             .customData = {{"day", std::to_string(day.day)}},
                                             .bundle =
                                                 [&] {
                                                     auto bundle = ListBundle(day.rewards);
                                                     // The clone is made before AddOffer changes the
                                                     // bundle, so it holds the plain list once: an entry
                                                     // of 3 comes to 6 in all, not more.
                                                     if (doubled) bundle->AddOffer(bundle->Clone());
                                                     return bundle;
                                                 },
                                             .markBefore =
                                                 [&] {
                                                     const auto gift = DBHelper::GetPlayerDailyGift();
                                                     // The day gets its own mark, and last_day records
                                                     // when the latest gift was taken.
                                                     gift->check[day.day] = 1;
                                                     gift->last_day = GameDay::Today();
                                                     // Assigning the record back makes the edited one the
                                                     // record that Progress holds, whether or not the
                                                     // getter returned that same object.
                                                     DBHelper::Progress().daily_gift = gift;
                                                 }});
}

ClaimDailyRewardResponse ClaimDailyReward(int day) {
    const auto row = DBHelper::GetDBDailyRewardByDay(day);
    // Tested before RunClaim, because the bundle lambda dereferences the row. An unknown day is
    // refused with nothing marked or saved.
    if (!row) return RefusedAs<ClaimDailyRewardResponse>(Refused());
    // Two day numbers are in play: the row and the custom data use the running day, while the mark
    // uses the day in the week that GetDailyRewardDayInWeek derives from it.
    return RunClaim<ClaimDailyRewardResponse>(
        {.location = "daily_reward_claim_daily",
         .customData = {{"day", std::to_string(day)}},
         .bundle = [&] { return ListBundle(row->rewards); },
         .markBefore = [&] { DBHelper::Progress().SetDailyReward(DBHelper::GetDailyRewardDayInWeek(day), true); }});
}

ClaimDailyRewardChestResponse ClaimDailyRewardChest(int day) {
    const auto row = DBHelper::GetDBDailyRewardChestByDay(day);
    if (!row) return RefusedAs<ClaimDailyRewardChestResponse>(Refused());
    // Unlike the daily reward, the chest is marked under the same day number that found its row.
    return RunClaim<ClaimDailyRewardChestResponse>(
        {.location = "daily_reward_claim_chest",
         .customData = {{"day", std::to_string(day)}},
         .bundle = [&] { return ListBundle(row->rewards); },
         .markBefore = [&] { DBHelper::Progress().SetDailyRewardChest(day, true); }});
}

}  // namespace OfflineLogic
