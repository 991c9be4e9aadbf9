// Each feature button's own refresh: whether it shows, what lights its badge, and the day-bound state that looking at
// it rolls over. A refresh does nothing for a button that is missing; most do nothing while their feature is locked.

#include "data/account/account_claims.h"
#include "data/ad_rewards/ad_rewards.h"
#include "data/daily_gift/daily_gifts.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/offers/monthly_card_utils.h"
#include "data/offers/piggy_bank.h"
#include "data/offers/purchase_reward.h"
#include "data/quests/quests.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_manager.h"
#include "events/season/popups/popup_season_event_offer.h"
#include "events/season/season_event_status.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/singletons/template_instance.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/scene_utils.h"
#include "home/battle/boss_raid_mode.h"
#include "home/battle/popup_daily_event.h"
#include "home/features/game_features_utils.h"
#include "home/scene/scene_home.h"
#include "progression/battle_pass/button_battle_pass.h"
#include "progression/challenge/challenge_7days_util.h"
#include "progression/challenge/popup_7days_challenge.h"
#include "progression/patrol/patrol_utils.h"
#include "progression/quests/daily_quest_utils.h"
#include "progression/quests/game_achievement_ultis.h"
#include "progression/quests/weekly_quest_utils.h"
#include "progression/referral/popup_refer_friend.h"
#include "progression/referral/refer_friend_manager.h"
#include "rewards/free/popup_daily_reward.h"
#include "rules/claims/ad_rewards_manager.h"
#include "rules/runs/daily_mode_utils.h"
#include "shop/offers/offer_column.h"

namespace {

bool Unlocked(GameFeature feature) {
    return GameFeaturesUtils::IsUnlockedFeature(feature);
}

// The button of an unlocked feature, or none.
Ref<Node> UnlockedButton(const SceneHome& home, GameFeature feature) {
    return Unlocked(feature) ? home.RowButton(feature) : Ref<Node>{};
}

bool AnyMiniEventToClaim() {
    for (const MiniEventType type : {MiniEventType::Monopoly, MiniEventType::WhackAMole})
        if (MiniEventUtils::CanClaimAnyQuest(type) || MiniEventUtils::CanClainAnyRewardChest(type)) return true;
    return false;
}

}  // namespace

// Computed on the counters as they stand; the day rolls over after, for the next look.
void SceneHome::CheckStatusFeature_DailyEvent() {
    if (!Unlocked(GameFeature::DailyEvent)) return;
    const bool lit = GoldMineUtils::CanPlayGoldMine() || BossRaidUtils::CanPlayBossRaid() || AnyMiniEventToClaim();
    MyUtils::ShowNoticeOnObject(RowButton(GameFeature::DailyEvent), lit);
    GoldMineUtils::CheckGoldMineTime();
    BossRaidUtils::CheckBossRaidTime();
    PopupDailyEvent::CheckStatus_MiniEvent();
}

// Rolls the day and the week and counts the login, as opening the quests does, also while the button waits for its
// unlock: the day's missions count from home's first look of the day.
void SceneHome::CheckStatusFeature_DailyQuest() {
    const Ref<Node> button = RowButton(GameFeature::DailyMission);
    if (!button) return;
    DailyQuestUtils::CheckNewDailyQuest();
    WeeklyQuestUtils::CheckNewWeeklyQuest();
    WeeklyQuestUtils::RecordLoginWeeklyQuest();
    DailyQuestUtils::RecordLoginDailyQuest();
    GameAchievementUltis::RecordLoginGameAchievement();
    GameAchievementUltis::RecordAccLevel();
    MyUtils::ShowNoticeOnObject(button, DBHelper::HasQuestUnclaim());
}

// Lit while a day's reward waits; the first time in an app run that it does, with nothing else open and the day
// known, the calendar opens by itself.
void SceneHome::CheckStatusFeature_DailyReward() {
    if (!Unlocked(GameFeature::DailyReward)) return;
    DBHelper::IsNewDailyReward();
    const bool lit = DBHelper::HasDailyRewardUnclaimed();
    MyUtils::ShowNoticeOnObject(RowButton(GameFeature::DailyReward), lit);
    if (!lit || !launch().show_daily_reward || m_PopupShowCount > 0 || !MyTimeManager::IsSynced() ||
        !MyUtils::CheckInternet())
        return;
    launch().show_daily_reward = false;
    PopupDailyReward::getInstance().Show();
    TKGameLog::LogEvent("daily_reward_start_home", {{"day", DBHelper::GetCurrentDailyRewardDay()}});
}

// Gone once the challenge is over; until then a challenge popup that is not meant to show goes.
void SceneHome::CheckStatusFeature_BeginnerChallenge() {
    const Ref<Node> button = UnlockedButton(*this, GameFeature::BeginnerChallenge);
    if (!button) return;
    if (Challenge7DaysUtil::CheckEnded()) return button->SetActive(false);
    Popup7DaysChallenge::LoadConfigStatic();
    if (!Popup7DaysChallenge::IS_SHOW)
        if (const Ref<Popup7DaysChallenge> popup = InstanceOf<Popup7DaysChallenge>()) popup->Hide();
    button->SetActive(true);
    Challenge7DaysUtil::RecordDay();
    MyUtils::ShowNoticeOnObject(button, Challenge7DaysUtil::ShowChallengeNoti());
}

void SceneHome::CheckNotiFeature_FirstPurchaseReward() {
    const Ref<Node> button = RowButton(GameFeature::FirstPurchaseReward);
    if (!button) return;
    const bool shown = Unlocked(GameFeature::FirstPurchaseReward) && !DBHelper::CheckHasClaimedFirstPurchaseReward();
    button->SetActive(shown);
    if (shown) MyUtils::ShowNoticeOnObject(button, DBHelper::CheckCanClaimFirstPurchaseReward());
}

// Opens the referral popup by itself once a day; otherwise the dot waits, cleared, for the service's new count.
void SceneHome::CheckStatusFeature_InviteFriend() {
    const Ref<Node> button = UnlockedButton(*this, GameFeature::InviteFriend);
    if (!button) return;
    MyUtils::ShowNoticeOnObject(button, false);
    if (PopupReferFriend::CheckShouldShow()) return OnClickFeature_InviteFriend();
    ReferFriendManager::getInstance().CheckReferredFriendStatus([](bool, bool canClaim) {
        if (SceneHome* home = SceneHome::instance())
            MyUtils::ShowNoticeOnObject(home->RowButton(GameFeature::InviteFriend), canClaim);
    });
}

// A bank bought since the last look moves on to the next first; nothing is settled while the button is away.
void SceneHome::CheckStatusFeature_PiggyBank() {
    const Ref<Node> button = UnlockedButton(*this, GameFeature::PiggyBank);
    if (!button) return;
    if (!CanShowBtnPiggyBank()) return button->SetActive(false);
    DBHelper::CheckPiggyBankPurchase();
    button->SetActive(true);
    MyUtils::ShowNoticeOnObject(button, DBHelper::CanGetPiggyBank());
}

// The button keeps its own dot, and its level and points with it.
void SceneHome::CheckStatusFeature_BattlePass() {
    const Ref<Node> button = UnlockedButton(*this, GameFeature::BattlePass);
    if (const Ref<ButtonBattlePass> pass = button ? button->Get<ButtonBattlePass>() : Ref<ButtonBattlePass>{})
        pass->UpdateNoti();
}

// Refills the day's quick patrols first, also while the patrol is locked.
void SceneHome::CheckStatusFeature_Patrol() {
    PatrolUtils::CheckPatrol();
    const Ref<Node> button = RowButton(GameFeature::Patrol);
    if (!button) return;
    button->SetActive(PatrolUtils::IsUnlockPatrol());
    MyUtils::ShowNoticeOnObject(button, PatrolUtils::ShouldShowNoti());
}

// The growth fund's button stands in the offer column.
void SceneHome::CheckStatusFeature_GrowthFund() {
    if (m_OfferColumn && Unlocked(GameFeature::GrowthFund)) m_OfferColumn->ShowGrowthFundNoti();
}

// Records the season's day, also before the feature opens; while the button shows, the season's offer also opens by
// itself, at most once every few minutes.
void SceneHome::CheckStatusFeature_SeasonEvent() {
    if (!DBHelper::GetSeasonEventInfo()) return;
    DBHelper::CheckDailyLoginSeasonEvent();
    const Ref<Node> button = RowButton(GameFeature::SeasonEvent);
    const bool shown = SeasonEventManager::CanShowSeasonEventButton();
    if (button) {
        button->SetActive(shown);
        MyUtils::ShowNoticeOnObject(button, SeasonEventStatus::HasSomethingToDo());
    }
    if (shown) PopupSeasonEventOffer::TriggerOffer();
}

void SceneHome::CheckStatusFeature_AdRewards() {
    if (!Unlocked(GameFeature::AdRewards)) return;
    DBHelper::IsNewDailyAdRewards();
    MyUtils::ShowNoticeOnObject(RowButton(GameFeature::AdRewards),
                                AdRewardsManager::getInstance().CanShowAdRewardsNoti());
}

void SceneHome::CheckStatusFeature_MonthlyCard() {
    if (Unlocked(GameFeature::MonthlyCard))
        MyUtils::ShowNoticeOnObject(RowButton(GameFeature::MonthlyCard), MonthlyCardUtils::ShouldShowNoti());
}
