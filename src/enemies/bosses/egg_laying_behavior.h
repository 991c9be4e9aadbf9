#pragma once

#include "enemies/bosses/boss_behavior.h"
#include "engine/scene/prefab.h"

class BugEggBlue;
class BugEggRed;

// A boss standing to lay eggs: each turn red ones, that burst where they lie, or blue ones, that burst into a ring of
// the boss's bullets. It acts at its start; the boss gives it a limit to end by.
class EggLayingBehavior : public BossBehavior {
public:
    EggLayingBehavior(BossController& boss, Prefab<BugEggRed> redEgg, Prefab<BugEggBlue> blueEgg,
                      Prefab<> eggExplosion);

    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void EndSkill() override;
    void LayRedEgg();
    void LayBlueEgg();

    Prefab<BugEggRed> m_RedEgg;
    Prefab<BugEggBlue> m_BlueEgg;
    Prefab<> m_EggExplosion;
    int m_MaxEggLaidPerTurn = 1;

private:
    // Where the eggs of one turn lie: the first under the boss, the others scattered round it.
    std::vector<Vec2> EggPlaces() const;
};
