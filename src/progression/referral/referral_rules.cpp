/*
 * Decides whether a code may be entered or a tier claimed, and carries out the payment. EnterCode
 * asks the backend and pays through PayForCode, while ClaimTier hands its bundle to ClaimTail;
 * both answer null when their checks refuse, and both leave the reveal to the caller. The friend
 * count and the ruby amount come from ReferFriendManager, the claim marks and the entered code
 * from the save.
 */
#include "progression/referral/referral_rules.h"

#include <algorithm>

#include "backend/api/endpoints/community.h"
#include "backend/tasks/task_creator.h"
#include "data/config/config_values.h"
#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "data/offers/offer_timers.h"
#include "data/quests/quest_counts.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/account.h"
#include "data/save/currency.h"
#include "data/save/progress.h"
#include "data/store/db_service.h"
#include "data/store/table.h"
#include "data/store/tables.h"
#include "engine/core/log.h"
#include "foundation/time/my_time_manager.h"
#include "progression/referral/refer_friend_manager.h"
#include "rewards/claim/claim_tail.h"

namespace ReferralRules {
namespace {

// The last showing is read and written under this key; with a new key the earlier showing would be
// forgotten.
constexpr char kReminder[] = "invite_friend";

// The rubies and the code entered reach the file in one write: half of it would either open the entry again or pay
// nothing for a code that the backend has taken.
Shared<BaseRewardData> PayForCode(const std::string& code) {
    auto reward = MakeShared<BaseRewardData>();
    reward->ruby = ReferFriendManager::getInstance().m_ReferralRubyReward;
    try {
        DBService::getInstance().AllOrNothing([&] {
            const Shared<DBGameData> gameData = DBHelper::GetGameData();
            DBHelper::IncreaseRuby(*gameData, reward->ruby, "enter_referral_code");
            DBHelper::SaveGameData(gameData);
            DBHelper::PersitGameData();
            // Used without a null check because EnterCode calls this function right after
            // CanEnterCode has found a player.
            const Shared<DBPlayer> player = DBHelper::GetPlayer();
            player->referral_by = code;
            DBHelper::SavePlayer(player);
        });
    } catch (const DatabaseError& error) {
        Log::Warning("The rubies for a friend's code are not saved: {}", error.what());
        // Both records may already be changed in memory when the write throws; dropping the cache
        // keeps the unsaved edits from being read back.
        DBHelper::ClearCache();
        return nullptr;
    }
    // Reached after the write has succeeded, so a failed save queues no update and counts no quest
    // step.
    TaskCreator::AddTaskUpdateGameData();
    QuestCounts::SeasonDaily(SeasonEventDailyQuestType::ReferFriend, 1);
    QuestCounts::MiniDaily(MiniEventDailyQuestType::ReferFriend, 1);
    return reward;
}

}  // namespace

bool CheckShouldShow() {
    if (!FeatureGate::IsUnlocked(GameFeature::InviteFriend)) return false;
    const DateTime now = MyTimeManager::GetTimeNow().now;
    const std::optional<DateTime> shown = DBHelper::GetOfferPopupTime(kReminder);
    const int gap = DBHelper::GetConfigInt("minute_between_2_popup_invite_friend", 1440);
    // With the default gap of 1440 minutes, a showing exactly 1440 minutes ago still holds the
    // popup back. With no saved time there is nothing to wait for.
    if (shown && (now - *shown).TotalMinutes() <= gap) return false;
    DBHelper::SetOfferPopupTime(kReminder, now);
    return true;
}

bool IsTierReached(const DBReferralRewardsConfig& tier, int friends) {
    return friends >= tier.goal;
}

bool CanClaimTier(const DBReferralRewardsConfig& tier, int friends) {
    return IsTierReached(tier, friends) && !DBHelper::Progress().IsClaimedReferralReward(tier.goal);
}

Task<Shared<BaseRewardData>> ClaimTier(Shared<DBReferralRewardsConfig> tier) {
    const int friends = ReferFriendManager::getInstance().m_CountReferredFriend;
    if (!tier || !CanClaimTier(*tier, friends)) co_return nullptr;
    // Claims are marked by goal, not by reward_id, so two tiers with equal goals would share one
    // mark.
    const int goal = tier->goal;
    // The reveal is left out because PopupReferFriend::Claim redraws its rows first and then calls
    // ClaimTail::Finish itself.
    co_return co_await ClaimTail::Claim(
        {.location = "invite_friend",
         .customData = {{"reward_id", std::to_string(tier->reward_id)},
                        {"reward_goal", std::to_string(goal)},
                        {"invited_friends", std::to_string(friends)}},
         .bundle = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(tier->rewards),
         .mark = [goal] { DBHelper::Progress().SetClaimedReferralReward(goal, true); },
         .reveal = false});
}

bool CanEnterCode() {
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    return player && player->referral_by.empty();
}

void EnterCode(const std::string& code, Action<Shared<BaseRewardData>> done) {
    if (code.empty() || !CanEnterCode()) return CallIfSet(done, nullptr);
    APIService::V2_EnterReferralCode(code, [code, done](bool success, int, const auto&) {
        // Asked again because another answer may have stored a code while this request was under
        // way; without the second check, two quick requests could both pay.
        CallIfSet(done, success && CanEnterCode() ? PayForCode(code) : nullptr);
    });
}

float BarFill(int friends, int rows) {
    // Below 2 rows the divisor would be 0 or negative, so the bar is either empty or full. With 5
    // rows, 3 friends give 2 / 4 = 0.5, and 0 friends give -0.25, clamped to 0.
    if (rows < 2) return friends >= 1 ? 1.0f : 0.0f;
    return std::clamp(static_cast<float>(friends - 1) / static_cast<float>(rows - 1), 0.0f, 1.0f);
}

float ScrollTarget(int friends, int rows) {
    // With 9 rows, 5 friends give 1 - 4 / 10 = 0.6 and 6 friends give 1 - 7 / 10 = 0.3, a larger
    // step than between other neighbouring counts. No friends give 1.1, clamped to the top. With 0
    // rows the divisor is still 1.
    const float ahead = static_cast<float>(friends <= 5 ? friends - 1 : friends + 1);
    return std::clamp(1 - ahead / static_cast<float>(rows + 1), 0.0f, 1.0f);
}

}  // namespace ReferralRules
