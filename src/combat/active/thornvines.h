#pragma once

#include <string>

#include "combat/skills/active_projectile.h"

class Collider;
class Rig;

// A patch of thorny vines that grows out of the ground, plays its growth once and withers. Every enemy that touches
// one of its damage boxes is hurt once by the patch, however many boxes it touches; the patch goes back to its pool
// half a second after the growth ends.
class Thornvines : public ActiveProjectile {
public:
    static constexpr float kReturnDelay = 0.5f;
    static constexpr int kFrontOrder = 156;

    void OnCreate() override;
    void UpdateRenderOrder() override;
    void End() override;
    void ResetData() override;

    void InitAnim();
    void PlayAnim();
    void Deploy();
    void HurtEnemy(EnemyController& enemy);

    std::string m_AnimationName = "grow";
    Ref<Rig> m_ThornvineAnimation;
    Ref<Rig> m_ThornvineAnimation2;  // the roots behind, when there are any
};

// One of a patch's damage boxes: it hands whoever enters to its patch.
class ThornvinesDmgBox : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Thornvines> m_ThornvinesHost;
    Ref<Collider> m_Collider;
};
