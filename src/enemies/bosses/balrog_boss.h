#pragma once

#include <string>

#include "enemies/bosses/cycle_boss.h"
#include "enemies/bosses/shooting_behaviors.h"

class PunchTowardBehavior;
class TrollShockwaveAttackBehavior;
struct DBEnemyLook;

// A blow of the body's own animation, played once: the boss keeps turning to the hero until the animation's event
// `eventShootName` locks its aim, and the behaviour ends as the animation completes. It fires nothing: what hurts is
// the damage area that the animation switches on (the balrog's slash, the fire dragon's breath).
class BalrogSlashBehavior : public ShootingBehavior {
public:
    using ShootingBehavior::ShootingBehavior;

    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void Update(float deltaTime) override;

    bool isLockAim = false;

protected:
    void OnAnimEvent(const TrackEntry& entry, std::string_view event) override;
};

// The balrog opens with a charge ("skill3"), and then: a hero within `m_CheckDistance` after a pause or a walk is cut
// at ("skill2", the area "slash"), and a slash is always followed by a charge; otherwise after a walk it charges or
// drives its sword into the ground twice ("skill1"), each time sending the shock waves of its gun along the floor.
class Act9_Balrog1 : public CycleBoss {
public:
    Act9_Balrog1();
    static void BuildOwnParts(Act9_Balrog1& balrog, const DBEnemyLook& row);
    void OnCreate() override;
    void LoadPrefabs() override;
    void StartFirst() override;
    using CycleBoss::SpawnBullet;
    void SpawnBullet(Vec2 startPos, Vec2 direction) override;
    std::string GetAnimMove() const override { return GetAnimByGunType("walk"); }
    void DeclareRig(RigNeeds& needs) const override;

    std::string m_PunchAnimationName = "skill3";
    std::string m_ShootAnimationName = "skill1";
    std::string m_ShootEventname = "skill1";
    std::string m_SlashAnimationName = "skill2";
    std::string m_SlashStopAimEvent = "skill2";
    float m_PunchSpeedModifier = 10;
    int m_PunchTime = 1;
    float m_CheckDistance = 2;
    // The patch that the shock waves leave; the run's shock-wave trail when the template has none.
    Prefab<> m_ShockwaveTrailAttack;
    PunchTowardBehavior* m_PunchBehavior = nullptr;
    TrollShockwaveAttackBehavior* m_TrollGroundAttack = nullptr;
    BalrogSlashBehavior* m_SlashBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(CycleBoss, m_PunchAnimationName, m_ShootAnimationName, m_ShootEventname, m_SlashAnimationName,
                         m_SlashStopAimEvent, m_PunchSpeedModifier, m_PunchTime, m_CheckDistance);
};
