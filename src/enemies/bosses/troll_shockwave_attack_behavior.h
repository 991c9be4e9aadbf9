#pragma once

#include "enemies/bosses/shooting_behaviors.h"

// A series of ground slams: the slam animation `totalAttackTimes` times, each firing at its shoot event, then, with
// `isDoLastHit`, a last slam at half speed whose event raises OnLastShoot instead. Only the last completion ends it.
class TrollShockwaveAttackBehavior : public ShootingBehavior {
public:
    TrollShockwaveAttackBehavior(BossController& boss, std::string animationName, std::string eventShootName);

    void ResetData() override;
    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void DoLastHitAttack();

    int attackTimes = 0;
    int totalAttackTimes = 2;
    bool lastHit = false;
    bool isDoLastHit = true;
    Action<> OnLastShoot;

protected:
    void OnAnimEvent(const TrackEntry& entry, std::string_view event) override;
    void OnAnimComplete(const TrackEntry& entry) override;
};
