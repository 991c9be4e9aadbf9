/*
 * Flies firecrackers and splits them. A thrown one and a small one differ in how they move and
 * what sets them off, but both burst through DoBoom, whose m_OnBoom listener plays the impact
 * sound and calls the virtual SplitAtImpact. Split then spawns small ones, fills in all their
 * fields and launches them last. Each generation carries the settings for the next, and a count of
 * zero ends the chain.
 */
#include "combat/weapons/firecracker_bullet.h"

#include "combat/skills/hero_hit.h"
#include "combat/weapons/enemy_search.h"
#include "enemies/units/enemy_controller.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/time/time.h"
#include "foundation/sound/sound_config.h"

void FirecrackerBullet::OnCreate() {
    SkillProjectile::OnCreate();
    m_IsSkill = false;
    m_BurstOneIdentity = true;
    m_OnBoom.Add(this, [this](SkillProjectile&) {
        SoundConfig::getInstance().PlaySoundFirecrackerImpact();
        SplitAtImpact();
    });
}

// The small ones keep this one's size and ratio. m_SmallerNum becomes their own split count: at 0
// they just burst, at 3 each splits into three.
void FirecrackerBullet::SplitAtImpact() {
    Split(m_SmallBulletNum, m_TrueTarget, m_Scale, m_DmgRatio, m_SmallerNum, m_SmallerNum > 0);
}

void FirecrackerBullet::StartMove(Vec2 direction, Vec2 targetPos, float speed) {
    m_TargetPos = targetPos;
    SkillProjectile::StartMove(direction, speed);
}

float FirecrackerBullet::BurstRadius() const {
    return m_BaseExplosionRadius * m_Scale;
}

// The base roll stands except for the bonuses cleared here, so changes to the base roll still
// reach firecrackers.
DamModel FirecrackerBullet::RollHit() const {
    DamModel hit = SkillProjectile::RollHit();
    hit.m_DmgOnHP = hit.m_InstaKill = 0;
    hit.m_BonusDmgMob = hit.m_BonusDmgElite = hit.m_BonusDmgBoss = 0;
    return hit;
}

// sqrDelta is a squared distance, 0.09 for 0.3 units; a new reach has to be squared as well.
void FirecrackerBullet::FixedUpdate() {
    if (IS_ACTIVE && SqrLength(Position() - m_TargetPos) <= sqrDelta) DoBoom();
}

void FirecrackerBullet::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (enemy && enemy == m_TrueTarget.Get() && enemy->CanHitted()) DoBoom();
}

void FirecrackerBullet::Split(int most, Ref<EnemyController> around, float scale, float ratio, int again,
                              bool canSplit) {
    if (!m_SmallBulletPrefab || most < 1 || !m_Hero) return;
    EnemyController* const skip[] = {around.Get()};
    // The enemy just hit is skipped so that the small ones spread out, and loot boxes are left
    // alone during a boss fight.
    std::vector<EnemyController*> targets = EnemySearch::Nearest(Position(), m_DetectRange, most, skip, false);
    // The fallback adds a single target: with `most` at 2 and nobody else near, one small
    // firecracker flies, not two.
    if (targets.empty() && around && around->CanHitted()) targets.push_back(around.Get());
    if (targets.empty()) return;
    SoundConfig::getInstance().PlaySoundFirecracker();
    for (EnemyController* target : targets) {
        const Ref<FirecrackerBullet_Small> small = m_SmallBulletPrefab.Spawn(Position());
        if (!small) return;
        small->GetNode().SetLocalScale({scale, scale});
        small->m_Scale = scale;
        small->m_Range = m_Range;
        small->m_Hero = m_Hero;
        small->m_Source = m_Source;
        small->m_DmgRatio = ratio;
        small->m_DetectRange = m_DetectRange;
        small->m_SmallerDmgScale = m_SmallerDmgScale;
        small->m_SmallerScale = m_SmallerScale;
        // Handed on because a small one that may split spawns its own from this same prefab.
        small->m_SmallBulletPrefab = m_SmallBulletPrefab;
        small->m_OriginalTarget = around;
        small->m_SmallBulletNum = again;
        small->m_SmallerNum = 0;
        small->m_CanSplit = canSplit;
        small->canHurtOriginal = around && target;
        small->Launch(Random::Direction(), m_Speed, *target);
    }
}

void FirecrackerBullet_Small::Launch(Vec2 direction, float speed, EnemyController& target) {
    m_TrueTarget = target;
    m_TurnLimit = m_Angle * m_DeltaTimeHoming;
    SkillProjectile::StartMove(direction, speed);
}

// The smaller ones it splits into are smaller still, weaker, and split no more.
void FirecrackerBullet_Small::SplitAtImpact() {
    // Split below passes on `canSplit` as true but a count of 0, so it is the count that stops the
    // next generation.
    if (!m_CanSplit || m_SmallBulletNum <= 0) return;
    Split(m_SmallBulletNum, m_TrueTarget, m_Scale * m_SmallerScale, m_DmgRatio * m_SmallerDmgScale, 0, true);
}

void FirecrackerBullet_Small::FixedUpdate() {
    if (!IS_ACTIVE) return;
    if (!m_TrueTarget || !m_TrueTarget->GetNode().IsActive()) {
        End();
        return;
    }
    m_TimeHoming -= Time::Delta();
    if (m_TimeHoming >= 0) return;
    const float off = SignedAngle(m_MoveDirection, m_TrueTarget->Position() - Position());
    // Within the limit it faces the enemy exactly, which avoids swinging past it. With the enemy
    // 50 degrees off and standing still, the turns are 18, 18 and then the remaining 14.
    m_MoveDirection = std::abs(off) <= m_TurnLimit ? Normalized(m_TrueTarget->Position() - Position())
                                                   : Rotated(m_MoveDirection, off > 0 ? m_TurnLimit : -m_TurnLimit);
    GetNode().SetRotation(AngleOf(m_MoveDirection));
    if (m_Rigidbody) m_Rigidbody->SetVelocity(m_MoveDirection * m_Speed);
    m_TimeHoming = m_DeltaTimeHoming;
}

void FirecrackerBullet_Small::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    if (enemy != m_OriginalTarget.Get() || canHurtOriginal) DoBoom();
}
