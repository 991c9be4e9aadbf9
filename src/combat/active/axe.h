#pragma once

#include "data/catalogue/enemies/dam_effect_model.h"
#include "data/enums/perk_type.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class HeroController;
class ParticleSystem;
class SpriteRenderer;

// One axe of the ring that circles the hero. It grows in, hurts the enemies it sweeps through with the hero's skill
// attack, and takes a fresh hit identity every m_TimeBeforeRefreshDMG seconds, so that it hurts a given enemy at most
// that often. Its skill turns the holder it hangs on; the axe itself never moves.
class Axe : public Component {
public:
    void OnCreate() override;
    virtual void UpdateRenderOrder() {}
    // A fresh hit identity.
    virtual void ResetData();
    // Stops hurting at once and shrinks away for a second before it goes back to its pool.
    virtual void End();
    // Back to the pool at once.
    virtual void ForceEnd();
    // Grows to the size, larger by the hero's range bonus, in half a second; it hurts while it grows.
    void StartAxe(float size);

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    int m_DmgIDInstance = 0;
    float m_DmgRatio = 0;
    float m_Knockback = 0;
    bool IS_ACTIVE = false;
    Ref<HeroController> m_Hero;
    PerkType m_Source = PerkType::None;
    Ref<SpriteRenderer> m_AxeSprite;
    Ref<ParticleSystem> m_AxeParticle;
    float m_SpinSpeed = -540;  // degrees a second that the picture whirls, on top of the ring's turn
    float m_TimeBeforeRefreshDMG = 1;
    float currentTime = 0;
    DamEffectModel m_DmgEffect;  // set on the template
    Ref<Node> m_CacheTransform;
};
