#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class EnemyController;
class FlashingEffect;
class SpriteRenderer;

// A shield that takes an enemy's hits in its place, letting part of each through to nobody: a hit of 100 at an
// absorption of 0.99 costs it 1 point. When it breaks its owner enrages; what a hit does beyond its points is lost.
class EnemyHPShield : public Component {
public:
    void SetShield(float hp, float absorbtion);
    void Damage(float dmg);
    void TurnOffShield();
    // Keeps the absorption within 0 and 0.99.
    void Normalize();

    Ref<EnemyController> m_Owner;
    Ref<SpriteRenderer> m_ShieldSprite;
    Ref<FlashingEffect> flashingEffect;
    bool IS_ACTIVE = false;
    float m_ShieldAbsorbtion = 0;
    float m_HP = 0;
};
