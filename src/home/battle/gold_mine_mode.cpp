/*
 * Offers the day's gold rushes, free ones first and then those for an advert. UpdateUI reads the
 * saved counts and shows the one button that applies. Either way of playing takes a play off the
 * saved game, stores it, logs the start and goes through StartGoldRush, which hands over to the
 * home and hides the hub.
 */
#include "home/battle/gold_mine_mode.h"

#include "analytics/ads/tk_ad_utils.h"
#include "data/save/progress.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/scene_utils.h"
#include "home/battle/popup_daily_event.h"
#include "home/scene/scene_home.h"
#include "rules/runs/daily_event_utils.h"
#include "rules/runs/daily_mode_utils.h"
#include "run/state/game_data_manager.h"

namespace {

void LogGoldRushStart(DailyEventRunType type) {
    const int starts = GoldMineUtils::GetGoldMineStartCountByType(type);
    DailyEventUtils::LogTrackStartEvent(GameMode::GoldRush, EnumName(type), starts,
                                        GoldMineUtils::GetGoldMineMaxStartCount(), starts);
}

void StartGoldRush(DailyEventRunType type) {
    // Set before the home is asked to start, so that the type is already in place when the run
    // begins.
    GameDataManager::getInstance().m_DailyRunType = type;
    if (SceneHome* home = SceneHome::instance()) home->DoStartGoldRush();
    PopupDailyEvent::HideIfShown();
}

}  // namespace

void GoldMineMode::UpdateUI() {
    ShowTexts("gold_mine", "Gold Mine", "gold_mine_desc", "Stay mine monsters to earn plenty of Gold");
    RefreshButtons();
}

double GoldMineMode::TimeLeft() const {
    return GoldMineUtils::GetGoldMineTimeLeft();
}

void GoldMineMode::RefreshButtons() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game) return;
    // With 2 free plays left, Start shows "2" and the badge is lit; with none left and 3 adverts,
    // Watch shows "3"; with neither, Watch stays visible but takes no taps.
    const int left = game->data->gold_mine_play_time;
    const int ads = game->data->gold_mine_play_ad_time;
    MyUtils::ShowNoticeOnObject(btnPlay, left > 0);
    if (btnStart) btnStart->SetActive(left >= 1);
    if (btnPlayAd) btnPlayAd->SetActive(left < 1);
    if (left < 1) {
        ShowCount(txtPlayTimeAd, true, ads);
        Enable(btnPlayAd, ads > 0);
    } else {
        ShowCount(txtPlayTimeStart, false, left);
    }
}

void GoldMineMode::OnClickPlay() {
    // The button may show an older count, so the rule is asked again at the tap.
    if (!GoldMineUtils::CanPlayGoldMine()) {
        return Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeString("gold_mine_no_chance", "Chances used up", LanguageCategory::DailyEvent),
            2);
    }
    const Shared<DBGameData> game = DBHelper::GetGameData();
    --game->data->gold_mine_play_time;
    DBHelper::SaveGameData(game);
    LogGoldRushStart(DailyEventRunType::Free);
    StartGoldRush(DailyEventRunType::Free);
}

void GoldMineMode::OnClickPlayAd() {
    TKAdUtils::ShowRewardedVideo("gold_mine_ad", Bind(this, &GoldMineMode::AfterAd));
}

void GoldMineMode::AfterAd(bool rewarded) {
    if (!rewarded) return;
    const Shared<DBGameData> game = DBHelper::GetGameData();
    // The count is read again after the video rather than kept from the tap, and an advert broken
    // off costs no play.
    if (!game || game->data->gold_mine_play_ad_time < 1) return;
    LogGoldRushStart(DailyEventRunType::Ad);
    --game->data->gold_mine_play_ad_time;
    DBHelper::SaveGameData(game);
    StartGoldRush(DailyEventRunType::Ad);
}
