#pragma once

#include <string>

#include "enemies/bosses/boss_behavior.h"

class Rig;
class TrackEntry;

// A volley timed by the body: one attack animation that raises OnShootProjectile at each of its shoot events. The
// boss binds that to an attack of its own, usually the shooter's DoAttack. One playing is one run: it ends when the
// animation completes or, with `waitAfterDoneShooting`, once the volley it started is over.
class ShootingBehavior : public BossBehavior {
public:
    ShootingBehavior(BossController& boss, std::string animationName, std::string eventShootName);

    void InitAnim() override;
    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void Update(float deltaTime) override;
    void EndSkill() override;
    void DeclareRig(RigNeeds& needs) const override { needs.Play(animationName, eventShootName); }
    virtual void DoAnimAttack();

    Ref<Rig> m_SkeletonAnimation;
    std::string animationName;
    std::string eventShootName;
    bool waitAfterDoneShooting = false;
    RoutineHandle waitRoutine;
    Action<> OnShootProjectile;

protected:
    virtual void OnAnimEvent(const TrackEntry& entry, std::string_view event);
    virtual void OnAnimComplete(const TrackEntry& entry);
    void PlayAttack(float timeScale);

private:
    Routine IWaitAfterShooting();
};

// A volley at once, with no animation of its own; it ends by its limit or when the boss ends it.
class ShootingNoAnimBehavior : public BossBehavior {
public:
    explicit ShootingNoAnimBehavior(BossController& boss);

    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void Update(float deltaTime) override;

    Action<> OnShootProjectile;
};
