#pragma once

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class RadiationRing;

// The gear's radiation ring that follows the hero. It lights at each end of its cooldown while the gear radiates when
// idle, and, from outside and without waiting for the cooldown, at every enemy hit that the hero takes and every heal,
// when the gear asks for those. A lighting while it glows starts its whole duration again.
class RadiationFollowSkill : public HeroEquipmentPerkSkill {
public:
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void UseSkill() override;
    void StopSkill() override { StopAllRoutines(); }
    void EnterCooldown() override { currentCooldown = SkillCooldown(); }
    // Doubled by the gear that doubles the radiation's damage.
    void SetIncreaseStat(const ActivePerkStat& row) override;
    void Update() override;
    void ActivateRadiationRing();

    // Belongs to the skill and moves with the hero; its end only hides it.
    Ref<RadiationRing> m_RadiationInstance;
};

// A radiation ring left on the ground: where an enemy dies, or where the hero walks. Once its cooldown has run out,
// which for the walking one counts only while the hero moves, the next kill or step leaves a ring there, which stays
// where it was left until its time is up.
class RadiationSeparateSkill : public HeroEquipmentPerkSkill {
public:
    static constexpr const char* kRingPath = "Prefabs/Gameplay/Bullets/RadiationRing/RadiationRing";

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    // Rings are left by UseSkill(position) alone.
    void UseSkill() override {}
    void UseSkill(Vec2 position);
    void StopSkill() override { StopAllRoutines(); }
    void EnterCooldown() override;
    void SetIncreaseStat(const ActivePerkStat& row) override;
    void Update() override;
    void SpawnRadiationRing(Vec2 position);

    Prefab<RadiationRing> m_RadiationRingPrefab;
    bool m_CanUseSkill = false;
    bool m_NeedMoving = false;
};
