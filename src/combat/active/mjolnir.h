#pragma once

#include <string>

#include "combat/skills/active_projectile.h"
#include "engine/scene/prefab.h"

class Rig;
class StormbreakerSub;

// One lightning strike: its animation plays once, and m_TimeBeforeZap into it every enemy in the strike's area is hurt
// once. It ends when the animation does, leaving an electric patch where it fell when it has m_DamageAfterZap.
class Mjolnir : public ActiveProjectile {
public:
    static constexpr int kMostHits = 20;

    void OnCreate() override;
    void UpdateRenderOrder() override;
    void End() override;
    void ResetData() override;

    void InitAnim();
    void PlayAnim();
    void Strike();
    void Zap();
    void SpawnSecondStrike();

    std::string m_AnimationName = "strike";
    Ref<Rig> m_LightningAnimation;
    Ref<Collider> m_ZapCollider;
    float m_TimeBeforeZap = 0.15f;
    bool m_DamageAfterZap = false;
    Prefab<StormbreakerSub> m_SecondStrikePrefab;
    float m_SecondDmgRatio = 0.2f;
};
