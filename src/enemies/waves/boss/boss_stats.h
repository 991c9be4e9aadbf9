#pragma once

struct ZombieModel;

struct BossStats {
    float hp, ranged, melee, speed;
};

// The stats of a boss, or of what a boss brings along, in the run's mode at that minute and round (both counted
// from 1): its row, grown as the run's mode grows its enemies.
BossStats ScaledBossStats(const ZombieModel& kind, int minute, int round);
