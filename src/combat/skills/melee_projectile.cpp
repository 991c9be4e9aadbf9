/*
 * Runs a slash from its start to its return to the pool. StartMove draws a new hit identity and
 * passes it to the damage box with the hero and the animation name; the box turns contacts into
 * hits from the owner skill's current stats. When the animation completes, the box raises
 * m_OnEndAttack, which OnCreate has tied to MeleeProjectile::End. LateUpdate calls the same End
 * once the lifetime is over.
 */
#include "combat/skills/melee_projectile.h"

#include <cmath>

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_active_skill.h"
#include "combat/skills/hero_hit.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/scene/pool.h"
#include "foundation/util/string_utils.h"
#include "rules/field/run_field.h"

void MeleeDamBox::OnCreate() {
    if (!m_CacheTransform) m_CacheTransform = GetNode();
}

void MeleeDamBox::ResetAnim() {
    if (!m_Effect) return;
    m_Effect->ClearTracks();
    m_Effect->SetToSetupPose();
}

void MeleeDamBox::SetAnimSkin(const std::string& skinName) {
    if (!m_Effect || StringUtils::Trim(skinName).empty() || skinName == m_SkinName || !m_Effect->HasSkin(skinName))
        return;
    // Stored only once the skin is accepted, so a refused name does not count as the one being
    // worn.
    m_SkinName = skinName;
    m_Effect->SetSkin(skinName);
}

void MeleeDamBox::Damage(int dmgInstance, const std::string& animName, bool isFlipY) {
    if (!animName.empty()) SpawnFX(animName, isFlipY);
    m_DmgInstance = dmgInstance;
    SetActive(true);
    if (m_IsAntiBullet && m_AntiBulletCollider) m_AntiBulletCollider->SetActive(true);
}

void MeleeDamBox::SpawnFX(const std::string& animName, bool isFlipY) {
    // Without a playable animation nothing here closes the box. It then stays out until
    // DisableDmgBox is called or, in a MeleeProjectile, the lifetime ends the slash.
    if (!m_Effect || !m_Effect->HasAnimation(animName)) return;
    Rig& effect = *m_Effect;
    const Vec2 scale = effect.Scale();
    // The absolute value makes the result independent of the previous sweep: two flipped sweeps in
    // a row both get a negative y instead of turning back.
    effect.SetScale({scale.x, isFlipY ? -std::abs(scale.y) : std::abs(scale.y)});
    effect.Play(animName).OnComplete(Bind(this, [this] {
        // Listeners run while the box is still out. For a MeleeProjectile that means End hands the
        // node to the pool first and the box is switched off after it.
        m_OnEndAttack();
        DisableDmgBox();
    }));
}

void MeleeDamBox::DisableDmgBox() {
    CancelInvoke("DisableDmgBox");
    if (m_IsAntiBullet && m_AntiBulletCollider) m_AntiBulletCollider->SetActive(false);
    SetActive(false);
}

void MeleeDamBox::OnTriggerEnter(Collider& other) {
    EnemyController* enemy = TouchedEnemy(other);
    // StartMove passes on only the hero; the owner skill has to be set separately, and without it
    // the sweep hurts nobody.
    if (!enemy || !enemy->CanHitted() || !m_Hero || !m_OwnerSkill) return;
    const HeroController& hero = *m_Hero;
    const ActivePerkStat& stat = m_OwnerSkill->m_CurrentSkillStat;
    const bool bleeds = hero.m_HeroData->m_MaceBleed;
    DamModel hit = RollHeroHit(hero, stat.dmgRatio, m_IsSkill, bleeds ? m_BleedDmgEffect : DamEffectModel{});
    hit.m_Source = m_OwnerSkill->perkName;
    // A multiplier of 1.5 turns 100 damage into 150, while 0.5 is ignored and leaves 100.
    if (m_MeleeDmgMultiplier > 1) hit.m_Dam *= m_MeleeDmgMultiplier;
    hit.m_DamType = DamType::Melee;
    hit.m_InstanceID = m_DmgInstance;
    hit.m_ImpactDirect = Normalized(enemy->Position() - Position());
    hit.m_Knockback = stat.knockback * (m_IsDoubleKnockback ? 2 : 1);
    hit.m_DamBySkill = false;
    // The lambdas raise the events when the enemy calls back, so whoever is registered at that
    // moment is told, not whoever was at the time of the hit.
    const bool taken = enemy->DoHitted(hit, Bind(this, [this](EnemyController& dead) { m_OnDeath(dead); }),
                                       Bind(this, [this](EnemyController& gone) { m_OnDisappear(gone); }));
    if (taken) m_OnHit();
}

void MeleeProjectile::OnCreate() {
    ActiveProjectile::OnCreate();
    if (!m_MeleeDmgBox) m_MeleeDmgBox = GetNode().GetInChildren<MeleeDamBox>(Inactive::Include);
    if (!m_MeleeDmgBox) return;
    // Tied once per object and kept through reuse, since ResetCallback clears only the death and
    // disappear events.
    m_MeleeDmgBox->m_OnEndAttack.Add(this, &MeleeProjectile::End);
    m_MeleeDmgBox->ResetAnim();
}

void MeleeProjectile::ResetData() {
    m_DmgIDInstance = RunField::NewHitID();
}

void MeleeProjectile::StartMove(const std::string& animName, bool isBackward) {
    ResetData();
    UpdateRenderOrder();
    IS_ACTIVE = true;
    m_StartTime = Time::Now();
    if (!m_MeleeDmgBox) return;
    m_MeleeDmgBox->m_Hero = m_Hero;
    m_MeleeDmgBox->Damage(m_DmgIDInstance, animName, isBackward);
}

void MeleeProjectile::LateUpdate() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    // A slash started at 10 with a lifetime of 3 ends on the first unpaused frame at 13 or later.
    if (Time::Now() >= m_StartTime + m_MaxLifeTime) End();
}

void MeleeProjectile::End() {
    StopAllRoutines();
    // Keeps LateUpdate from ending a slash that has already gone back to the pool.
    IS_ACTIVE = false;
    Pool::Despawn(GetNode());
}

void MeleeProjectile::ResetCallback() {
    if (!m_MeleeDmgBox) return;
    m_MeleeDmgBox->m_OnDeath.Clear();
    m_MeleeDmgBox->m_OnDisappear.Clear();
}

void MeleeProjectile::SetCallbackOnKillEnemy(EnemyController::Callback callback) {
    if (m_MeleeDmgBox) m_MeleeDmgBox->m_OnDeath.Add(this, std::move(callback));
}

void MeleeProjectile::SetCallbackOnEnemyDisappear(EnemyController::Callback callback) {
    if (m_MeleeDmgBox) m_MeleeDmgBox->m_OnDisappear.Add(this, std::move(callback));
}
