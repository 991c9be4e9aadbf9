#pragma once

#include <string>

#include "enemies/bosses/boss_behavior.h"
#include "enemies/bosses/staged_behaviors.h"
#include "engine/animation/rig.h"

class BossLaser;

// The boss sinks out of sight ("<prefix>_tele_in"), comes up standing on its target ("<prefix>_tele_out") and may
// fire as it lands, at that animation's event. From the start of the sinking to the end of the rising it neither
// collides nor hurts by touch; its contact factor is `touchDmgModifier` for the whole skill. The flash, when the
// template has one, marks the place it left and the place it will rise.
class WitchTeleportBehavior : public BossBehavior {
public:
    WitchTeleportBehavior(BossController& boss, const std::string& animationPrefix, std::string appearEvent);

    void InitAnim() override;
    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void EndSkill() override;
    virtual void Disappear();
    virtual void Appear();
    virtual void Relocate();
    void DeclareRig(RigNeeds& needs) const override {
        needs.Play(m_AnimDisappear);
        needs.Play(m_AnimAppear, m_AppearEvent);
    }

    Action<> OnReappear;
    std::string m_AnimAppear;
    std::string m_AnimDisappear;
    std::string m_AppearEvent;
    float m_TimeHiding = 1;
    Ref<Rig> m_SkeletonAnimation;
    float m_OriginalTouchDMG = 1;
    float touchDmgModifier = 2;

private:
    void OnAnimStart(const TrackEntry& entry);
    void OnAnimEvent(std::string_view event);
    void OnAnimComplete(const TrackEntry& entry);
    // Solid and hurting by touch again, or not.
    void SetSolid(bool solid);
    // `burstAt`: seconds from now to the moment the flash bursts, or 0 for its own pace.
    void Flash(const char* animation, float burstAt);
};

// The boss stands and plays a laser on track 1, over whatever its body plays on track 0, while its bone
// "Aim_Target" follows the target until the animation's `eventShootName` locks it. It ends as the animation
// completes. The beam, when the class hands it one, warns along the aim and burns once the aim has locked.
class WitchLaserBehavior : public BossBehavior {
public:
    WitchLaserBehavior(BossController& boss, std::string animationName, std::string eventShootName);

    void InitAnim() override;
    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void Update(float deltaTime) override;
    void EndSkill() override;
    virtual void DoAnimAttack();
    void DeclareRig(RigNeeds& needs) const override {
        needs.Play(animationName, eventShootName);
        needs.Bone("Aim_Target");
    }
    void UpdateAim();
    void SetLaser(Ref<BossLaser> laser) { m_Laser = std::move(laser); }

    Ref<Rig> m_SkeletonAnimation;
    std::string animationName;
    std::string eventShootName;
    Bone aim_bone;
    bool isLockAim = false;
    Action<> OnShoot;
    Ref<BossLaser> m_Laser;
};

// The staged skyfall with lasers on track 2 while it runs: the first `delayBeforeFirstAttack` seconds after the
// start, each next `attackCD` seconds after the last one's animation completed.
class WitchSkyfallBehavior : public PolarBearSkyfallBehavior {
public:
    WitchSkyfallBehavior(BossController& boss, std::string animationName, Prefab<SkyfallAttack> skyfall,
                         std::string laserAnimationName, std::string laserEventName, float delayBeforeFirstAttack,
                         float attackCD, int randomSummonCount, int randomSummonTime);

    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void Update(float deltaTime) override;
    void EndSkill() override;
    virtual void DoAnimAttackLaser();
    void InitAnimAdditional();
    void DeclareRig(RigNeeds& needs) const override {
        PolarBearSkyfallBehavior::DeclareRig(needs);
        needs.Play(laserAnimationName, laserEventName);
        needs.Bone("Aim_Target");
    }
    void UpdateAim();
    void SetLaser(Ref<BossLaser> laser) { m_Laser = std::move(laser); }

    std::string laserAnimationName;
    std::string laserEventName;
    float delayBeforeFirstAttack = 2;
    float attackCD = 2;
    bool isLockAim = false;
    RoutineHandle m_DelayRoutine, m_LaserRoutine;
    Bone aim_bone;
    Ref<BossLaser> m_Laser;
};
