#pragma once

#include "combat/weapons/weapon_skill.h"

#include <string>

#include "engine/scene/prefab.h"

class EnemyController;
class MeleeProjectile;
class SwordBlast;
class TrackEntry;

// The shadow blade: each swing's strike event starts a quick series of `projectileCount` thrusts from the hero's
// body, 0.15 s apart; the first along the way the hero walks, the rest at the nearest enemy in reach, or, with nobody
// near, fanned evenly round the circle. Every fifth attack, with the gear's cyclone, each thrust also throws a blade
// tornado of half its ratio. The cooldown starts once the series is over.
class ShadowBladeSkill : public WeaponSkill {
public:
    static constexpr const char* kThrustPath = "Prefabs/Gameplay/Bullets/ShadowBlade/ShadowBladeSlash";
    static constexpr const char* kTornadoPath = "Prefabs/Gameplay/Bullets/ShadowBlade/BladeTornado";

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void ActivateSkill() override;
    void UseSkill() override;
    void StopSkill() override;
    void EnterCooldown() override;
    void SetIncreaseStat(const ActivePerkStat& row) override;
    void Update() override;
    void OnEnable() override { InitAnim(); }
    void OnDisable() override { DeInitAnim(); }

    virtual void LoadSwordWavePref();
    virtual void Slash();
    virtual Routine ISlash();
    virtual void DoSlash();
    virtual void PlaySlashSound();

    Prefab<MeleeProjectile> m_SwordProjectile;
    Prefab<SwordBlast> m_SwordTornado;
    float m_SpawnRadius = 0.25f;  // from the body's middle
    std::string m_AnimName = "Normal";
    int slashTime = 0;  // attacks since the last tornado attack
    std::string m_SkinName = "Normal";
    float animationTime = 0.5f;  // of "attack_melee_3"
    int m_ThurstIndex = 0;
    float m_DeltaAngle = 0;  // degrees between fanned thrusts
    Vec2 currentDirection{0, 0};
    float waitAttack = 0.15f;
    float healOnKill = 0;  // a share of full HP for each kill
    Vec2 m_SizeScale{1, 1};
    float m_SpeedScale = 1;

protected:
    void LoadTornado(const char* path);

private:
    void InitAnim();
    void DeInitAnim();
    void SwordSlashEvent(const TrackEntry& entry, std::string_view event);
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
