#pragma once

#include <functional>
#include <string>

#include "combat/damage/dam_model.h"
#include "engine/scene/component.h"

class BloodBar;
class EnemyController;
class HeroIllusionHitboxController;
class Rig;
class ZombieTargetAttack;

// An object that the hero guards in a defence run. Enemies aim at its attack point and hit its hit box; each accepted
// hit is told to the run, which wears down the pool of hit points that every such target shares, and then leaves the
// target untouchable for a moment so that a crowd cannot melt it in one frame.
class DefenseTarget : public Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Gameplay/Characters/DefenseTarget/DefenseTarget";
    static constexpr std::string_view kNavigatorTemplate = "Prefabs/Gameplay/DefenseNavigatorOBJ";
    static constexpr float kImmortalAfterHit = 0.2f;

    // Told of each accepted hit with its damage; answers the share of the pool left, which the target does not read.
    using DefenseTargetHitDelegate = std::function<float(float)>;

    void OnCreate() override;
    void OnDestroy() override;

    // Standing and idle, with its shadow and bar.
    void Deploy();
    void ResetData();
    // False when the hit is refused: while immortal, once fallen, or with no living hero in the run.
    virtual bool DoHittedByEnemies(const DamModel& damData, EnemyController* zombieAttack);
    // Ends any running immortality first.
    virtual void DoImmortal(float time);
    void DoEndImmortal();
    void UpdateHP(float ratio, bool updateSub);
    void SetHP(float maxHP);
    void Die();
    void End();

    bool IS_IMMORTAL = false;
    bool IS_ALIVE = false;
    std::string m_IdleAnimationName = "idle";
    std::string m_DeadAnimationName = "die";
    std::string m_HittedAnimationName = "hitted";
    bool hittedAnimation = false;  // the look has the hit animation
    Ref<Rig> m_DefenseTargetAnimation;
    Ref<Node> m_TextDamSpawner;
    Ref<ZombieTargetAttack> m_ZombieTargetAttack;
    Ref<HeroIllusionHitboxController> m_HitboxController;
    Ref<BloodBar> m_HPBar;
    Ref<Node> m_CacheTransform;
    Ref<Node> m_Shadow;
    float m_HittedDuration = 0;
    float m_NextHittedTime = 0.2f;
    DefenseTargetHitDelegate OnDefenseTargetHit;

private:
    Routine IImmortal(float time);

    RoutineHandle m_Immortal;
};
