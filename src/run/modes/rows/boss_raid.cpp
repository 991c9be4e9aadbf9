#include "data/modes/mode_row.h"
#include "run/modes/boss_raid/scene_boss_raid_mode.h"

// The boss raid: a daily event of bosses only, whose clock runs only while a boss is fought.
const ModeRows::Entry kBossRaidRow{{
    .mode = GameMode::BossRaid,
    .scene = "BossRaidMode",
    .homeTab = "daily_event",
    .dailyEvent = true,
    .bossesOnly = true,
    .roundsTimerAtBoss = false,
    .levelUpPopupDelay = 1,
    .open = &SceneBossRaidMode::Open,
}};
