#pragma once

#include "data/enums/damage_type.h"
#include "engine/scene/component.h"

class EnemyController;
class HeroController;
struct DamEffectModel;

// A side effect that stays on its victim and hurts it about once a second, one object per kind and victim.
class DamFX : public Component {
public:
    // Starts again when it runs already. The culprit may be none.
    void StartDamFXHero(HeroController& victim, EnemyController* culprit, const DamEffectModel& effect,
                        bool isFromHero);
    // On an enemy, whose hero's attack is the effect's value.
    void StartDamFX(EnemyController& victim, const DamEffectModel& effect);
    void EndFX();

    DamEffect m_DamEffect = DamEffect::None;
};
