#pragma once

#include "enemies/waves/enemy_wave_controller.h"

class BossFence;

// The last wave of a zone: announced five seconds ahead, it widens the camera, marks the boss fight, lines the
// bosses up and puts their shared HP bar in place of the experience bar; when every boss subwave is done it clears the
// field and records how long the fight took. A zone that skips its boss, and a Defense run, only end the zone here.
class BossWaveController : public EnemyWaveController {
public:
    void ScheduleWave() override;
    void ShowWarning() override;
    void StartWave() override;
    void FinishWave() override;

    // No boss is fought: the zone only ends at the wave's time.
    bool IsSkipped() const;

    bool IS_SKIP_BOSS = false;

private:
    // The map's arena fence, on a map that is not a walled square.
    BossFence* ArenaFence() const;
};
