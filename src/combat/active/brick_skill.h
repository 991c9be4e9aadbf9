#pragma once

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class Brick;

// The brick: at each end of its cooldown it tosses `projectileCount` bricks up, 0.2 s apart, each drifting a little
// to one side as it falls back: the first towards the side of the nearest enemy within 20 units, the others to either.
class BrickSkill : public HeroActiveSkill {
public:
    static constexpr const char* kBrickPath = "Prefabs/Gameplay/Bullets/Brick/Brick";
    static constexpr float kSearchRadius = 20;

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void UseSkill() override;
    // The row, with the gear's extra bricks.
    void SetIncreaseStat(const ActivePerkStat& row) override;

    Prefab<Brick> m_BrickPrefab;

protected:
    void LoadBrick(std::string_view path, int prefill);
    // The launch speed of this use.
    float Speed() const;
    // From the pool at the hero, sized and armed; none with no template.
    Ref<Brick> TakeBrick(Vec2 at);

private:
    Routine ISpawnBricks();
    void SpawnBrick(int index);
};

// The holy bell: a ring of `projectileCount` spinning bells flung straight out from the hero all at once, the first
// to the right.
class HolyBellSkill : public BrickSkill {
public:
    static constexpr const char* kBellPath = "Prefabs/Gameplay/Bullets/Brick/HolyBell";

    void LoadPrefabs() override;
    void UseSkill() override;

private:
    void SpawnHolyBell(Vec2 direction);
};
