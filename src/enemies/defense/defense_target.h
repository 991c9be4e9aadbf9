#pragma once

#include <functional>

#include "engine/scene/component.h"

class ZombieTargetAttack;

// An object that the hero guards in a defence run; enemies aim at it, and its hits wear down the pool of hit points
// that all such targets share.
// TODO(enemies): the look, the hit box, immortality after a hit and the damage numbers.
class DefenseTarget : public Component {
public:
    // Told of each accepted hit with its damage; answers the share of the pool left.
    using DefenseTargetHitDelegate = std::function<float(float)>;

    void Deploy() { IS_ALIVE = true; }
    void Die() { IS_ALIVE = false; }
    void UpdateHP(float ratio, bool updateSub) {
        (void)updateSub;
        m_HPRatio = ratio;
    }

    bool IS_ALIVE = false;
    float m_HPRatio = 1;
    Ref<ZombieTargetAttack> m_ZombieTargetAttack;  // set by the template
    DefenseTargetHitDelegate OnDefenseTargetHit;
};
