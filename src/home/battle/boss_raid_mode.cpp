/*
 * Runs the boss raid card: it shows which plays are left and turns a click into a raid. Buttons
 * and click handlers read the same two counters in the save, boss_raid_play_time for free and ruby
 * plays and boss_raid_ad_play_time for advert plays. A start keeps to one order: check, pay if
 * needed, log, lower the counter, save, and then StartRaid passes the run type on and asks the
 * home scene to begin.
 */
#include "home/battle/boss_raid_mode.h"

#include "analytics/ads/tk_ad_utils.h"
#include "backend/errors/error_mgr.h"
#include "data/save/currency.h"
#include "data/save/progress.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/theme.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/scene_utils.h"
#include "home/battle/popup_daily_event.h"
#include "home/features/game_features_utils.h"
#include "home/scene/scene_home.h"
#include "rules/runs/daily_event_utils.h"
#include "rules/runs/daily_mode_utils.h"
#include "run/state/game_data_manager.h"

namespace BossRaidUtils {

bool CanPlayBossRaid() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    // The null test on the save comes before its counter is read, and OnClickPlay leans on it to
    // use the save without a test of its own.
    return GameFeaturesUtils::CanUnlockFeature(GameFeature::BossRaid) && game && game->data->boss_raid_play_time > 0;
}

}  // namespace BossRaidUtils

namespace {

void LogStart(DailyEventRunType type) {
    // Callers log before they lower their counter, so the start count is read before this play is
    // taken off.
    const int starts = BossRaidUtils::GetBossRaidStartCountByType(type);
    DailyEventUtils::LogTrackStartEvent(GameMode::BossRaid, EnumName(type), starts,
                                        BossRaidUtils::GetBossRaidMaxStartCount(), starts);
}

void StartRaid(DailyEventRunType type) {
    // The run type is in place before the scene is asked to start, so whatever the start sets off
    // already finds it.
    GameDataManager::getInstance().m_DailyRunType = type;
    if (SceneHome* home = SceneHome::instance()) home->DoStartBossRaid();
    PopupDailyEvent::HideIfShown();
}

}  // namespace

void BossRaidMode::UpdateUI() {
    ShowTexts("boss_raid", "Boss Raid", "boss_raid_desc", "Five bosses in a row: each one you beat pays hero shards");
    RefreshButtons();
}

double BossRaidMode::TimeLeft() const {
    return BossRaidUtils::GetBossRaidTimeLeft();
}

void BossRaidMode::RefreshButtons() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game) return;
    const int left = game->data->boss_raid_play_time;
    const int ads = game->data->boss_raid_ad_play_time;
    // The free play is there while nothing has been used today. With a daily quota of 3, a counter
    // of 3 is free, while 2, 1 and 0 bring up the ruby and advert buttons instead.
    const bool free = left == BossRaidUtils::GetDailyBossRaidPlay();
    if (btnStart) btnStart->SetActive(free);
    if (groupButtonPlay) groupButtonPlay->SetActive(!free);
    if (btnStart) MyUtils::ShowNoticeOnObject(btnStart->GetNode(), free);
    // The paid group is hidden at this point, so its price and counts need no update.
    if (free) return ShowCount(txtPlayTimeStart, false, left);

    const int price = BossRaidUtils::GetBossRaidRubyRequire();
    if (txtRubyPrice) {
        txtRubyPrice->SetText(std::to_string(price));
        txtRubyPrice->SetColor(game->ruby < price ? kit::palette::kBad : kit::palette::kPaper);
    }
    ShowCount(txtPlayTimeRuby, false, left);
    // The button depends on plays left and not on rubies: a player who is short can still click
    // and is led to the shortfall error.
    Enable(btnPlayRuby, left > 0);
    ShowCount(txtPlayTimeAd, true, ads);
    Enable(btnPlayAd, ads > 0);
}

void BossRaidMode::OnClickPlay() {
    if (!BossRaidUtils::CanPlayBossRaid()) {
        return Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeString("gold_mine_no_chance", "Chances used up", LanguageCategory::DailyEvent),
            2);
    }
    const Shared<DBGameData> game = DBHelper::GetGameData();
    DBUserProperty& progress = *game->data;
    DailyEventRunType type = DailyEventRunType::Free;
    if (BossRaidUtils::IsFreePlay()) {
        LogStart(type);
        --progress.boss_raid_play_time;
        DBHelper::SaveGameData(game);
    } else {
        const int price = BossRaidUtils::GetBossRaidRubyRequire();
        if (game->ruby < price) {
            BaseResponse shortfall;
            shortfall.error_code = ErrorCode::RUBY_NOT_ENOUGH;
            // With a price of 50 and 30 rubies held, the error carries 20. The return comes before
            // anything is logged or saved.
            shortfall.ruby_need = price - static_cast<int>(game->ruby);
            return ErrorMgr::ShowError(&shortfall);
        }
        type = DailyEventRunType::Ruby;
        // The rubies and the play go in one save, so a play is never paid for twice or taken unpaid.
        DBHelper::DecreaseRuby(*game, price, "play_boss_raid");
        LogStart(type);
        --progress.boss_raid_play_time;
        DBHelper::SaveGameData(game);
    }
    StartRaid(type);
}

void BossRaidMode::OnClickPlayAd() {
    TKAdUtils::ShowRewardedVideo("boss_raid_ad", Bind(this, &BossRaidMode::AfterAd));
}

void BossRaidMode::AfterAd(bool rewarded) {
    if (!rewarded) return;
    const Shared<DBGameData> game = DBHelper::GetGameData();
    // The save is fetched again and the counter tested here, because the advert ran between the
    // click and this callback.
    if (!game || game->data->boss_raid_ad_play_time < 1) return;
    LogStart(DailyEventRunType::Ad);
    --game->data->boss_raid_ad_play_time;
    DBHelper::SaveGameData(game);
    StartRaid(DailyEventRunType::Ad);
}
