#pragma once

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class MassiveRock;
class MysticalArrow;
class ThornBallBullet;

// The massive rock has no cooldown: taken, it launches one rock along the diagonal towards the nearest enemy's
// quarter, and that rock rolls on for the rest of the run. Level-ups make the same rock larger and stronger.
class MassiveRockSkill : public HeroActiveSkill {
public:
    static constexpr const char* kRockPath = "Prefabs/Gameplay/Bullets/MassiveRock/MassiveRock";
    static constexpr float kSearchRadius = 20;

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    // A rock still in play comes back to the hero and rolls on; otherwise a new one is launched.
    void ActivateSkill() override;
    void LevelUp() override;
    void UseSkill() override;
    // Ends the rock and forgets it, so that nothing later acts on an object that the pool has handed on.
    void StopSkill() override;
    void Update() override {}
    // The row, with the gear's larger rock.
    void SetIncreaseStat(const ActivePerkStat& row) override;
    // The rock's scale for the hero's projectile size bonus.
    void Rescale();

    Prefab<MassiveRock> m_MassiveRockPrefab;
    Ref<MassiveRock> m_RockInstance;

protected:
    // The kinds' own set-up of a fresh rock before it rolls.
    virtual void ArmRock(MassiveRock&) {}
    float Scale() const;
    float Speed() const;
};

// The thorn ball: a spiked rock that sheds thorns.
class ThornBallSkill : public MassiveRockSkill {
public:
    static constexpr const char* kBallPath = "Prefabs/Gameplay/Bullets/MassiveRock/ThornBall";
    static constexpr const char* kThornPath = "Prefabs/Gameplay/Bullets/MassiveRock/ThornBallBullet";

    void LoadPrefabs() override;

    Prefab<ThornBallBullet> m_ThornBulletPrefab;

protected:
    void ArmRock(MassiveRock& rock) override;
};

// The sweep of magic: an orb of light that sheds mystical arrows.
class SweepOfMagicSkill : public MassiveRockSkill {
public:
    static constexpr const char* kOrbPath = "Prefabs/Gameplay/Bullets/MassiveRock/SweepOfMagic";
    static constexpr const char* kArrowPath = "Prefabs/Gameplay/Bullets/MassiveRock/SweepOfMagicBullet";

    void LoadPrefabs() override;

    Prefab<MysticalArrow> m_IceArrowPrefab;

protected:
    void ArmRock(MassiveRock& rock) override;
};
