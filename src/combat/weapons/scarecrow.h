#pragma once

#include "combat/skills/active_projectile.h"

#include <string>

#include "engine/scene/prefab.h"

class DecoyHealth;
class HeroActiveSkill;
class HeroIllusionHitboxController;
class MeleeProjectile;
class Rig;
class TrackEntry;
class ZombieTargetAttack;
struct DamModel;

// A scarecrow that a demon scythe's kill leaves: a decoy with hit points that draws the mobs about it and, once it
// has appeared, slashes the nearest enemy within 10 with the scythe's own slash on the scythe's cooldown, every
// fourth slash a spin when it may. It stands for m_Duration or until its hit points are gone, then crumbles.
class Scarecrow : public ActiveProjectile {
public:
    static constexpr const char* kSlashPath = "Prefabs/Gameplay/Bullets/DemonScythe/DemonScytheSlash";
    static constexpr float kSearch = 10;

    void OnCreate() override;
    void OnDestroy() override;
    void UpdateRenderOrder() override {}
    void ResetData() override {}
    void End() override;
    void Update() override;

    virtual bool DoHittedByEnemies(const DamModel& hit, EnemyController* enemy);
    virtual void DoImmortal(float seconds);

    void SetHP(float hp);
    void SetProvokerArea(float size);
    void Deploy();
    void Die();
    void ResetCallback() { m_OnScarecrowDone = {}; }

    Ref<Node> m_SpineHolder;
    Ref<Node> m_AttackPos;
    float m_Duration = 0;
    int attackCountNum = 3;  // plain attacks before an evolved one
    int currentAttackCount = 0;
    Prefab<MeleeProjectile> m_DemonScytheProjectile;
    Ref<Rig> m_ScarecrowAnimation;
    Ref<Node> m_ProvokerArea;
    Ref<DecoyHealth> m_Health;
    Ref<HeroIllusionHitboxController> m_HitboxController;
    std::string m_AnimName = "Normal", m_AnimEXName = "Normal_3";
    std::string m_NormalEventName = "attack_nor", m_EvoEventName = "attack_evo";
    bool isAttacking = false;
    bool isBackward = false;
    Vec2 attackDirection{1, 0};
    bool allowCircularSlash = false;
    float currentCooldown = 0;
    Action<Scarecrow&> m_OnScarecrowDone;
    Ref<HeroActiveSkill> skillStat;  // the scythe that summoned it
    float dmgMultiplier = 0;

private:
    void Attack();
    void SlashEvent(const TrackEntry& entry, std::string_view event);
    void DoneAnim(const TrackEntry& entry);
    void Slash(const std::string& animation);
};
