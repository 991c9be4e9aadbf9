#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/world/move_direct.h"

class Collider;
class HeroController;
class Rig;
class TrailRenderer;

// A heavy straight bullet: it flies its whole range whatever it meets, by a tween rather than by physics, and strikes
// the first m_Pierce enemies of its way with a flat m_Dam. In a versus run it also hurts the other side's heroes.
class MegaBulletController : public Component {
public:
    static constexpr int kBulletOrder = 152;

    void OnCreate() override;
    // Sideways, at a node, or at a point.
    void StartMove(MoveDirect direct);
    void StartMove(Node& target);
    void StartMove(Vec2 targetPos);
    void ForceDestroy();
    void EndMove();
    void OnTriggerEnter(Collider& other) override;

    float m_Dam = 100;
    float m_Range = 40;
    float m_Speed = 20;  // 10 or less flies at 20
    int m_Pierce = 100;
    MoveDirect m_MoveDirect = MoveDirect::Right;
    Ref<HeroController> m_HeroController;
    Ref<Rig> m_SprBullet;
    Ref<TrailRenderer> m_Trail;
    Ref<Collider> m_Collider;
    int m_PierceCount = 0;
    Ref<Node> m_TargetMove;
    Vec2 m_TargetPos{0, 0};
    int m_DamInstanceID = 0;

private:
    void ResetFlight();
    void Move();
};
