#pragma once

#include <string>

#include "data/enums/weapon_type.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class ParticleSystem;
class Rig;

// A short flash where a shot lands or leaves: one animation, in the shot's colour unless the effect plays its own,
// then back to its pool. Whichever comes first removes it: the end of the animation or its time.
class GunEffect : public Component {
public:
    static constexpr std::string_view kImpactTemplate = "Prefabs/GamePlay/Effect/GunImpactEffect";

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void StartEffect(Vec2 direction, BulletColor color, bool looping);
    // Its own animation as the template set it up, watched as a whole.
    virtual void StartEffect(Vec2 direction, bool looping);
    virtual void UpdateRenderOrder();
    // Only while it is out; a second call does nothing.
    void ForceDestroy();

    // The step every hit object takes: only with impacts switched on and a template, blue, facing nowhere.
    static void SpawnImpact(const Prefab<>& prefab, Vec2 position);

    Ref<Rig> m_SkeletonAnim;
    Ref<ParticleSystem> m_Particle;
    bool m_IsCustomFX = false;
    std::string m_CurAnimName;  // the look's starting animation
    float m_TimeDisappear = 0.75f;
    Ref<Node> m_CacheTransform;

private:
    void Begin(Vec2 direction, bool looping);
    Routine ITimedRemoval();
};

// The roles a template plays; they behave as the gun effect does.
class GunImpactEffect : public GunEffect {};
class GunDamEffect : public GunEffect {};
class GunFireEffect : public GunEffect {};
