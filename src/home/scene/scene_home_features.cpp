// The feature buttons around the Battle tab, the badges on them and on the tabs, and the feature popups that a refresh
// opens by itself. Each refresh recomputes everything from the save and the features' own rules.

#include "analytics/segments/user_segment_manager.h"
#include "data/config/game_config_manager.h"
#include "data/offers/piggy_bank.h"
#include "data/quests/quests.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "data/shop/shop.h"
#include "events/season/season_event_status.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/scene_utils.h"
#include "home/battle/ui_bottom_home.h"
#include "home/features/game_features_utils.h"
#include "home/features/home_features.h"
#include "home/features/popup_unlock_new_feature.h"
#include "home/popups/home_utils.h"
#include "home/scene/scene_home.h"
#include "home/talents/upgrade_badge.h"
#include "home/tutorial/popup_tutorial_mask.h"
#include "home/tutorial/tutorial_mgr.h"
#include "home/world_achievements/world_achievement_rules.h"
#include "progression/daily_challenge/daily_challenge_utils.h"
#include "rules/claims/ad_rewards_manager.h"
#include "shop/ad_rewards/popup_ad_rewards.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/offers/offer_column.h"

namespace {

// A null button is skipped, so the refresh can pass tabs that have not been built.
void Lock(const Ref<ButtonBottomHome>& button, bool unlocked) {
    if (button) button->SetUnlock(unlocked);
}

// A translation of "play_unlock" stands in for the given text.
void ShowLockNotice(const std::string& text) {
    PopupMessage::Show(LanguageUtils::GetLocalizeString("play_unlock", text),
                       LanguageUtils::GetLocalizeString("notice", "Notice"), "OK");
}

// Level 5 gives "Unlock at level 5".
std::string UnlockAtLevel(int level) {
    return "Unlock at level " + std::to_string(level);
}

}  // namespace

// The order matters: visibility and locks first, then the badges, and last the two steps that may
// open a popup, so a popup comes up over a screen that is already up to date. An inactive scene
// ends only the first step early; the others still run under their own conditions.
void SceneHome::CheckGameFeaturesStatus() {
    CheckGameFeaturesUnlockStatus();
    CheckChapterChest();
    CheckNotiFeatures();
    CheckShowAdReward();
    CheckNewFeaturesUnlock();
}

void SceneHome::CheckGameFeaturesUnlockStatus() {
    if (!IsActive()) return;
    // Visibility is set anew from each feature's row on every refresh, in both directions, so a
    // button can also disappear again. A null button, or a feature without a row, is passed over
    // and keeps its present state.
    for (const auto& [feature, button] : m_FeatureButtons)
        if (const HomeFeature* row = HomeFeatures::Find(feature); button && row)
            button->SetActive(HomeFeatures::IsVisible(*row));
    if (btnAdsRuby) btnAdsRuby->SetActive(HomeUtils::CanShowBtnRuby());
    if (m_OfferColumn) m_OfferColumn->Refresh();
    ShowDailyChallengeButton();
    using enum GameFeature;
    Lock(m_BtnShop, GameFeaturesUtils::IsUnlockedFeature(Shop));
    Lock(m_BtnLoadout, GameFeaturesUtils::IsUnlockedFeature(Loadout));
    // Battle has no condition; it is the one tab here that is open from the start.
    Lock(m_BtnBattle, true);
    Lock(m_BtnChallengeMode, GameFeaturesUtils::IsUnlockedFeature(ChallengeMode));
    Lock(m_BtnTalent, GameFeaturesUtils::IsUnlockedFeature(Talent));
}

void SceneHome::CheckChapterChest() {
    if (btnChapterChest) MyUtils::ShowNoticeOnObject(btnChapterChest, WorldUtils::HasGiftButNotReceive());
}

void SceneHome::CheckNotiFeature_Shop() {
    if (m_BtnShop) MyUtils::ShowNoticeOnObject(m_BtnShop->GetNode(), ShopUtils::HasFreeOrAdsItem());
}

// While the feature is locked the badge is not switched off, just left as it was.
void SceneHome::CheckNotiFeature_DailyQuest() {
    if (GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyMission))
        MyUtils::ShowNoticeOnObject(RowButton(GameFeature::DailyMission), DBHelper::HasQuestUnclaim());
}

// Badges that can be worked out without the server's time come first, so they are current even
// offline. The day-bound ones follow by one of three ways: at once when the clock is synced, not
// at all without internet, or after a successful load of the server time.
void SceneHome::CheckNotiFeatures() {
    CheckNotiFeature_Shop();
    CheckNotiFeature_Loadout();
    if (m_BtnTalent) MyUtils::ShowNoticeOnObject(m_BtnTalent->GetNode(), UpgradeUtils::ShouldShowNotiUpgrade());
    CheckNotiFeature_Inventory();
    CheckStatusFeature_DailyChallenge();
    CheckStatusFeature_DailyEvent();
    CheckStatusFeature_DailyQuest();
    CheckStatusFeature_DailyReward();
    CheckStatusFeature_BeginnerChallenge();
    CheckNotiFeature_FirstPurchaseReward();
    CheckStatusFeature_InviteFriend();
    if (MyTimeManager::IsSynced()) return CheckFeatureNeedSyncTime();
    // Offline the day-bound badges keep what they showed.
    if (!MyUtils::CheckInternet()) return;
    // The loading popup is hidden on success and on failure alike, otherwise a failed load would
    // leave it standing. After a failure the day-bound badges keep what they showed, just as they
    // do offline.
    MyTimeManager::LoadServerTime(Bind(this, [this](bool success, DateTime) {
        PopupLoading::Hide();
        if (success) CheckFeatureNeedSyncTime();
    }));
}

// CheckNotiFeatures calls this with a synced clock or after a successful load. Put a badge that
// depends on the day here and not in the first group, where it would be computed before the time
// is known.
void SceneHome::CheckFeatureNeedSyncTime() {
    CheckStatusFeature_PiggyBank();
    CheckStatusFeature_BattlePass();
    CheckStatusFeature_Patrol();
    CheckStatusFeature_GrowthFund();
    CheckStatusFeature_SeasonEvent();
    CheckStatusFeature_AdRewards();
    CheckStatusFeature_MonthlyCard();
}

void SceneHome::CheckStatusFeature_DailyChallenge() {
    if (!m_ToDailyChallengeBtn || !GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyChallenge)) return;
    // The time check goes first, so the badge is worked out from the state that check leaves
    // behind.
    DailyChallengeUtils::CheckDailyChallengeTime();
    MyUtils::ShowNoticeOnObject(m_ToDailyChallengeBtn, DailyChallengeUtils::CheckNotiDailyChallenge());
}

// The level counts from zero against the list of goals: with 5 goals, levels 0 to 4 show the
// button and level 5 hides it, as no goal is left. The button also needs something on sale in its
// shop category.
bool SceneHome::CanShowBtnPiggyBank() {
    return GameFeaturesUtils::IsUnlockedFeature(GameFeature::PiggyBank) &&
           DBHelper::Progress().piggy_bank_level < std::ssize(PiggyBankConfig::GetPiggyPointGoal()) &&
           !DBHelper::GetListShopItemsByCategory("PiggyBank").empty();
}

// Opens the popup by itself only for a player who has met it before, through an earlier showing or
// its tutorial, and only when no other popup is counted as open.
void SceneHome::CheckShowAdReward() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::AdRewards)) return;
    if (!AdRewardsManager::getInstance().CanShowAdRewardsNoti() || !MyTimeManager::IsSynced() ||
        !MyUtils::CheckInternet() || m_PopupShowCount > 0)
        return;
    const bool seenBefore =
        UserData::GetCountShowPopup("AdRewards", 0) > 0 || TutorialMgr::IsTutorialOpened("AdRewards");
    if (!seenBefore || launch().show_ad_rewards > 0) return;
    TKGameLog::LogEvent("ad_rewards_from_game");
    PopupAdRewards::getInstance().Show();
    // Both values are above zero, so either one stops later refreshes from opening the popup again
    // while the launch state keeps it. The value also records which kind of player saw it: 1 for
    // the segment with the remove-ads focus, 2 for the others.
    launch().show_ad_rewards =
        UserSegmentManager::getInstance().GetUserSegmentMonetizeAction().m_Focus_RemoveAds ? 1 : 2;
}

// Announces at most one feature per call and stays quiet during a tutorial, a pending unlock or
// any open popup. The remaining features wait for a later refresh.
void SceneHome::CheckNewFeaturesUnlock() {
    if (PopupTutorialMask::m_IsTutShowing || PopupUnlockNewFeature::IS_WAITING_UNLOCK ||
        !FindAllOfType<Popup>().empty() || m_PopupShowCount > 0)
        return;
    const std::vector<GameFeature> found = GameFeaturesUtils::GetListNewFeatureUnlock();
    if (found.empty()) return;
    GameFeature feature = found.front();
    // The daily event gives way to whatever follows it: a list of DailyEvent and Talent announces
    // Talent, while DailyEvent alone is announced itself.
    if (feature == GameFeature::DailyEvent && found.size() > 1) feature = found[1];
    // A feature whose button is on the main screen is announced only on the Battle tab. On another
    // tab the call ends here without trying the next feature in the list.
    if (m_CurHomeSubScreen == HomeSubScreen::Battle || !GameFeaturesUtils::IsFeatureOnMainScreen(feature))
        PopupUnlockNewFeature::getInstance().Show(feature);
}

void SceneHome::ShowNoticeLock() {
    ShowLockNotice("Play more to unlock");
}

void SceneHome::ShowNoticeLock_Battle() {
    // The level is that of the battle pass; the Battle tab itself is never locked.
    ShowLockNotice(UnlockAtLevel(GameConfigManager::getInstance().GetLevelUnlock_BattlePass()));
}

void SceneHome::ShowNoticeLock_WeeklyEvent() {
    ShowLockNotice(UnlockAtLevel(GameConfigManager::getInstance().GetLevelUnlock_WeeklyEvent()));
}

void SceneHome::ShowNoticeLock_Talent() {
    ShowLockNotice(UnlockAtLevel(GameConfigManager::getInstance().GetLevelUnlock_Talent()));
}

// Finds the node that stands for a feature on the home screen. The result may be empty, either
// because the feature has no button here or because its button was not built, so callers have to
// test it.
Ref<Node> SceneHome::FeatureButton(GameFeature feature) const {
    using enum GameFeature;
    const auto tab = [](const Ref<ButtonBottomHome>& button) {
        return button ? Ref<Node>(button->GetNode()) : Ref<Node>{};
    };
    switch (feature) {
        case ChallengeMode:
            return tab(m_BtnChallengeMode);
        case Shop:
            return tab(m_BtnShop);
        case Loadout:
        case Alchemy:
            return tab(m_BtnLoadout);
        case Talent:
            return tab(m_BtnTalent);
        case GrowthFund:
            return m_OfferColumn ? m_OfferColumn->m_GrowthFund : Ref<Node>{};
        // The endless mode and the mini events are reached through the daily events.
        case DailyEvent:
        case EndlessMode:
        case Monopoly:
        case WhackAMole:
            // The lookup uses DailyEvent and not the given feature: Monopoly, for example, ends at
            // the button of the daily events.
            return RowButton(DailyEvent);
        case DailyChallenge:
            return m_ToDailyChallengeBtn;
        case PiggyBank:
        case BattlePass:
        case BeginnerChallenge:
        case DailyMission:
        case SeasonEvent:
        case MonthlyCard:
        case Patrol:
        case AdRewards:
        case RemoveAds:
        case FirstPurchaseReward:
            return RowButton(feature);
        // The others finish where they are.
        default:
            return {};
    }
}

// Searches the list that the screen's builder fills, so it finds nothing until the feature buttons
// exist. If a feature were listed twice, the first entry would win.
Ref<Node> SceneHome::RowButton(GameFeature feature) const {
    for (const auto& [rowFeature, button] : m_FeatureButtons)
        if (rowFeature == feature) return button;
    return {};
}
