#pragma once

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class Drake;

// A drake skill puts one drake by its follow point on the hero, and the drake's own timers take the place of the
// skill's cooldown. Every use replaces the drake; a pause sends it back to its pool, and the return brings a new one.
class DrakeSkill : public HeroActiveSkill {
public:
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void ActivateSkill() override;
    void LevelUp() override;
    void StopSkill() override;
    void UseSkill() override;
    // The drake fires on its own timers, so the skill counts nothing down.
    void Update() override {}

    Prefab<Drake> m_DrakePrefab;
    Ref<Drake> m_DrakeInstance;
    Ref<Node> m_TargetTrasform;

protected:
    void LoadDrake(std::string_view path);
    // The follow point on the hero's weapon container: the fire drake's or the frost drake's.
    void FollowFrostPoint(bool frost);

private:
    bool m_FollowsFrostPoint = false;
};

class FireDrakeSkill : public DrakeSkill {
public:
    static constexpr const char* kDrakePath = "Prefabs/Gameplay/Bullets/Drake/FireDrake";

    void LoadPrefabs() override;
    // The row, with the gear's fire damage share and extra bolts.
    void SetIncreaseStat(const ActivePerkStat& row) override;
};

class FrostDrakeSkill : public DrakeSkill {
public:
    static constexpr const char* kDrakePath = "Prefabs/Gameplay/Bullets/Drake/FrostDrake";

    void LoadPrefabs() override;
    // The row, with the hero's ice bonus added to its damage.
    void SetIncreaseStat(const ActivePerkStat& row) override;
};

class VaporizerSkill : public DrakeSkill {
public:
    static constexpr const char* kDrakePath = "Prefabs/Gameplay/Bullets/Drake/Vaporizer";

    void LoadPrefabs() override;
    // The row, with the ice and fire bonuses together as one share, and half the fire drake's extra bolts.
    void SetIncreaseStat(const ActivePerkStat& row) override;
};
