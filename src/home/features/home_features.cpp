#include "home/features/home_features.h"

#include "analytics/ads/tk_ad_utils.h"
#include "backend/errors/internet_helper.h"
#include "data/account/account_claims.h"
#include "data/ad_rewards/ad_rewards.h"
#include "data/battle_pass/battle_pass.h"
#include "data/challenge/challenge_7days.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/daily_gift/daily_gifts.h"
#include "data/offers/monthly_card_utils.h"
#include "data/offers/piggy_bank.h"
#include "data/offers/purchase_reward.h"
#include "data/quests/quests.h"
#include "data/save/progress.h"
#include "data/season_event/season_event.h"
#include "data/shop/shop.h"
#include "events/mini/mini_event_utils.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/season/popups/popup_season_event_offer.h"
#include "events/season/season_event_manager.h"
#include "events/season/season_event_status.h"
#include "events/season/widgets/button_season_event_controller.h"
#include "foundation/kit/theme.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/toast.h"
#include "foundation/singletons/template_instance.h"
#include "foundation/text/language_utils.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/string_utils.h"
#include "home/battle/popup_daily_event.h"
#include "home/features/game_features_utils.h"
#include "home/features/server_time_gate.h"
#include "home/scene/scene_home.h"
#include "progression/battle_pass/battle_pass_utils.h"
#include "progression/battle_pass/button_battle_pass.h"
#include "progression/battle_pass/popup_battle_pass.h"
#include "progression/challenge/challenge_7days_util.h"
#include "progression/challenge/popup_7days_challenge.h"
#include "progression/patrol/patrol_utils.h"
#include "progression/patrol/popup_patrol.h"
#include "progression/quests/daily_quest_utils.h"
#include "progression/quests/game_achievement_ultis.h"
#include "progression/quests/popup_daily_quest.h"
#include "progression/quests/weekly_quest_utils.h"
#include "progression/referral/popup_refer_friend.h"
#include "progression/referral/refer_friend_manager.h"
#include "rewards/free/popup_ad_rewards.h"
#include "rewards/free/popup_daily_reward.h"
#include "rules/claims/ad_rewards_manager.h"
#include "shop/monthly_card/popup_monthly_card.h"
#include "shop/piggy_bank/popup_piggy_bank.h"
#include "shop/remove_ads/popup_purchase_remove_ad.h"

namespace {

using Side = HomeFeature::Side;

LogParams DayParams() {
    return {{"day", DBHelper::GetCurrentDailyRewardDay()}};
}

// Lit while a day's reward waits; the first time in an app run that it does, with nothing else open and the day
// known, the calendar opens by itself.
bool DailyRewardBadge(SceneHome& home) {
    DBHelper::IsNewDailyReward();
    const bool lit = DBHelper::HasDailyRewardUnclaimed();
    if (lit && SceneHome::show_daily_reward && home.PopupShowCount() < 1 && MyTimeManager::IsSynced() &&
        MyUtils::CheckInternet()) {
        SceneHome::show_daily_reward = false;
        PopupDailyReward::getInstance().Show();
        TKGameLog::LogEvent("daily_reward_start_home", DayParams());
    }
    return lit;
}

void DailyRewardPress(SceneHome&) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyReward)) return;
    TKGameLog::LogEvent("daily_reward_click_home", DayParams());
    ServerTimeGate::Run([] { PopupDailyReward::getInstance().Show(); });
}

bool AdRewardsBadge(SceneHome&) {
    DBHelper::IsNewDailyAdRewards();
    return AdRewardsManager::getInstance().CanShowAdRewardsNoti();
}

void AdRewardsPress(SceneHome&) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::AdRewards)) return;
    ServerTimeGate::Run([] {
        TKGameLog::LogEvent("ad_rewards_click_home");
        PopupAdRewards::getInstance().Show();
    });
}

bool FirstPurchaseVisible() {
    return !DBHelper::CheckHasClaimedFirstPurchaseReward();
}

bool FirstPurchaseBadge(SceneHome&) {
    return DBHelper::CheckCanClaimFirstPurchaseReward();
}

void FirstPurchasePress(SceneHome& home) {
    home.ClickFirstPurchaseReward();
}

bool RemoveAdsVisible() {
    return !TKAdUtils::CheckRemoveAds();
}

void RemoveAdsPress(SceneHome&) {
    ServerTimeGate::Run([] {
        TKGameLog::LogEvent(TKGameLogCode::remove_ads_click_home);
        PopupPurchaseRemoveAd::Show("Home");
    });
}

// Rolls the day and the week and counts the login, as opening the quests does.
bool QuestBadge(SceneHome&) {
    DailyQuestUtils::CheckNewDailyQuest();
    WeeklyQuestUtils::CheckNewWeeklyQuest();
    WeeklyQuestUtils::RecordLoginWeeklyQuest();
    DailyQuestUtils::RecordLoginDailyQuest();
    GameAchievementUltis::RecordLoginGameAchievement();
    GameAchievementUltis::RecordAccLevel();
    return DBHelper::HasQuestUnclaim();
}

void QuestPress(SceneHome&) {
    ServerTimeGate::Run([] { PopupDailyQuest::getInstance().Show(); });
}

bool MonthlyCardBadge(SceneHome&) {
    return MonthlyCardUtils::ShouldShowNoti();
}

void MonthlyCardPress(SceneHome&) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::MonthlyCard)) return;
    TKGameLog::LogEvent(TKGameLogCode::monthly_card_click_home);
    PopupMonthlyCard::getInstance().Show();
}

// A bank bought since the last look moves on to the next first; nothing is settled while the button is away.
bool PiggyBankBadge(SceneHome&) {
    if (!SceneHome::CanShowBtnPiggyBank()) return false;
    DBHelper::CheckPiggyBankPurchase();
    return DBHelper::CanGetPiggyBank();
}

// A full bank opened again and again moves on by itself.
void CountFullBankOpened(SceneHome& home) {
    const int opened = GamePlayerPrefs::GetInt(PiggyBankConfig::PIGGY_DELAY, 0);
    if (opened > PiggyBankConfig::default_piggy_delay) {
        DBHelper::UpgradePiggyBank();
        home.CheckStatusFeature(GameFeature::PiggyBank);
    } else {
        GamePlayerPrefs::SetInt(PiggyBankConfig::PIGGY_DELAY, opened + 1);
    }
}

void PiggyBankPress(SceneHome& home) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::PiggyBank)) return;
    if (DBHelper::CanGetPiggyBank()) CountFullBankOpened(home);
    PopupPiggyBank::getInstance().Show(true, false);
}

// The button keeps its own dot, and its level and points with it.
bool BattlePassBadge(SceneHome& home) {
    const Ref<Node> button = home.RowButton(GameFeature::BattlePass);
    const Ref<ButtonBattlePass> pass = button ? button->Get<ButtonBattlePass>() : Ref<ButtonBattlePass>{};
    return pass ? pass->UpdateNoti() : ButtonBattlePass::HasNoti();
}

// The pass opens while its season runs, and wants the network unless the remote switch lets it go without.
void BattlePassPress(SceneHome&) {
    if (!InternetHelper::CanPlayWithNoInternet("bp_require_internet")) return Toast::ShowNoInternet("require_internet");
    const int season = BattlePassUtils::GetRunningSeason().season;
    if (BattlePassUtils::IsSeasonRunning(season))
        PopupBattlePass::ShowBattlePass();
    else
        Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeString("bp_ended", "Battle Pass Ended", LanguageCategory::BattlePass), 3);
    if (const Shared<DBBattlePassSeason> row = DBHelper::GetBPSeason(season))
        TKGameLog::LogEvent(
            TKGameLogCode::battle_pass_click_home,
            {{"name_code", row->name_code}, {"level", BattlePassUtils::GetCurrentBPLevel()}, {"season_id", season}});
}

bool PatrolVisible() {
    return PatrolUtils::IsUnlockPatrol();
}

// Refills the day's quick patrols first.
bool PatrolBadge(SceneHome&) {
    PatrolUtils::CheckPatrol();
    return PatrolUtils::ShouldShowNoti();
}

// A quest's way to a patrol still locked says when it opens.
void PatrolPress(SceneHome&) {
    TKGameLog::LogEvent(TKGameLogCode::patrol_click_home);
    ServerTimeGate::Run([] {
        if (PatrolUtils::IsUnlockPatrol()) return PopupPatrol::getInstance().Show();
        Toast::getInstance().showToast(
            StringUtils::Format(LanguageUtils::GetLocalizeString("patrol_unlock_level", "Unlock at level {0}",
                                                                 LanguageCategory::Patrol),
                                GameConfigManager::getInstance().GetLevelUnlock_Patrol()),
            2);
    });
}

// The dot follows the referral service's answer, whenever it comes.
void ShowInviteFriendDot(bool canClaim) {
    if (SceneHome* home = SceneHome::instance())
        MyUtils::ShowNoticeOnObject(home->RowButton(GameFeature::InviteFriend), canClaim);
}

// Behind the loading box: the count first, then the popup, or the word that there is no connection.
void OpenReferFriend() {
    PopupLoading::Show("Loading");
    ReferFriendManager::getInstance().CheckReferredFriendStatus([](bool ok, bool canClaim) {
        PopupLoading::Hide();
        if (!ok) return Toast::ShowNoInternet("require_internet");
        PopupReferFriend::getInstance().Show();
        ShowInviteFriendDot(canClaim);
    });
}

// Opens the referral popup by itself once a day; otherwise the dot waits, cleared, for the service's new count.
bool InviteFriendBadge(SceneHome&) {
    if (PopupReferFriend::CheckShouldShow()) {
        OpenReferFriend();
        return false;
    }
    ReferFriendManager::getInstance().CheckReferredFriendStatus(
        [](bool, bool canClaim) { ShowInviteFriendDot(canClaim); });
    return false;
}

void InviteFriendPress(SceneHome&) {
    OpenReferFriend();
}

// Shown until the challenge that has started is over; a challenge not yet started starts at the badge's check.
bool SevenDaysVisible() {
    const auto& record = DBHelper::Progress().challenge_7days;
    return !record || !record->activated || !DBHelper::IsEndChallenge7Days();
}

// A challenge popup that is not meant to show goes, while the challenge lasts.
bool SevenDaysBadge(SceneHome&) {
    const Challenge7DaysUtil::HomeStatus status = Challenge7DaysUtil::CheckHomeStatus();
    if (status.showButton && !Popup7DaysChallenge::IS_SHOW)
        if (const Ref<Popup7DaysChallenge> popup = InstanceOf<Popup7DaysChallenge>()) popup->Hide();
    return status.badge;
}

void SevenDaysPress(SceneHome&) {
    ServerTimeGate::Run([] {
        if (!DBHelper::IsInChallenge7Days())
            return Toast::getInstance().showToast(
                "Unlock at level " + std::to_string(DBHelper::GetLevelUnlockBeginnerChallenge()), 2);
        Popup7DaysChallenge::getInstance().Show();
        TKGameLog::LogEvent("challenge7_click_home");
    });
}

bool SeasonEventVisible() {
    return SeasonEventManager::CanShowSeasonEventButton();
}

// Records the season's day, also before the feature opens; while the button shows, the season's offers also open by
// themselves, at most once every few minutes.
bool SeasonEventBadge(SceneHome&) {
    if (!DBHelper::GetSeasonEventInfo()) return false;
    DBHelper::CheckDailyLoginSeasonEvent();
    const bool lit = SeasonEventStatus::HasSomethingToDo();
    if (SeasonEventManager::CanShowSeasonEventButton()) PopupSeasonEventOffer::TriggerOffer();
    return lit;
}

void SeasonEventPress(SceneHome&) {
    SeasonEventStatus::OnclickSeasonEventBtn();
}

// Lit while a free play of the gold mine or the boss raid waits, or a quest or a chest of a mini event; the look rolls
// both daily events' day over, opens the mini events' windows that are due and records their day.
bool DailyEventBadge(SceneHome&) {
    const bool daily = PopupDailyEvent::CheckStatus();
    PopupDailyEvent::CheckStatus_MiniEvent();
    for (const MiniEventType type : {MiniEventType::Monopoly, MiniEventType::WhackAMole})
        if (MiniEventUtils::CanClaimAnyQuest(type) || MiniEventUtils::CanClainAnyRewardChest(type)) return true;
    return daily;
}

void DailyEventPress(SceneHome&) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyEvent)) return;
    PopupDailyEvent::getInstance().Show();
    TKGameLog::LogEvent("daily_event_click_home");
}

constexpr HomeFeature kFeatures[] = {
    {.feature = GameFeature::DailyReward,
     .button = "btnDailyReward",
     .icon = "Images/GameFeatureIcon/icFeature_DailyReward",
     .caption = "DailyReward",
     .side = Side::Left,
     .badge = DailyRewardBadge,
     .press = DailyRewardPress},
    {.feature = GameFeature::AdRewards,
     .button = "btnAdRewads",
     .icon = "Images/GameFeatureIcon/icFeature_AdRewards",
     .caption = "AdRewardsShort",
     .side = Side::Right,
     .badge = AdRewardsBadge,
     .badgeNeedsServerTime = true,
     .press = AdRewardsPress},
    {.feature = GameFeature::FirstPurchaseReward,
     .button = "btnFirstPurchaseReward",
     .icon = "Images/GameFeatureIcon/icFeature_FirstPurchaseReward",
     .caption = "FirstGift",
     .side = Side::Left,
     .visible = FirstPurchaseVisible,
     .badge = FirstPurchaseBadge,
     .badgeShows = true,
     .press = FirstPurchasePress},
    {.feature = GameFeature::RemoveAds,
     .button = "btnRemoveAds",
     .icon = "Images/GameFeatureIcon/icFeature_RemoveAds",
     .caption = "NoAds",
     .side = Side::Right,
     .byRule = true,
     .visible = RemoveAdsVisible,
     .press = RemoveAdsPress},
    {.feature = GameFeature::DailyMission,
     .button = "btnQuest",
     .icon = "Images/GameFeatureIcon/icFeature_DailyMission",
     .caption = "Quests",
     .side = Side::Left,
     .badge = QuestBadge,
     .press = QuestPress},
    {.feature = GameFeature::MonthlyCard,
     .button = "btnMonthlyCard",
     .icon = "Images/GameFeatureIcon/icFeature_MonthlyCard",
     .caption = "MonthlyCardShort",
     .side = Side::Right,
     .badge = MonthlyCardBadge,
     .badgeNeedsServerTime = true,
     .press = MonthlyCardPress},
    {.feature = GameFeature::PiggyBank,
     .button = "btnPiggyBank",
     .icon = "Images/GameFeatureIcon/icFeature_PiggyBank",
     .caption = "PiggyBank",
     .side = Side::Left,
     .visible = SceneHome::CanShowBtnPiggyBank,
     .badge = PiggyBankBadge,
     .badgeNeedsServerTime = true,
     .badgeShows = true,
     .press = PiggyBankPress},
    {.feature = GameFeature::BattlePass,
     .button = "btnBattlePass",
     .icon = "Images/GameFeatureIcon/icFeature_BattlePass",
     .caption = "BattlePassShort",
     .side = Side::Right,
     .badge = BattlePassBadge,
     .badgeNeedsServerTime = true,
     .press = BattlePassPress,
     .decorate = ButtonBattlePass::Decorate},
    {.feature = GameFeature::Patrol,
     .button = "btnPatrol",
     .icon = "Images/GameFeatureIcon/icFeature_Patrol",
     .caption = "Patrol",
     .side = Side::Right,
     .visible = PatrolVisible,
     .badge = PatrolBadge,
     .badgeNeedsServerTime = true,
     .badgeWhileLocked = true,
     .badgeShows = true,
     .press = PatrolPress},
    {.feature = GameFeature::InviteFriend,
     .button = "btnInviteFriend",
     .icon = "Images/GameFeatureIcon/icFeature_InviteFriend",
     .caption = "InviteFriend",
     .side = Side::Left,
     .badge = InviteFriendBadge,
     .press = InviteFriendPress},
    {.feature = GameFeature::DailyEvent,
     .button = "btnDailyEvent",
     .icon = "Images/GameFeatureIcon/icFeature_DailyEvent",
     .caption = "DailyEvent",
     .side = Side::Left,
     .badge = DailyEventBadge,
     .press = DailyEventPress},
    {.feature = GameFeature::BeginnerChallenge,
     .button = "btnChallenge7Days",
     .icon = "Images/GameFeatureIcon/icFeature_BeginnerChallenge",
     .caption = "Challenge7Days",
     .side = Side::Right,
     .visible = SevenDaysVisible,
     .badge = SevenDaysBadge,
     .badgeShows = true,
     .press = SevenDaysPress},
    {.feature = GameFeature::SeasonEvent,
     .button = "btnSeasonEvent",
     .icon = "Images/GameFeatureIcon/icFeature_SeasonEvent",
     .caption = "SeasonEventShort",
     .side = Side::Left,
     .visible = SeasonEventVisible,
     .badge = SeasonEventBadge,
     .badgeNeedsServerTime = true,
     .badgeWhileLocked = true,
     .badgeShows = true,
     .press = SeasonEventPress,
     .decorate = ButtonSeasonEventController::Decorate},
};

constexpr GameFeature kBadgeOrder[] = {
    GameFeature::DailyEvent,        GameFeature::DailyMission,        GameFeature::DailyReward,
    GameFeature::BeginnerChallenge, GameFeature::FirstPurchaseReward, GameFeature::InviteFriend,
    GameFeature::PiggyBank,         GameFeature::BattlePass,          GameFeature::Patrol,
    GameFeature::GrowthFund,        GameFeature::SeasonEvent,         GameFeature::AdRewards,
    GameFeature::MonthlyCard,
};

// The tabs whose screens the game has, the features whose button lies outside the table (the endless card is on
// the world map, the mini events' on the daily events), and those that are only a tutorial's lesson. The other tabs
// answer "coming soon".
constexpr GameFeature kBuiltTabs[] = {GameFeature::StoryMode,   GameFeature::Shop,          GameFeature::ChapterChest,
                                      GameFeature::Loadout,     GameFeature::Talent,        GameFeature::Alchemy,
                                      GameFeature::GrowthFund,  GameFeature::ChallengeMode, GameFeature::DailyChallenge,
                                      GameFeature::EndlessMode, GameFeature::Monopoly,      GameFeature::WhackAMole,
                                      GameFeature::PlayStory,   GameFeature::FirstDailyRuby};

}  // namespace

namespace HomeFeatures {

std::span<const HomeFeature> All() {
    return kFeatures;
}

std::span<const GameFeature> BadgeOrder() {
    return kBadgeOrder;
}

const HomeFeature* Find(GameFeature feature) {
    for (const HomeFeature& row : kFeatures)
        if (row.feature == feature) return &row;
    return nullptr;
}

bool IsBuilt(GameFeature feature) {
    return Find(feature) || std::ranges::find(kBuiltTabs, feature) != std::end(kBuiltTabs);
}

}  // namespace HomeFeatures

void SceneHome::HomeOpenPiggyBank() {
    if (!DBHelper::CanGetPiggyBank()) return;
    CountFullBankOpened(*this);
    PopupPiggyBank::getInstance().Show(false, false);
}
