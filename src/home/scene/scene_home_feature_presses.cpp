// What a press on each feature button does. The presses of features bound to the day wait for the server's time
// first; a press on a feature still locked does nothing, or says when it opens.

#include "backend/errors/internet_helper.h"
#include "data/battle_pass/battle_pass.h"
#include "data/battle_pass/battle_pass_utils.h"
#include "data/challenge/challenge_7days.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/daily_gift/daily_gifts.h"
#include "data/offers/piggy_bank.h"
#include "events/season/popups/popup_season_event_offer.h"
#include "events/season/season_event_status.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/time/server_time_gate.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/string_utils.h"
#include "home/battle/popup_daily_event.h"
#include "home/features/game_features_utils.h"
#include "home/scene/scene_home.h"
#include "progression/battle_pass/popup_battle_pass.h"
#include "progression/challenge/popup_7days_challenge.h"
#include "progression/patrol/patrol_utils.h"
#include "progression/patrol/popup_patrol.h"
#include "progression/quests/popup_daily_quest.h"
#include "progression/referral/popup_refer_friend.h"
#include "progression/referral/refer_friend_manager.h"
#include "rewards/free/popup_daily_reward.h"
#include "shop/ad_rewards/popup_ad_rewards.h"
#include "shop/gold_offer/offer_gold_utils.h"
#include "shop/gold_offer/popup_offer_gold.h"
#include "shop/growth_fund/popup_growth_fund.h"
#include "shop/limited_offer/limited_offer_mgr.h"
#include "shop/limited_offer/popup_limited_offer.h"
#include "shop/monthly_card/popup_monthly_card.h"
#include "shop/offers/offer_column.h"
#include "shop/piggy_bank/popup_piggy_bank.h"
#include "shop/remove_ads/popup_purchase_remove_ad.h"

namespace {

// Short form of the test that guards many of the presses below; where it fails, the press returns
// without a popup or a log entry.
bool FeatureUnlocked(GameFeature feature) {
    return GameFeaturesUtils::IsUnlockedFeature(feature);
}

// A full bank opened again and again moves on by itself.
void CountFullBankOpened(SceneHome& home) {
    // Holds the number of full-bank presses counted so far, 0 before the first. The comparison is
    // strict and comes before the count goes up: with a delay of 3, presses that read 0 to 3 are
    // counted, and the one that reads 4 upgrades the bank.
    const int opened = GamePlayerPrefs::GetInt(PiggyBankConfig::PIGGY_DELAY, 0);
    if (opened > PiggyBankConfig::default_piggy_delay) {
        DBHelper::UpgradePiggyBank();
        // The upgrade changes what the button stands for, so its visibility and badge are worked
        // out again at once. A press that is merely counted leaves them as they are.
        home.CheckStatusFeature_PiggyBank();
    } else {
        GamePlayerPrefs::SetInt(PiggyBankConfig::PIGGY_DELAY, opened + 1);
    }
}

}  // namespace

// No unlock test stands here; the popup opens from the callback handed to the time gate.
void SceneHome::OnClickDailyQuest() {
    ServerTimeGate::Run([] { PopupDailyQuest::getInstance().Show(); });
}

void SceneHome::OnClickDailyReward() {
    if (!FeatureUnlocked(GameFeature::DailyReward)) return;
    // Logged ahead of the gate, so the entry carries the day as the save has it at the moment of
    // the press.
    TKGameLog::LogEvent("daily_reward_click_home", {{"day", DBHelper::GetCurrentDailyRewardDay()}});
    ServerTimeGate::Run([] { PopupDailyReward::getInstance().Show(); });
}

void SceneHome::OnClickDailyEvent() {
    if (!FeatureUnlocked(GameFeature::DailyEvent)) return;
    PopupDailyEvent::getInstance().Show();
    TKGameLog::LogEvent("daily_event_click_home");
}

// A quest's way to a patrol still locked says when it opens.
void SceneHome::OnClickPatrol() {
    // The press is logged before the lock is looked at, so presses on a locked patrol count too.
    TKGameLog::LogEvent(TKGameLogCode::patrol_click_home);
    ServerTimeGate::Run([] {
        // The lock is tested inside the gate's callback, just before the popup would open. The
        // unlock level fills the {0} of the text: level 7 gives "Unlock at level 7" in the
        // fallback wording.
        if (PatrolUtils::IsUnlockPatrol()) return PopupPatrol::getInstance().Show();
        Toast::getInstance().showToast(
            StringUtils::Format(LanguageUtils::GetLocalizeString("patrol_unlock_level", "Unlock at level {0}",
                                                                 LanguageCategory::Patrol),
                                GameConfigManager::getInstance().GetLevelUnlock_Patrol()),
            2);
    });
}

void SceneHome::OnClickAdRewards() {
    if (!FeatureUnlocked(GameFeature::AdRewards)) return;
    // The log entry sits inside the callback with the popup, so it is written when the popup is
    // about to open and not at the press itself.
    ServerTimeGate::Run([] {
        TKGameLog::LogEvent("ad_rewards_click_home");
        PopupAdRewards::getInstance().Show();
    });
}

// Has no unlock test of its own. "Home" tells the popup where it was opened from.
void SceneHome::OnClickRemoveAds() {
    ServerTimeGate::Run([] {
        TKGameLog::LogEvent(TKGameLogCode::remove_ads_click_home);
        PopupPurchaseRemoveAd::Show("Home");
    });
}

void SceneHome::OnClickBeginerChallenge() {
    ServerTimeGate::Run([] {
        // Whether the challenge is running decides here, not FeatureUnlocked. The return keeps the
        // popup and its log entry for a running challenge; otherwise the toast names the unlock
        // level.
        if (!DBHelper::IsInChallenge7Days())
            return Toast::getInstance().showToast(
                StringUtils::Format(
                    LanguageUtils::GetLocalizeString("beginner_challenge_unlock_level", "Unlock at level {0}",
                                                     LanguageCategory::BeginnerChallenge),
                    DBHelper::GetLevelUnlockBeginnerChallenge()),
                2);
        Popup7DaysChallenge::getInstance().Show();
        TKGameLog::LogEvent("challenge7_click_home");
    });
}

void SceneHome::OnClickGrowthFund() {
    if (!FeatureUnlocked(GameFeature::GrowthFund)) return;
    PopupGrowthFund::ShowPopupGrowth();
    TKGameLog::LogEvent(TKGameLogCode::growth_fund_click_home);
}

void SceneHome::OnClickMonthlyCard() {
    if (!FeatureUnlocked(GameFeature::MonthlyCard)) return;
    PopupMonthlyCard::getInstance().Show();
    TKGameLog::LogEvent(TKGameLogCode::monthly_card_click_home);
}

// Needs both the unlock and an offer at hand; if either is missing the press passes silently.
void SceneHome::OnClickFeature_LimitedOffer() {
    if (FeatureUnlocked(GameFeature::LimitedOffer) && LimitedOfferMgr::getInstance().HasOffer())
        PopupLimitedOffer::getInstance().Show();
}

// A button left from an offer that has since run out opens nothing.
void SceneHome::OnClickOfferGold() {
    // The column is tested before its gold button, as the scene may have no column to look in.
    if (m_OfferColumn && m_OfferColumn->m_Gold && OfferGoldUtils::CanShowOfferGold())
        PopupOfferGold::getInstance().Show();
}

void SceneHome::OnClickPiggyBank() {
    if (!FeatureUnlocked(GameFeature::PiggyBank)) return;
    // A bank that is not yet full opens without being counted. The count comes before the popup,
    // so a bank that moves on has done so by the time the popup opens.
    if (DBHelper::CanGetPiggyBank()) CountFullBankOpened(*this);
    PopupPiggyBank::getInstance().Show(true, false);
}

// Unlike the button's press, this opens nothing for a bank that is not full, and it does not test
// the unlock.
void SceneHome::HomeOpenPiggyBank() {
    if (!DBHelper::CanGetPiggyBank()) return;
    CountFullBankOpened(*this);
    PopupPiggyBank::getInstance().Show(false, false);
}

// Behind the loading box: the count first, then the popup, or the word that there is no connection.
void SceneHome::OnClickFeature_InviteFriend() {
    PopupLoading::Show("Loading");
    // The answer may come after the home is gone, so the callback captures nothing and asks for
    // the live scene again before touching the badge.
    ReferFriendManager::getInstance().CheckReferredFriendStatus([](bool ok, bool canClaim) {
        // Comes before the result is looked at, so the loading box closes on failure as well as on
        // success. A failure also leaves the badge as it was.
        PopupLoading::Hide();
        if (!ok) return Toast::ShowNoInternet("require_internet");
        PopupReferFriend::getInstance().Show();
        if (SceneHome* home = SceneHome::instance())
            MyUtils::ShowNoticeOnObject(home->RowButton(GameFeature::InviteFriend), canClaim);
    });
}

// The pass opens while its season runs, and wants the network unless the remote switch lets it go without.
void SceneHome::ClickBattlePass() {
    if (!InternetHelper::CanPlayWithNoInternet("bp_require_internet")) return Toast::ShowNoInternet("require_internet");
    // The season is read once, so the running test, the row looked up for the log and the logged
    // season_id all speak of the same one.
    const int season = BattlePassUtils::GetRunningSeason().season;
    if (BattlePassUtils::IsSeasonRunning(season))
        PopupBattlePass::ShowBattlePass();
    else
        Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeString("bp_ended", "Battle Pass Ended", LanguageCategory::BattlePass), 3);
    // Reached whether the pass opened or the toast said it had ended, so both presses are logged.
    // A season without a row is not, since the entry needs its name_code.
    if (const Shared<DBBattlePassSeason> row = DBHelper::GetBPSeason(season))
        TKGameLog::LogEvent(
            TKGameLogCode::battle_pass_click_home,
            {{"name_code", row->name_code}, {"level", BattlePassUtils::GetCurrentBPLevel()}, {"season_id", season}});
}

// The season event's flows are its own; home's buttons lead into them.
void SceneHome::OnclickSeasonEventBtn() {
    SeasonEventStatus::OnclickSeasonEventBtn();
}

void SceneHome::ToSeasonEventBattle() {
    SeasonEventStatus::ToSeasonEventBattle();
}

void SceneHome::OnClickSeasonEventOffer() {
    PopupSeasonEventOffer::OnClickSeasonEventOffer();
}

// Takes the same path as a press on the season button, so a change to that press changes this way
// in too.
void SceneHome::OpenSeasonEventStoryMode() {
    OnclickSeasonEventBtn();
}
