#pragma once

#include <string>

#include "combat/skills/active_projectile.h"
#include "engine/core/callback.h"

class EnemyController;
class HeroActiveSkill;
class Rig;

// The hit box of one slash, with the slash's animation. It is out for one sweep: from Damage until the animation
// completes. One sweep is one hit identity, so it hurts each enemy it touches once; the next sweep hurts them again.
class MeleeDamBox : public Component {
public:
    void OnCreate() override;
    void SetOwnerSkill(HeroActiveSkill& skill) { m_OwnerSkill = skill; }
    void ResetAnim();
    // Only a skin that the slash has and that it does not wear already.
    void SetAnimSkin(const std::string& skinName);
    // Starts a sweep with this identity; an empty name plays no animation.
    void Damage(int dmgInstance, const std::string& animName, bool isFlipY);
    void SpawnFX(const std::string& animName, bool isFlipY);
    void DisableDmgBox();
    void OnTriggerEnter(Collider& other) override;

    Ref<HeroController> m_Hero;
    Ref<Node> m_AntiBulletCollider;  // blocks enemy bullets during the sweep
    Ref<HeroActiveSkill> m_OwnerSkill;
    Ref<Rig> m_Effect;
    int m_DmgInstance = 0;
    bool m_IsAntiBullet = false;
    Ref<Node> m_CacheTransform;
    bool m_IsSkill = false;
    DamEffectModel m_BleedDmgEffect;  // for a hero whose mace bleeds
    bool m_IsDoubleKnockback = false;
    float m_MeleeDmgMultiplier = 1;  // only above 1
    std::string m_SkinName;

    Event<> m_OnEndAttack;
    Event<> m_OnHit;
    // Handed to each enemy struck.
    Event<EnemyController&> m_OnDeath;
    Event<EnemyController&> m_OnDisappear;
};

// A slash that a melee weapon plays at the hero's weapon, from a pool. It ends when its animation completes or after
// m_MaxLifeTime, whichever is first.
class MeleeProjectile : public ActiveProjectile {
public:
    void OnCreate() override;
    void UpdateRenderOrder() override {}
    void ResetData() override;
    void End() override;
    void StartMove(const std::string& animName, bool isBackward);
    // Clears the kill and disappear callbacks; until then they pile up.
    void ResetCallback();
    void SetCallbackOnKillEnemy(Action<EnemyController&> callback);
    void SetCallbackOnEnemyDisappear(Action<EnemyController&> callback);
    void LateUpdate() override;

    Ref<MeleeDamBox> m_MeleeDmgBox;
    float m_MaxLifeTime = 3;
};
