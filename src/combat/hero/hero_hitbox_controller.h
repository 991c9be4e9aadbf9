#pragma once

#include "combat/damage/dam_model.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class EnemyController;
class HeroController;

// Marks where a hero takes shots: a child of the hero on the "HeroHitBox" layer. Enemy weapons, traps and pickups find
// the hero through it.
class HeroHitboxController : public Component {
public:
    void OnCreate() override;

    Ref<HeroController> m_Hero;  // set by the hero
    Ref<Node> m_CacheTransform;
};

// The hit box of a decoy or a defended target: enemy hits go to whoever listens, and hurt no hero.
class HeroIllusionHitboxController : public Component {
public:
    void OnCreate() override;

    // Each handler gets its own copy of the hit; their answers are not used.
    void DoHittedByEnemies(const DamModel& damModel, EnemyController* enemy);

    Event<DamModel, EnemyController*> m_OnHitByEnemies;
    bool m_CanBeHit = true;
};
