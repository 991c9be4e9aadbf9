/*
 * Pays for each whack-a-mole game, starts it on the field and shows the counts around it. A tap on
 * play is turned into a token game, an advert game or the offer popup; both kinds of game go
 * through SpendPlay, a write of the save and then the field's start. The field calls back through
 * onGameOver, and UpdateUI then reads everything again from the saved progress. Enabling the panel
 * also settles a paid game that was broken off.
 */
#include "events/whackamole/whack_a_mole_play_panel.h"

#include "analytics/ads/tk_ad_utils.h"
#include "data/config/config_values.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "events/board/monopoly_board.h"
#include "events/mini/chests/mini_event_reward_progress_bar.h"
#include "events/mini/offers/popup_mini_event_offer.h"
#include "events/whackamole/mole_hole_play_field.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/time_utils.h"

namespace {

// Creates the data on first use, so the labels can be read before the first game of a new save.
WhackAMoleData& PanelMoles() {
    Shared<WhackAMoleData>& moles = DBHelper::Progress().mini_event_whackamole_data;
    if (!moles) moles = MakeShared<WhackAMoleData>();
    return *moles;
}

int AdPlaysLeft() {
    // Without a record for the event there are no advert plays, while PlaysLeft then gives the
    // full maxPlay.
    const Shared<MiniEventData> day = DBHelper::GetMiniEventData("mini_event_whackamole");
    return day ? day->mini_event_ad_play : 0;
}

}  // namespace

void WhackAMolePlayPanel::OnEnable() {
    StopAllRoutines();
    DBHelper::CheckDailyLoginMiniEvent(MiniEventType::WhackAMole);
    if (firstLoad) {
        LoadConfig();
        firstLoad = false;
    }
    // The leftover game is cleared before IsGameUnderWay is asked. A running game still carries
    // its unpaid mark, so a refund then would return the play of a game that can still be scored.
    // UpdateUI comes last to show the returned play.
    moleHolePlayField->ClearUnFinishGameIfExits();
    // A game paid for and never scored, closed with the game or killed, gives its play back.
    if (!moleHolePlayField->IsGameUnderWay() && WhackAMoleRules::RefundUnfinishedPlay()) DBHelper::PersitGameData();
    UpdateUI();
}

bool WhackAMolePlayPanel::IsPlaying() const {
    return moleHolePlayField && moleHolePlayField->IsGameUnderWay();
}

void WhackAMolePlayPanel::LoadConfig() {
    dbMiniEventRewards = DBHelper::GetListMiniEventRewards(eventName);
    moleHolePlayField->SetupMoleField();
    miniEventRewardProgressBar->SetupProgressBar(dbMiniEventRewards);
    maxPlay = DBHelper::GetConfigInt("mini_event_max_daily_spin", 100);
    // UpdateButton hides the buttons during a game; this callback redraws them when it ends.
    moleHolePlayField->onGameOver = Bind(this, [this] { UpdateUI(); });
}

int WhackAMolePlayPanel::PlaysLeft() const {
    const Shared<MiniEventData> day = DBHelper::GetMiniEventData(eventName);
    return maxPlay - (day ? day->today_play : 0);
}

void WhackAMolePlayPanel::UpdateUI() {
    const WhackAMoleData& moles = PanelMoles();
    x2ScoreIcon->SetActive(MiniEventUtils::IsBoughtX2MiniEventOffer(MiniEventType::WhackAMole));
    txtChancesCount->SetText(std::to_string(PlaysLeft()));
    // Whole minutes are shown, rounded down: 3599 seconds give 59.
    txtChancesTime->SetText(
        MyUtils::FormatTimeMinutes(static_cast<int>(DBHelper::GetMiniEventSpinTimeRemainInSeconds()) / 60));
    txtTokenCount->SetText("x" + std::to_string(moles.mini_event_whackamole_token));
    txtTotalMoleKill->SetText(std::to_string(moles.total_mole_kill));
    miniEventRewardProgressBar->UpdateUI();
    UpdateButton();
}

void WhackAMolePlayPanel::UpdateButton() {
    // Idle also waits for the scoring, since IsPlaying here covers the time between the last hit
    // and the reward.
    const bool idle = !IsPlaying();
    for (const Ref<Node>& button : {btnPlay, btnClose, btnTabMission, btnTabWhack, btnOffer})
        if (button) button->SetActive(idle);
    btnX2Score->SetActive(idle && !MiniEventUtils::IsBoughtX2MiniEventOffer(MiniEventType::WhackAMole));
    // The advert icon needs all three: with 0 tokens, 2 adverts and 5 plays left it shows, but
    // with 1 token the token icon stays, because tokens are spent first.
    const bool ad = AdPlaysLeft() > 0 && PanelMoles().mini_event_whackamole_token < 1 && PlaysLeft() > 0;
    iconWatchAd->SetActive(ad);
    iconToken->SetActive(!ad);
    UiRect::RebuildLayout();
}

void WhackAMolePlayPanel::OnClickPlayButton() {
    if (IsPlaying()) return;
    // The answer is worked out from tokens, adverts and plays left. Out of plays shows its toast
    // and then falls through to the offers, which the remaining answers open directly.
    switch (MonopolyBoard::AnswerRoll(false, PanelMoles().mini_event_whackamole_token, AdPlaysLeft(), PlaysLeft())) {
        case MonopolyRollAnswer::AdThrow:
            return DoPlayWhackAMoleByAd();
        case MonopolyRollAnswer::TokenThrow:
            return DoPlayWhackAMole();
        case MonopolyRollAnswer::OutOfDice:
            Toast::getInstance().showToast(
                LanguageUtils::GetLocalizeString("out_of_dice", "No more chances left... Please come back tomorrow!",
                                                 EnumName(LanguageCategory::MiniEvent)),
                2);
            [[fallthrough]];
        default:
            PopupMiniEventOffer::getInstance().Show(MiniEventType::WhackAMole);
    }
}

namespace {

void ShowEnded() {
    Toast::getInstance().showToast(
        LanguageUtils::GetLocalizeString("event_ended", "Event ended", EnumName(LanguageCategory::DailyEvent)), 2);
}

}  // namespace

void WhackAMolePlayPanel::DoPlayWhackAMole() {
    if (!WhackAMoleRules::SpendPlay(false)) return ShowEnded();
    // The paid mark is written out before the game starts, so that a game killed midway can still
    // be refunded by OnEnable.
    DBHelper::PersitGameData();
    moleHolePlayField->OnClickStartGame();
    UpdateUI();
}

void WhackAMolePlayPanel::DoPlayWhackAMoleByAd() {
    PlayByAd();
}

Task<> WhackAMolePlayPanel::PlayByAd() {
    // No advert for a game that the window's end would refuse.
    if (!MiniEventUtils::CheckMiniEventAvailable(MiniEventType::WhackAMole)) co_return ShowEnded();
    // An advert that does not report success costs nothing. The event may end while it plays, so
    // SpendPlay checks the window once more before it counts the play.
    if (!co_await TKAdUtils::ShowRewardedVideoAsync("whack_a_mole_play_ad")) co_return;
    if (!WhackAMoleRules::SpendPlay(true)) co_return ShowEnded();
    DBHelper::PersitGameData();
    moleHolePlayField->OnClickStartGame();
    UpdateUI();
}
