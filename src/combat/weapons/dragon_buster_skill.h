#pragma once

#include "combat/weapons/weapon_skill.h"

#include "engine/scene/prefab.h"

class DragonBusterFlame;
class DragonBusterSmallFlame;
class ParticleSystem;

// The dragon buster breathes fire: each attack holds a flame at the weapon's mouth, along the way the hero walks, for
// `duration` seconds, hurting everyone in it four times a second and setting them burning; with the gear's side
// flames two more fan out `sideAngle` degrees either way at a share of the ratio. The cooldown starts as the flame
// dies. It listens to no animation event.
class DragonBusterSkill : public WeaponSkill {
public:
    DragonBusterSkill() { m_Aim = Aim::Walk; }
    static constexpr const char* kFlamePath = "Prefabs/Gameplay/Bullets/DragonBuster/DragonBusterFlame";
    static constexpr const char* kSideFlamePath = "Prefabs/Gameplay/Bullets/DragonBuster/DragonBusterFlameSide";

    void LoadPrefabs() override;
    void ActivateSkill() override;
    void LevelUp() override;
    void UseSkill() override;
    void StopSkill() override;
    void StopSkillEffect() override;
    void EnterCooldown() override;
    void LateUpdate() override;

    virtual void LoadConfig();
    virtual Ref<DragonBusterFlame> SpawnFlame(float duration, float scale);
    virtual void SpawnSideFlame(float duration, float scale);

    Prefab<DragonBusterFlame> m_DragonBusterPrefab, m_SideDragonBusterPrefab;
    Ref<DragonBusterFlame> currentFlameInstance, currentSideFlameInstance, currentSideFlameInstance2;
    Ref<ParticleSystem> preFlameParticle;
    Ref<Node> flameContainer;
    float sideFlameDmgMultiplier = 0.5f;
    float sideAngle = 50;
    float burn_time = 2;
    float burn_value = 1;

protected:
    // Its parameters, and the holder of its flames on the fire point.
    void OnSetUp() override;
    void LoadFlames(const char* main, const char* side);
    Ref<DragonBusterFlame> Light(const Prefab<DragonBusterFlame>& prefab, float scale, float ratio);

private:
    Routine Breathe(float duration);
    // Where the hero's hand aims, in degrees.
    float Aim() const;
    void ClearFlames();
};

// The breath of dragon: its own flames, and while the main one burns it drops a small flame on the ground every
// "small_flame_cd" seconds, which burns where it fell for "small_flame_duration".
class BreathOfDragonSkill : public DragonBusterSkill {
public:
    static constexpr const char* kFlamePath = "Prefabs/Gameplay/Bullets/DragonBuster/BreathOfDragonFlame";
    static constexpr const char* kSideFlamePath = "Prefabs/Gameplay/Bullets/DragonBuster/BreathOfDragonFlameSide";
    static constexpr const char* kSmallFlamePath = "Prefabs/Gameplay/Bullets/DragonBuster/BreathOfDragonSmallFlame";

    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void LoadConfig() override;
    void LoadPrefabs() override;
    Ref<DragonBusterFlame> SpawnFlame(float duration, float scale) override;

    float smallFlameCD = 2;
    float smallFlameDuration = 2;
    float smallFlameDmg = 1;
    Prefab<DragonBusterSmallFlame> m_SmallFlamePrefab;
};
