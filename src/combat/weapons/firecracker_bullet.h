#pragma once

#include "combat/skills/skill_projectile.h"

#include "engine/scene/prefab.h"

class FirecrackerBullet_Small;

// A thrown firecracker: it flies straight at the spot where its enemy stood and bursts within 0.3 of it, on touching
// that enemy (it passes through others), or at the end of its range. The burst hurts everyone within half a unit
// times its size with the weapon's attack, without the hero's rank, HP or outright-kill bonuses, and splits into
// m_SmallBulletNum small firecrackers that home on the enemies nearest the burst, or back on its own enemy when no
// other is near.
class FirecrackerBullet : public SkillProjectile {
public:
    void OnCreate() override;
    void StartMove(Vec2 direction, Vec2 targetPos, float speed);
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Prefab<FirecrackerBullet_Small> m_SmallBulletPrefab;
    float m_Scale = 1;
    float m_DetectRange = 3;  // how far the split looks
    float m_BaseExplosionRadius = 0.5f;
    int m_SmallBulletNum = 2;
    Vec2 m_TargetPos{0, 0};
    float sqrDelta = 0.09f;
    Ref<EnemyController> m_TrueTarget;
    int m_SmallerNum = 0;  // into how many each small one splits again
    float m_SmallerScale = 1, m_SmallerDmgScale = 1;

protected:
    float BurstRadius() const override;
    DamModel RollHit() const override;
    virtual void SplitAtImpact();
    // Small firecrackers from the burst's point; `again` lets them split once more.
    void Split(int most, Ref<EnemyController> around, float scale, float ratio, int again, bool canSplit);
};

// A small firecracker homes on its enemy, turning every m_DeltaTimeHoming seconds by m_Angle degrees a second's
// share at most (18 each tenth of a second), and bursts on the first enemy it touches, its parent's only when it was
// aimed back at it; it vanishes without a burst once its enemy is gone. It splits again only when its parent let it.
class FirecrackerBullet_Small : public FirecrackerBullet {
public:
    void Launch(Vec2 direction, float speed, EnemyController& target);
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<EnemyController> m_OriginalTarget;
    bool canHurtOriginal = false;
    bool m_CanSplit = false;
    float m_DeltaTimeHoming = 0.1f;  // seconds between two turns
    float m_TimeHoming = 0.1f;       // to the next turn
    float m_Angle = 180;
    float m_TurnLimit = 18;  // degrees a turn

protected:
    void SplitAtImpact() override;
};
