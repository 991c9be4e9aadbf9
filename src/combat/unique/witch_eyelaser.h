#pragma once

#include <string>

#include "combat/skills/pet_controller.h"
#include "data/catalogue/perks/active_perk_stat.h"
#include "engine/animation/rig.h"
#include "engine/core/callback.h"

class LineRenderer;
class PetDmgBox;

enum class WitchEyelaserShootType { Basic, Spread, Circular };

// The witch's eye: it floats by a point on its hero and burns the enemy nearest the hero within 6 units with a laser,
// then rests for its cooldown and looks again; with nobody near it looks once a second. A basic beam stays where it
// was aimed, a spread beam sweeps a fan to a side drawn anew each time, a circular one turns whole circles. A sweep
// counts the game time that really passed, so it lasts its duration at any frame rate and in slow motion.
class WitchEyelaser : public PetController {
public:
    static constexpr float kSearchRadius = 6;
    static constexpr float kSweepReach = 5;
    static constexpr float kBasicHold = 0.533f;
    static constexpr float kSweepPause = 0.5f;

    void Activate() override;
    void DeActivate() override;
    void FixedUpdate() override;
    virtual void ResetEye();
    virtual void GetValue();

    void ClearCallBack();
    void Update() override;
    void LateUpdate() override;
    void PerformShoot();
    Routine ShootBasic();
    Routine ShootFan();
    Routine ShootCircular();
    void ResetAnim();
    void InitPetAnim();
    void InitBones();
    void PlayStartShootAnimation();
    void PlayLoopShootAnimation();
    void PlayEndShootAnimation();

    std::string m_AnimIdleName = "idle";
    std::string m_SkillStartName = "skill_laze_start";
    std::string m_SkillIdleName = "skill_laze_loop";
    std::string m_SkillEndName = "skill_laze_end";
    bool m_IsShooting = false;
    float m_FanSpreadAngle = 90;
    float m_CircularTimes = 1;
    float currentCooldown = 0;
    float cooldownValue = 0;
    bool isInCooldown = false;
    WitchEyelaserShootType m_ShootType = WitchEyelaserShootType::Basic;
    Ref<PetDmgBox> m_PetDmgBox;
    ActivePerkStat m_AttackAttribute;
    float m_AttackCooldown = 0;  // seconds of game time
    float m_FreeTime = 1;
    Bone aim_bone;
    Ref<Node> m_Beam;  // turned along the beam; its damage box and look ride on it
    Ref<LineRenderer> m_BeamLine;
    Action<> m_OnUsingSkillForSkillBtn, m_OnSetEmptyState;
    Action<float, float> m_OnUpdateCooldownForSkillBtn;

private:
    // One beam of the pattern: the search, the beam itself, the rest, and the next beam.
    Routine Beam(WitchEyelaserShootType type);
    void Aim(Vec2 point);
    // The rest between beams, with the hero's cooldown cut as it stands now.
    void Rearm();

    RoutineHandle m_AttackRoutine;
    bool m_Subscribed = false;
};
