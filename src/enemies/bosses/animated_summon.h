#pragma once

#include <string>

#include "enemies/bosses/boss_controller.h"
#include "enemies/bosses/summon_behaviors.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"

// A summoning timed by the body: the boss stops, `animSummonName` plays once, the minions come at its event
// `animSummonEvent`, and its end ends the behaviour. The bat's swarm, the ice troll's orcs at fixed offsets and the
// snail's young at the bones of its shell are this one behaviour over the placement of their summon (`Base`).
template <class Base>
class AnimatedSummon : public Base {
public:
    AnimatedSummon(BossController& boss, EnemyNameCode enemy, int count, std::string animation, std::string event)
        : Base(boss, enemy, count), animSummonName(std::move(animation)), animSummonEvent(std::move(event)) {
        if (boss.m_SkeletonAnim) {
            m_SkeletonAnimation = boss.m_SkeletonAnim;
            AnimatedSummon::InitAnim();
        }
    }

    void InitAnim() override {
        m_SkeletonAnimation->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) {
            if (this->IS_ACTIVE && event == animSummonEvent) this->SummonEnemies();
        });
        m_SkeletonAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
            if (this->IS_ACTIVE && entry.Name() == animSummonName) this->EndSkill();
        });
    }

    // Nothing is summoned yet: the event does it.
    void StartSkill(bool isLimitedTime, float timeLimit) override {
        BossBehavior::StartSkill(isLimitedTime, timeLimit);
        BossController& boss = this->m_Boss;
        if (boss.m_RigidBody && !boss.m_RigidBody->IsStatic()) boss.m_RigidBody->SetVelocity({0, 0});
        if (!m_SkeletonAnimation) return;
        m_SkeletonAnimation->ClearTrack(0);
        m_SkeletonAnimation->SetToSetupPose();
        if (m_SkeletonAnimation->HasAnimation(animSummonName))
            m_SkeletonAnimation->Set(0, animSummonName, false).SetMix(0).SetSpeed(this->animationTimeScale);
    }

    void DeclareRig(RigNeeds& needs) const override { needs.Play(animSummonName, animSummonEvent); }

    std::string animSummonName;
    std::string animSummonEvent;
    Ref<Rig> m_SkeletonAnimation;
};
