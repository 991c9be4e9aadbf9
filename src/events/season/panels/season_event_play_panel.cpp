/*
 * Keeps the day's play count, the chest bar and the choice of payment for the panels derived from
 * it. OnCreate reads the goal and the daily limit, which the later calculations need. Showing the
 * panel refreshes it through the derived UpdateUISpin, which calls back into UpdatePlayStatus, and
 * then restarts the countdown. The figures come from the season's save at each call, so a refresh
 * must follow whatever changes them.
 */
#include "events/season/panels/season_event_play_panel.h"

#include <algorithm>

#include "data/config/config_values.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "engine/async/waits.h"
#include "engine/ui/ui_label.h"
#include "events/season/popups/popup_season_event_spin_buy_token.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/time_utils.h"
#include "foundation/widgets/fill_bar.h"
#include "rewards/claim/claim_tail.h"
#include "rules/season_event/season_event_rules.h"

namespace {

const SeasonEventData& Season() {
    return *DBHelper::GetSeasonEventData();
}

}  // namespace

void SeasonEventPlayPanel::OnCreate() {
    spin_reward_goal = DBHelper::GetConfigInt("se_spin_reward_goal", 100);
    max_daily_spin = DBHelper::GetConfigInt("se_max_daily_spin", 100);
}

void SeasonEventPlayPanel::OnEnable() {
    UpdateUISpin();
    CheckChancesReset();
}

// Each claimed chest uses up one goal's worth of plays: with a goal of 100, 230 plays and one
// chest claimed leave 130, enough for another chest.
int SeasonEventPlayPanel::Progress() const {
    return Season().total_spin_time - Season().get_event_chest * spin_reward_goal;
}

void SeasonEventPlayPanel::UpdatePlayStatus(bool updateEventCoin) {
    PopupSeasonEventSpin* hub = PopupSeasonEventSpin::instance();
    if (hub) hub->UpdateCurrency(updateEventCoin);
    txtChancesCount->SetText(std::to_string(max_daily_spin - Season().today_spin));
    bool notice = DBHelper::HasSeasonEventSpinToken();
    if (spinFillbar) {
        const int progress = Progress();
        // The bar is held within the goal while the text shows the true count, such as 130/100.
        // The maximum is at least 1 even if the goal is configured as 0.
        spinFillbar->SetValue(std::clamp(progress, 0, spin_reward_goal), std::max(spin_reward_goal, 1),
                              std::to_string(progress) + "/" + std::to_string(spin_reward_goal));
        const bool chest = progress >= spin_reward_goal;
        MyUtils::ShowNoticeOnObject(btnClaimChest, chest);
        notice = notice || chest;
    }
    // The tab's notice lights for a token in hand or, where the layout has the bar, for a chest
    // that is ready.
    if (hub) MyUtils::ShowNoticeOnObject(hub->tabs[static_cast<int>(m_Tab)], notice);
}

void SeasonEventPlayPanel::CheckChancesReset() {
    RestartRoutine(m_Countdown, CountDown());
}

Routine SeasonEventPlayPanel::CountDown() {
    for (;;) {
        const double seconds = DBHelper::GetSeasonEventSpinTimeRemainInSeconds();
        if (seconds <= 1) break;
        txtChancesTime->SetText(MyUtils::FormatTimeSecondsSimple(static_cast<int>(seconds)));
        // The label is therefore up to a minute behind until the last minute begins.
        co_await RealSeconds(seconds >= 60 ? 60 : 1);
    }
    // Midnight: the day's plays come back once, and the countdown waits for the next showing.
    PopupLoading::Show("Loading");
    // Waits two seconds before checking for the new day, with the loading popup up until then.
    Invoke("NewDay", 2, [this] {
        PopupLoading::Hide();
        if (DBHelper::CheckDailyLoginSeasonEvent()) {
            if (PopupSeasonEventSpin* hub = PopupSeasonEventSpin::instance()) hub->UpdateNoti();
        }
        UpdateUISpin();
    });
}

bool SeasonEventPlayPanel::PaysByAd() const {
    const SeasonEventData& season = Season();
    // A token always goes first, and the advert also needs an advert play left and room under the
    // daily limit.
    return m_PlaysByAd && season.season_event_token < 1 && season.season_event_spin_ad > 0 &&
           season.today_spin < max_daily_spin;
}

SeasonEventPlayPanel::Payment SeasonEventPlayPanel::ChoosePayment() const {
    const SeasonEventData& season = Season();
    if (season.season_event_token < 1) {
        if (PaysByAd()) return Payment::Ad;
        PopupSeasonEventSpinBuyToken::getInstance().Show();
        return Payment::None;
    }
    // Tokens in hand don't lift the daily limit; at the limit the toast appears and no play is
    // made.
    if (season.today_spin < max_daily_spin) return Payment::Token;
    Toast::getInstance().showToast(LanguageUtils::GetLocalizeShort("max_spin_today", LanguageCategory::SeasonEvent), 2);
    return Payment::None;
}

void SeasonEventPlayPanel::OnClickClaimChest() {
    ClaimChest();
}

Task<> SeasonEventPlayPanel::ClaimChest() {
    // A press before the goal is reached does nothing.
    if (Progress() < spin_reward_goal) co_return;
    const BaseRewardResponse response = OfflineLogic::ClaimSeasonEventChest();
    if (response.success != 1) co_return;
    UpdateUISpin();
    co_await ClaimTail::Finish(response.data, {});
}
