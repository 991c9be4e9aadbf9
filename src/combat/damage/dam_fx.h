#pragma once

#include "data/enums/damage_type.h"
#include "engine/scene/component.h"

class EnemyController;
class HeroController;
class Rig;
struct DamEffectModel;

// A side effect that stays on its victim and hurts it about once a second, one object per kind and victim. Over, it
// stays in its victim's list, switched off, for the next hit of its kind; the victim returns it to the pool.
class DamFX : public Component {
public:
    // Starts again when it runs already. The culprit may be none.
    void StartDamFXHero(HeroController& victim, EnemyController* culprit, const DamEffectModel& effect,
                        bool isFromHero);
    // On an enemy, whose hero's attack is the effect's value.
    void StartDamFX(EnemyController& victim, const DamEffectModel& effect);
    void EndFX();

    void OnCreate() override;
    void LateUpdate() override;

    bool IS_ACTIVE = false;
    Vec2 m_DefaultScale{1, 1};
    DamEffect m_DamEffect = DamEffect::None;
    Ref<EnemyController> m_Enemy;
    Ref<EnemyController> m_EnemyOwner;  // recorded only
    Ref<HeroController> m_HeroOwner;
    Ref<HeroController> m_EnemyHero;
    bool isFromHero = true;  // recorded only
    float m_Dmg = 0;         // of one tick
    Ref<Rig> m_FX;           // plays "loop" while the effect runs
    float m_TimeCount = 0;
    float m_EffectTime = 0;
    float m_DmgTime = 0.5f;  // until the next tick; kept across starts

private:
    void Begin(const DamEffectModel& effect);
    void PlayFX();
    void StopFX();
    void Tick();
};
