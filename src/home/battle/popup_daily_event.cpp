#include "home/battle/popup_daily_event.h"

#include "data/save/progress.h"
#include "home/battle/boss_raid_mode.h"
#include "home/battle/gold_mine_mode.h"
#include "run/modes/daily_modes/daily_mode_utils.h"

void PopupDailyEvent::Show() {
    CheckStatus();
    SingletonPopup::Show();
    if (goldMineMode) goldMineMode->UpdateUI();
    if (bossRaidMode) bossRaidMode->UpdateUI();
}

void PopupDailyEvent::HideIfShown() {
    if (const Ref<PopupDailyEvent>& popup = InstanceOf<PopupDailyEvent>(); popup && popup->IsShowing()) popup->Hide();
}

bool PopupDailyEvent::CheckStatus() {
    GoldMineUtils::CheckGoldMineTime();
    BossRaidUtils::CheckBossRaidTime();
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game) return false;
    return GoldMineUtils::CanPlayGoldMine() || (BossRaidUtils::CanPlayBossRaid() && BossRaidUtils::IsFreePlay());
}
