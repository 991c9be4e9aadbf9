#pragma once

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class MagicBall;

// The magic ball: at each end of its cooldown it throws `projectileCount` balls from the hero, the first at the
// nearest enemy within 20 units and the others, or all with nobody near, each its own random way.
class MagicBallSkill : public HeroActiveSkill {
public:
    static constexpr const char* kBallPath = "Prefabs/Gameplay/Bullets/MagicBall/MagicBall";
    static constexpr float kSearchRadius = 20;

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void UseSkill() override;
    void SetIncreaseStat(const ActivePerkStat& row) override;

    Prefab<MagicBall> m_MagicBallPrefab;

protected:
    // The size factor and speed of this shot's balls.
    float ShotScale() const;
    float ShotSpeed() const;
    void SpawnMagicBall(Vec2 direction, float scale, float speed);
    // Towards the nearest enemy's hit box within the search radius, if there is one.
    bool AimAtNearest(Vec2& direction) const;
    void LoadBall(std::string_view path);
};

// The evolution: a fan of balls 60 degrees wide, centred on the nearest enemy, that pass through enemies.
class BallOfDestructionSkill : public MagicBallSkill {
public:
    static constexpr const char* kBallPath = "Prefabs/Gameplay/Bullets/MagicBall/BallOfDestruction";

    void LoadPrefabs() override;
    void UseSkill() override;

    float m_HalfMaxRange = 30;  // half the fan, in degrees
};
