#pragma once

#include "enemies/projectiles/zombie_bullet_model.h"
#include "engine/scene/component.h"
#include "foundation/world/move_direct.h"

class Collider;
class Rig;

// The older enemy bullet that a tween carries rather than physics: it goes straight to the end of its range at an even
// pace, whatever its target does afterwards, and bursts there; touching the hero's hit box bursts it on the hero. Its
// three figures show it flying, striking the hero and striking the ground. Only templates start it.
class ZombieBulletController : public Component {
public:
    static constexpr float kEndDelay = 3;  // the burst's figure plays this long before the bullet goes back

    // A copy, with a damage, range or speed of 0 or less made 100, 6 and 6.
    void SetData(const ZombieBulletModel& data);
    void ResetData();
    // Ten units left or right.
    void StartMove(MoveDirect direct);
    void StartMove(Vec2 targetPosition);
    virtual void StartMove(const Ref<Node>& target);
    virtual void MoveByTransform();
    virtual void ForceDestroy();
    virtual void DoIdle();
    virtual void DoBoomWithGround(Collider* collider);
    virtual const char* GetAnimDam() const { return "idle"; }
    virtual const char* GetAnimImpact() const { return "idle"; }
    virtual const char* GetAnimIdle() const { return "idle"; }
    // False when the flight was already over.
    virtual bool DoBoomWithHero(Collider* collider);
    void EndMove();
    Vec2 GetCollidePoint() const { return {0, 0}; }
    void DoCollideWithHero(Collider& collider);
    void UpdateRenderOrder();

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    ZombieBulletModel m_BulletData;
    Vec2 m_MoveDirect{1, 0};
    Ref<Node> m_SpineHolder;
    Ref<Rig> m_AnimFly, m_AnimDam, m_AnimImpact;
    Ref<Collider> m_Collider;
    Ref<Node> m_TargetMove;
    Vec2 m_TargetPos{0, 0};
    int m_DamInstanceID = 0;
    bool IS_ALIVE = false;

private:
    // Shows one of the three figures and plays `animation` on it from the start.
    void ShowOnly(const Ref<Rig>& shown, const char* animation, bool loop);
    void Burst(const Ref<Rig>& shown, const char* animation);
};
