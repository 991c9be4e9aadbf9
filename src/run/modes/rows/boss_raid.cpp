#include "data/modes/mode_row.h"

// The boss raid: a daily event of bosses only, whose clock runs only while a boss is fought.
const ModeRows::Entry kBossRaidRow{{
    .mode = GameMode::BossRaid,
    .scene = "BossRaidMode",
    .homeTab = "daily_event",
    .dailyEvent = true,
    .bossesOnly = true,
    .roundsTimerAtBoss = false,
}};
