#pragma once

#include "combat/skills/hero_active_skill.h"
#include "combat/unique/witch_eyelaser.h"
#include "engine/scene/prefab.h"

// The witchcraft laser: it summons once a witch's eye that floats by the hero's "WitchEyelaserPos" and burns the
// enemies nearest the hero with its beam, resting between beams; the eye, not the skill, counts that rest and drives
// the button. Level 2 sweeps a fan of "spreadAngle", level 3 turns "circleTimes" whole circles. A stop (and so a pause)
// sends the eye back; the next activation summons a new one, which fires without a rest.
class WitchcraftLaserSkill : public HeroUniqueSkill {
public:
    static constexpr const char* kEyePath = "Prefabs/Gameplay/Bullets/WitchEyelaser/WitchcraftLaser";

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    void SetSkill(const Shared<PerkModel>& perk, int level) override;
    void ActivateSkill() override;
    void UseSkill() override;
    void StopSkill() override;
    // The eye keeps its own time.
    void Update() override {}

    void SetSkillEmptyState();
    void UpdateEyelaserCooldown(float left, float full);
    void SetIsUsingSkill();

    Prefab<WitchEyelaser> m_EyelaserPrefab;
    Ref<WitchEyelaser> m_EyelaserInstance;
    Ref<Node> m_TargetTrasform;
    Ref<Node> m_EyeContainer;
    WitchEyelaserShootType m_WitchShootType = WitchEyelaserShootType::Basic;
    int m_CircleTime = 2;
    float m_SpreadAngle = 90;

private:
    void FindHolder();
    void Arm(WitchEyelaser& eye);
};
