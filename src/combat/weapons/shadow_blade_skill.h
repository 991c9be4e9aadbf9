#pragma once

#include "combat/weapons/melee_swing_skill.h"

#include <string>

#include "engine/scene/prefab.h"

class EnemyController;
class SwordBlast;

// The shadow blade: each swing's strike event starts a quick series of `projectileCount` thrusts from the hero's
// body, 0.15 s apart; the first along the way the hero walks, the rest at the nearest enemy in reach, or, with nobody
// near, fanned evenly round the circle. Every fifth attack, with the gear's cyclone, each thrust also throws a blade
// tornado of half its ratio. The cooldown starts once the series is over.
class ShadowBladeSkill : public MeleeSwingSkill {
public:
    static constexpr const char* kThrustPath = "Prefabs/Gameplay/Bullets/ShadowBlade/ShadowBladeSlash";
    static constexpr const char* kTornadoPath = "Prefabs/Gameplay/Bullets/ShadowBlade/BladeTornado";

    ShadowBladeSkill()
        : MeleeSwingSkill({.timedAnimation = "attack_melee_3", .endsOnCompletion = false, .endAimOnStop = false}) {}
    void LoadPrefabs() override;
    void ActivateSkill() override;
    void UseSkill() override;
    void EnterCooldown() override;
    void Update() override;

    virtual void LoadSwordWavePref();
    void Slash() override;
    virtual Routine ISlash();
    virtual void DoSlash();
    virtual void PlaySlashSound();

    Prefab<MeleeProjectile> m_SwordProjectile;
    Prefab<SwordBlast> m_SwordTornado;
    float m_SpawnRadius = 0.25f;  // from the body's middle
    std::string m_AnimName = "Normal";
    int slashTime = 0;  // attacks since the last tornado attack
    std::string m_SkinName = "Normal";
    int m_ThurstIndex = 0;
    float m_DeltaAngle = 0;  // degrees between fanned thrusts
    Vec2 currentDirection{0, 0};
    float waitAttack = 0.15f;
    float healOnKill = 0;  // a share of full HP for each kill
    float m_SpeedScale = 1;

protected:
    // The strike starts the series of thrusts, which ends the attack by itself.
    void OnStrike() override { StartRoutine(ISlash()); }
    void OnSetUp() override { healOnKill = 0; }
    void LoadTornado(const char* path);

private:
    void SlashProjectile(Vec2 position, Vec2 direction);
    void ShootSwordWave(Vec2 direction);
    void HealOnEnemyKilled(EnemyController& enemy);
};

// The blade's evolution: its kills heal the hero, and its tornadoes are its own.
class SoulEdgeSkill : public ShadowBladeSkill {
public:
    static constexpr const char* kTornadoPath = "Prefabs/Gameplay/Bullets/ShadowBlade/BladeTornadoEX";

    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void LoadSwordWavePref() override;
};
