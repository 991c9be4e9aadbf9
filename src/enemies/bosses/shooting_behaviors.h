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

// A volley at once: the boss stands, loops `animationName` when it has one and raises OnShootProjectile as it starts,
// turning to follow its target. It ends by its limit or, with `waitAfterDoneShooting`, once the volley it started is
// over (at once when that volley finished within the start). The witch's petal burst has no animation; the standing
// shots of the dragons and the beasts, and the bees' volley, are its members.
class ShootingNoAnimBehavior : public BossBehavior {
public:
    explicit ShootingNoAnimBehavior(BossController& boss, std::string animationName = {});

    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void Update(float deltaTime) override;
    void EndSkill() override;
    void DeclareRig(RigNeeds& needs) const override { needs.Play(animationName); }
    // Loops the animation on track 0 from the setup pose.
    virtual void DoAnimAttack();

    Ref<Rig> m_SkeletonAnimation;
    std::string animationName;
    bool waitAfterDoneShooting = false;
    RoutineHandle waitRoutine;
    Action<> OnShootProjectile;

private:
    Routine IWaitAttackOver();
};

// The standing shot: limited by the boss that starts it.
class DragonShoot : public ShootingNoAnimBehavior {
public:
    DragonShoot(BossController& boss, std::string animationName)
        : ShootingNoAnimBehavior(boss, std::move(animationName)) {}
};

// The bees' volley: it lasts exactly as long as the gun attack it starts.
class BeeShootingBehavior : public ShootingNoAnimBehavior {
public:
    BeeShootingBehavior(BossController& boss, std::string animationName)
        : ShootingNoAnimBehavior(boss, std::move(animationName)) {
        waitAfterDoneShooting = true;
    }
};
