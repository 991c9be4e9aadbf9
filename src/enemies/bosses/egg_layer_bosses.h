#pragma once

#include <string>

#include "enemies/boss_attacks/bug_eggs.h"
#include "enemies/bosses/cycle_boss.h"

class EggLayingBehavior;
class MovingRandomlyBehavior;
class PangolinRoll;

// A boss that wanders at random and lays eggs, red ones that burst where they lie or blue ones that burst into a ring
// of its bullets: 1 to `m_MaxEggLaidPerTurn` each time, the first under it. Each fight opens with a laying; a wall it
// wanders into turns it aside. Its eggs are the templates of `eggs`, unless its template gave its own.
class EggLayerBoss : public CycleBoss {
public:
    explicit EggLayerBoss(EggTemplates eggs) : m_Eggs(eggs) {}
    void OnCreate() override;
    void LoadPrefabs() override;
    void StartFirst() override;
    void OnCollisionEnter(const Collision& collision) override;

    Prefab<BugEggRed> m_RedEgg;
    Prefab<BugEggBlue> m_BlueEgg;
    Prefab<> m_EggExplosion;
    int m_MaxEggLaidPerTurn = 3;
    MovingRandomlyBehavior* m_MoveRandomlyBehavior = nullptr;
    EggLayingBehavior* m_EggLayingBehavior = nullptr;

protected:
    GV_BOSS_TUNING_AFTER(CycleBoss, m_MaxEggLaidPerTurn);

private:
    EggTemplates m_Eggs;
};

// The egg bug does nothing else: 0.8 s of wandering, then half a second of laying, without ever changing step.
class Act3_Bug3 : public EggLayerBoss {
public:
    Act3_Bug3() : EggLayerBoss(kBugEggs) {}
    // It stops, but keeps the animation it had: it lays on the move.
    void DoIdle(bool isForce) override;

protected:
    void BuildChoices(BossChoices& choices) override;
};

// The pangolin also rolls at the hero one time in three after a wander, curled into a ball that bounces off the walls
// until it has rolled `m_RollingRange` units, and rests a moment after.
class Act10_Tete1 : public EggLayerBoss {
public:
    Act10_Tete1() : EggLayerBoss(kPangolinEggs) {}
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
    std::string GetAnimMove() const override { return GetAnimByGunType(m_MoveAnimationName); }

    std::string m_MoveAnimationName = "Run";
    std::string m_PunchAnimationName = "run";
    float m_RollingRange = 60;
    float m_PunchSpeedModifier = 2.5f;
    PangolinRoll* m_RollingBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(EggLayerBoss, m_MoveAnimationName, m_PunchAnimationName, m_RollingRange, m_PunchSpeedModifier);
};
